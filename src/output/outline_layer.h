#pragma once
// The outlines of a shading pass on the screen, kept as they were drawn and
// drawn once more, in the same order, when the pass ends: a fill paints every
// pixel inside its own outline, and where a neighbour's border does not run
// exactly along that outline (borders simplified apart, a thin wedge at a
// corner, a neighbour in another map file) the pixels of the neighbour's
// outline drawn before lie inside it. Drawn again last, every outline stands
// whole in its colours, as on the unshaded map.
#include <vector>

#include "map/segment_table.h"
#include "session/session.h"

namespace korvo::output {

class OutlineLayer {
 public:
  // Room for the rows of `mapFiles` map files, so that keeping them copies
  // none twice.
  explicit OutlineLayer(int mapFiles);
  // The rows of a region as drawn: its own rows in outlineColour, its border
  // rows in secondColour.
  void add(const map::SegmentTable& table, int outlineColour, int secondColour);
  void drawAll(Session& session) const;

 private:
  struct Entry {
    std::size_t firstRow;
    int rowCount;
    int regionRowCount;
    int outlineColour;
    int secondColour;
  };
  std::vector<map::SegmentRow> rows_;
  std::vector<Entry> entries_;
};

}  // namespace korvo::output
