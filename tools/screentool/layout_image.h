#pragma once
// The layout tables "korvobin.ibm": shell::kLayoutTableBytes (2278) bytes of
// little-endian words.
//
// The table source (data/tables/layout.txt) holds every table that is not a
// choice table, as runs of words:
//
//   words <byte offset>        starts a run at that offset
//   <word> <word> ...          the run's words, on as many lines as wanted
//                              (decimal, negative, or 0x hexadecimal)
//
// Runs may not overlap each other nor the four choice tables (bytes 300 to
// 2249), which come from the menu screen sources: the entry of field f,
// choice c of a menu with n entries per field is entry n*f+c of its table,
// three words: the attribute offset of the span's first cell, of its last cell,
// and the span's length in cells. Entries of choices that no screen places
// stay 0.
#include <cstdint>
#include <vector>

#include "screentool/screen_source.h"
#include "screentool/source_lines.h"

namespace korvo::screentool {

std::vector<std::uint8_t> buildLayoutImage(const SourceFile& tables, const std::vector<ScreenSource>& menuScreens);

}  // namespace korvo::screentool
