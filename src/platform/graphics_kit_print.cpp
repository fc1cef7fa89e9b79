// The kit's screen dump sent to the first parallel port.
#include <string>

#include "platform/files.h"
#include "platform/graphics_kit.h"

namespace korvo::platform {

namespace {
constexpr int kPrinterFile = FileSystem::kMaxOpenFiles;  // a number the program leaves free
}

void halo_print_screen(GraphicsKit& /*kit*/, const Display& display, FileSystem& files) {
  const std::string commands = screenDumpCommands(display);
  files.open(kPrinterFile, "LPT1:", FileMode::Output);
  try {
    files.print(kPrinterFile, commands);
  } catch (...) {
    files.close(kPrinterFile);
    throw;
  }
  files.close(kPrinterFile);
}

}  // namespace korvo::platform
