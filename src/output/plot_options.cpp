#include "output/plot_options.h"

#include <string>

namespace korvo::output {

namespace {

// Settings words of the two Options field groups.
constexpr int kOptionsAWord = 0;   // PlotOptionsA field 0
constexpr int kOptionsBWord = 12;  // PlotOptionsB field 0

constexpr int kLegendBaseCode = 2;
constexpr int kLegendLeftCode = 1;
constexpr int kLegendBarCode = 2;

// Where the Options screen shows its texts.
constexpr int kHeadingRow = 16, kHeadingColumn = 63, kHeadingLength = 17;
constexpr int kTitleRow = 20, kSubtitleRow1 = 22, kSubtitleRow2 = 23;
constexpr int kTitleColumn = 40, kTitleLength = 40;

int optionsA(const Session& session, int field) {
  return session.shell.workspace.settingsBlock[static_cast<std::size_t>(kOptionsAWord + field)];
}
int optionsB(const Session& session, int field) {
  return session.shell.workspace.settingsBlock[static_cast<std::size_t>(kOptionsBWord + field)];
}

std::string textFromScreen(const Session& session, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text += static_cast<char>(platform::textCharAt(session.machine.display, row, c));
  }
  return text;
}

std::string withoutTrailingBlanks(std::string text) {
  const auto last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

}  // namespace

void applyOptions(Session& session) {
  PlotOptions& o = session.output.options;
  o.frameColour = optionsA(session, 0);
  o.outlineColour = optionsA(session, 1);
  o.lineColour = optionsA(session, 2);
  o.circleColour = optionsA(session, 3);
  o.pointColour = optionsA(session, 4);
  o.secondColour = optionsA(session, 5);
  o.labelColour = optionsA(session, 6);
  o.titleColour = optionsA(session, 7);
  o.legendColour = optionsA(session, 8);
  o.plotLayout = optionsA(session, 9);

  const bool legendLeft = optionsB(session, 0) == 0;
  const bool horizontalBar = optionsB(session, 1) != 0;
  o.legendCode = kLegendBaseCode + (legendLeft ? kLegendLeftCode : 0) + (horizontalBar ? kLegendBarCode : 0);
  o.legendSpacing = horizontalBar ? 0 : optionsB(session, 2);
  o.titleSize = optionsB(session, 7) != 0 ? 2 : 1;
}

void readBackOptions(Session& session) {
  auto& workspace = session.shell.workspace;
  workspace.variableName = withoutTrailingBlanks(textFromScreen(session, kHeadingRow, kHeadingColumn, kHeadingLength));
  workspace.titleLine1 = withoutTrailingBlanks(textFromScreen(session, kTitleRow, kTitleColumn, kTitleLength));
  workspace.titleLine2 = withoutTrailingBlanks(textFromScreen(session, kSubtitleRow1, kTitleColumn, kTitleLength) +
                                               textFromScreen(session, kSubtitleRow2, kTitleColumn, kTitleLength));
  applyOptions(session);
}

}  // namespace korvo::output
