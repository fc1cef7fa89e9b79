// The hidden codes: characters 243 to 254, typed as Alt plus a number on the
// numeric keypad. Each has one effect and never reaches a command.
#include <array>

#include "map/map_commands.h"
#include "output/output_commands.h"
#include "program/main_loop.h"
#include "shell/cursor.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::program {

// The shell's services used here.
using shell::resetMapCursor;
using shell::restoreSnapshot;
using shell::ScreenMode;
using shell::screenSnapshot;
using shell::setSettingsWord;
using shell::SettingsWord;
using shell::showMapScreen;
using shell::showTextScreen;

namespace {

constexpr int kFirstHiddenCode = 243;

bool isScreenMode(int value) {
  switch (static_cast<ScreenMode>(value)) {
    case ScreenMode::PlotOptionsA:
    case ScreenMode::PlotOptionsB:
    case ScreenMode::VariableList:
    case ScreenMode::RangeValues:
    case ScreenMode::PlotDevice:
    case ScreenMode::TextScreen:
    case ScreenMode::MapScreen:
    case ScreenMode::RangeMenu:
    case ScreenMode::RangeTexts:
      return true;
  }
  return false;
}

// 246: back to the screen of the snapshot, then the snapshot into screen memory.
void restoreScreenSnapshot(Session& session) {
  const int saved = session.shell.loop.savedScreenMode;
  if (saved == static_cast<int>(ScreenMode::MapScreen)) {
    showMapScreen(session);
  } else {
    showTextScreen(session);
    // Before any snapshot the saved mode is 0, which names no screen.
    if (isScreenMode(saved)) session.shell.screen.screenMode = static_cast<ScreenMode>(saved);
  }
  restoreSnapshot(session);
}

// 247: the snapshot, without the map cursor box in it.
void takeScreenSnapshot(Session& session) {
  session.shell.loop.savedScreenMode = static_cast<int>(session.shell.screen.screenMode);
  if (session.shell.screen.screenMode == ScreenMode::MapScreen) resetMapCursor(session);
  screenSnapshot(session);
}

using HiddenCode = void (*)(Session&);
constexpr std::array<HiddenCode, 12> kHiddenCodes{
    output::skipNextShadingPass,                                                // 243
    [](Session& s) { setSettingsWord(s, SettingsWord::LegendValueStyle, 1); },  // 244
    [](Session& s) { setSettingsWord(s, SettingsWord::LegendValueStyle, 0); },  // 245
    restoreScreenSnapshot,                                                      // 246
    takeScreenSnapshot,                                                         // 247
    [](Session& s) { setSettingsWord(s, SettingsWord::PlotLayout, 0); },        // 248
    [](Session& s) { setSettingsWord(s, SettingsWord::PlotLayout, 1); },        // 249
    map::stopNextZoomIn,                                                        // 250
    [](Session& s) { s.shell.loop.beepOff = 0; },                               // 251
    [](Session& s) { s.shell.loop.beepOff = 1; },                               // 252
    map::markAllRegionsOnScreen,                                                // 253
    [](Session& s) { showTextScreen(s); },                                      // 254
};

}  // namespace

void runHiddenCode(Session& session, int code) {
  const int index = code - kFirstHiddenCode;
  if (index >= 0 && index < static_cast<int>(kHiddenCodes.size())) kHiddenCodes[static_cast<std::size_t>(index)](session);
}

}  // namespace korvo::program
