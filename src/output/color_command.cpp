// F7 "Color": the shading method and its values, then the map shaded.
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "output/output_commands.h"
#include "output/shading.h"
#include "shell/beep.h"
#include "shell/cursor.h"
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
    const std::string answer = shell::askFreeLine(session, "Each Dot =");
    if (answer.empty()) return false;
    dotValue = common::leadingNumber(answer);
    if (dotValue != 0 && std::fabs(windowMaximum(session) / dotValue) <= kMostDotsPerRegion) return true;
    shell::beep(session);
    shell::askLine(session, "Dot value too small.  Press ENTER");
  }
}

bool askDotSize(Session& session, float& dotSize) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Dot diameter (0 Thru 9)?");
    if (answer.empty()) return false;
    if (answer.size() == 1 && answer[0] >= '0' && answer[0] <= '9') {
      dotSize = static_cast<float>(answer[0] - '0') / kDotSizeStep;
      return true;
    }
    shell::beep(session);
  }
}

bool askMethod(Session& session, ShadeSettings& choice) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Color with : Hatch or Dots?");
    if (answer.empty()) return false;
    if (answer == "H") {
      choice.method = ShadeMethod::Hatch;
      return true;
    }
    if (answer == "D") {
      choice.method = ShadeMethod::Dots;
      return askDotValue(session, choice.dotValue) && askDotSize(session, choice.dotSize);
    }
    shell::beep(session);
  }
}

bool askClear(Session& session) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Color : Clear, NoClear?");
    if (answer.empty()) return false;
    if (answer == "C" || answer == "N") {
      session.shell.screen.clearBeforeShading = answer == "C" ? 1 : 0;
      return true;
    }
    shell::beep(session);
  }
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
