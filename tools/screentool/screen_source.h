#pragma once
// A screen source: the readable form of one 80 x 25 text screen file and of
// the choice positions of the field menus drawn on it.
//
//   # comment                  ('#' starts a comment outside quoted texts)
//   attr <letter> <hex>        a colour letter: T 1F = bright white on blue
//   paint <letter> row <r>[-<r2>] [cols <c1>-<c2>]
//                              colours the cells (default: every cell 1E)
//   fields <menu> <n0> <n1> ...
//                              the menu's fields and the choices of each
//   choice <menu> <field> <c>[-<c2>] row <r> [col <c>] "<text>"
//   choice <menu> <field> <c>[-<c2>] row <r> col <c> len <n>
//                              the span of a choice: the quoted text as it
//                              stands on the screen (found on its row when no
//                              column is given; it must occur there once), or
//                              n cells from the column (blank name, number or
//                              text areas that the program prints into).
//                              A range of choices shares one span (only where
//                              the program prints the choice's own text
//                              there, a colour name: otherwise a step between
//                              them would show no change).
//   choice <menu> <field> <c>[-<c2>] none
//                              choices with no place on the screen: their
//                              entries stay 0, and the menus step over them
//   text                       followed by exactly 25 lines, the screen rows,
//                              UTF-8, at most 80 characters each (shorter lines
//                              are padded with blanks)
//
// Menus: PlotOptionsA, PlotOptionsB, PlotDevice, RangeMenu. Every choice 0 to
// n-1 of every field of a `fields` line must have exactly one span or be
// declared without one (`none`).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screentool/source_lines.h"

namespace korvo::screentool {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenBytes = kScreenRows * kScreenColumns * 2;
inline constexpr std::uint8_t kNormalAttribute = 0x1E;  // yellow on blue

struct ChoiceSpan {
  std::string menu;
  int field = 0;
  int choice = 0;
  int row = 0;          // 1-based text-screen row
  int firstColumn = 0;  // 1-based, inclusive
  int lastColumn = 0;
  std::string text;     // the span's characters in code page 437
  int sourceLine = 0;
  bool placed = true;   // false: a choice without a place (`none`), entry 0
};

struct ScreenSource {
  std::array<std::uint8_t, kScreenBytes> cells{};  // character, attribute; row-major
  std::vector<ChoiceSpan> choices;
  std::map<std::string, std::vector<int>> fieldChoiceCounts;  // menu -> choices per field
};

ScreenSource parseScreenSource(const SourceFile& file);

// The characters of columns first..last of a row of a 4000-byte text screen.
std::string screenCharacters(const std::uint8_t* cells, int row, int firstColumn, int lastColumn);

// Byte offset of the attribute byte of a cell in text screen memory.
constexpr int attributeOffset(int row, int column) { return 160 * (row - 1) + 2 * (column - 1) + 1; }

}  // namespace korvo::screentool
