#pragma once
// The statistics screen ("KorvoRan.Men", shown by Assign): the range table at
// the left, range k on row k + 4 with the counts of all regions (columns 2 to
// 5) and of the window (7 to 10), its bottom at column 12 and its top at
// column 25; the ranges menu at the top right; the statistics of all regions
// (rows 14 to 18) and of the window (rows 20 to 24) at the bottom right.
//
// Range-value field p (0 to n) is the 10-character field of R(p): the top of
// range p at row p + 4, column 25 for p < n; the bottom of the last range at
// row n + 3, column 12 for p = n. Fields that can be typed into are shown in
// the input colour (yellow on cyan).
#include <string>

#include "session/session.h"

namespace korvo::thematic {


// The text of a number in a range-value field: its free-format text with the
// sign blank; if longer than 9 characters its first 6 and last 4; padded or
// cut to 10 characters.
std::string numberFieldText(float value);

// R(0) and R(n) in their fields in the given colour, R(1) to R(n - 1) at the
// top of their ranges (input colour when typed) and again at the bottom of
// the range above.
void showRangeBounds(Session& session, std::uint8_t endsAttribute);
// Show the range table: the bounds in their fields (input colour where typed),
// the rows past the last range blanked, the count columns blanked.
void showRangeTable(Session& session);
// Every range-value field whose colour does not say whether it can be typed
// into now is recoloured: the input colour for a typed field, the normal
// colour for the others. A field shown in any colour but the normal one (the
// input colour, or blinking for a wrong value) counts as typed already.
void colourTypedFields(Session& session);
// The counts of ranges 0 to n - 1 of both records ("####") beside them.
void showRangeCounts(Session& session);
// The statistics of both records at their rows and columns, the number of
// ranges at row 8, the No Data and All Others counts.
void showStatistics(Session& session);
// The number of ranges at row 8, column 63 ("      ###        ").
void showRangeCount(Session& session, std::uint8_t attribute);
// The separator above the range table (row 3, columns 12 to 35), which also
// takes away the " Range Value Error " mark.
void drawRangeSeparator(Session& session);

// The modality text of a number of modes: "Unimodal", "Bimodal", or the
// number printed as an integer and "-Modal" (" 3 -Modal").
std::string modalityText(int modeCount);

}  // namespace korvo::thematic
