/*
 * Feeds queued keys to the program's main loop on a fake session and checks what they leave in the
 * session's state, on the display and in the trace. runKeys lets runMainLoop work through the
 * whole queue, while pass takes a single key through readLoopKey and handleLoopKey and adds
 * endOfPass when the result asks for it. Tests that call handleLoopKey directly leave those last
 * steps out, so they can see state that endOfPass would change. Many tests set the screen mode,
 * menu row or cursor by hand first, because the same key means different things on different
 * screens.
 */
#include "program/main_loop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/cursor.h"
#include "shell/cursor_box.h"
#include "shell/errors.h"
#include "shell/screens.h"
#include "shell/settings_words.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::program {
namespace {

// The shell's services used here.
using shell::kCurrentAttribute;
using shell::kNormalAttribute;
using shell::LoopKey;
using shell::MapCursorSubMode;
using shell::resetMapCursor;
using shell::ScreenMode;
using shell::SettingsWord;
using shell::settingsWord;
using shell::showMapScreen;
using shell::showTextScreen;

// Runs passes until the key queue runs out.
void runKeys(testing::FakeSession& fake) {
  // Only SwitchedOff counts as the normal end here. Any other exception, such as the ProgramEnd of
  // an unexpected quit, leaves this function and fails the test.
  try {
    runMainLoop(fake.session);
  } catch (const platform::SwitchedOff&) {
  }
}

// Only queues the code; nothing acts on it until runKeys or readLoopKey takes it from the queue.
// The cast to an unsigned byte keeps codes above 127, such as 251, from turning negative.
void typeCode(testing::FakeSession& fake, int code) {
  fake.host.keys.push_back(platform::Key::typed(static_cast<std::uint8_t>(code)));
}

TEST(HiddenCodes, GivenEachFlagCodeWhenTypedThenItsFlagOrSettingIsSet) {
  testing::FakeSession fake("hidden_flags");
  for (const int code : {243, 250, 244, 249, 251}) typeCode(fake, code);
  runKeys(fake);
  const auto& keys = fake.session.shell.loop;
  EXPECT_TRUE(fake.session.output.skipNextShadingPass);
  EXPECT_TRUE(fake.session.map.requests.stopNextZoomIn);
  EXPECT_EQ(keys.beepOff, 0);
  EXPECT_EQ(settingsWord(fake.session, SettingsWord::LegendValueStyle), 1);
  EXPECT_EQ(settingsWord(fake.session, SettingsWord::PlotLayout), 1);
  EXPECT_EQ(fake.host.tones, 0);  // the codes never reach a command, nothing beeps
  // The same session goes on after the first run, so this second batch shows the beep and both
  // settings words going back from the values the first batch gave them.
  for (const int code : {245, 248, 252}) typeCode(fake, code);
  runKeys(fake);
  EXPECT_EQ(keys.beepOff, 1);
  EXPECT_EQ(settingsWord(fake.session, SettingsWord::LegendValueStyle), 0);
  EXPECT_EQ(settingsWord(fake.session, SettingsWord::PlotLayout), 0);
}

TEST(HiddenCodes, GivenTheListIsShownWhenAHiddenCodeIsTypedThenItHasNoEffect) {
  testing::FakeSession fake("hidden_list_active");
  fake.session.shell.loop.variableListActive = 1;
  typeCode(fake, 251);
  runKeys(fake);
  // beepOff is 1 in a new fake session and code 251 would make it 0, as the flag test above shows.
  // Still finding 1 means the code was ignored.
  EXPECT_EQ(fake.session.shell.loop.beepOff, 1);
}

TEST(HiddenCodes, GivenASnapshotWhenTheScreenChangesThenCode246BringsItBack) {
  testing::FakeSession fake("hidden_snapshot");
  showTextScreen(fake.session);
  platform::pokeText(fake.machine.display, 5, 5, "KEEP", kNormalAttribute);
  // The order matters: 247 takes the snapshot, and 254 then leaves an empty text screen. The other
  // way round, the empty screen would be what is kept.
  typeCode(fake, 247);
  typeCode(fake, 254);
  runKeys(fake);
  // Makes sure the text is really gone, since otherwise the check after code 246 would pass
  // without anything being restored.
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 5, 5), ' ');
  typeCode(fake, 246);
  runKeys(fake);
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 5, 5), 'K');
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::TextScreen);
}

TEST(MainLoop, GivenQuitAnsweredNoWhenF10IsPressedThenTheLoopGoesOnAndBeepsOnce) {
  testing::FakeSession fake("quit_no");
  const auto trace = testing::openTrace(fake);
  fake.host.pressExtended(platform::scan::kF10);
  // The x is neither yes nor no, so the question is asked a second time, and the n then answers
  // it. That is why two prompts are expected below.
  fake.host.typeKeys("xn");
  runKeys(fake);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Quit Korvo : Yes or No?"), 2);
  // One beep before each question, one after the command.
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 3);
  // The workspace file is written on the way out, so its absence shows that the no was taken
  // before any saving began.
  EXPECT_FALSE(std::filesystem::exists(fake.machine.files.options().workingDir / "korvobin.win"));
}

TEST(MainLoop, GivenQuitAnsweredYesThenTheWorkspaceIsWrittenInOrderAndTheProgramEnds) {
  testing::FakeSession fake("quit_yes");
  const auto trace = testing::openTrace(fake);
  fake.host.pressExtended(platform::scan::kF10);
  fake.host.typeKeys("y");
  try {
    runMainLoop(fake.session);
    // Reached only if runMainLoop returns normally. A yes has to leave the loop by throwing
    // ProgramEnd, which carries the exit status.
    FAIL();
  } catch (const shell::ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  // Other trace lines are left out, so the comparison below fixes the number and the order of the
  // file writes and nothing else.
  std::vector<std::string> writes;
  for (const auto& line : testing::traceLines(trace)) {
    if (line.starts_with("file: write")) writes.push_back(line);
  }
  EXPECT_EQ(writes, (std::vector<std::string>{"file: write korvobin.win", "file: write Korvo.txt",
                                              "file: write Korvo.ran", "file: write Korvo.key"}));
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::MapScreen);
}

TEST(MainLoop, GivenACtrlAKeyWhenReadThenItCountsAsAnExtendedKeyWithScanOne) {
  testing::FakeSession fake("ctrl_a");
  typeCode(fake, 1);
  const LoopKey key = readLoopKey(fake.session);
  // The character 1 is moved from `typed` to `scan`, so code that looks at typed characters sees
  // 0, as it does for an extended key.
  EXPECT_EQ(key.typed, 0);
  EXPECT_EQ(key.scan, 1);
  EXPECT_EQ(handleLoopKey(fake.session, key), PassEnd::EndOfPass);
}

// One pass of the loop over one key, with the end-of-pass steps when it ends so.
PassEnd pass(testing::FakeSession& fake, platform::Key key) {
  // The key goes to the back of the queue, so anything still queued is read before it. Keep the
  // queue empty before calling this unless the test wants that.
  fake.host.keys.push_back(key);
  const PassEnd end = handleLoopKey(fake.session, readLoopKey(fake.session));
  // On a Restart the steps are left out, so a redraw that is pending then stays pending.
  if (end == PassEnd::EndOfPass) endOfPass(fake.session);
  return end;
}

platform::Key typed(int code) { return platform::Key::typed(static_cast<std::uint8_t>(code)); }
platform::Key extended(int scan) { return platform::Key::extended(static_cast<std::uint8_t>(scan)); }

using shell::testbox::Box;
using shell::testbox::boxOf;
using shell::testbox::setBox;

// The map screen with the cursor box drawn once.
void startOnMap(testing::FakeSession& fake) {
  // The endOfPass call belongs to the setup: it does the drawing, so the key under test meets a
  // box that is already on the screen.
  showMapScreen(fake.session);
  resetMapCursor(fake.session);
  endOfPass(fake.session);
}

namespace scan = platform::scan;
namespace chr = platform::chr;

TEST(MainLoopKeys, GivenTheMapScreenWhenEachCursorKeyOfTheTableIsPressedThenTheBoxMovesAsItSays) {
  struct KeyCase {
    const char* name;
    platform::Key key;
    Box expected;
  };
  // Boxes are left, top, right, bottom with both edges included, so this one is 32 by 20 pixels.
  // Up takes 5 from top and bottom; Tab moves 40 to the right, five steps of 8. CtrlPgUp pushes
  // each edge out by one step, giving {88, 95, 135, 124}, and CtrlPgDn pulls each edge in by one.
  // Esc opens the box to the full 320 by 200 screen.
  const Box start{96, 100, 127, 119};  // steps 8 and 5
  const KeyCase cases[] = {
      {"Up", extended(scan::kUp), {96, 95, 127, 114}},
      {"Down", extended(scan::kDown), {96, 105, 127, 124}},
      {"Left", extended(scan::kLeft), {88, 100, 119, 119}},
      {"Right", extended(scan::kRight), {104, 100, 135, 119}},
      {"Backspace", typed(chr::kBackspace), {88, 100, 119, 119}},
      {"Tab", typed(chr::kTab), {136, 100, 167, 119}},
      {"ShiftTab", extended(scan::kShiftTab), {56, 100, 87, 119}},
      {"Home", extended(scan::kHome), {88, 95, 119, 114}},
      {"PgUp", extended(scan::kPgUp), {104, 95, 135, 114}},
      {"End", extended(scan::kEnd), {88, 105, 119, 124}},
      {"PgDn", extended(scan::kPgDn), {104, 105, 135, 124}},
      {"CtrlPgUp", extended(scan::kCtrlPgUp), {88, 95, 135, 124}},
      {"CtrlPgDn", extended(scan::kCtrlPgDn), {104, 105, 119, 114}},
      {"CtrlLeft", extended(scan::kCtrlLeft), start},
      {"CtrlRight", extended(scan::kCtrlRight), start},
      {"Esc", typed(chr::kEsc), {0, 0, 319, 199}},
      {"Enter", typed(chr::kEnter), start},
      {"CtrlA", typed(1), start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new session for each key keeps one key's move from shifting the start of the next case.
    testing::FakeSession fake("map_keys");
    startOnMap(fake);
    auto& cursor = fake.session.shell.cursor;
    // Must follow startOnMap, which resets the cursor and would undo this box.
    setBox(cursor, start);
    cursor.growCount = 5;
    EXPECT_EQ(pass(fake, c.key), PassEnd::EndOfPass);
    EXPECT_EQ(boxOf(cursor), c.expected);
    EXPECT_EQ(cursor.subMode, MapCursorSubMode::CursorBox);
    EXPECT_FALSE(fake.session.shell.loop.cursorRedrawPending);  // redrawn at the end of the pass
  }
}

TEST(MainLoopKeys, GivenTheMapScreenWhenCtrlHomeOrCtrlEndIsPressedThenTheLabelSizeStepsRound) {
  testing::FakeSession fake("label_sizes");
  startOnMap(fake);
  auto& cursor = fake.session.shell.cursor;
  // The steps share one session, so each starts where the one before ended. From the medium size,
  // index 1, Ctrl+Home goes 2, 0, 1 and Ctrl+End goes back 0, 2, wrapping at both ends. Indexes 0,
  // 1 and 2 have square cells of 4, 8 and 16 pixels.
  const struct {
    int scanCode;
    int index;
    Box cell;
  } steps[] = {
      {scan::kCtrlHome, 2, {0, 0, 15, 15}}, {scan::kCtrlHome, 0, {0, 0, 3, 3}},
      {scan::kCtrlHome, 1, {0, 0, 7, 7}},   {scan::kCtrlEnd, 0, {0, 0, 3, 3}},
      {scan::kCtrlEnd, 2, {0, 0, 15, 15}},
  };
  for (const auto& step : steps) {
    pass(fake, extended(step.scanCode));
    EXPECT_EQ(cursor.labelSizeIndex, step.index);
    EXPECT_EQ(boxOf(cursor), step.cell);
    EXPECT_EQ(cursor.subMode, MapCursorSubMode::LabelTyping);
  }
  // Off the map screen the keys do nothing.
  showTextScreen(fake.session);
  pass(fake, extended(scan::kCtrlHome));
  // The last step left index 2; a Ctrl+Home that still worked here would have wrapped it to 0.
  EXPECT_EQ(cursor.labelSizeIndex, 2);
}

TEST(MainLoopKeys, GivenLabelTypingWhenEnterIsPressedThenTheCellGoesToTheLeftEdgeOneLineDown) {
  testing::FakeSession fake("label_return");
  startOnMap(fake);
  // The two presses cancel out in size but leave the cursor in label typing. There Enter acts as a
  // line return, while in the plain cursor box it leaves the box where it is.
  pass(fake, extended(scan::kCtrlHome));  // medium -> large
  pass(fake, extended(scan::kCtrlEnd));   // back to medium: 8 x 8 cells
  auto& cursor = fake.session.shell.cursor;
  setBox(cursor, {40, 16, 47, 23});
  EXPECT_EQ(pass(fake, typed(chr::kEnter)), PassEnd::EndOfPass);
  // The top goes from 16 to 24, one cell height of 8, and the left edge goes to 0; the cell keeps
  // its size.
  EXPECT_EQ(boxOf(cursor), (Box{0, 24, 7, 31}));
}

TEST(MainLoopKeys, GivenRegionMarkingWhenDelIsPressedThenTheMarkOfTheCursorsRegionSwitches) {
  testing::FakeSession fake("del_marking");
  startOnMap(fake);
  auto& mapSet = fake.session.map.mapSet;
  // A map set made by hand: one file with three regions. With a single file, region 1 of file 0 is
  // entry 1 of `selected`.
  mapSet.mapFileCount = 1;
  mapSet.files.resize(1);
  mapSet.files[0].regionCount = 3;
  mapSet.globalRegionCount = 3;
  auto& cursor = fake.session.shell.cursor;
  cursor.subMode = MapCursorSubMode::RegionMarking;
  cursor.regionMapFile = 0;
  cursor.regionNumber = 1;
  auto& selected = fake.session.map.tables.selected;
  // Starting from a marked region, the first Del has to clear the mark and the second to set it
  // again. The entries on either side are checked so that a switch of the wrong region shows.
  selected[1] = true;
  EXPECT_EQ(pass(fake, extended(scan::kDel)), PassEnd::EndOfPass);
  EXPECT_FALSE(selected[1]);
  pass(fake, extended(scan::kDel));
  EXPECT_TRUE(selected[1]);
  EXPECT_FALSE(selected[0]);
  EXPECT_FALSE(selected[2]);
}

TEST(MainLoopKeys, GivenThePlotSizeBoxWhenKeysArriveThenFunctionKeysAreIgnoredAndEnterSetsTheSize) {
  testing::FakeSession fake("size_set");
  const auto trace = testing::openTrace(fake);
  startOnMap(fake);
  auto& keys = fake.session.shell.loop;
  auto& workspace = fake.session.shell.workspace;
  keys.sizePlacementActive = 1;
  // F1 to F9 only: the loop stops short of F10.
  for (int scanCode = scan::kF1; scanCode < scan::kF10; ++scanCode) pass(fake, extended(scanCode));
  typeCode(fake, 251);  // hidden codes are function keys too here
  // Code 251 would set beepOff to 0, so the 1 checked next shows that it was ignored.
  handleLoopKey(fake.session, readLoopKey(fake.session));
  EXPECT_EQ(keys.beepOff, 1);
  fake.machine.display.fonts.glyph8x8['S'].fill(0xFF);  // a solid S shows where the text went
  pass(fake, extended(scan::kCtrlPgUp));                 // the small centred box
  pass(fake, extended(scan::kRight));
  EXPECT_EQ(pass(fake, typed(chr::kEnter)), PassEnd::Restart);
  EXPECT_EQ(keys.sizePlacementActive, 0);
  // The origin is the box's left and top, and the sizes are differences between edges: a top of 95
  // and a height of 9 give the bottom of 104 kept in placementBoxes.
  EXPECT_EQ(workspace.plotOriginX, 160);
  EXPECT_EQ(workspace.plotOriginY, 95);
  EXPECT_EQ(workspace.plotSizeWidth, 15);
  EXPECT_EQ(workspace.plotSizeHeight, 9);
  ASSERT_EQ(workspace.placementBoxes.size(), 1u);
  EXPECT_EQ(workspace.placementBoxes[0].left, 160);
  EXPECT_EQ(workspace.placementBoxes[0].bottom, 104);
  // "Size Set" in 8 x 8 cells from text row 12, column 16: the S at pixel (120, 88).
  EXPECT_EQ(platform::pixelAt(fake.machine.display, 120, 88), 3);
  EXPECT_EQ(platform::pixelAt(fake.machine.display, 127, 95), 3);
  EXPECT_EQ(platform::pixelAt(fake.machine.display, 119, 88), 0);
  const auto lines = testing::traceLines(trace);
  // A function key that got through to its command could ask a question, which would show up here
  // as a prompt.
  for (const auto& line : lines) EXPECT_FALSE(line.starts_with("prompt:")) << line;
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 1);
  // Once eleven boxes are kept, each new one replaces the last.
  for (int box = 1; box <= 11; ++box) {
    // Enter ended the placement, so it has to be switched on again for each round.
    keys.sizePlacementActive = 1;
    pass(fake, extended(scan::kLeft));
    pass(fake, typed(chr::kEnter));
  }
  ASSERT_EQ(workspace.placementBoxes.size(), 11u);
  // Round n puts its box at 160 - 8n. The first box and rounds 1 to 10 fill entries 0 to 10, so
  // entry 9 holds round 9 at 88. Round 11 then overwrites round 10 in entry 10, leaving 72 there
  // instead of 80.
  EXPECT_EQ(workspace.placementBoxes[9].left, 160 - 9 * 8);
  EXPECT_EQ(workspace.placementBoxes[10].left, 160 - 11 * 8);
}

TEST(MainLoopKeys, GivenTheVariableListWhenEnterIsPressedThenTheRowsNameBecomesTheVariableName) {
  testing::FakeSession fake("variable_enter");
  const auto trace = testing::openTrace(fake);
  showTextScreen(fake.session);
  fake.session.shell.screen.screenMode = ScreenMode::VariableList;
  fake.session.shell.loop.variableListActive = 1;
  fake.session.shell.menus.variableListRows = 3;
  fake.session.shell.menus.variableListRow = 2;
  // Row 2 of the list stands on screen row 5; the name is read from columns 2 to 19.
  platform::pokeText(fake.machine.display, 5, 1, "9POPULATION 1990   X  more", kNormalAttribute);
  pass(fake, extended(scan::kF1));  // ignored while the list is shown
  EXPECT_EQ(pass(fake, typed(chr::kEnter)), PassEnd::Restart);
  // The 9 in column 1 and the X in column 20 lie outside the name. The blanks in columns 17 to 19
  // are dropped from its end, while the one inside the name stays.
  EXPECT_EQ(fake.session.shell.workspace.variableName, "POPULATION 1990");
  platform::pokeText(fake.machine.display, 5, 1, " ABCDEFGHIJKLMNOPQRSTUVWXYZ", kNormalAttribute);
  pass(fake, typed(chr::kEnter));
  // With no blanks to cut, the name is 17 characters long, from the A in column 2 to the Q in
  // column 18. The list is still active after the first Enter, so the second needs no new setup.
  EXPECT_EQ(fake.session.shell.workspace.variableName, "ABCDEFGHIJKLMNOPQ");
  const auto lines = testing::traceLines(trace);
  // F1 would have asked this question. The two beeps counted next belong to the two Enters, so the
  // ignored F1 made none.
  EXPECT_EQ(testing::countLines(lines, "prompt: Help : Screens or on Files?"), 0);
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 2);
}

TEST(MainLoopKeys, GivenTheVariableListWhenEscIsPressedThenTheLoadIsAbortedWithItsMessage) {
  testing::FakeSession fake("variable_escape");
  showTextScreen(fake.session);
  fake.session.shell.screen.screenMode = ScreenMode::VariableList;
  fake.session.shell.loop.variableListActive = 1;
  fake.session.thematic.variableLoaded = true;
  EXPECT_EQ(pass(fake, typed(chr::kEsc)), PassEnd::EndOfPass);
  EXPECT_EQ(fake.session.shell.loop.variableListActive, 0);
  // Set before the key and still set after it: aborting the load does not drop a variable that was
  // loaded earlier.
  EXPECT_TRUE(fake.session.thematic.variableLoaded);
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::TextScreen);
  std::string row;
  // Reads all 80 columns, so the blanks around the message are compared too. The attribute check
  // at column 80 shows that the colour reaches the end of the row.
  for (int column = 1; column <= 80; ++column) {
    row += static_cast<char>(platform::textCharAt(fake.machine.display, 1, column));
  }
  EXPECT_EQ(row, "   Data variable load aborted.  Press a function key to start a new function.   ");
  EXPECT_EQ(platform::textAttributeAt(fake.machine.display, 1, 80), kCurrentAttribute);
  EXPECT_EQ(fake.host.tones, 0);
}

// Enter on the statistics screen derives the ranges and beeps; the key then
// goes on through the pass, and on the range values it is no number character.
// Without a variable loaded, Assign asks for one (a beep and "Press Enter,
// Read DATA VARIABLE with F5"); the loop beeps after it and the key goes on.
TEST(MainLoopKeys, GivenTheStatisticsScreenWhenEnterIsPressedThenAssignRunsItBeepsAndGoesOnThroughThePass) {
  // Both modes get one beep from the question and one from the loop after Assign. On RangeValues
  // the Enter is then refused as a number character, which adds the third.
  const struct {
    ScreenMode mode;
    int beeps;
  } cases[] = {{ScreenMode::RangeMenu, 2}, {ScreenMode::RangeValues, 3}};
  for (const auto& c : cases) {
    testing::FakeSession fake("range_enter");
    // With beepOff at 0 the beeps reach the host and are counted in `tones`; at 1 they appear only
    // as silent beeps in the trace.
    fake.session.shell.loop.beepOff = 0;
    showTextScreen(fake.session);
    fake.session.shell.screen.screenMode = c.mode;
    // This Enter is queued ahead of the one from pass, so the loop reads this one and the question
    // takes the other. Both are the same key, so the order makes no difference, and the empty
    // queue checked below shows that both were used.
    fake.host.typeKeys("\r");  // the answer to the data question
    EXPECT_EQ(pass(fake, typed(chr::kEnter)), PassEnd::EndOfPass);
    EXPECT_EQ(fake.host.tones, c.beeps) << static_cast<int>(c.mode);
    EXPECT_TRUE(fake.host.keys.empty());
  }
}

TEST(MainLoopKeys, GivenARangeValueFieldWhenCharactersAreTypedThenNumberCharactersEchoUpToTheLimitColumn) {
  struct TypingCase {
    const char* name;
    int row;  // the field being typed; the range count is 3
    int column;
    char typed;
    int echoColumn;  // 0: nothing printed
    int cursorAfter;
    int beeps;
  };
  // Rows 0 to 2 have their limit at column 34, and row 3, equal to the range count, has it at 21.
  // Before the limit a character is printed and the cursor moves on: 33 to 34 without a beep. At
  // the limit it is still printed, but the cursor stays and a beep sounds. A character that cannot
  // be part of a number prints nothing and beeps, and Esc is treated the same way here.
  const TypingCase cases[] = {
      {"digit", 0, 25, '7', 25, 26, 0},
      {"exponent", 1, 30, 'E', 30, 31, 0},
      {"blank", 2, 33, ' ', 33, 34, 0},
      {"at the top limit", 1, 34, '5', 34, 34, 1},
      {"bottom field", 3, 20, '-', 20, 21, 0},
      {"at the bottom limit", 3, 21, '+', 21, 21, 1},
      {"letter", 0, 25, 'x', 0, 25, 1},
      {"escape", 0, 25, static_cast<char>(chr::kEsc), 0, 25, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeSession fake("range_typing");
    fake.session.shell.loop.beepOff = 0;
    showTextScreen(fake.session);
    fake.session.shell.screen.screenMode = ScreenMode::RangeValues;
    fake.session.thematic.ranges.rangeCount = 3;
    fake.session.shell.menus.rangeValueRow = c.row;
    auto& display = fake.machine.display;
    // Screen row 6 serves every case, whatever the menu row: the echo goes to the display's
    // cursor, while rangeValueRow only decides which limit applies.
    platform::locate(display, 6, c.column);
    EXPECT_EQ(pass(fake, typed(static_cast<unsigned char>(c.typed))), PassEnd::EndOfPass);
    if (c.echoColumn != 0) {
      EXPECT_EQ(platform::textCharAt(display, 6, c.echoColumn), static_cast<unsigned char>(c.typed));
      EXPECT_EQ(platform::textAttributeAt(display, 6, c.echoColumn), kCurrentAttribute);
    } else {
      EXPECT_EQ(platform::textCharAt(display, 6, c.column), ' ');
    }
    EXPECT_EQ(display.cursorRow, 6);
    EXPECT_EQ(display.cursorColumn, c.cursorAfter);
    EXPECT_EQ(fake.host.tones, c.beeps);
  }
}

TEST(MainLoopKeys, GivenAnOptionsTextFieldWhenTypedAtColumn80ThenTheSubtitleGoesOnAndOtherFieldsStay) {
  testing::FakeSession fake("options_typing");
  fake.session.shell.loop.beepOff = 0;
  showTextScreen(fake.session);
  auto& display = fake.machine.display;
  auto& menus = fake.session.shell.menus;
  fake.session.shell.screen.screenMode = ScreenMode::PlotOptionsB;
  // Field 9, the first subtitle row: at column 80 the text goes on in field 10.
  menus.plotOptionsField = 9;
  platform::locate(display, 22, 80);
  pass(fake, typed('Q'));
  EXPECT_EQ(menus.plotOptionsField, 10);
  // The character that no longer fits is not lost: it becomes the first of field 10, which starts
  // at column 40 of the next row, and the cursor waits at 41.
  EXPECT_EQ(platform::textCharAt(display, 23, 40), 'Q');
  EXPECT_EQ(display.cursorRow, 23);
  EXPECT_EQ(display.cursorColumn, 41);
  EXPECT_EQ(fake.host.tones, 0);
  // Field 6 at column 80: a beep, the character in column 79, the cursor stays there.
  menus.plotOptionsField = 6;
  platform::locate(display, 16, 80);
  pass(fake, typed('R'));
  EXPECT_EQ(platform::textCharAt(display, 16, 79), 'R');
  EXPECT_EQ(display.cursorColumn, 79);
  EXPECT_EQ(fake.host.tones, 1);
  // The cursor was left on column 79, so this character replaces the R and moves on to 80 in the
  // ordinary way. One more character would meet the edge again.
  pass(fake, typed('S'));
  EXPECT_EQ(platform::textCharAt(display, 16, 79), 'S');
  EXPECT_EQ(display.cursorColumn, 80);
  // A choice field takes no text.
  menus.plotOptionsField = 7;
  platform::locate(display, 18, 40);
  pass(fake, typed('T'));
  EXPECT_EQ(platform::textCharAt(display, 18, 40), ' ');
}

TEST(HiddenCodes, GivenCode253ThenEveryRegionIsInTheWindowAndTheNextZoomRedrawSkipsItsPass) {
  testing::FakeSession fake("hidden_253");
  fake.session.map.mapSet.globalRegionCount = 4;
  typeCode(fake, 253);
  runKeys(fake);
  const auto& onScreen = fake.session.map.tables.onScreen;
  EXPECT_TRUE(onScreen[0] && onScreen[1] && onScreen[2] && onScreen[3]);
  // The table reaches past the four regions of the map set, and entries beyond globalRegionCount
  // must stay untouched.
  EXPECT_FALSE(onScreen[4]);
  EXPECT_TRUE(fake.session.map.requests.skipNextZoomRedrawPass);
}

TEST(HiddenCodes, GivenAHiddenCodeThenThePassRestartsWithoutTheEndOfPassSteps) {
  for (const int code : {243, 250, 254, 255}) {
    testing::FakeSession fake("hidden_restart");
    startOnMap(fake);
    // Set by hand as a marker: endOfPass clears it when it redraws the cursor, so finding it still
    // set shows that those steps did not run.
    fake.session.shell.loop.cursorRedrawPending = true;
    typeCode(fake, code);
    EXPECT_EQ(handleLoopKey(fake.session, readLoopKey(fake.session)), PassEnd::Restart) << code;
    EXPECT_TRUE(fake.session.shell.loop.cursorRedrawPending) << code;  // no end-of-pass redraw
  }
}

TEST(HiddenCodes, GivenTheMapScreenWhenSnapshotTakenAndRestoredThenTheMapComesBackWithoutTheBox) {
  testing::FakeSession fake("hidden_map_snapshot");
  const auto trace = testing::openTrace(fake);
  startOnMap(fake);
  auto& display = fake.machine.display;
  // Stands in for a drawn map. At x = 60 the line runs near y = 54, well away from (60, 40), so
  // that pixel shows the box alone.
  platform::drawLine(display, 10, 20, 200, 150, 2);
  setBox(fake.session.shell.cursor, {40, 40, 80, 80});
  // Changing the box does not draw it; the pending mark is what makes endOfPass do so. The pixel
  // checked next lies on the box's top edge.
  fake.session.shell.loop.cursorRedrawPending = true;
  endOfPass(fake.session);  // the box is on the screen
  EXPECT_EQ(platform::pixelAt(display, 60, 40), 3);
  typeCode(fake, 247);
  typeCode(fake, 254);
  runKeys(fake);
  // The saved mode is the map's although the screen now shows text, so the snapshot was taken
  // before 254 switched over. Code 246 needs this mode to return to the right kind of screen.
  EXPECT_EQ(fake.session.shell.loop.savedScreenMode, static_cast<int>(ScreenMode::MapScreen));
  EXPECT_EQ(boxOf(fake.session.shell.cursor), (Box{0, 0, 319, 199}));
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::TextScreen);
  typeCode(fake, 246);
  runKeys(fake);
  EXPECT_EQ(fake.session.shell.screen.screenMode, ScreenMode::MapScreen);
  EXPECT_EQ(display.mode, platform::VideoMode::Graphics);
  EXPECT_EQ(platform::pixelAt(display, 10, 20), 2);
  EXPECT_EQ(platform::pixelAt(display, 200, 150), 2);
  EXPECT_EQ(platform::pixelAt(display, 60, 40), 0);  // the box was taken off first
  const auto lines = testing::traceLines(trace);
  // One switch each from startOnMap, code 254 and code 246. Comparing the whole list also catches
  // a switch too many, which the final screen mode alone would hide.
  const std::vector<std::string> switches{"screen: map", "screen: text", "screen: map"};
  std::vector<std::string> seen;
  for (const auto& line : lines) {
    if (line.starts_with("screen:")) seen.push_back(line);
  }
  EXPECT_EQ(seen, switches);
}

}  // namespace
}  // namespace korvo::program
