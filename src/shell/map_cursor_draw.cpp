// Placing and painting the map cursor box.
//
// Under the box lie the "cross bands" (its two pixel rows and the two byte
// columns of its side edges, saved whole by the screen services): restoring
// them takes the box off the screen again. In RegionMarking the label inside
// the box is lifted at the second draw and carried with the box, put and taken
// away by exclusive or, so the map beneath it comes back as it was.
#include <algorithm>
#include <array>

#include "shell/cursor.h"
#include "shell/screens.h"

namespace korvo::shell {
namespace {

constexpr int kOutlineColour = 3;
constexpr int kWholeScreenGrowCount = 20;
constexpr int kSmallBoxGrowCount = 1;
constexpr int kResetStepY = 5;
constexpr int kResetStepX = 8;

struct LabelSize {
  int cellPixels;  // the cursor cell is cellPixels x cellPixels
  int stepX;
  int stepY;
  int cellsPerLine;
  int pointStep;
};
constexpr std::array<LabelSize, 3> kLabelSizes{{
    {4, 4, 5, 80, 4},     // small
    {8, 8, 8, 40, 7},     // medium
    {16, 16, 16, 20, 15}, // large
}};

void setBox(MapCursor& c, int x1, int y1, int x2, int y2) {
  c.boxX1 = x1;
  c.boxY1 = y1;
  c.boxX2 = x2;
  c.boxY2 = y2;
}


void restoreUnderPreviousBox(Session& session) {
  const auto& c = session.shell.cursor;
  restoreCrossBands(session, c.prevX1, c.prevX2, c.prevY1, c.prevY2);
}

void saveUnderBox(Session& session) {
  auto& c = session.shell.cursor;
  saveCrossBands(session, c.boxX1, c.boxX2, c.boxY1, c.boxY2);
  c.prevX1 = c.boxX1;
  c.prevY1 = c.boxY1;
  c.prevX2 = c.boxX2;
  c.prevY2 = c.boxY2;
}

// The new box replaces the shown one; it is drawn at the end of the key's pass.
void placeNewBox(Session& session) {
  auto& screen = session.shell.screen;
  if (screen.mapCursorShown && onMapScreen(session)) restoreUnderPreviousBox(session);
  saveUnderBox(session);
  screen.mapCursorShown = 1;
  session.shell.loop.cursorRedrawPending = true;
}

bool hasInside(int x1, int y1, int x2, int y2) { return x2 - x1 >= 2 && y2 - y1 >= 2; }

void liftLabelPicture(Session& session) {
  auto& c = session.shell.cursor;
  if (!hasInside(c.prevX1, c.prevY1, c.prevX2, c.prevY2)) {
    c.labelPicture = {};
    c.labelPictureA = {};
    return;
  }
  inEveryBank(session, [&](bool bankA) {
    (bankA ? c.labelPictureA : c.labelPicture) =
        platform::getBlock(session.machine.display, c.prevX1 + 1, c.prevY1 + 1, c.prevX2 - 1, c.prevY2 - 1);
  });
}

void xorLabelPicture(Session& session, int x, int y) {
  auto& c = session.shell.cursor;
  inEveryBank(session, [&](bool bankA) {
    const auto& picture = bankA ? c.labelPictureA : c.labelPicture;
    if (picture.width > 0 && picture.height > 0)
      platform::putBlock(session.machine.display, x, y, picture, platform::PutMode::Xor);
  });
}

}  // namespace

void resetMapCursor(Session& session) {
  auto& c = session.shell.cursor;
  setBox(c, 0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);
  c.growCount = kWholeScreenGrowCount;
  c.subMode = MapCursorSubMode::CursorBox;
  c.stepY = kResetStepY;
  c.stepX = kResetStepX;
  c.blinkPhase = 1;
  placeNewBox(session);
}

void smallMapCursor(Session& session) {
  auto& c = session.shell.cursor;
  setBox(c, 152, 95, 167, 104);
  c.stepY = kResetStepY;
  c.stepX = kResetStepX;
  c.subMode = MapCursorSubMode::CursorBox;
  c.growCount = kSmallBoxGrowCount;
  placeNewBox(session);
}

void setLabelSize(Session& session) {
  auto& c = session.shell.cursor;
  c.labelSizeIndex = std::clamp(c.labelSizeIndex, 0, static_cast<int>(kLabelSizes.size()) - 1);
  const LabelSize& size = kLabelSizes[static_cast<std::size_t>(c.labelSizeIndex)];
  setBox(c, 0, 0, size.cellPixels - 1, size.cellPixels - 1);
  c.subMode = MapCursorSubMode::LabelTyping;
  c.stepX = size.stepX;
  c.stepY = size.stepY;
  c.cellsPerLine = size.cellsPerLine;
  c.pointStep = size.pointStep;
  placeNewBox(session);
}

void drawMapCursor(Session& session) {
  if (!onMapScreen(session)) return;
  auto& c = session.shell.cursor;
  auto& screen = session.shell.screen;
  if (screen.mapCursorShown) restoreUnderPreviousBox(session);
  const bool carryLabel = c.subMode == MapCursorSubMode::RegionMarking && c.blinkPhase >= 2;
  if (carryLabel) {
    if (c.blinkPhase == 2) liftLabelPicture(session);
    xorLabelPicture(session, c.prevX1 + 1, c.prevY1 + 1);
    // The label goes to its new place before the bands under the new box are
    // saved, so that restoring them later keeps the label and taking it away
    // again clears it exactly.
    xorLabelPicture(session, c.boxX1 + 1, c.boxY1 + 1);
  }
  saveUnderBox(session);
  inEveryBank(session, [&](bool) {
    platform::drawBox(session.machine.display, c.boxX1, c.boxY1, c.boxX2, c.boxY2, kOutlineColour, false);
  });
  screen.mapCursorShown = 1;
  c.blinkPhase += 1;
}

void redrawMapCursorAtPassEnd(Session& session) { session.shell.loop.cursorRedrawPending = true; }

void startSizePlacement(Session& session) { session.shell.loop.sizePlacementActive = 1; }

void hideMapCursor(Session& session) {
  auto& screen = session.shell.screen;
  if (screen.mapCursorShown && onMapScreen(session)) restoreUnderPreviousBox(session);
  screen.mapCursorShown = 0;
}

}  // namespace korvo::shell
