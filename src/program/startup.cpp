/*
 * Brings a session from a bare machine to the first help screen, after which the main key loop can
 * take keys. The service hooks go in first, then screen memory is tested, and a failure there ends
 * the run through ProgramEnd before any video mode is set. The graphics kit, display modes and
 * bank probe come next, then the map screen and the workspace files. The bank probe's result is
 * carried across that loading and applied to the display afterwards. Last come the plot options,
 * the title screen, which waits for Enter, and the help screen.
 */
#include "program/startup.h"

#include <cmath>

#include "map/region_stepping.h"
#include "output/hatch_files.h"
#include "output/plot_options.h"
#include "output/shading.h"
#include "shell/beep.h"
#include "shell/block_loader.h"
#include "shell/errors.h"
#include "shell/help_command.h"
#include "shell/screens.h"
#include "shell/workspace.h"
#include "thematic/range_file.h"
#include "thematic/range_screen.h"

namespace korvo::program {

// The shell's services used here.
using shell::beep;
using shell::Constants;
using shell::helpCommand;
using shell::kLayoutTableBytes;
using shell::loadBlock;
using shell::loadLegendTexts;
using shell::loadSettingsBlock;
using shell::probe;
using shell::ProbeMode;
using shell::ProgramEnd;
using shell::showHelpScreen;
using shell::showMapScreen;
using shell::showScreenFile;
using shell::showTextScreen;

namespace {

constexpr int kNoAdapterStatus = 1;
constexpr std::string_view kKitDevice = "HaloIBMG.DEV";
constexpr std::string_view kTitleScreen = "KORVOENT.MEN";
constexpr std::string_view kLayoutTablesFile = "korvobin.ibm";
constexpr int kHomeHelpScreen = 1;

// Writes 0 and 65535 into the first word of screen memory and reads each back.
bool adapterMemoryPresent(platform::Display& display) {
  const auto memory = platform::cpuMemory(display);
  // Two opposite patterns are needed: memory that reads 255 whatever is written fails the first
  // round, and memory stuck at 0 fails the second.
  for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
    memory[0] = value;
    memory[1] = value;
    if (memory[0] != value || memory[1] != value) return false;
  }
  return true;
}

void startGraphicsKit(platform::Machine& machine) {
  platform::setMode(machine.display, platform::VideoMode::Text);
  platform::halo_set_device(machine.kit, kKitDevice);
  platform::halo_start(machine.kit, 0);
}

struct BankProbe {
  std::uint8_t a = 0;
  std::uint8_t b = 0;
};

// A byte written through bank A must not show up in bank B.
BankProbe probeSecondBank(platform::Display& display) {
  BankProbe probe;
  // This 255 is the marker that must survive the 0 written after bank A is selected. With a single
  // bank the 0 overwrites it, so both reads give 0.
  platform::cpuMemory(display)[0] = 255;
  platform::portOut(display, platform::kBankPort, static_cast<std::uint8_t>(display.banks.selectA));
  platform::cpuMemory(display)[0] = 0;
  probe.a = platform::cpuMemory(display)[0];
  platform::portOut(display, platform::kBankPort, static_cast<std::uint8_t>(display.banks.selectB));
  probe.b = platform::cpuMemory(display)[0];
  platform::clearScreen(display);
  return probe;
}

void settleSecondBank(platform::Display& display, const BankProbe& probe) {
  // Reads of a = 0 and b = 255 prove separate banks; a = 0 and b = 0 mean one shared memory. In
  // that case both select values become 0, so switching between them stays on the same bank.
  if (probe.b == 255 && probe.a == 0) {
    display.banks.secondBankPresent = true;
    return;
  }
  display.banks.selectA = 0;
  display.banks.selectB = 0;
  platform::portOut(display, platform::kBankPort, 0);
}

void loadWorkspace(Session& session) {
  auto& workspace = session.shell.workspace;
  loadSettingsBlock(session);
  loadLegendTexts(session);
  // Set after the settings are loaded, so these values win. A size is the difference of the box
  // corners, as in sizeSet: columns 0 to 319 give 319.
  workspace.plotSizeHeight = 199;
  workspace.plotSizeWidth = 319;
  workspace.keyFileName = "korvo.key";
  output::loadPatternsAtStartUp(session);
  thematic::loadRangesAtStartUp(session, workspace.baseName);
  loadBlock(session, kLayoutTablesFile, workspace.layoutTables, kLayoutTableBytes);
}

void showTitleScreen(Session& session) {
  session.machine.display.cursorVisible = false;
  // Without the title file there is no wait for Enter, but the text cursor stays hidden.
  if (!probe(session, kTitleScreen, ProbeMode::Silent)) return;
  showScreenFile(session, kTitleScreen);
  beep(session);
  while (platform::waitKey(session.machine.host) != platform::Key::typed(platform::chr::kEnter)) {
  }
}

void showHomeScreen(Session& session) {
  // The help command is the fallback when the help screen cannot be shown.
  if (!showHelpScreen(session, kHomeHelpScreen)) helpCommand(session);
  beep(session);
}

}  // namespace

void installServiceHooks(Session& session) {
  auto& hooks = session.shell.hooks;
  hooks.readBackOptions = output::readBackOptions;
  hooks.rangeFieldsChanged = thematic::repaintRangeFields;
  hooks.rangeEditingChanged = thematic::recolourRangeFields;
  hooks.stepLabelledRegion = map::stepLabelledRegion;
  hooks.mapDrawnUnshaded = output::shadingTakenOff;
}

void startUp(Session& session) {
  installServiceHooks(session);
  auto& display = session.machine.display;
  auto& shell = session.shell;
  if (!adapterMemoryPresent(display)) throw ProgramEnd{kNoAdapterStatus};
  startGraphicsKit(session.machine);
  shell.constants = Constants{};
  display.cursorStartLine = 6;
  display.cursorEndLine = 7;
  platform::halo_set_window(session.machine.kit, 0, 200, 320, 0);
  platform::setMode(display, platform::VideoMode::Text);
  platform::setMode(display, platform::VideoMode::Graphics);
  platform::clearScreen(display);
  // The probe overwrites and clears screen memory, so it runs before the map screen is shown.
  const BankProbe bankProbe = probeSecondBank(display);
  shell.screen.borderColour = 1;
  // The same value as hidden code 252 sets; code 251 puts it back to 0.
  shell.loop.beepOff = 1;
  showMapScreen(session);
  loadWorkspace(session);
  settleSecondBank(display, bankProbe);
  output::applyOptions(session);
  showTextScreen(session);
  showTitleScreen(session);
  showHomeScreen(session);
}

}  // namespace korvo::program
