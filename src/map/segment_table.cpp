/*
 * Fills the table front to back, with regionRowCount as the single dividing line between region
 * and border rows.
 */
#include "map/segment_table.h"

namespace korvo::map {

// Old row values stay in place; only the counts say which rows are valid.
void clearSegments(SegmentTable& table) {
  table.rowCount = 0;
  table.regionRowCount = 0;
}

bool appendRegionRow(SegmentTable& table, const SegmentRow& row) {
  // Once a border row is in, the counts differ and region rows are refused, as one added then
  // would land behind the border rows.
  if (table.regionRowCount >= kRegionRows || table.rowCount != table.regionRowCount) return false;
  table.rows[static_cast<std::size_t>(table.rowCount)] = row;
  ++table.rowCount;
  ++table.regionRowCount;
  return true;
}

bool appendBorderRow(SegmentTable& table, const SegmentRow& row) {
  if (table.rowCount >= kSegmentTableRows) return false;
  table.rows[static_cast<std::size_t>(table.rowCount)] = row;
  ++table.rowCount;
  return true;
}

SegmentTable rectangleOutline(float x1, float y1, float x2, float y2) {
  SegmentTable table;
  clearSegments(table);
  appendRegionRow(table, {x1, y1, x2, y1});
  appendRegionRow(table, {x2, y1, x2, y2});
  appendRegionRow(table, {x2, y2, x1, y2});
  appendRegionRow(table, {x1, y2, x1, y1});
  return table;
}

}  // namespace korvo::map
