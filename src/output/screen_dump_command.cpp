/*
 * Prints the screen now shown, by a route that depends on the screen mode. Both routes run inside
 * runRoutine, which is given the printer device for text and the driver file's name for the map.
 * The map route must keep its order: driver name, then options, then printing.
 */
#include "output/screen_dump_command.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics_kit.h"
#include "platform/print_screen.h"
#include "shell/errors.h"

namespace korvo::output {

namespace {

constexpr int kDriverFile = 1;
constexpr std::string_view kDriverFileName = "KORVOPRN.DRV";

std::int16_t printerOption(float value) {
  // NaN and infinities become 0. The clamp comes before the cast because converting an
  // out-of-range float is undefined: 40000 gives 32767, and 2.9 is cut to 2.
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

}  // namespace

void screenDumpCommand(Session& session) {
  auto& machine = session.machine;
  if (session.shell.screen.screenMode != shell::ScreenMode::MapScreen) {
    shell::runRoutine(session, session.shell.constants.printerDevices[0],
                      [&] { platform::printTextScreen(machine.display, machine.files); });
    return;
  }
  shell::runRoutine(session, kDriverFileName, [&] {
    machine.files.close(kDriverFile);
    machine.files.open(kDriverFile, kDriverFileName, platform::FileMode::Input);
    machine.files.limitLines(kDriverFile, platform::FileSystem::kMaxLineLength);
    const std::string driver = machine.files.readItem(kDriverFile);
    platform::halo_set_printer(machine.kit, driver);
    std::vector<std::int16_t> options;
    // Stops at 325 settings or the end of the file; a file with just the driver's name passes an
    // empty list.
    while (options.size() < kMaxPrinterOptions && !machine.files.atEnd(kDriverFile)) {
      options.push_back(printerOption(machine.files.readNumber(kDriverFile)));
    }
    platform::halo_set_printer_options(machine.kit, options);
    // The kit's own failures (a driver it does not have) quote the driver.
    shell::onFile(driver, [&] { platform::halo_print_screen(machine.kit, machine.display, machine.files); });
  });
}

}  // namespace korvo::output
