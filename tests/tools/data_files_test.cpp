// The supplied data files as the build writes them: every screen a full text
// screen, every choice entry of the layout tables pointing at its own text on
// its menu screen, the fields the program prints into left free, and the
// tables and pattern factors readable by the program.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/mbf.h"
#include "common/memory_block.h"
#include "screentool/menus.h"
#include "screentool/screen_source.h"
#include "shell/shell_state.h"

namespace korvo::screentool {
namespace {

// Reads raw bytes in binary mode, without skipping white space. A file that cannot be opened gives
// an empty vector, so a missing file shows up in the checks made on the contents.
std::vector<std::uint8_t> readDataFile(const std::string& name) {
  std::ifstream in(std::string(KORVO_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data of a memory-block file, checked to be exactly what its header says.
std::vector<std::uint8_t> blockData(const std::string& name) {
  // The checks in this helper are EXPECTs because an ASSERT needs a function returning void.
  // Without a header the result is empty, and tests that assert the size stop there before
  // indexing into it.
  const auto file = readDataFile(name);
  const auto header = common::readMemoryBlockHeader(file);
  EXPECT_TRUE(header) << name;
  if (!header) return {};
  EXPECT_EQ(file.size(), common::kMemoryBlockHeaderBytes + header->length) << name;
  return {file.begin() + common::kMemoryBlockHeaderBytes, file.end()};
}

// The source of a screen has the name of the screen file with .txt added, so one name serves for
// both the built file and its source.
ScreenSource menuSource(const std::string& screenFile) {
  return parseScreenSource(readSourceFile(std::string(KORVO_DATA_SOURCES) + "/screens/" + screenFile + ".txt"));
}

// Both columns are included: 12 to 35 yields 24 characters.
std::string cells(const std::vector<std::uint8_t>& screen, int row, int first, int last) {
  return screenCharacters(screen.data(), row, first, last);
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The two offsets point at attribute bytes within the screen data, both inclusive, while length
// counts characters. Cells are two bytes apart, so 17 characters span 32 bytes from first to last.
struct Entry {
  int first, last, length;
};

// Entries lie field after field, and each field takes the same number of slots however many
// choices it has. With 16 slots per field, choice 2 of field 3 is entry 16 * 3 + 2 = 50. Each
// entry begins with three signed words: first, last and length.
Entry choiceEntry(const std::vector<std::uint8_t>& layout, const MenuTable& menu, int field, int choice) {
  const std::uint8_t* at = &layout[menu.table.offset + (menu.table.entriesPerField * field + choice) * kChoiceEntryBytes];
  return {common::readSignedWord(at), common::readSignedWord(at + 2), common::readSignedWord(at + 4)};
}

// The text between an entry's two attribute offsets, read from the screen file.
std::string entryText(const std::vector<std::uint8_t>& screen, const Entry& entry) {
  std::string text;
  // A cell is a character byte followed by its attribute byte, so the character is one byte before
  // the offset and the next cell is two bytes on. The last offset belongs to the text, hence <=.
  for (int offset = entry.first; offset <= entry.last; offset += 2) text.push_back(static_cast<char>(screen[offset - 1]));
  return text;
}

TEST(DataFilesTest, EveryScreenFileIsOneFullTextScreen) {
  for (const char* name : {"KORVOENT.MEN", "KorvoDev.Men", "KorvoOps.Men", "KorvoRan.Men", "KORVOTXT.MEN",
                           "korvohp0.Men", "korvohp1.Men", "korvohp2.Men", "korvohp3.Men", "korvohp4.Men",
                           "korvohp5.Men", "korvohp6.Men", "korvohp7.Men", "korvohp8.Men", "korvohp9.Men"}) {
    const auto data = blockData(name);
    // 25 rows of 80 cells with two bytes each make 4000. The size is asserted because the loop
    // below reads the bytes in pairs.
    ASSERT_EQ(data.size(), 4000u) << name;
    // The odd bytes are attributes. Attribute 0 is black on black in text mode, which would make
    // the cell's character invisible.
    for (std::size_t i = 0; i < data.size(); i += 2) ASSERT_NE(data[i + 1], 0) << name << " cell " << i / 2;
  }
}

// Which screen draws each menu, and the choices of each field as the menus
// define them.
struct MenuCase {
  std::string_view menu;
  const char* screenFile;
  // Indexed by field number. Fields past the end of the list count as having no choices, and their
  // entries must be zero.
  std::vector<int> choicesPerField;
};

const std::vector<MenuCase> kMenuCases = {
    {"PlotOptionsA", "KorvoOps.Men", {16, 16, 16, 16, 16, 16, 16, 16, 16, 4, 4}},
    {"PlotOptionsB", "KorvoOps.Men", {2, 2, 2, 3, 2, 1, 1, 2, 1, 1, 1}},
    {"PlotDevice", "KorvoDev.Men", {6, 3, 4, 6, 3, 2}},
    {"RangeMenu", "KorvoRan.Men", {3, 4, 1, 2, 2, 1}},
};

TEST(DataFilesTest, EveryChoiceEntryPointsAtItsOwnTextAndNoOtherEntryIsSet) {
  const auto layout = blockData("korvobin.ibm");
  ASSERT_EQ(layout.size(), static_cast<std::size_t>(shell::kLayoutTableBytes));
  for (const MenuCase& menuCase : kMenuCases) {
    SCOPED_TRACE(std::string(menuCase.menu));
    const MenuTable& menu = *findMenuTable(menuCase.menu);
    const auto screen = blockData(menuCase.screenFile);
    const ScreenSource source = menuSource(menuCase.screenFile);
    // Holds pointers into source.choices, so source has to stay alive and unchanged while the map
    // is in use.
    std::map<std::pair<int, int>, const ChoiceSpan*> spans;
    for (const auto& span : source.choices) {
      // One source can describe several menus: both plot option menus are on KorvoOps.Men and have
      // equal field numbers. Without this filter their spans would collide under the same key.
      if (span.menu == menuCase.menu) spans[{span.field, span.choice}] = &span;
    }
    for (int f = 0; f < menu.table.fields; ++f) {
      for (int c = 0; c < menu.table.entriesPerField; ++c) {
        const Entry entry = choiceEntry(layout, menu, f, c);
        // The field is compared with the list's size first, because the table may have more fields
        // than the list and the index would then run past its end.
        const bool defined = f < static_cast<int>(menuCase.choicesPerField.size()) && c < menuCase.choicesPerField[f];
        const auto span = spans.find({f, c});
        // Works both ways: a listed choice missing from the source fails, and so does a source
        // choice missing from the list. Being an ASSERT, it also guarantees that span can be
        // dereferenced below whenever the choice is defined.
        ASSERT_EQ(defined, span != spans.end()) << "field " << f << " choice " << c;
        // A choice without a place on the screen has an empty entry, which the menus step over.
        if (!defined || !span->second->placed) {
          // The OR of the three words is 0 only if each of them is 0, so one comparison covers the
          // whole entry.
          EXPECT_EQ(entry.first | entry.last | entry.length, 0) << "field " << f << " choice " << c;
          continue;
        }
        EXPECT_EQ(entry.first, attributeOffset(span->second->row, span->second->firstColumn));
        // Checks the length against the two offsets. A text of four characters such as COM1 has
        // its last attribute 2 * 3 = 6 bytes after the first.
        EXPECT_EQ(entry.last - entry.first, 2 * (entry.length - 1));
        EXPECT_EQ(entryText(screen, entry), span->second->text) << "field " << f << " choice " << c;
      }
    }
  }
}

// The choice texts that other parts of the program rely on by meaning.
TEST(DataFilesTest, DeviceChoicesNameThePortsRatesParitiesAndDestinations) {
  const auto layout = blockData("korvobin.ibm");
  const auto screen = blockData("KorvoDev.Men");
  const MenuTable& device = *findMenuTable("PlotDevice");
  // Pairs of a field number and its texts in choice order. The position in this list differs from
  // the field number: the rates are field 3 but element 1, which the speed check below relies on.
  const std::vector<std::pair<int, std::vector<std::string>>> expected = {
      {2, {"COM1", "COM2", "LPT1", "LPT2"}},
      {3, {"300", "600", "1200", "2400", "4800", "9600"}},
      {4, {"Odd", "Even", "Space"}},
      {5, {"Port", "Plot file"}},
  };
  for (const auto& [field, texts] : expected) {
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
      EXPECT_EQ(entryText(screen, choiceEntry(layout, device, field, c)), texts[c]) << field << " " << c;
    }
  }
  for (int rate = 0; rate < 6; ++rate) {
    // The numeric speed table has to run parallel to the rate choices, since both are indexed by
    // the same choice number. Choice 2, for example, reads "1200" on the screen and must find the
    // word 1200 here.
    const int word = common::readWord(&layout[shell::layout::kSerialSpeeds + 2 * rate]);
    EXPECT_EQ(std::to_string(word), expected[1].second[rate]);
  }
}

struct FixedField {
  std::string_view menu;
  int field, row, firstColumn, lastColumn;
};

// Fields the program prints into: the span must cover the columns it prints
// and the screen must leave them blank for the printed text.
TEST(DataFilesTest, PrintedFieldsLieWhereTheProgramPrintsAndAreBlank) {
  const auto layout = blockData("korvobin.ibm");
  const std::vector<FixedField> fields = {
      {"PlotOptionsB", 5, 14, 63, 79}, {"PlotOptionsB", 6, 16, 63, 79}, {"PlotOptionsB", 8, 20, 40, 79},
      {"PlotOptionsB", 9, 22, 40, 79}, {"PlotOptionsB", 10, 23, 40, 79}, {"RangeMenu", 2, 8, 63, 79},
      {"PlotOptionsA", 0, 4, 19, 37}, {"PlotOptionsA", 4, 12, 19, 37}, {"PlotOptionsA", 8, 20, 19, 37},
  };
  for (const FixedField& fixed : fields) {
    SCOPED_TRACE(std::string(fixed.menu) + " field " + std::to_string(fixed.field));
    // Both plot option menus share one screen file, so only the range menu needs a different one.
    const auto screen = blockData(fixed.menu == "RangeMenu" ? "KorvoRan.Men" : "KorvoOps.Men");
    const Entry entry = choiceEntry(layout, *findMenuTable(fixed.menu), fixed.field, 0);
    EXPECT_EQ(entry.first, attributeOffset(fixed.row, fixed.firstColumn));
    EXPECT_EQ(entry.last, attributeOffset(fixed.row, fixed.lastColumn));
    EXPECT_EQ(cells(screen, fixed.row, fixed.firstColumn, fixed.lastColumn),
              blanks(fixed.lastColumn - fixed.firstColumn + 1));
  }
  // Every colour choice of a colour field shares the name area.
  for (int c = 0; c < 16; ++c) {
    // The layout has a separate entry for each of the 16 colours, and all must point at the same
    // columns. The colour fields checked above lie two rows apart from row 4, which puts field 3
    // on row 4 + 2 * 3 = 10.
    const Entry entry = choiceEntry(layout, *findMenuTable("PlotOptionsA"), 3, c);
    EXPECT_EQ(entry.first, attributeOffset(10, 19));
    EXPECT_EQ(entry.last, attributeOffset(10, 37));
  }
}

TEST(DataFilesTest, RangeScreensKeepTheTableColumnsFree) {
  const auto statistics = blockData("KorvoRan.Men");
  const auto texts = blockData("KORVOTXT.MEN");
  // These 24 cells of plain line are the place where the range value error message is written on
  // the statistics screen.
  EXPECT_EQ(cells(statistics, 3, 12, 35), std::string(24, '\xC4'));
  for (const auto* screen : {&statistics, &texts}) {
    // Rows 4 to 23 are 20 rows, one for each range of the largest table.
    for (int row = 4; row <= 23; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(cells(*screen, row, 2, 10), blanks(4) + "\xB3" + blanks(4));
      // Columns 12 to 21 and 25 to 34 take the ten-character numbers of a range, bottom on the
      // left and top on the right. The word "to" stands between them in columns 23 and 24.
      EXPECT_EQ(cells(*screen, row, 12, 34), blanks(11) + "to" + blanks(10));
    }
  }
  for (int row = 4; row <= 23; ++row) {
    // The frame is at columns 36 and 80, leaving 37 to 79 free. The editor's range texts, in
    // columns 48 to 69, fit inside.
    EXPECT_EQ(cells(texts, row, 36, 80), "\xBA" + blanks(43) + "\xBA") << row;
  }
  // Statistic values are printed from columns 46, 60 (name), 66 and 70.
  for (int top : {14, 20}) {
    // Two blocks of the same shape: a name on row 14 or 20, then four rows of values, 15 to 18 and
    // 21 to 24.
    EXPECT_EQ(cells(statistics, top, 60, 76), blanks(17));
    for (int row = top + 1; row <= top + 4; ++row) {
      EXPECT_EQ(cells(statistics, row, 46, 59), blanks(14)) << row;
      EXPECT_EQ(cells(statistics, row, 66, 80), blanks(15)) << row;
    }
  }
  EXPECT_EQ(cells(statistics, 24, 2, 10), blanks(4) + "\xB3" + blanks(4));
  EXPECT_EQ(cells(statistics, 25, 2, 10), blanks(4) + "\xB3" + blanks(4));
}

TEST(DataFilesTest, LayoutTablesHoldMasksColourPlanesAndCommentGrids) {
  const auto layout = blockData("korvobin.ibm");
  ASSERT_EQ(layout.size(), 2278u);
  // Offsets are in bytes, so element n of a word table is at its start plus 2 * n.
  auto word = [&](int offset) { return common::readWord(&layout[offset]); };
  // The masks run from the highest bit down: 32768 for n = 0 and 1 for n = 15.
  for (int n = 0; n < 16; ++n) EXPECT_EQ(word(shell::layout::kBitMasks + 2 * n), 1u << (15 - n));
  for (int colour = 0; colour < 16; ++colour) {
    // The four bits of a colour are split over two planes, the low two in B and the high two in A.
    // Colour 13, binary 1101, gives 1 in B and 3 in A.
    EXPECT_EQ(word(shell::layout::kPlaneBColours + 2 * colour), colour & 3);
    EXPECT_EQ(word(shell::layout::kPlaneAColours + 2 * colour), colour >> 2);
    EXPECT_LE(word(shell::layout::kScreenColours + 2 * colour), 3);
    // Colour 0 is the only one that may map to screen colour 0; the other 15 have to map to 1, 2
    // or 3.
    EXPECT_EQ(word(shell::layout::kScreenColours + 2 * colour) == 0, colour == 0);
  }
  EXPECT_EQ(word(shell::layout::kCommentGrids), 0);
  // Each word is the start of a grid, counted in the cells of the grids before it: 0, then 80 * 40
  // = 3200, then 3200 + 40 * 25 = 4200.
  EXPECT_EQ(word(shell::layout::kCommentGrids + 2), 80 * 40);
  EXPECT_EQ(word(shell::layout::kCommentGrids + 4), 80 * 40 + 40 * 25);
  // Only the sign is fixed here, so the two values can be tuned without touching this test.
  EXPECT_GT(word(shell::layout::kPenStalls), 0);
  EXPECT_GT(word(shell::layout::kPenStalls + 2), 0);
}

TEST(DataFilesTest, PatternTableHolds301PatternsAndItsFactors) {
  const auto table = blockData("KorvoBin.Hat");
  // Two angle bytes for each of the 301 patterns fill 0 to 601, the spacings start at 602 and the
  // colours at 904, each with 301 bytes, and six four-byte factors run from 1206 to 1229.
  ASSERT_EQ(table.size(), 1230u);
  const float factors[] = {1.0f, 1.5f, 2.0f, 3.0f, 0.45f, 0.0f};
  // Exact comparison works even for 0.45, because this format has a 24-bit mantissa like an IEEE
  // single and the conversion does not round.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(common::mbfToFloat(&table[1206 + 4 * k]), factors[k]) << k;
  for (int p = 1; p < 300; ++p) {
    // Both bytes hold two values of four bits, the low half for the first set of lines and the
    // high half for the second.
    const int colours = table[904 + p], spacings = table[602 + p];
    // Pattern 45 has 45 / 20 + 1 = 3 and pattern 299 has 15, the largest value that fits into four
    // bits.
    EXPECT_EQ(colours & 15, p / 20 + 1) << p;  // chart row r is colour r + 1
    EXPECT_GE(spacings & 15, 1) << p;
    EXPECT_LE(table[2 * p], 180) << p;     // angles 0 to 180
    EXPECT_LE(table[2 * p + 1], 180) << p;
    // A second spacing is required only where a second colour is set; with that colour at 0 the
    // high half of the spacing may be 0 as well.
    if ((colours >> 4) != 0) {
      EXPECT_GE(spacings >> 4, 1) << p;
    }
  }
  EXPECT_EQ(table[904 + 0], 0);    // pattern 0 is empty
  EXPECT_EQ(table[904 + 300], 0);  // pattern 300 draws nothing
}

TEST(DataFilesTest, PrinterDriverFileNamesADriverThenIntegers) {
  const auto bytes = readDataFile("KORVOPRN.DRV");
  const std::string text(bytes.begin(), bytes.end());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front(), '"');
  // The search starts at 1 to get past the opening quote. It looks for the closing quote together
  // with its line end, so the name has to be alone on the first line.
  const auto nameEnd = text.find("\"\r\n", 1);
  ASSERT_NE(nameEnd, std::string::npos);
  std::size_t at = nameEnd + 3;
  int integers = 0;
  while (at < text.size()) {
    const auto end = text.find("\r\n", at);
    // Every line, the last one included, must end in CR LF. The test has to stop here if one does
    // not: npos + 2 wraps round to 1, and the loop would start again near the beginning of the
    // file.
    ASSERT_NE(end, std::string::npos);
    // stoi throws if a line does not begin with a number, which catches empty lines and text.
    EXPECT_NO_THROW((void)std::stoi(text.substr(at, end - at)));
    at = end + 2;
    ++integers;
  }
  // Without this check a file holding nothing but the driver name would pass, as the loop would
  // not run at all.
  EXPECT_GT(integers, 0);
}

}  // namespace
}  // namespace korvo::screentool
