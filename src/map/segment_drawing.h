#pragma once
// Drawing segments on the map screen in colour numbers.
//
// A colour number c (0 to 16; 0 draws nothing) becomes a screen pixel value
// through the layout tables: on the plain four-colour card entry c of the
// screen colour table; with the second bank the segment is drawn once per
// bank, in bank B with entry c of the bank B table and in bank A with entry c
// of the bank A table, so that the two bits of each bank make up the colour
// card's colour. Segments are rounded to whole pixels (halves away from zero)
// and drawn with the screen's own line drawing.
#include <algorithm>
#include <cmath>

#include "map/segment_table.h"
#include "session/session.h"

namespace korvo::map {

inline constexpr int kColourNumbers = 17;

// The pixel values of one colour number, per bank.
struct ScreenPen {
  bool draws = false;  // false for colour 0 (and numbers outside the tables)
  int pixel = 0;       // plain card
  int pixelBankB = 0;  // second bank present
  int pixelBankA = 0;
};
ScreenPen screenPen(const Session& session, int colourNumber);
// The pen's pixel value in the bank that a step of shell::inEveryBank draws
// in: the plain card's value without the second bank, else bank A's or B's.
inline int pixelInBank(const ScreenPen& pen, bool sixteenColours, bool bankA) {
  return !sixteenColours ? pen.pixel : bankA ? pen.pixelBankA : pen.pixelBankB;
}

// A screen coordinate rounded to a whole pixel, halves away from zero.
// Far-off coordinates only arise from degenerate rows and are kept in range;
// the sum in double is exact for every float in that range.
inline int roundPixel(float value) {
  const float low = std::max(-32768.0f, value);  // NaN fails the comparison and gives the bound
  const double kept = std::min(32767.0f, low);
  return static_cast<int>(kept + std::copysign(0.5, kept));  // no branch: every row rounds four of these
}

// Draws the table's rows that are not suppressed: region rows in
// `outlineColour`, border rows in `secondColour`. Bank B is selected after.
void drawSegments(Session& session, const SegmentTable& table, int outlineColour, int secondColour);

// Draws one line in a colour number (both banks with the second bank), as the
// hatching draws its lines.
void drawColourLine(Session& session, float x1, float y1, float x2, float y2, int colourNumber);

}  // namespace korvo::map
