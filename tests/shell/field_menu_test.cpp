/*
 * Drives the cursor over the settings menus and the variable list, then reads back the setting,
 * the field number and the painted cells. Before each test the fixture writes hand-made choice
 * tables into the workspace and fills the screen with a colour that no menu uses. The code under
 * test finds a choice's cells through those tables, and the tests work out the same cells from the
 * same Placement values. A test puts the cursor on a field with `at`, which paints nothing, sets
 * the words it needs and then calls a cursor function.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/number_format.h"
#include "platform/display.h"
#include "shell/colour_names.h"
#include "shell/cursor.h"
#include "shell/screens.h"
#include "shell/settings_words.h"
#include "support/fake_session.h"

namespace korvo::shell {
namespace {

using platform::Display;

// Where the hand-made choice tables place the choices: per menu, field f on
// row firstRow + f, choice c at column firstColumn + c * columnStep, `cells`
// cells wide.
struct Placement {
  int tableOffset;
  // The distance between two fields in the table, which can be larger than the number of choices
  // placed: kOptionsA has 17 entries per field and fills 16, leaving the last one alone.
  int entriesPerField;
  int fields;
  int choices;
  int firstRow;
  int firstColumn;
  int columnStep;
  int cells;
};
// No two choices share a cell, as `cells` is never larger than `columnStep`. The two Options
// groups appear on one screen and so take separate rows, 2 to 12 for A and 13 to 23 for B. The
// other two menus lie in separate columns.
constexpr Placement kOptionsA{layout::kPlotOptionsAChoices, 17, 11, 16, 2, 40, 2, 2};
constexpr Placement kOptionsB{layout::kPlotOptionsBChoices, 4, 11, 4, 13, 2, 4, 3};
constexpr Placement kDevice{layout::kPlotDeviceChoices, 7, 6, 7, 2, 2, 5, 4};
constexpr Placement kRanges{layout::kRangeMenuChoices, 4, 6, 4, 2, 50, 5, 4};

// Rows and columns count from 1. A row is 80 cells of two bytes, and the final 1 steps from the
// character to its attribute: row 2, column 40 gives 160 + 78 + 1 = 239.
int attributeOffset(int row, int column) { return 160 * (row - 1) + 2 * (column - 1) + 1; }

// Stores a 16-bit value low byte first. The offset counts bytes, not words.
void putWord(Session& session, int offset, int value) {
  auto& tables = session.shell.workspace.layoutTables;
  tables[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
  tables[static_cast<std::size_t>(offset + 1)] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// An entry is three words, or 6 bytes: the offset of the first attribute, that of the last, and a
// zero. Field 10, choice 3 of kOptionsA starts 6 * (17 * 10 + 3) = 1038 bytes into its table. A
// first and last of 0 make a choice that the screen does not show.
void putEntry(Session& session, const Placement& p, int field, int choice, int first, int last) {
  const int offset = p.tableOffset + 6 * (p.entriesPerField * field + choice);
  putWord(session, offset, first);
  putWord(session, offset + 2, last);
  putWord(session, offset + 4, 0);
}

struct Cell {
  int row, column;
};
Cell cellOf(const Placement& p, int field, int choice) {
  return {p.firstRow + field, p.firstColumn + choice * p.columnStep};
}

void placeMenu(Session& session, const Placement& p) {
  for (int field = 0; field < p.fields; ++field) {
    for (int choice = 0; choice < p.choices; ++choice) {
      const Cell cell = cellOf(p, field, choice);
      const int first = attributeOffset(cell.row, cell.column);
      // The last offset belongs to the last cell itself and is not one past it: two cells from 239
      // end at 241.
      putEntry(session, p, field, choice, first, first + 2 * (p.cells - 1));
    }
  }
}

class FieldMenuTest : public ::testing::Test {
 protected:
  testing::FakeSession fake{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  Session& session = fake.session;
  Display& display = fake.machine.display;

  void SetUp() override {
    // All four tables are filled whatever the test needs, so a test can change menus, or check
    // that another menu's cells were left alone.
    for (const auto& p : {kOptionsA, kOptionsB, kDevice, kRanges}) placeMenu(session, p);
    // Every cell 'x' in a colour no menu uses, so each painted byte shows.
    for (int i = 0; i < platform::kTextScreenBytes; i += 2) {
      display.bankB[static_cast<std::size_t>(i)] = 'x';
      display.bankB[static_cast<std::size_t>(i + 1)] = 0x07;
    }
    // Five ranges make field 5 the last range value, the "field n" of the case names below.
    session.thematic.ranges.rangeCount = 5;
  }

  // Returns a reference, so the same call sets a word before a key and reads it afterwards. The
  // words are 16 bits wide, hence the casts from int in the tables of cases.
  std::int16_t& word(SettingsWord which) { return session.shell.workspace.settingsBlock[wordIndex(which)]; }
  int attributeAt(Cell cell) { return platform::textAttributeAt(display, cell.row, cell.column); }
  std::string textAt(int row, int column, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(platform::textCharAt(display, row, column + i));
    return text;
  }
  // Each menu remembers its own field, so the number has to go to the member that belongs to the
  // mode. The two Options groups share one member through the default branch, and only the mode
  // tells them apart.
  void at(ScreenMode mode, int field) {
    session.shell.screen.screenMode = mode;
    switch (mode) {
      case ScreenMode::PlotDevice: session.shell.menus.plotDeviceField = field; break;
      case ScreenMode::RangeMenu: session.shell.menus.rangeMenuField = field; break;
      case ScreenMode::RangeValues: session.shell.menus.rangeValueRow = field; break;
      default: session.shell.menus.plotOptionsField = field; break;
    }
  }
  // The reverse of `at`. Callers pass the mode they expect after a move, because the field of the
  // menu just left says nothing about where the cursor went.
  int fieldOf(ScreenMode mode) {
    switch (mode) {
      case ScreenMode::PlotDevice: return session.shell.menus.plotDeviceField;
      case ScreenMode::RangeMenu: return session.shell.menus.rangeMenuField;
      case ScreenMode::RangeValues: return session.shell.menus.rangeValueRow;
      default: return session.shell.menus.plotOptionsField;
    }
  }
};

enum class Move { Up, Down };

// Field numbers count within their own mode: field 0 of RangeMenu and field 0 of RangeValues are
// different places, so a case needs both the mode and the field on each side.
struct RingCase {
  const char* name;
  ScreenMode mode;
  int field;
  int rangeBasis;
  int rangeMethod;
  Move move;
  ScreenMode expectedMode;
  int expectedField;
};

TEST_F(FieldMenuTest, GivenAFieldWhenUpOrDownThenTheRingsAndLinksOfTheMenusAreFollowed) {
  using enum ScreenMode;
  // A basis of 2 or a method of 2 brings the range values into the ring; otherwise rows 0 and 4 of
  // the ranges menu lead straight to each other. With basis 2 only fields 0 and 5 are stops, so a
  // move from field 3 jumps to one of them. With method 2 alone the cursor goes through the fields
  // one by one.
  const RingCase cases[] = {
      {"Options B field 0 up to A field 10", PlotOptionsB, 0, 0, 0, Move::Up, PlotOptionsA, 10},
      {"Options A field 0 up to B field 10", PlotOptionsA, 0, 0, 0, Move::Up, PlotOptionsB, 10},
      {"Options A field 10 down to B field 0", PlotOptionsA, 10, 0, 0, Move::Down, PlotOptionsB, 0},
      {"Options B field 10 down to A field 0", PlotOptionsB, 10, 0, 0, Move::Down, PlotOptionsA, 0},
      {"Options B field 3 down to field 4", PlotOptionsB, 3, 0, 0, Move::Down, PlotOptionsB, 4},
      {"Device field 5 down to 0", PlotDevice, 5, 0, 0, Move::Down, PlotDevice, 0},
      {"Device field 0 up to 5", PlotDevice, 0, 0, 0, Move::Up, PlotDevice, 5},
      {"ranges menu row 4 down to 0 without typed bounds", RangeMenu, 4, 0, 1, Move::Down, RangeMenu, 0},
      {"ranges menu row 0 up to 4 without typed bounds", RangeMenu, 0, 1, 0, Move::Up, RangeMenu, 4},
      {"natural breaks: row 4 down to 0", RangeMenu, 4, 0, 3, Move::Down, RangeMenu, 0},
      {"natural breaks and typed basis: only fields 0 and n", RangeValues, 0, 2, 3, Move::Down, RangeValues, 5},
      {"typed basis: row 4 down enters field 0", RangeMenu, 4, 2, 0, Move::Down, RangeValues, 0},
      {"typed basis: row 0 up enters field n", RangeMenu, 0, 2, 0, Move::Up, RangeValues, 5},
      {"typed method: row 4 down enters field 0", RangeMenu, 4, 0, 2, Move::Down, RangeValues, 0},
      {"typed basis: field 0 down to field n", RangeValues, 0, 2, 0, Move::Down, RangeValues, 5},
      {"typed basis: field n down back to row 0", RangeValues, 5, 2, 0, Move::Down, RangeMenu, 0},
      {"typed basis: field n up to field 0", RangeValues, 5, 2, 0, Move::Up, RangeValues, 0},
      {"typed basis: field 0 up to row 4", RangeValues, 0, 2, 0, Move::Up, RangeMenu, 4},
      {"typed basis: another field up to field 0", RangeValues, 3, 2, 0, Move::Up, RangeValues, 0},
      {"typed basis: another field down to field n", RangeValues, 3, 2, 0, Move::Down, RangeValues, 5},
      {"typed method: field 2 down to 3", RangeValues, 2, 0, 2, Move::Down, RangeValues, 3},
      {"typed method: field 3 up to 2", RangeValues, 3, 0, 2, Move::Up, RangeValues, 2},
      {"typed method: field n down to row 0", RangeValues, 5, 0, 2, Move::Down, RangeMenu, 0},
      {"typed method: field 0 up to row 4", RangeValues, 0, 0, 2, Move::Up, RangeMenu, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both words are written in each pass, so a link opened by the previous case cannot stay open
    // for this one.
    word(SettingsWord::RangeBasis) = static_cast<std::int16_t>(c.rangeBasis);
    word(SettingsWord::RangeMethod) = static_cast<std::int16_t>(c.rangeMethod);
    at(c.mode, c.field);
    c.move == Move::Up ? cursorUp(session) : cursorDown(session);
    EXPECT_EQ(session.shell.screen.screenMode, c.expectedMode);
    EXPECT_EQ(fieldOf(c.expectedMode), c.expectedField);
  }
}

TEST_F(FieldMenuTest, GivenAMoveBetweenFieldsThenTheOldChoiceIsChosenAndTheNewOneIsUnderTheCursor) {
  word(SettingsWord::LegendSide) = 1;  // Options B field 0: choice 1
  word(SettingsWord::PlotHatchDensity) = 3;  // Options A field 10: choice 3
  at(ScreenMode::PlotOptionsB, 0);
  // Puts the highlight on the old field first, since `at` only sets numbers. Without it the test
  // could not show that the move turns the highlight into the chosen colour.
  paintFieldChoice(session, kCurrentAttribute);
  cursorUp(session);
  EXPECT_EQ(attributeAt(cellOf(kOptionsB, 0, 1)), kChosenAttribute);
  EXPECT_EQ(attributeAt(cellOf(kOptionsA, 10, 3)), kCurrentAttribute);
  // A neighbouring choice keeps the filler colour: entering a field paints its chosen entry and
  // leaves the others alone.
  EXPECT_EQ(attributeAt(cellOf(kOptionsA, 10, 2)), 0x07);
}

TEST_F(FieldMenuTest, GivenAChoiceEntryWhenPaintedThenExactlyTheAttributesFromFirstToLastChange) {
  const auto before = display.bankB;
  word(SettingsWord::PlotterPort) = 3;  // Device field 2 (port): LPT2
  at(ScreenMode::PlotDevice, 2);
  paintFieldChoice(session, kCurrentAttribute);
  // The cell is row 4, column 17, so the first attribute is at 480 + 32 + 1 = 513 and the last at
  // 519. Only bytes 513, 515, 517 and 519 may change; the characters between them may not.
  const Cell cell = cellOf(kDevice, 2, 3);
  const int first = attributeOffset(cell.row, cell.column);
  const int last = first + 2 * (kDevice.cells - 1);
  for (int i = 0; i < platform::kTextScreenBytes; ++i) {
    const bool painted = i >= first && i <= last && (i - first) % 2 == 0;
    // ASSERT stops at the first wrong byte, where EXPECT would report each one of a badly painted
    // screen.
    ASSERT_EQ(display.bankB[static_cast<std::size_t>(i)], painted ? kCurrentAttribute : before[static_cast<std::size_t>(i)])
        << "byte " << i;
  }
}

TEST_F(FieldMenuTest, GivenZeroLayoutTablesWhenChoicesArePaintedThenNothingChanges) {
  // Zeros give every entry a first and last offset of 0. That has to mean no cells at all, or the
  // painting would write to byte 0 of the screen.
  session.shell.workspace.layoutTables.fill(0);
  const auto before = display.bankB;
  at(ScreenMode::PlotDevice, 0);
  paintAllChoices(session);
  cursorDown(session);
  // On the device menu a step does not depend on the table: the choice moves on although its entry
  // is empty. Skipping empty entries is tested on the Options screen below.
  cursorRight(session);
  EXPECT_TRUE(display.bankB == before);
  EXPECT_EQ(word(SettingsWord::PenSpeed), 1);  // still navigable: field 1 stepped to its next choice
}

struct ChoiceCase {
  const char* name;
  ScreenMode mode;
  int field;
  SettingsWord word;
  int start;
  bool right;
  int expected;
};

TEST_F(FieldMenuTest, GivenAChoiceFieldWhenLeftOrRightThenTheChoiceStepsWithWrapAround) {
  using enum ScreenMode;
  // The wrap follows each field's own number of choices and not the size of the table. The device
  // table has seven entries for each field, yet the port goes from 3 to 0 and the baud rate from 5
  // to 0. Stepping left from 0 gives the last choice: 5 for the plotter model, 15 for a colour.
  const ChoiceCase cases[] = {
      {"Device destination toggles up", PlotDevice, 5, SettingsWord::PlotDestination, 0, true, 1},
      {"Device destination toggles back", PlotDevice, 5, SettingsWord::PlotDestination, 1, true, 0},
      {"Device port LPT2 right gives COM1", PlotDevice, 2, SettingsWord::PlotterPort, 3, true, 0},
      {"Device model 0 left gives 5", PlotDevice, 0, SettingsWord::PlotterModel, 0, false, 5},
      {"Device baud rate 5 right gives 0", PlotDevice, 3, SettingsWord::BaudRate, 5, true, 0},
      {"Options B number style wraps at 3", PlotOptionsB, 3, SettingsWord::LegendValueStyle, 2, true, 0},
      {"Options B legend side toggles", PlotOptionsB, 0, SettingsWord::LegendSide, 0, false, 1},
      {"Options A colour 15 right gives 0", PlotOptionsA, 4, SettingsWord::PointColour, 15, true, 0},
      {"Options A colour 0 left gives 15", PlotOptionsA, 1, SettingsWord::OutlineColour, 0, false, 15},
      {"Options A layout steps through four", PlotOptionsA, 9, SettingsWord::PlotLayout, 3, true, 0},
      {"ranges basis 2 right gives 0", RangeMenu, 0, SettingsWord::RangeBasis, 2, true, 0},
      {"ranges basis 0 left gives 2", RangeMenu, 0, SettingsWord::RangeBasis, 0, false, 2},
      {"ranges method typed right gives natural", RangeMenu, 1, SettingsWord::RangeMethod, 2, true, 3},
      {"ranges method natural right gives 0", RangeMenu, 1, SettingsWord::RangeMethod, 3, true, 0},
      {"ranges method 0 left gives natural", RangeMenu, 1, SettingsWord::RangeMethod, 0, false, 3},
      {"ranges No Data switch toggles", RangeMenu, 4, SettingsWord::NoDataSwitch, 1, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    word(c.word) = static_cast<std::int16_t>(c.start);
    at(c.mode, c.field);
    c.right ? cursorRight(session) : cursorLeft(session);
    EXPECT_EQ(word(c.word), c.expected);
    const Placement& p = c.mode == PlotDevice ? kDevice : c.mode == RangeMenu ? kRanges
                         : c.mode == PlotOptionsA ? kOptionsA : kOptionsB;
    // Within a field the choice just left goes back to the normal colour. The chosen colour is for
    // the setting of a field that the cursor is not on.
    EXPECT_EQ(attributeAt(cellOf(p, c.field, c.start)), kNormalAttribute);
    EXPECT_EQ(attributeAt(cellOf(p, c.field, c.expected)), kCurrentAttribute);
  }
}

TEST_F(FieldMenuTest, GivenAColourFieldWhenItsChoiceStepsThenTheColourNameIsReprinted) {
  // As on the Options screen, the choice's cells are the name's: they keep
  // the highlight of the field under the cursor.
  const int nameStart = attributeOffset(12, 19);
  // Moves the cells of choice 15 onto the printed name. Nineteen cells end 18 cells, or 36 bytes,
  // after the first: offsets 1797 to 1833, which are columns 19 to 37 of row 12.
  putEntry(session, kOptionsA, 4, 15, nameStart, nameStart + 2 * 18);
  word(SettingsWord::PointColour) = 14;
  at(ScreenMode::PlotOptionsA, 4);
  cursorRight(session);
  EXPECT_EQ(textAt(12, 19, 19), "      Int. White   ");
  EXPECT_EQ(platform::textAttributeAt(display, 12, 19), kCurrentAttribute);
  EXPECT_EQ(platform::textAttributeAt(display, 12, 37), kCurrentAttribute);
  // From 15 the step wraps to 0. Both names are padded to 19 characters, so the new one covers the
  // old one completely.
  cursorRight(session);
  EXPECT_EQ(textAt(12, 19, 19), "      Colorless    ");
}

TEST_F(FieldMenuTest, GivenAnOptionsChoiceTheScreenDoesNotShowWhenSteppedOntoThenItIsSkipped) {
  struct SkipCase {
    int absent;
    int start;
    bool right;
    int expected;
  };
  const SkipCase cases[] = {
      {1, 0, true, 2},   // over the missing choice to choice 2
      {1, 2, false, 0},  // and back over it
      {3, 2, true, 0},   // a missing last choice wraps to the first
      {0, 3, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "absent " << c.absent << " start " << c.start);
    // Restores the entry that the previous case removed, so exactly one choice is absent in each
    // pass.
    placeMenu(session, kOptionsA);
    // Offsets of 0 mark the choice as not shown. With choice 3 absent, a step right from 2 passes
    // the empty entry and wraps to 0; with choice 0 absent, a step right from 3 wraps to 0, finds
    // it empty and goes on to 1.
    putEntry(session, kOptionsA, 9, c.absent, 0, 0);
    word(SettingsWord::PlotLayout) = static_cast<std::int16_t>(c.start);
    at(ScreenMode::PlotOptionsA, 9);
    c.right ? cursorRight(session) : cursorLeft(session);
    EXPECT_EQ(word(SettingsWord::PlotLayout), c.expected);
  }
}

TEST_F(FieldMenuTest, GivenANumberFieldWhenSteppedThenItWrapsAndIsReprintedInYellowOnRed) {
  struct NumberCase {
    ScreenMode mode;
    int field;
    int start;
    bool right;
    int expected;
    int row;
  };
  // The legend's rows run from 1 to 22 and the number of ranges from 1 to 20. Neither ever becomes
  // 0: a step left from 1 gives the upper limit.
  const NumberCase cases[] = {
      {ScreenMode::PlotOptionsB, 5, 1, false, 22, 14},
      {ScreenMode::PlotOptionsB, 5, 22, true, 1, 14},
      {ScreenMode::PlotOptionsB, 5, 7, true, 8, 14},
      {ScreenMode::RangeMenu, 2, 20, true, 1, 8},
      {ScreenMode::RangeMenu, 2, 1, false, 20, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << " row " << c.row);
    // These two numbers are plain ints kept outside the settings block, so `word` cannot reach
    // them. The reference lets the same variable be set before the step and read after it.
    int& value = c.mode == ScreenMode::RangeMenu ? session.thematic.ranges.rangeCount
                                                 : session.shell.workspace.legendBarRows;
    value = c.start;
    at(c.mode, c.field);
    c.right ? cursorRight(session) : cursorLeft(session);
    EXPECT_EQ(value, c.expected);
    // The format is 17 characters long, 6 spaces, 3 digit places and 8 spaces, so it fills columns
    // 63 to 79 and puts the digits in columns 69 to 71. The trailing spaces are part of the
    // highlighted field.
    EXPECT_EQ(textAt(c.row, 63, 17), common::fieldFormat("      ###        ", c.expected));
    EXPECT_EQ(platform::textAttributeAt(display, c.row, 63), kCurrentAttribute);
    EXPECT_EQ(platform::textAttributeAt(display, c.row, 79), kCurrentAttribute);
  }
}

TEST_F(FieldMenuTest, GivenATextFieldWhenEnteredThenTheCursorShowsAtItsFirstColumnAndLeftRightWrap) {
  at(ScreenMode::PlotOptionsB, 5);
  // Field 6 has to be entered by a move, because it is the move that places and shows the cursor.
  cursorDown(session);
  EXPECT_TRUE(display.cursorVisible);
  EXPECT_EQ(display.cursorRow, 16);
  EXPECT_EQ(display.cursorColumn, 63);
  cursorLeft(session);
  EXPECT_EQ(display.cursorColumn, 79);
  cursorRight(session);
  EXPECT_EQ(display.cursorColumn, 63);

  struct TextCase {
    int field;
    int row;
  };
  // These three fields start at column 40 instead of 63 but end at the same column, 79. Each is
  // entered from the field above it.
  for (const TextCase c : {TextCase{8, 20}, TextCase{9, 22}, TextCase{10, 23}}) {
    SCOPED_TRACE(c.field);
    at(ScreenMode::PlotOptionsB, c.field - 1);
    cursorDown(session);
    EXPECT_EQ(display.cursorRow, c.row);
    EXPECT_EQ(display.cursorColumn, 40);
    cursorLeft(session);
    EXPECT_EQ(display.cursorColumn, 79);
    cursorRight(session);
    EXPECT_EQ(display.cursorColumn, 40);
  }
  cursorDown(session);  // from field 10 to the first field of the other group
  EXPECT_FALSE(display.cursorVisible);
}

TEST_F(FieldMenuTest, GivenARangeValueFieldWhenLeftOrRightThenTheCursorWrapsInsideTheValue) {
  // Without a typed basis the step down from row 4 would go back to row 0 of the menu and never
  // reach a value.
  word(SettingsWord::RangeBasis) = 2;
  at(ScreenMode::RangeMenu, 4);
  cursorDown(session);
  // Each value is ten columns wide, but the two stand in different places: field 0 in columns 25
  // to 34 of row 4, field 5 in columns 12 to 21 of row 8. The place cannot be had by adding the
  // field number to a first row.
  EXPECT_EQ(display.cursorRow, 4);
  EXPECT_EQ(display.cursorColumn, 25);
  cursorLeft(session);
  EXPECT_EQ(display.cursorColumn, 34);
  cursorRight(session);
  EXPECT_EQ(display.cursorColumn, 25);

  cursorDown(session);  // only the top and the bottom are typed: to field n
  EXPECT_EQ(session.shell.menus.rangeValueRow, 5);
  EXPECT_EQ(display.cursorRow, 8);
  EXPECT_EQ(display.cursorColumn, 12);
  cursorLeft(session);
  EXPECT_EQ(display.cursorColumn, 21);
  cursorRight(session);
  EXPECT_EQ(display.cursorColumn, 12);
}

TEST_F(FieldMenuTest, GivenTheOptionsScreenWhenStartedThenItBeginsAtGroupBFieldZeroWithEveryChoicePainted) {
  word(SettingsWord::CircleColour) = 5;
  word(SettingsWord::LegendSide) = 1;
  word(SettingsWord::TitleSize) = 1;
  // A field number and a visible cursor left from earlier use, both of which the start has to
  // clear.
  session.shell.menus.plotOptionsField = 6;
  display.cursorVisible = true;
  // Group A is asked for, yet the screen begins in group B: the two groups are one screen with a
  // single starting point.
  startFieldMenu(session, ScreenMode::PlotOptionsA);
  EXPECT_EQ(session.shell.screen.screenMode, ScreenMode::PlotOptionsB);
  EXPECT_EQ(session.shell.menus.plotOptionsField, 0);
  EXPECT_FALSE(display.cursorVisible);
  EXPECT_EQ(attributeAt(cellOf(kOptionsB, 0, 1)), kCurrentAttribute);
  // The choices of both groups are painted, but only the field under the cursor gets the
  // highlight. A choice that is not the setting, like colour 4 below, is not painted at all.
  EXPECT_EQ(attributeAt(cellOf(kOptionsB, 7, 1)), kChosenAttribute);
  EXPECT_EQ(attributeAt(cellOf(kOptionsA, 3, 5)), kChosenAttribute);
  EXPECT_EQ(attributeAt(cellOf(kOptionsA, 3, 4)), 0x07);
  // The start prints the colour names as well, including "Colorless" for a colour that is still 0.
  EXPECT_EQ(textAt(10, 19, 19), "      Magenta      ");
  EXPECT_EQ(textAt(4, 19, 19), "      Colorless    ");
}

TEST_F(FieldMenuTest, GivenTheDeviceScreenWhenAllChoicesArePaintedThenOnlyItsFieldsAreMarked) {
  const auto before = display.bankB;
  session.shell.screen.screenMode = ScreenMode::PlotDevice;
  paintAllChoices(session);
  int changed = 0;
  for (int i = 0; i < platform::kTextScreenBytes; ++i) changed += display.bankB[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)];
  // One choice in each of the six fields, four cells wide, changes 24 attribute bytes. A larger
  // number would mean that characters or another menu's cells were written.
  EXPECT_EQ(changed, 6 * kDevice.cells);
  EXPECT_EQ(attributeAt(cellOf(kDevice, 4, 0)), kChosenAttribute);
}

TEST_F(FieldMenuTest, GivenTheStatisticsScreenWhenAChoiceIsSetFromOutsideThenTheFieldIsRepainted) {
  word(SettingsWord::RangeMethod) = 0;
  // The cursor is among the range values here, while the field being set belongs to the ranges
  // menu. Both are on the same screen, so the field is repainted, in the chosen colour because the
  // cursor is not on it.
  at(ScreenMode::RangeValues, 0);
  setFieldChoice(session, ScreenMode::RangeMenu, 1, 2);
  EXPECT_EQ(word(SettingsWord::RangeMethod), 2);
  EXPECT_EQ(attributeAt(cellOf(kRanges, 1, 0)), kNormalAttribute);
  EXPECT_EQ(attributeAt(cellOf(kRanges, 1, 2)), kChosenAttribute);

  // Now the cursor is on the field being set, so the new choice takes the highlight instead.
  at(ScreenMode::RangeMenu, 1);
  setFieldChoice(session, ScreenMode::RangeMenu, 1, 1);
  EXPECT_EQ(attributeAt(cellOf(kRanges, 1, 1)), kCurrentAttribute);

  // Taken after the two repaints above, so the comparison covers only the call for the device
  // menu.
  const auto before = display.bankB;
  setFieldChoice(session, ScreenMode::PlotDevice, 2, 1);  // not on this screen: the word only
  EXPECT_EQ(word(SettingsWord::PlotterPort), 1);
  EXPECT_TRUE(display.bankB == before);
}

TEST_F(FieldMenuTest, GivenAWordOfEachMenuWhenSetByNameThenItsFieldIsRepaintedWhereItsMenuIsShown) {
  using enum ScreenMode;
  struct Case {
    const char* name;
    ScreenMode shown;
    int cursorField;
    SettingsWord word;
    Placement menu;
    int field;
    int choice;
    int oldChoiceAttribute;
    int newChoiceAttribute;
  };
  // The caller gives only the word, and its menu and field have to be found from that. A repaint
  // depends on the screen and not on the group: a word of Options B is repainted while the cursor
  // is in group A. In the last case both cells keep the filler colour 0x07, which shows that
  // nothing was painted.
  const Case cases[] = {
      {"Options A colour, the cursor elsewhere", PlotOptionsA, 5, SettingsWord::CircleColour, kOptionsA, 3, 7,
       kNormalAttribute, kChosenAttribute},
      {"Options B word on the Options screen in group A", PlotOptionsA, 4, SettingsWord::LegendOrder, kOptionsB, 4, 1,
       kNormalAttribute, kChosenAttribute},
      {"ranges menu switch under the cursor", RangeMenu, 4, SettingsWord::NoDataSwitch, kRanges, 4, 1,
       kNormalAttribute, kCurrentAttribute},
      {"device word, the cursor elsewhere", PlotDevice, 0, SettingsWord::BaudRate, kDevice, 3, 5, kNormalAttribute,
       kChosenAttribute},
      {"device word while the ranges menu is shown: the word only", RangeMenu, 0, SettingsWord::Parity, kDevice, 4, 2,
       0x07, 0x07},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    at(c.shown, c.cursorField);
    setSettingsWord(session, c.word, c.choice);
    EXPECT_EQ(word(c.word), c.choice);
    // Choice 0 is the setting before the call, so its cells have to lose their mark whenever the
    // menu is shown.
    EXPECT_EQ(attributeAt(cellOf(c.menu, c.field, 0)), c.oldChoiceAttribute);
    EXPECT_EQ(attributeAt(cellOf(c.menu, c.field, c.choice)), c.newChoiceAttribute);
  }
}

TEST_F(FieldMenuTest, GivenTheVariableListWhenUpOrDownThenTheHighlightWrapsOverTheListedRows) {
  session.shell.screen.screenMode = ScreenMode::VariableList;
  // Collects the attributes of all 80 columns, so a highlight that stops short of the edge fails
  // the comparison.
  auto rowAttributes = [&](int screenRow) {
    std::string attributes;
    for (int column = 1; column <= 80; ++column)
      attributes += static_cast<char>(platform::textAttributeAt(display, screenRow, column));
    return attributes;
  };
  const std::string current(80, static_cast<char>(kCurrentAttribute));
  const std::string normal(80, static_cast<char>(kNormalAttribute));

  // With one listed row, a move leads back to the row it came from. The old row has to be set to
  // normal before the new one is highlighted; the other way round, the only row would lose its
  // highlight.
  startVariableList(session, 1);
  cursorUp(session);
  EXPECT_EQ(rowAttributes(3), current);
  cursorDown(session);
  EXPECT_EQ(rowAttributes(3), current);
  EXPECT_EQ(session.shell.menus.variableListRow, 0);

  // Starting again puts the highlight back on row 0. List row r is on screen row 3 + r, so going
  // up from row 0 wraps to row 2 on screen row 5, and going down returns to screen row 3.
  startVariableList(session, 3);
  cursorUp(session);
  EXPECT_EQ(session.shell.menus.variableListRow, 2);
  EXPECT_EQ(rowAttributes(5), current);
  EXPECT_EQ(rowAttributes(3), normal);
  cursorDown(session);
  EXPECT_EQ(rowAttributes(3), current);
  EXPECT_EQ(rowAttributes(5), normal);
}

TEST_F(FieldMenuTest, GivenAScreenWithoutACursorWhenCursorKeysArriveThenNothingChanges) {
  session.shell.screen.screenMode = ScreenMode::TextScreen;
  // The whole screen is compared after all four keys, so a stray highlight anywhere would show.
  // The tables are filled, so a painted choice would not go unnoticed.
  const auto before = display.bankB;
  cursorUp(session);
  cursorDown(session);
  cursorLeft(session);
  cursorRight(session);
  EXPECT_TRUE(display.bankB == before);
}

}  // namespace
}  // namespace korvo::shell
