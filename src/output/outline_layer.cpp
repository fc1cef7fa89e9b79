#include "output/outline_layer.h"

#include <algorithm>
#include <cstddef>

#include "map/segment_drawing.h"

namespace korvo::output {

OutlineLayer::OutlineLayer(int mapFiles) {
  // A map file holds at most one point in every two coordinate slots, and an
  // outline has a row per point.
  rows_.reserve(static_cast<std::size_t>(std::max(mapFiles, 0)) * (map::kCoordinateSlots / 2));
}

void OutlineLayer::add(const map::SegmentTable& table, int outlineColour, int secondColour) {
  const int count = std::clamp(table.rowCount, 0, map::kSegmentTableRows);
  entries_.push_back({rows_.size(), count, std::clamp(table.regionRowCount, 0, count), outlineColour, secondColour});
  rows_.insert(rows_.end(), table.rows.begin(), table.rows.begin() + count);
}

void OutlineLayer::drawAll(Session& session) const {
  map::SegmentTable table;
  for (const Entry& e : entries_) {
    const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(e.firstRow);
    std::copy_n(first, e.rowCount, table.rows.begin());
    table.rowCount = e.rowCount;
    table.regionRowCount = e.regionRowCount;
    map::drawSegments(session, table, e.outlineColour, e.secondColour);
  }
}

}  // namespace korvo::output
