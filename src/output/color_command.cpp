// F7 "Color": the shading method and its values, then the map shaded.
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "output/output_commands.h"
#include "output/shading.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "thematic/class_of_value.h"

namespace korvo::output {

namespace {

constexpr float kMostDotsPerRegion = 2000;
constexpr float kDotSizeStep = 5;

// The largest value of the regions in the window: the window statistic once
// the statistics have run, else found here over the regions on the screen.
float windowMaximum(const Session& session) {
  if (session.thematic.window.regionCount > 0 &&
      session.thematic.window.maximum > -thematic::kNoDataFrom) {
    return session.thematic.window.maximum;
  }
  const auto& tables = session.map.tables;
  const int regions = std::min(session.map.mapSet.globalRegionCount, map::kMaxRegions);
  float most = 0;
  bool any = false;
  for (int g = 0; g < regions; ++g) {
    if (!tables.onScreen[static_cast<std::size_t>(g)]) continue;
    const float v = thematic::getValue(session.thematic.values, g);
    if (v >= thematic::kNoDataFrom) continue;
    most = any ? std::max(most, v) : v;
    any = true;
  }
  return most;
}

// "Each Dot =": a number that gives at most 2000 dots to the window's largest value.
bool askDotValue(Session& session, float& dotValue) {
  for (;;) {
    const std::string answer = shell::askLine(session, "Each Dot =", shell::AnswerRule::FreeText);
    if (answer.empty()) return false;
    dotValue = common::leadingNumber(answer);
    if (dotValue != 0 && std::fabs(windowMaximum(session) / dotValue) <= kMostDotsPerRegion) return true;
    shell::beep(session);
    shell::askLine(session, "Dot value too small.  Press ENTER");
  }
}

bool askDotSize(Session& session, float& dotSize) {
  const int digit = shell::askChoice(session, "Dot diameter (0 Thru 9)?", "0123456789");
  if (digit == shell::kNoChoice) return false;
  dotSize = static_cast<float>(digit) / kDotSizeStep;
  return true;
}

bool askMethod(Session& session, ShadeSettings& choice) {
  const int chosen = shell::askChoice(session, "Color with : Hatch or Dots?", "HD");
  if (chosen == shell::kNoChoice) return false;
  if (chosen == 0) {
    choice.method = ShadeMethod::Hatch;
    return true;
  }
  choice.method = ShadeMethod::Dots;
  return askDotValue(session, choice.dotValue) && askDotSize(session, choice.dotSize);
}

bool askClear(Session& session) {
  const int chosen = shell::askChoice(session, "Color : Clear, NoClear?", "CN");
  if (chosen == shell::kNoChoice) return false;
  shell::setClearBeforeShading(session, chosen == 0);
  return true;
}

}  // namespace

void colorCommand(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) return shell::requireMap(session);
  if (!session.thematic.variableLoaded) return shell::requireData(session);
  // Answers given before an Escape are kept for the next time.
  ShadeSettings& choice = session.output.shadeChoice;
  if (!askMethod(session, choice) || !askClear(session)) return;
  session.output.shade = choice;
  session.output.shaded = true;
  // Showing the map screen clears it (and asks for a clear screen next time too).
  const bool onMap = session.shell.screen.screenMode == shell::ScreenMode::MapScreen;
  if (!onMap || session.shell.screen.clearBeforeShading == 1) {
    shell::showMapScreen(session);
  } else {
    shell::hideMapCursor(session);
  }
  shadeAllRegions(session);
  shell::resetMapCursor(session);
}

}  // namespace korvo::output
