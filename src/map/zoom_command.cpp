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
#include "shell/prompt.h"

namespace korvo::map {

namespace {

constexpr const char* kZoomExtension = ".Zoo";

void emptyCommentBuffer(Session& session) { session.map.commentBuffer.fill(0); }

int zoomBoxSize(const Session& session) { return std::clamp(session.shell.cursor.growCount, 1, 20); }

void zoomInCommand(Session& session) {
  const auto& cursor = session.shell.cursor;
  // A window the reals cannot carry (or wider than the map can use) is not
  // taken: a beep, and the view stays.
  if (!tryZoomIn(session.map.window, session.map.mapSet, cursor.boxX1, cursor.boxY1, zoomBoxSize(session))) {
    shell::beep(session);
    return;
  }
  emptyCommentBuffer(session);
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
  char key;
  int code;
};
constexpr std::array<PlacementChoice, 5> kPlacementChoices{{
    {'L', kPlaceLeft}, {'R', kPlaceRight}, {'C', kPlaceCenter}, {'B', kPlaceBottom}, {'T', kPlaceTop}}};

void restoreCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Restore:Left,Right,Center,Top or Bottom?");
    if (answer.empty()) return;
    const auto choice = std::find_if(kPlacementChoices.begin(), kPlacementChoices.end(),
                                     [&](const PlacementChoice& c) { return c.key == answer[0]; });
    if (choice == kPlacementChoices.end()) {
      shell::beep(session);
      continue;
    }
    emptyCommentBuffer(session);
    restoreWindow(session.map.window, session.map.mapSet, choice->code);
    redrawView(session);
    return;
  }
}

void loadZoomCommand(Session& session) {
  std::string fileName;
  for (;;) {
    const std::string answer = shell::askLine(session, "Load Zoom From :");
    if (answer.empty()) return;
    fileName = answer + kZoomExtension;
    if (shell::probe(session, fileName)) break;
  }
  bool loaded = false;
  shell::runRoutine(session, [&] {
    session.shell.currentFileName = fileName;
    loadZoomFile(session, fileName);
    loaded = true;
  });
  if (!loaded) return;
  emptyCommentBuffer(session);
  redrawView(session);
}

void saveZoomCommand(Session& session) {
  const std::string answer = shell::askLine(session, "Save Zoom To :");
  if (answer.empty()) return;
  const std::string fileName = answer + kZoomExtension;
  session.shell.currentFileName = fileName;
  if (!shell::checkOverwrite(session)) return;
  shell::runRoutine(session, [&] {
    session.shell.currentFileName = fileName;
    saveZoomFile(session, fileName);
  });
}

struct ZoomChoice {
  char key;
  void (*run)(Session&);
};
constexpr std::array<ZoomChoice, 5> kZoomChoices{{{'I', zoomInCommand},
                                                  {'O', zoomOutCommand},
                                                  {'R', restoreCommand},
                                                  {'L', loadZoomCommand},
                                                  {'S', saveZoomCommand}}};

}  // namespace

void zoomCommand(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) {
    shell::requireMap(session);
    return;
  }
  for (;;) {
    const std::string answer = shell::askKey(session, "Zoom : In, Out, Restore, Load or Save?");
    if (answer.empty()) return;
    const auto choice = std::find_if(kZoomChoices.begin(), kZoomChoices.end(),
                                     [&](const ZoomChoice& c) { return c.key == answer[0]; });
    if (choice == kZoomChoices.end()) {
      shell::beep(session);
      continue;
    }
    choice->run(session);
    return;
  }
}

void markAllRegionsOnScreen(Session& session) {
  auto& onScreen = session.map.tables.onScreen;
  const int count = std::clamp(session.map.mapSet.globalRegionCount, 0, kMaxRegions);
  std::fill_n(onScreen.begin(), count, true);
  session.map.requests.skipNextZoomRedrawPass = true;
}

void stopNextZoomIn(Session& session) { session.map.requests.stopNextZoomIn = true; }

}  // namespace korvo::map
