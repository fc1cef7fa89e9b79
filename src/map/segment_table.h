#pragma once
// The segment table: the rows (x1, y1)-(x2, y2) in screen pixels that drawing,
// clipping, shading and the label point work on. Row j of a region is the
// segment from point j to point j + 1; a closed outline's last row closes back
// to point 0. A row whose four values are -100 is suppressed (the joins
// between the rings of an outline). The clipper appends border rows (along the
// screen edges) after the region's own rows.
//
// The table is sized for the worst case: 1101 region rows, and the border rows
// a clip can add (every row crosses each of the four edge lines at most once,
// and each edge adds at most one corner, so at most 2 x 1101 + 4 border rows).
// Nothing is ever written past it.
#include <array>

namespace korvo::map {

inline constexpr float kSuppressed = -100.0f;
inline constexpr int kRegionRows = 1101;
inline constexpr int kBorderRowsMax = 2 * kRegionRows + 4;
inline constexpr int kSegmentTableRows = kRegionRows + kBorderRowsMax;

struct SegmentRow {
  float x1, y1, x2, y2;
};

struct SegmentTable {
  // Left uninitialised on purpose: a region fills exactly the rows it uses, and
  // clearing 50 KB per region would cost more than drawing most regions.
  std::array<SegmentRow, kSegmentTableRows> rows;
  int rowCount = 0;        // rows in use, border rows included
  int regionRowCount = 0;  // the region's own rows; border rows follow them
};

inline bool isSuppressed(const SegmentRow& row) {
  return row.x1 == kSuppressed && row.y1 == kSuppressed && row.x2 == kSuppressed && row.y2 == kSuppressed;
}

inline void suppress(SegmentRow& row) { row = {kSuppressed, kSuppressed, kSuppressed, kSuppressed}; }

inline bool isBorderRow(const SegmentTable& table, int rowIndex) { return rowIndex >= table.regionRowCount; }

// Empties the table.
void clearSegments(SegmentTable& table);
// Appends a region row (before any border row); false when the region rows are full.
bool appendRegionRow(SegmentTable& table, const SegmentRow& row);
// Appends a border row after the region rows; false when the table is full.
bool appendBorderRow(SegmentTable& table, const SegmentRow& row);
// The closed outline of a rectangle (a legend box): four region rows, clockwise
// from the top left corner (x1, y1) to (x2, y2) and back.
SegmentTable rectangleOutline(float x1, float y1, float x2, float y2);

}  // namespace korvo::map
