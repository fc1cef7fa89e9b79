// The statistics screen: number fields, modality texts, reading typed bounds
// back with their check, and the range-text editor.
#include <gtest/gtest.h>

#include "support/fake_session.h"
#include "shell/screens.h"
#include "shell/settings_words.h"
#include "thematic/range_fields.h"
#include "thematic/range_text_editor.h"
#include "thematic/range_texts.h"
#include "thematic/statistics_screen.h"

namespace korvo::thematic {
namespace {

using shell::ScreenMode;

// Rows and columns count from 1, so row 1, column 1, length 80 is the whole top line. The cast to
// char lets line-drawing codes such as C4 compare equal to string literals.
std::string textAt(const testing::FakeSession& fake, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(platform::textCharAt(fake.machine.display, row, c));
  return text;
}

TEST(NumberFieldTextTest, GivenNumbersThenTheFieldShowsTenCharactersWithLongTextsShortened) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0, " 0        "},         {-3.5f, "-3.5      "},       {123456.7f, " 123456.7 "},
      {1.234567e12f, " 1.234E+12"},  // first 6 and last 4 characters
      {-0.0001234f, "-.0001234 "}, {1234567, " 1234567  "},
  };
  // The full text of the large value, " 1.234567E+12", has 13 characters. Keeping " 1.234" and
  // "E+12" gives exactly 10 and preserves the exponent, which a plain cut at the right would lose.
  // Shorter texts are padded with blanks, so a new number covers all of an old one.
  for (const auto& c : cases) EXPECT_EQ(numberFieldText(c.value), c.text) << c.value;
}

// A count from three upwards is printed as a number, with its sign blank in front and a blank
// behind, hence the two blanks around the 3 in " 3 -Modal".
TEST(ModalityTextTest, OneAndTwoModesHaveNamesMoreAreCounted) {
  EXPECT_EQ(modalityText(1), "Unimodal");
  EXPECT_EQ(modalityText(2), "Bimodal");
  EXPECT_EQ(modalityText(3), " 3 -Modal");
  EXPECT_EQ(modalityText(12), " 12 -Modal");
}

struct FieldsFixture {
  explicit FieldsFixture(const std::string& name) : fake(name) {
    shell::showTextScreen(fake.session);
    // Starts in a mode other than RangeValues, so that the out-of-order test can see
    // readRangeFields switch to it.
    fake.session.shell.screen.screenMode = ScreenMode::RangeMenu;
  }
  // Writes the two settings words directly and redraws nothing. Call it before table(), whose
  // drawing picks the field colours that go with basis and method.
  void choose(shell::RangeBasis basis, shell::RangeMethod method) {
    auto& words = fake.session.shell.workspace.settingsBlock;
    words[shell::wordIndex(shell::SettingsWord::RangeBasis)] = static_cast<std::int16_t>(basis);
    words[shell::wordIndex(shell::SettingsWord::RangeMethod)] = static_cast<std::int16_t>(method);
  }
  // Takes one boundary more than there are ranges, from the top down. It also draws the table, so
  // that the fields a test does not overwrite show valid numbers when readRangeFields reads the
  // screen.
  void table(std::vector<float> bounds) {
    auto& ranges = fake.session.thematic.ranges;
    ranges.rangeCount = static_cast<int>(bounds.size()) - 1;
    std::copy(bounds.begin(), bounds.end(), ranges.bounds.begin());
    showRangeTable(fake.session);
  }
  // Puts the text straight onto the display, without key handling. Pass all ten characters of a
  // field, trailing blanks included, or digits of the old number stay behind the new one.
  void type(int row, int column, const std::string& text) {
    platform::pokeText(fake.machine.display, row, column, text, shell::kCurrentAttribute);
  }
  testing::FakeSession fake;
};

TEST(RangeFieldsTest, GivenTypedBoundsInOrderThenTheTableTakesThem) {
  FieldsFixture f("fields_in_order");
  f.choose(shell::RangeBasis::AllRegions, shell::RangeMethod::EnteredByUser);
  f.table({30, 20, 10});
  // Range k, counted from 0, is on row 4 + k, with its bottom at column 12 and its top at column
  // 25. R(1) is therefore shown twice: as the bottom on row 4 and as the top on row 5. Only the
  // second is changed here, so the result 25.5 shows that a break is read from column 25.
  f.type(5, 25, "25.5      ");  // the top of range 1
  f.type(5, 12, "-4        ");  // the bottom of the last range
  EXPECT_TRUE(readRangeFields(f.fake.session));
  const auto& bounds = f.fake.session.thematic.ranges.bounds;
  EXPECT_EQ(bounds[0], 30);
  EXPECT_EQ(bounds[1], 25.5f);
  EXPECT_EQ(bounds[2], -4);
  EXPECT_FALSE(f.fake.session.thematic.entryError);
}

TEST(RangeFieldsTest, GivenATypedBoundOutOfOrderThenTheErrorIsMarkedAndTheFieldBecomesCurrent) {
  FieldsFixture f("fields_out_of_order");
  f.choose(shell::RangeBasis::AllRegions, shell::RangeMethod::EnteredByUser);
  f.table({30, 20, 10, 0});
  f.type(5, 25, "40        ");  // R(1) above R(0)
  // This would be in order below 40 or 20, but reading stops at the wrong R(1). R(2) must
  // therefore still be 10 at the end.
  f.type(6, 25, "5         ");
  EXPECT_FALSE(readRangeFields(f.fake.session));
  auto& session = f.fake.session;
  // The message is 24 characters long and exactly fills columns 12 to 35 of the table's heading
  // line.
  EXPECT_EQ(textAt(f.fake, 3, 12, 24), "\xC4\xC4 Range Value Error \xC4\xC4\xC4");
  EXPECT_EQ(platform::textAttributeAt(f.fake.machine.display, 3, 12), shell::kBlinkingAttribute);
  EXPECT_EQ(platform::textAttributeAt(f.fake.machine.display, 5, 25), shell::kBlinkingAttribute);
  EXPECT_TRUE(session.thematic.entryError);
  EXPECT_EQ(session.shell.screen.screenMode, ScreenMode::RangeValues);
  // The row counts boundaries from 0, so R(1) is 1 and its field lies on screen row 4 + 1 = 5,
  // where the cursor is expected below.
  EXPECT_EQ(session.shell.menus.rangeValueRow, 1);
  EXPECT_EQ(f.fake.machine.display.cursorRow, 5);
  EXPECT_EQ(f.fake.machine.display.cursorColumn, 25);
  // R(0) and the wrong R(1) were read; the later bounds keep their old values.
  EXPECT_EQ(session.thematic.ranges.bounds[1], 40);
  EXPECT_EQ(session.thematic.ranges.bounds[2], 10);
}

TEST(RangeFieldsTest, GivenOnlyTheBasisTypedThenOnlyTheBottomAgainstTheTopIsChecked) {
  FieldsFixture f("fields_basis_only");
  f.choose(shell::RangeBasis::EnteredByUser, shell::RangeMethod::EqualIntervals);
  f.table({30, 20, 10});
  f.type(5, 25, "99        ");  // a break above the top is not checked here
  EXPECT_TRUE(readRangeFields(f.fake.session));
  // The 99 is still on the screen for this second read, so the failure has to come from the
  // bottom, 31 against a top of 30. The reported row 2 confirms it: that is the index of R(2), the
  // bottom of a table with two ranges.
  f.type(5, 12, "31        ");  // the bottom above the top is
  EXPECT_FALSE(readRangeFields(f.fake.session));
  EXPECT_EQ(f.fake.session.shell.menus.rangeValueRow, 2);
}

TEST(RangeTableTest, TypedFieldsAreInTheInputColourAndRowsPastTheLastRangeAreBlank) {
  FieldsFixture f("range_table_colours");
  f.choose(shell::RangeBasis::EnteredByUser, shell::RangeMethod::EqualIntervals);
  // Must come before the table is drawn. The 23 letters cover columns 12 to 34 of a row below the
  // two ranges, so the check at the end shows that drawing clears old fields there and puts the
  // word "to" back.
  f.type(7, 12, "XXXXXXXXXXXXXXXXXXXXXXX");
  f.table({30, 20, 10});
  const auto& display = f.fake.machine.display;
  EXPECT_EQ(textAt(f.fake, 4, 25, 10), " 30       ");
  EXPECT_EQ(textAt(f.fake, 5, 25, 10), " 20       ");
  EXPECT_EQ(textAt(f.fake, 4, 12, 10), " 20       ");
  EXPECT_EQ(textAt(f.fake, 5, 12, 10), " 10       ");
  EXPECT_EQ(platform::textAttributeAt(display, 4, 25), shell::kChosenAttribute);  // the typed top
  EXPECT_EQ(platform::textAttributeAt(display, 5, 12), shell::kChosenAttribute);  // the typed bottom
  EXPECT_EQ(platform::textAttributeAt(display, 5, 25), shell::kNormalAttribute);  // a derived break
  EXPECT_EQ(textAt(f.fake, 7, 12, 23), "           to          ");
}

// Natural breaks are derived like equal counts: only a typed basis puts the
// top and bottom into the input colour, and no break is read or checked.
TEST(RangeFieldsTest, GivenNaturalBreaksWithATypedBasisThenOnlyTopAndBottomAreTypedAndChecked) {
  FieldsFixture f("fields_natural_breaks");
  f.choose(shell::RangeBasis::EnteredByUser, shell::RangeMethod::NaturalBreaks);
  f.table({30, 20, 10});
  // A reference to the live display, so the attributes are those left by the drawing in table().
  const auto& display = f.fake.machine.display;
  EXPECT_EQ(platform::textAttributeAt(display, 4, 25), shell::kChosenAttribute);
  EXPECT_EQ(platform::textAttributeAt(display, 5, 12), shell::kChosenAttribute);
  EXPECT_EQ(platform::textAttributeAt(display, 5, 25), shell::kNormalAttribute);
  // 99 exceeds the top of 30, yet the read succeeds, because with this method the break is derived
  // and its field is not input.
  f.type(5, 25, "99        ");  // a break above the top
  EXPECT_TRUE(readRangeFields(f.fake.session));
  EXPECT_FALSE(f.fake.session.thematic.entryError);
}

struct EditorFixture {
  explicit EditorFixture(const std::string& name) : fake(name) {
    // Has to be set before the editor opens. Three ranges give the editor three lines, rows 4 to
    // 6, and the wrap tests depend on that.
    fake.session.thematic.ranges.rangeCount = 3;
    openRangeTextEditor(fake.session);
  }
  // Cursor keys arrive with character 0 and a scan code; typed characters, Enter and Backspace are
  // given by their character code alone.
  EditorKey key(int keyChar, int keyScan = 0) { return rangeTextEditorKey(fake.session, shell::LoopKey{keyChar, keyScan}); }
  void type(const std::string& text) {
    // Going through unsigned char keeps codes above 127 from turning negative where char is
    // signed.
    for (const char c : text) key(static_cast<unsigned char>(c));
  }
  int row() const { return fake.machine.display.cursorRow; }
  int column() const { return fake.machine.display.cursorColumn; }
  testing::FakeSession fake;
};

TEST(RangeTextEditorTest, GivenTheEditorThenTextsAreTypedAtTheirLinesAndTheSwitchIsOn) {
  EditorFixture e("range_texts_typing");
  EXPECT_EQ(e.fake.session.shell.screen.screenMode, ScreenMode::RangeTexts);
  EXPECT_TRUE(e.fake.session.thematic.rangeTextsOn);
  EXPECT_EQ(textAt(e.fake, 1, 1, 80), "   Enter range text below, then press a function key to start a new function    ");
  // The cursor starts on the first range's line at column 48. A text is 22 characters wide, so it
  // occupies columns 48 to 69.
  EXPECT_EQ(e.row(), 4);
  EXPECT_EQ(e.column(), 48);
  e.type("High");
  e.key(13);  // Enter: next line, first column
  e.type("Low");
  // Texts are indexed from 0 and come back at their full width: "High" is followed by 18 blanks.
  EXPECT_EQ(rangeText(e.fake.session, 0), "High                  ");
  EXPECT_EQ(rangeText(e.fake.session, 1), "Low                   ");
  EXPECT_EQ(rangeText(e.fake.session, 2), std::string(22, ' '));  // zero bytes read as blanks
  EXPECT_EQ(textAt(e.fake, 5, 48, 3), "Low");
  // Enter moves the current colour along with the cursor: row 5 now has it, and row 4 falls back
  // to the chosen colour.
  EXPECT_EQ(platform::textAttributeAt(e.fake.machine.display, 5, 48), shell::kCurrentAttribute);
  EXPECT_EQ(platform::textAttributeAt(e.fake.machine.display, 4, 48), shell::kChosenAttribute);
}

TEST(RangeTextEditorTest, CursorWrapsWithinTheTextAndFromTheLastLineToTheFirst) {
  EditorFixture e("range_texts_wrap");
  e.key(0, platform::scan::kLeft);
  // 48 + 21 = 69, the last of the 22 columns. Left wraps within the line instead of moving up a
  // row.
  EXPECT_EQ(e.column(), 69);
  e.key(0, platform::scan::kRight);
  EXPECT_EQ(e.column(), 48);
  // The 22nd letter lands in column 69, after which the cursor returns to column 48 of the same
  // row. One more letter would overwrite the first.
  e.type(std::string(22, 'a'));  // a whole text: the cursor wraps to its start
  EXPECT_EQ(e.row(), 4);
  EXPECT_EQ(e.column(), 48);
  e.key(8);  // Backspace moves left and erases nothing
  EXPECT_EQ(e.column(), 69);
  EXPECT_EQ(rangeText(e.fake.session, 0), std::string(22, 'a'));
  EXPECT_EQ(e.key(0, platform::scan::kUp), EditorKey::UsedUp);
  EXPECT_EQ(e.row(), 6);  // from the first range's line to the last
  // Down on the last line moves the cursor to the first line and still returns PassedOn, whereas
  // Up on the first line returns UsedUp. A caller must not take PassedOn to mean that the cursor
  // stayed where it was.
  EXPECT_EQ(e.key(0, platform::scan::kDown), EditorKey::PassedOn);
  EXPECT_EQ(e.row(), 4);
}

}  // namespace
}  // namespace korvo::thematic
