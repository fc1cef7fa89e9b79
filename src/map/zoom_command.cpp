// F3 "Zoom": In, Out, Restore, Load or Save the view window.
#include <algorithm>
#include <array>
#include <string>

#include "map/map_commands.h"
#include "map/map_pass.h"
#include "map/view_window.h"
#include "map/zoom_file.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"

namespace korvo::map {

namespace {

constexpr const char* kZoomExtension = ".Zoo";

void emptyCommentBuffer(Session& session) { session.map.commentBuffer.fill(0); }

// The cursor's grow count is held to 1..20, the sizes zoomIn and zoomOut take: 0 gives 1, 25 gives
// 20.
int zoomBoxSize(const Session& session) { return std::clamp(session.shell.cursor.growCount, 1, 20); }

void zoomInCommand(Session& session) {
  const auto& cursor = session.shell.cursor;
  // A window the reals cannot carry (or wider than the map can use) is not
  // taken: a beep, and the view stays.
  if (!tryZoomIn(session.map.window, session.map.mapSet, cursor.boxX1, cursor.boxY1, zoomBoxSize(session))) {
    shell::beep(session);
    return;
  }
  // Reached only once the window has changed, so a refused zoom keeps the comment buffer as well
  // as the view.
  emptyCommentBuffer(session);
  // The request works once: this zoom keeps its new window but skips the redraw, and clearing the
  // flag lets the next one draw again.
  if (session.map.requests.stopNextZoomIn) {
    session.map.requests.stopNextZoomIn = false;
    return;
  }
  redrawView(session);
}

void zoomOutCommand(Session& session) {
  const auto& cursor = session.shell.cursor;
  if (!tryZoomOut(session.map.window, session.map.mapSet, cursor.boxX1, cursor.boxY1, zoomBoxSize(session))) {
    shell::beep(session);
    return;
  }
  emptyCommentBuffer(session);
  redrawView(session);
}

struct PlacementChoice {
  int code;
};
// The keys of the Restore question, in the order of the choices.
constexpr std::string_view kPlacementKeys = "LRCBT";
// The answer is used as an index, so keys and choices must stand in the same order: B is key 3,
// and entry 3 is kPlaceBottom, although the question names Top first.
constexpr std::array<PlacementChoice, 5> kPlacementChoices{
    {{kPlaceLeft}, {kPlaceRight}, {kPlaceCenter}, {kPlaceBottom}, {kPlaceTop}}};
// Catches a key or choice added to one list alone, but not a changed order.
static_assert(kPlacementKeys.size() == kPlacementChoices.size());

void restoreCommand(Session& session) {
  const int choice = shell::askChoice(session, "Restore:Left,Right,Center,Top or Bottom?", kPlacementKeys);
  if (choice == shell::kNoChoice) return;
  emptyCommentBuffer(session);
  restoreWindow(session.map.window, session.map.mapSet, kPlacementChoices[static_cast<std::size_t>(choice)].code);
  redrawView(session);
}

void loadZoomCommand(Session& session) {
  std::string fileName;
  // Asks again until the probe finds the file; an empty answer is the way out.
  for (;;) {
    const std::string answer = shell::askLine(session, "Load Zoom From :");
    if (answer.empty()) return;
    fileName = answer + kZoomExtension;
    if (shell::probe(session, fileName)) break;
  }
  // A load that fails leaves the old window in place, so there is nothing to redraw.
  if (!shell::runRoutine(session, fileName, [&] { loadZoomFile(session, fileName); })) return;
  emptyCommentBuffer(session);
  redrawView(session);
}

void saveZoomCommand(Session& session) {
  const std::string answer = shell::askLine(session, "Save Zoom To :");
  if (answer.empty()) return;
  const std::string fileName = answer + kZoomExtension;
  if (!shell::checkOverwrite(session, fileName)) return;
  shell::runRoutine(session, fileName, [&] { saveZoomFile(session, fileName); });
}

struct ZoomChoice {
  void (*run)(Session&);
};
// The keys of the Zoom question, in the order of the choices.
constexpr std::string_view kZoomKeys = "IORLS";
// Paired with the keys by position: R is key 2, so it runs entry 2, restoreCommand.
constexpr std::array<ZoomChoice, 5> kZoomChoices{
    {{zoomInCommand}, {zoomOutCommand}, {restoreCommand}, {loadZoomCommand}, {saveZoomCommand}}};
static_assert(kZoomKeys.size() == kZoomChoices.size());

}  // namespace

void zoomCommand(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) {
    shell::requireMap(session);
    return;
  }
  const int choice = shell::askChoice(session, "Zoom : In, Out, Restore, Load or Save?", kZoomKeys);
  if (choice != shell::kNoChoice) kZoomChoices[static_cast<std::size_t>(choice)].run(session);
}

// The count is clamped so that the fill covers at most kMaxRegions entries and a negative count
// fills none; flags past the count keep their values.
void markAllRegionsOnScreen(Session& session) {
  auto& onScreen = session.map.tables.onScreen;
  const int count = std::clamp(session.map.mapSet.globalRegionCount, 0, kMaxRegions);
  std::fill_n(onScreen.begin(), count, true);
  session.map.requests.skipNextZoomRedrawPass = true;
}

// The flag waits for the next accepted In: a refused In returns before reading it, and Out does
// not look at it.
void stopNextZoomIn(Session& session) { session.map.requests.stopNextZoomIn = true; }

}  // namespace korvo::map
