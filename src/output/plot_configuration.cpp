/*
 * Puts up the three screens on which a plot is configured and hands each over to the field menu or
 * to the placement mode. The Device and Options answers both go through showMenuScreen, which
 * tests for the screen file first, and start their field menu last, once the screen is complete.
 * The Size answer works on the map screen instead and draws its guides over it. None of the three
 * waits for the user's choices here; each returns once its screen is ready.
 */
#include "output/plot_configuration.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/text.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "shell/workspace.h"

namespace korvo::output {

namespace {

constexpr std::string_view kDeviceScreenFile = "KorvoDev.Men";
constexpr std::string_view kOptionsScreenFile = "KorvoOps.Men";

// Where the Options screen shows its numbers and texts.
constexpr int kBarRowsRow = 14, kBarRowsColumn = 70;
constexpr int kHeadingRow = 16, kHeadingColumn = 63;
constexpr std::size_t kHeadingLength = 17;
constexpr int kTitleRow = 20, kSubtitleRow1 = 22, kSubtitleRow2 = 23, kTitleColumn = 40;
constexpr std::size_t kTitleLength = 40;

constexpr int kPlacementBoxColour = 2;
constexpr int kGridColour = 3;
constexpr std::array<int, 3> kGridColumns{79, 159, 239};
constexpr std::array<int, 3> kGridRows{49, 99, 149};
constexpr std::string_view kSizeMessage =
    "Use Ctrl-PgUp, Ctrl-PgDn, cursor keys to show plot placement, then press ENTER. ";

// The file is probed before the switch to the text screen, so when it cannot be had the present
// screen stays and the caller starts no field menu.
bool showMenuScreen(Session& session, std::string_view name) {
  if (!shell::probe(session, name)) return false;
  shell::showTextScreen(session);
  shell::showScreenFile(session, name);
  return true;
}

// The last two digits of the bar height.
std::string twoDigits(int value) {
  // 7 gives "07" and 112 gives "12"; the sign is dropped, so the result is two digits for negative
  // values too.
  const int lastTwo = std::abs(value) % 100;
  return std::string(1, static_cast<char>('0' + lastTwo / 10)) + static_cast<char>('0' + lastTwo % 10);
}

void printOptionTexts(Session& session) {
  const auto& workspace = session.shell.workspace;
  auto& display = session.machine.display;
  const auto attribute = shell::kNormalAttribute;
  // The heading is cut to 17 characters before its trailing blanks go, so blanks that the cut
  // leaves at the end are removed as well.
  shell::setLegendHeading(session, common::withoutTrailingBlanks(workspace.variableName.substr(0, kHeadingLength)));
  platform::pokeText(display, kBarRowsRow, kBarRowsColumn, twoDigits(workspace.legendBarRows), attribute);
  platform::pokeText(display, kHeadingRow, kHeadingColumn, workspace.variableName, attribute);
  platform::pokeText(display, kTitleRow, kTitleColumn, workspace.titleLine1.substr(0, kTitleLength), attribute);
  std::string firstRow = workspace.titleLine2.substr(0, kTitleLength);
  // Padding to 40 characters makes a short subtitle overwrite the whole of its first row.
  firstRow.resize(kTitleLength, ' ');
  platform::pokeText(display, kSubtitleRow1, kTitleColumn, firstRow, attribute);
  // A subtitle of 55 characters puts 40 on row 22 and 15 on row 23. One of 40 or fewer leaves row
  // 23 as the screen file drew it; the test also keeps substr from starting beyond the end of the
  // text.
  if (workspace.titleLine2.size() > kTitleLength) {
    platform::pokeText(display, kSubtitleRow2, kTitleColumn, workspace.titleLine2.substr(kTitleLength, kTitleLength),
                       attribute);
  }
}

void drawPlacementGuides(Session& session) {
  auto& display = session.machine.display;
  for (const auto& box : session.shell.workspace.placementBoxes) {
    platform::drawBox(display, box.left, box.top, box.right, box.bottom, kPlacementBoxColour, false);
  }
  platform::locate(display, 1, 1);
  platform::printText(display, kSizeMessage);
  // Nine single pixels, 80 apart across and 50 apart down, give the eye a scale for judging the
  // placement.
  for (const int y : kGridRows) {
    for (const int x : kGridColumns) platform::setPixel(display, x, y, kGridColour);
  }
}

}  // namespace

void deviceScreen(Session& session) {
  // Without its screen file the command ends here, with the screen mode unchanged.
  if (!showMenuScreen(session, kDeviceScreenFile)) return;
  shell::startFieldMenu(session, shell::ScreenMode::PlotDevice);
}

void optionsScreen(Session& session) {
  if (!showMenuScreen(session, kOptionsScreenFile)) return;
  printOptionTexts(session);
  shell::startFieldMenu(session, shell::ScreenMode::PlotOptionsB);
}

void sizePlacement(Session& session) {
  // The map must be on the screen before the guides, which are drawn over it; the cursor is reset
  // and drawn last, on top of both.
  shell::showMapScreen(session);
  shell::startSizePlacement(session);
  drawPlacementGuides(session);
  shell::resetMapCursor(session);
  shell::drawMapCursor(session);
}

void configureCommand(Session& session) {
  static constexpr std::array<shell::MenuChoice, 3> kChoices{
      {{'S', sizePlacement}, {'D', deviceScreen}, {'O', optionsScreen}}};
  shell::askMenuChoice(session, "Configure : Size, Device or Options?", kChoices);
}

}  // namespace korvo::output
