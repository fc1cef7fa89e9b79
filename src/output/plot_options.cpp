/*
 * Turns the raw settings words into the working values that drawing and plotting use, and takes
 * typed texts back from the screen. The map's own colours go to the map state and the rest to the
 * output options. readBackOptions stores the texts first and then runs applyOptions, so one call
 * brings both up to date; it needs the Options screen still to be in text memory.
 */
#include "output/plot_options.h"

#include <string>

#include "common/text.h"
#include "shell/settings_words.h"
#include "shell/workspace.h"

namespace korvo::output {

namespace {

using shell::settingsWord;
using shell::SettingsWord;

// The two parts are added independently, so each sum from 2 to 5 stands for one combination of
// side and arrangement.
constexpr int kLegendBaseCode = 2;
constexpr int kLegendLeftCode = 1;
constexpr int kLegendBarCode = 2;

// Where the Options screen shows its texts.
constexpr int kHeadingRow = 16, kHeadingColumn = 63, kHeadingLength = 17;
constexpr int kTitleRow = 20, kSubtitleRow1 = 22, kSubtitleRow2 = 23;
constexpr int kTitleColumn = 40, kTitleLength = 40;

std::string textFromScreen(platform::Display& display, int row, int column, int length) {
  return platform::textFromScreen(display, row, column, length);
}

}  // namespace

void applyOptions(Session& session) {
  PlotOptions& o = session.output.options;
  o.frameColour = settingsWord(session, SettingsWord::FrameColour);
  map::setColours(session.map, {.outlineColour = settingsWord(session, SettingsWord::OutlineColour),
                                 .lineColour = settingsWord(session, SettingsWord::LineColour),
                                 .circleColour = settingsWord(session, SettingsWord::CircleColour),
                                 .pointColour = settingsWord(session, SettingsWord::PointColour),
                                 .secondColour = settingsWord(session, SettingsWord::SecondColour)});
  o.labelColour = settingsWord(session, SettingsWord::LabelColour);
  o.titleColour = settingsWord(session, SettingsWord::TitleColour);
  o.legendColour = settingsWord(session, SettingsWord::LegendColour);
  o.plotLayout = settingsWord(session, SettingsWord::PlotLayout);

  const bool legendLeft = settingsWord(session, SettingsWord::LegendSide) == 0;
  const bool horizontalBar = settingsWord(session, SettingsWord::LegendArrangement) != 0;
  // Column right gives 2, column left 3, bar right 4 and bar left 5; the plotted legend tests for
  // these numbers.
  o.legendCode = kLegendBaseCode + (legendLeft ? kLegendLeftCode : 0) + (horizontalBar ? kLegendBarCode : 0);
  // The parts of a bar touch each other, so a spacing chosen earlier is ignored for a bar, though
  // its settings word stays as it was.
  o.legendSpacing = horizontalBar ? 0 : settingsWord(session, SettingsWord::LegendSpacing);
  // Any choice other than 0 counts as the large size, 2.
  o.titleSize = settingsWord(session, SettingsWord::TitleSize) != 0 ? 2 : 1;
}

void readBackOptions(Session& session) {
  auto& display = session.machine.display;
  // Both subtitle rows are joined before the blanks are trimmed. A first row of 30 characters
  // keeps its 10 blanks when the second row has text, so the second part still begins at character
  // 41, where printOptionTexts splits it.
  shell::setLegendTexts(
      session, common::withoutTrailingBlanks(textFromScreen(display, kHeadingRow, kHeadingColumn, kHeadingLength)),
      common::withoutTrailingBlanks(textFromScreen(display, kTitleRow, kTitleColumn, kTitleLength)),
      common::withoutTrailingBlanks(textFromScreen(display, kSubtitleRow1, kTitleColumn, kTitleLength) +
                                    textFromScreen(display, kSubtitleRow2, kTitleColumn, kTitleLength)));
  applyOptions(session);
}

}  // namespace korvo::output
