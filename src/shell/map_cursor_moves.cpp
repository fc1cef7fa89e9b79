// The map cursor's moves: plain steps with each edge clamped on its own, the
// line wrap of label typing, growing and shrinking with the Ctrl forms.
#include <algorithm>

#include "shell/cursor.h"
#include "shell/cursor_routines.h"

namespace korvo::shell::detail {
namespace {

constexpr int kLastX = platform::kScreenWidth - 1;   // 319
constexpr int kLastY = platform::kScreenHeight - 1;  // 199
constexpr int kLowestTopEdge = 196;
constexpr int kHighestBottomEdge = 4;
// The smallest box that shrinking leaves: 16 wide, 10 high.
constexpr int kSmallestWidth = 16;
constexpr int kSmallestHeight = 10;
constexpr int kWholeScreenGrowCount = 20;
constexpr int kSmallBoxGrowCount = 1;
// The last text line of label typing: small cells end at row 198, large cells
// start at row 176 (the medium line ends at the bottom row itself).
constexpr int kLastSmallCellBottom = 198;
constexpr int kLastLargeCellTop = 176;
constexpr int kLargeLabelSize = 2;

MapCursor& cursorOf(Session& session) { return session.shell.cursor; }
void redrawLater(Session& session) { session.shell.loop.cursorRedrawPending = true; }
bool typingLabels(const MapCursor& cursor) { return cursor.subMode == MapCursorSubMode::LabelTyping; }

void plainUp(Session& session) {
  auto& c = cursorOf(session);
  if (c.boxY1 <= 0) return;
  c.boxY1 = std::max(c.boxY1 - c.stepY, 0);
  c.boxY2 = std::max(c.boxY2 - c.stepY, kHighestBottomEdge);
  redrawLater(session);
}

bool onLastLabelLine(const MapCursor& c) {
  return c.boxY2 == kLastSmallCellBottom || (c.labelSizeIndex == kLargeLabelSize && c.boxY1 == kLastLargeCellTop);
}

void plainDown(Session& session) {
  auto& c = cursorOf(session);
  if (c.boxY2 >= kLastY) return;
  if (typingLabels(c) && onLastLabelLine(c)) return;
  c.boxY1 = std::min(c.boxY1 + c.stepY, kLowestTopEdge);
  c.boxY2 = std::min(c.boxY2 + c.stepY, kLastY);
  redrawLater(session);
}

void plainLeft(Session& session) {
  auto& c = cursorOf(session);
  if (c.boxX1 <= 0) {
    if (!typingLabels(c)) return;
    // The last cell of the line above.
    c.boxX1 = platform::kScreenWidth - c.stepX;
    c.boxX2 = kLastX;
    redrawLater(session);
    plainUp(session);
    return;
  }
  c.boxX2 = std::max(c.boxX2 - c.stepX, c.stepX - 1);
  c.boxX1 = std::max(c.boxX1 - c.stepX, 0);
  redrawLater(session);
}

void plainRight(Session& session) {
  auto& c = cursorOf(session);
  if (c.boxX2 >= kLastX) {
    if (!typingLabels(c)) return;
    // The first cell of the next line.
    c.boxX1 = 0;
    c.boxX2 = c.stepX - 1;
    redrawLater(session);
    plainDown(session);
    return;
  }
  c.boxX1 = std::min(c.boxX1 + c.stepX, platform::kScreenWidth - c.stepX);
  c.boxX2 = std::min(c.boxX2 + c.stepX, kLastX);
  redrawLater(session);
}

// Growing and shrinking work on the box only: the label modes end first.
void leaveLabelModes(Session& session) {
  if (cursorOf(session).subMode != MapCursorSubMode::CursorBox) resetMapCursor(session);
}

void grow(Session& session) {
  leaveLabelModes(session);
  auto& c = cursorOf(session);
  if (c.growCount == kWholeScreenGrowCount) {
    smallMapCursor(session);
    return;
  }
  if (c.boxX1 <= 0 || c.boxY2 >= kLastY || c.boxX2 >= kLastX || c.boxY1 <= 0) return;
  c.boxY1 = std::max(c.boxY1 - c.stepY, 0);
  c.boxX2 = std::min(c.boxX2 + c.stepX, kLastX);
  c.boxX1 = std::max(c.boxX1 - c.stepX, 0);
  c.boxY2 = std::min(c.boxY2 + c.stepY, kLastY);
  c.growCount += 1;
  redrawLater(session);
}

void shrink(Session& session) {
  leaveLabelModes(session);
  auto& c = cursorOf(session);
  if (c.growCount == kSmallBoxGrowCount) {
    resetMapCursor(session);
    return;
  }
  // A box narrowed at the border may be smaller than the smallest box already:
  // it is not shrunk further, so its edges never cross.
  if (c.boxY2 - c.boxY1 < kSmallestHeight || c.boxX2 - c.boxX1 < kSmallestWidth) return;
  c.boxY1 += c.stepY;
  c.boxX2 -= c.stepX;
  c.boxX1 += c.stepX;
  c.boxY2 -= c.stepY;
  c.growCount -= 1;
  redrawLater(session);
}

bool markingRegion(Session& session) { return cursorOf(session).subMode == MapCursorSubMode::RegionMarking; }

}  // namespace

void mapCursorUp(Session& session, CursorStep step) {
  if (step == CursorStep::Big) return grow(session);
  if (markingRegion(session)) return moveMarkedRegion(session, 0, -1);
  plainUp(session);
}

void mapCursorDown(Session& session, CursorStep step) {
  if (step == CursorStep::Big) return shrink(session);
  if (markingRegion(session)) return moveMarkedRegion(session, 0, 1);
  plainDown(session);
}

void mapCursorLeft(Session& session, CursorStep step) {
  if (step == CursorStep::Big) {
    if (markingRegion(session)) stepMarkedRegion(session, -1);
    else enterRegionMarking(session, -1);
    return;
  }
  if (markingRegion(session)) return moveMarkedRegion(session, -1, 0);
  plainLeft(session);
}

void mapCursorRight(Session& session, CursorStep step) {
  if (step == CursorStep::Big) {
    if (markingRegion(session)) stepMarkedRegion(session, 1);
    else enterRegionMarking(session, 1);
    return;
  }
  if (markingRegion(session)) return moveMarkedRegion(session, 1, 0);
  plainRight(session);
}

}  // namespace korvo::shell::detail
