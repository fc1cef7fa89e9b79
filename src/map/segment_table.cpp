#include "map/segment_table.h"

namespace korvo::map {

void clearSegments(SegmentTable& table) {
  table.rowCount = 0;
  table.regionRowCount = 0;
}

bool appendRegionRow(SegmentTable& table, const SegmentRow& row) {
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

}  // namespace korvo::map
