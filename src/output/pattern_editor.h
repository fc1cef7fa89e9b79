#pragma once
// The pattern assignment editor (F8 A): the pattern chart on the map screen
// ("KorvoIBM.Pic" on the plain four-colour card, "KorvoPCI.Pic" with the
// second bank), a 20 x 15 grid of 16 x 13-pixel cells, pattern p in the cell
// at x = (p mod 20) x 16, y = (p div 20) x 13 + 5. For each class (then All
// Others and No Data when they are shaded) row 1 names the entry and the
// colour of its pattern, and an exclusive-or cursor, a block with a hole,
// stands on the entry's pattern; the cursor keys move it over the chart,
// Enter takes the pattern and goes on, Escape leaves at once.
#include <string>

#include "session/session.h"

namespace korvo::output {

inline constexpr int kChartColumns = 20;
inline constexpr int kChartRows = 15;
inline constexpr int kChartCellWidth = 16;
inline constexpr int kChartCellHeight = 13;
inline constexpr int kChartTop = 5;

struct ChartCell {
  int x, y;
};
ChartCell chartCell(int pattern);

// The pattern after a cursor key (scan code of Up, Down, Left, Right, Home,
// PgUp, End, PgDn); the cursor never leaves the chart's rows and columns.
int movedPattern(int pattern, int scanCode);

// The row-1 text of an entry, padded to 30 characters.
std::string entryText(const Session& session, int entry);

void patternEditor(Session& session);

}  // namespace korvo::output
