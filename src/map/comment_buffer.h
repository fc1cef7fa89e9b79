#pragma once
// The comment buffer: free text typed onto the map, 4440 bytes, one byte per
// character cell (0 an empty cell, otherwise the character code), in three
// grids, one per label size, each row after row:
//   small  80 columns x 40 rows, cells 4 wide and 5 apart (3200 bytes)
//   medium 40 x 25, cells 8 x 8 (1000 bytes)
//   large  20 x 12, cells 16 x 16 (240 bytes)
// Cell (c, r) of a grid stands at pixel (c x cell width, r x row step). Where
// each grid starts within the buffer comes from the layout tables; without
// them (a zero table) the grids follow one another small, medium, large.
// Every zoom empties the buffer.
#include <array>
#include <cstddef>
#include <optional>

#include "map/plot_hook.h"
#include "session/session.h"

namespace korvo::map {

struct CommentGrid {
  int columns;
  int rows;
  int cellWidthPx;
  int rowStepPx;
};
inline constexpr std::array<CommentGrid, 3> kCommentGrids{{{80, 40, 4, 5}, {40, 25, 8, 8}, {20, 12, 16, 16}}};

// The grid starts of the three sizes, from the layout tables.
std::array<int, 3> commentGridOffsets(const Session& session);

// The buffer index of the cell whose top-left corner is at (x, y) in the grid
// of `sizeIndex`; nothing when the cell lies outside the grid or the buffer.
std::optional<std::size_t> commentCellIndex(const std::array<int, 3>& offsets, int sizeIndex, int x, int y);

// A typed character (or 0 for Del) at the label-typing cursor: stored in the
// buffer, drawn at the cursor's top-left corner (a blank for 0), and the
// cursor moved one cell right.
void typeCommentCharacter(Session& session, int characterCode);

// Draws every non-empty cell: the large grid first, then medium, then small.
// While a plot is produced each row that is not all blank also goes to the
// plotter as one label line.
void drawComments(Session& session, const PlotSink* plotSink = nullptr);

void eraseComments(Session& session);

}  // namespace korvo::map
