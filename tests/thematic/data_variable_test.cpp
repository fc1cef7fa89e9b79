// Loading a data variable: the format file's fields, the variable list, the
// values read into the value array and the record-order check.
#include <gtest/gtest.h>

#include <fstream>

#include "common/name_check.h"
#include "program/main_loop.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"
#include "thematic/chosen_variable.h"
#include "thematic/variable_files.h"
#include "thematic/variable_list.h"

namespace korvo::thematic {
namespace {

using platform::Key;

// Rows and columns count from 1. The result is always the full width of the row with its blanks,
// so a test compares either the whole row, padding included, or a substr of it.
std::string rowText(const testing::FakeSession& fake, int row) {
  std::string text;
  for (int column = 1; column <= platform::kTextColumns; ++column) {
    text += static_cast<char>(platform::textCharAt(fake.machine.display, row, column));
  }
  return text;
}

// A map of the named regions, as the map loader leaves it: the global region
// count and the name check of every region's 16 name characters.
void giveMap(testing::FakeSession& fake, const std::vector<std::string>& names) {
  auto& map = fake.session.map;
  map.mapSet.mapFileCount = 1;
  map.mapSet.globalRegionCount = static_cast<int>(names.size());
  for (std::size_t r = 0; r < names.size(); ++r) {
    std::string name = names[r];
    // Shorter names are padded with blanks and longer ones cut, so that each check is taken over
    // exactly 16 characters. Region r of the map is names[r], counted from 0, and the records of a
    // data file are held against that order.
    name.resize(16, ' ');
    map.tables.nameChecks[r] = common::nameCheck(name);
  }
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so the file is
// complete before loadVariable reads it. Binary mode keeps the \r\n of the texts as written.
void writeFile(testing::FakeSession& fake, const std::string& name, const std::string& text) {
  std::ofstream(fake.machine.files.options().workingDir / name, std::ios::binary) << text;
}

// The list of TEST.Fmt shown, row `row` chosen, Enter.
void loadVariable(testing::FakeSession& fake, int row) {
  // The row counts from 0 over the listed items, not over the fields of the format: with
  // NAME$,POP,AREA row 1 is AREA, which is field 2. The choice is read by a direct call rather
  // than by an Enter key, so keys queued beforehand are left for the questions the load itself
  // asks.
  auto& variable = fake.session.thematic.variable;
  variable.formatFileName = "TEST.Fmt";
  variable.dataFileName = "TEST.Dat";
  showVariableList(fake.session);
  fake.session.shell.menus.variableListRow = row;
  readChosenVariable(fake.session);
}

float value(const testing::FakeSession& fake, int r) { return getValue(fake.session.thematic.values, r); }

TEST(FormatFieldsTest, TextFieldsAreThoseWithADollarAndOnlyTheFirst23NumericFieldsAreListed) {
  // A dollar counts anywhere in the name, as in "CODE $X". The list items are field indices from
  // 0, so POP and AREA give 1 and 3.
  const FormatFields kinds = formatFieldsOf({"NAME$", "POP", "CODE $X", "AREA"});
  EXPECT_EQ(kinds.textFields, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(kinds.listItems, (std::vector<int>{1, 3}));
  // 24 numeric items and more: the 24th cannot be chosen.
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("V" + std::to_string(i));
  const FormatFields fields = formatFieldsOf(names);
  ASSERT_EQ(fields.listItems.size(), 23u);
  // The last item listed is V22, the 23rd name.
  EXPECT_EQ(fields.listItems[22], 22);
  // Every item stays a field of the records, listed or not.
  EXPECT_EQ(fields.textFields.size(), names.size());
}

// Two text fields among the first 24 items leave 22 numeric ones there: the
// 25th and 26th items are not listed, and the records keep all 26 fields.
std::string formatOfTwentySixItems() {
  // Counted from 0, the text fields are items 0 and 1, A1 to A22 are items 2 to 23, and B1 and B2
  // are items 24 and 25.
  std::string format = "NAME$,CODE$";
  for (int i = 1; i <= 22; ++i) format += ",A" + std::to_string(i);
  return format + ",B1,B2\r\n";
}

// The 24 numbers fill A1 to A22, B1 and B2 in turn, so A22 holds base + 22 and B2 holds base + 24.
std::string recordOfTwentySixItems(const std::string& name, int base) {
  std::string record = "\"" + name + "\",\"X\"";
  for (int i = 1; i <= 24; ++i) record += "," + std::to_string(base + i);
  return record + "\r\n";
}

TEST(FormatFieldsTest, GivenMoreThan24ItemsThenTheRestAreNotListedAndTheRecordsStayInStep) {
  testing::FakeSession fake("data_26_items");
  giveMap(fake, {"Alpha", "Beta"});
  writeFile(fake, "TEST.Fmt", formatOfTwentySixItems());
  writeFile(fake, "TEST.Dat", recordOfTwentySixItems("Alpha", 100) + recordOfTwentySixItems("Beta", 200));
  loadVariable(fake, 21);  // the 22nd row: A22, item 23
  const auto& variable = fake.session.thematic.variable;
  ASSERT_EQ(variable.listItems.size(), 22u);
  EXPECT_EQ(variable.listItems.back(), 23);
  EXPECT_FLOAT_EQ(value(fake, 0), 122);
  // The second record shows that the fields stay in step: 222 comes out only if the unlisted B1
  // and B2 of the first record were read past as well.
  EXPECT_FLOAT_EQ(value(fake, 1), 222);
}

TEST(DataVariableTest, GivenAFormatAndDataFileWhenAVariableIsChosenThenItsValuesAreInRegionOrder) {
  testing::FakeSession fake("data_load");
  giveMap(fake, {"Alpha", "Beta", "Gamma"});
  writeFile(fake, "TEST.Fmt", "NAME$,POP,AREA\r\n");
  writeFile(fake, "TEST.Dat", "\"Alpha\",10,1.5\r\n\"beta\",20,2.5\r\n");  // fewer records than regions
  loadVariable(fake, 1);
  // The list starts on screen row 3, one item to a row, and leaves out the text field NAME$.
  EXPECT_EQ(rowText(fake, 3).substr(0, 6), " POP  ");
  EXPECT_EQ(rowText(fake, 4).substr(0, 6), " AREA ");
  EXPECT_TRUE(fake.session.thematic.variableLoaded);
  EXPECT_EQ(value(fake, 0), 1.5f);
  EXPECT_EQ(value(fake, 1), 2.5f);
  EXPECT_EQ(value(fake, 2), kNoDataMarker);  // the region without a record
  // The index counts from 0, so two records leave 1 here although the map has three regions.
  EXPECT_EQ(fake.session.thematic.variable.lastRecordIndex, 1);
  EXPECT_EQ(rowText(fake, 1), "Data variable successfully loaded. Press a function key to start a new function.");
  EXPECT_EQ(fake.session.shell.screen.screenMode, shell::ScreenMode::TextScreen);
  EXPECT_EQ(fake.session.shell.loop.variableListActive, 0);
  EXPECT_EQ(fake.host.bells, 0);  // "beta" has the letters of "Beta": no warning
}

TEST(DataVariableTest, GivenANumericItemThatIsNoNumberThenItReadsAsZero) {
  testing::FakeSession fake("data_bad_number");
  giveMap(fake, {"A", "B"});
  writeFile(fake, "TEST.Fmt", "X,Y\r\n");
  writeFile(fake, "TEST.Dat", "1,abc\r\n2,7\r\n");
  loadVariable(fake, 1);
  EXPECT_TRUE(fake.session.thematic.variableLoaded);
  EXPECT_EQ(value(fake, 0), 0.0f);
  // The 7 shows that the bad item used up its own field and no more, and that the load went on to
  // the next record.
  EXPECT_EQ(value(fake, 1), 7.0f);
}

// One data file with the answers queued for it. Each warning rings the bell once, so bells is also
// the number of warnings expected.
struct OrderCase {
  const char* name;
  std::string format;
  std::string data;
  std::vector<Key> keys;  // answers to the warning
  int bells;
  bool loaded;
};

TEST(DataVariableTest, GivenRecordsOutOfTheMapsOrderThenTheUserIsWarnedOnceAndChooses) {
  // No record matches the region at its place, so a check that went on after Enter would warn for
  // the second and third records too.
  const std::string swapped = "\"Beta\",1\r\n\"Alpha\",2\r\n\"Zeta\",3\r\n";
  // The cases without a warning pin down what is checked: field 0 alone, and only when it is a
  // text field and not empty.
  const OrderCase cases[] = {
      {"Esc aborts", "NAME$,V\r\n", swapped, {Key::typed(27)}, 1, false},
      // Other keys are dropped; after Enter no further record is checked.
      {"Enter goes on", "NAME$,V\r\n", swapped, {Key::typed('x'), Key::typed(13)}, 1, true},
      {"numeric first field: no check", "V,NAME$\r\n", "1,\"Beta\"\r\n2,\"Alpha\"\r\n3,\"Zeta\"\r\n", {}, 0, true},
      {"empty first field: no check", "NAME$,V\r\n", "\"\",1\r\n,2\r\n\"Gamma\",3\r\n", {}, 0, true},
      {"only field 0 is checked", "NAME$,V,OTHER$\r\n", "\"Alpha\",1,\"x\"\r\n\"Beta\",2,\"y\"\r\n\"Gamma\",3,\"z\"\r\n",
       {}, 0, true},
  };
  for (const auto& c : cases) {
    testing::FakeSession fake("data_order");
    giveMap(fake, {"Alpha", "Beta", "Gamma"});
    writeFile(fake, "TEST.Fmt", c.format);
    writeFile(fake, "TEST.Dat", c.data);
    for (const auto& key : c.keys) fake.host.keys.push_back(key);
    loadVariable(fake, 0);
    EXPECT_EQ(fake.host.bells, c.bells) << c.name;
    EXPECT_EQ(fake.session.thematic.variableLoaded, c.loaded) << c.name;
    // A key left over would mean that a question the case counts on was never asked.
    EXPECT_TRUE(fake.host.keys.empty()) << c.name;
    if (!c.loaded) {
      EXPECT_EQ(rowText(fake, 1), "   Data variable load aborted.  Press a function key to start a new function.   ");
    }
  }
}

TEST(DataVariableTest, GivenTheWarningThenRowOneIsRestoredAfterTheAnswer) {
  testing::FakeSession fake("data_warning_row");
  giveMap(fake, {"Alpha"});
  writeFile(fake, "TEST.Fmt", "NAME$,V\r\n");
  writeFile(fake, "TEST.Dat", "\"Omega\",1\r\n");
  // The key must be queued before the load, which waits for the answer to its warning.
  fake.host.keys.push_back(Key::typed(13));
  loadVariable(fake, 0);
  EXPECT_EQ(fake.host.bells, 1);
  EXPECT_EQ(rowText(fake, 1), "Data variable successfully loaded. Press a function key to start a new function.");
}

TEST(DataVariableTest, GivenARecordCutShortThenTheErrorIsShownAndTheLoadCountsAsAborted) {
  testing::FakeSession fake("data_cut_short");
  giveMap(fake, {"A", "B"});
  writeFile(fake, "TEST.Fmt", "X,Y\r\n");
  writeFile(fake, "TEST.Dat", "1,2\r\n3");
  fake.host.typeKeys("\r");  // "File Bad:" ... " Press Enter"
  // The trace has to be open before the load, because the error and the prompt are looked up in
  // its lines afterwards.
  const auto trace = testing::openTrace(fake);
  loadVariable(fake, 1);
  EXPECT_FALSE(fake.session.thematic.variableLoaded);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::lastHandledError(lines), 62);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Bad:TEST.Dat Press Enter"), 1);
  // The first record's value is already stored when the second one fails: an aborted load does not
  // put the value array back, and only variableLoaded tells that it is incomplete.
  EXPECT_EQ(value(fake, 0), 2.0f);
}

TEST(DataVariableTest, GivenMoreRecordsThanTheValueArrayHoldsThenTheRestAreDroppedAndTheUserIsTold) {
  testing::FakeSession fake("data_too_many");
  giveMap(fake, {"A"});
  writeFile(fake, "TEST.Fmt", "V\r\n");
  std::string data;
  // Each record holds its own index, so the last entry shows that the records were stored in place
  // and that the surplus was dropped from the end. The map has a single region, so it is the array
  // and not the region count that sets the limit.
  for (int i = 0; i < kValueArrayEntries + 3; ++i) data += std::to_string(i) + "\r\n";
  writeFile(fake, "TEST.Dat", data);
  loadVariable(fake, 0);
  EXPECT_TRUE(fake.session.thematic.variableLoaded);
  EXPECT_EQ(fake.session.thematic.variable.droppedRecords, 3);
  EXPECT_EQ(value(fake, kValueArrayEntries - 1), static_cast<float>(kValueArrayEntries - 1));
  // The message carries the limit as a fixed text, so a change of kValueArrayEntries has to be
  // matched here.
  EXPECT_EQ(rowText(fake, 1), "Loaded; the records past 5252 do not fit and were left out. Press a function key");
}

TEST(DataVariableTest, GivenAFormatFileWithoutNumericFieldsThenNothingIsListedAndEnterReadsNothing) {
  testing::FakeSession fake("data_no_numeric");
  giveMap(fake, {"A"});
  writeFile(fake, "TEST.Fmt", "NAME$\r\n");
  writeFile(fake, "TEST.Dat", "\"A\"\r\n");
  loadVariable(fake, 0);
  EXPECT_FALSE(fake.session.thematic.variableLoaded);
  // A load that succeeds sets this to 0 and returns to the text screen. Here nothing was chosen,
  // so the list stays up.
  EXPECT_EQ(fake.session.shell.loop.variableListActive, 1);  // Esc leaves the list as usual
  EXPECT_EQ(fake.session.shell.screen.screenMode, shell::ScreenMode::VariableList);
  // Enter through the main loop keeps the legend heading and does not beep.
  fake.session.shell.workspace.variableName = "KEPT";
  // Sound is switched on first, so that the count of 0 tones below cannot come from a muted beep.
  fake.session.shell.loop.beepOff = 0;
  fake.host.keys.push_back(Key::typed(13));
  EXPECT_EQ(program::handleLoopKey(fake.session, program::readLoopKey(fake.session)), program::PassEnd::EndOfPass);
  EXPECT_EQ(fake.session.shell.workspace.variableName, "KEPT");
  EXPECT_EQ(fake.host.tones, 0);
}

}  // namespace
}  // namespace korvo::thematic
