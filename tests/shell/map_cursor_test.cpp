/*
 * Plays cursor keys against the box on the 320 by 200 map screen and compares the box, the label
 * point and the raw bytes of the display banks with expected values. A key passes through press()
 * to a cursor routine, which changes the session's cursor state and marks a redraw as pending; the
 * tests then call drawMapCursor themselves when they need pixels. Hiding the cursor must give back
 * what the outline covered, which the patterned banks make visible. A second fixture adds two map
 * files and a marked region, so that moving the box also moves a label.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/display.h"
#include "shell/cursor.h"
#include "shell/cursor_box.h"
#include "shell/screens.h"
#include "support/fake_session.h"

namespace korvo::shell {
namespace {

using platform::Display;

using testbox::Box;
using testbox::boxOf;
using testbox::setBox;

enum class Key { Up, Down, Left, Right, CtrlPgUp, CtrlPgDn, CtrlLeft, CtrlRight };

// Each Ctrl key shares the routine of an arrow and differs only in the step. A big step up or down
// grows or shrinks the cursor box, while a big step left or right looks for a labelled region.
void press(Session& session, Key key) {
  const CursorStep step =
      (key == Key::CtrlPgUp || key == Key::CtrlPgDn || key == Key::CtrlLeft || key == Key::CtrlRight)
          ? CursorStep::Big
          : CursorStep::Plain;
  switch (key) {
    case Key::Up:
    case Key::CtrlPgUp: cursorUp(session, step); break;
    case Key::Down:
    case Key::CtrlPgDn: cursorDown(session, step); break;
    case Key::Left:
    case Key::CtrlLeft: cursorLeft(session, step); break;
    case Key::Right:
    case Key::CtrlRight: cursorRight(session, step); break;
  }
}

// A map screen whose banks hold a busy pattern, so that every byte a routine
// changes by mistake shows.
class MapCursorTest : public ::testing::Test {
 protected:
  // GoogleTest sets the current test before it builds the fixture, so the name is available here
  // and each test passes its own name to the session. The two references below bind to parts of
  // this member, so it has to be declared first.
  testing::FakeSession fake{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  Session& session = fake.session;
  Display& display = fake.machine.display;

  // The pattern is written last, so nothing the mode change does to display memory can disturb it.
  void SetUp() override {
    platform::setMode(display, platform::VideoMode::Graphics);
    session.shell.screen.screenMode = ScreenMode::MapScreen;
    fillBanks();
  }

  // The fitted flag belongs to the simulated display and the present flag to the session's view of
  // it. Both are set so that the two agree.
  void withSecondBank() {
    display.secondBankFitted = true;
    session.machine.display.banks.secondBankPresent = true;
    fillBanks();
  }

  // The patterns never hold the same value at the same offset: they would have to satisfy 64 * i =
  // 4 modulo 256, which has no solution. At offset 0 they are 11 and 7, at offset 1 they are 48
  // and 108. A byte copied to the same place in the wrong bank therefore shows. The loop runs over
  // the size of bankB, so bankA must be at least as large.
  void fillBanks() {
    for (std::size_t i = 0; i < display.bankB.size(); ++i) {
      display.bankB[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
      display.bankA[i] = static_cast<std::uint8_t>((i * 101 + 7) & 0xFF);
    }
  }

  // Bank B is selected again after the read, so callers can go on drawing without caring which
  // bank was looked at.
  int pixelInBank(bool bankA, int x, int y) {
    if (bankA) selectBankA(session);
    const int value = platform::pixelAt(display, x, y);
    selectBankB(session);
    return value;
  }
};

// One key press with the full cursor state before it and the expected state after it. Box edges
// are inclusive, so 152 to 167 is 16 pixels wide.
struct MoveCase {
  const char* name;
  MapCursorSubMode subMode;
  int labelSizeIndex;
  int stepX, stepY;
  int growCount;
  Box start;
  Key key;
  Box expected;
  int expectedGrowCount;
  bool redrawPending;
};

TEST_F(MapCursorTest, GivenABoxWhenMovedThenEachEdgeStopsAtTheBorderOnItsOwn) {
  using enum MapCursorSubMode;
  // Each edge is limited on its own, so a cursor box can narrow at a border: Left by 8 from 4..19
  // would give -4..11 and becomes 0..11, and Right from 300..315 would give 308..323 and becomes
  // 308..319. A box already touching the border in the direction of the key stays whole. In label
  // typing a cell is never cut: a large cell at 176 would move down to 192..207, past row 199, so
  // it stays where it is.
  const MoveCase cases[] = {
      {"whole screen grows into the small centred box", CursorBox, 1, 8, 5, 20, {0, 0, 319, 199}, Key::CtrlPgUp,
       {152, 95, 167, 104}, 1, true},
      {"smallest box shrinks back to the whole screen", CursorBox, 1, 8, 5, 1, {152, 95, 167, 104}, Key::CtrlPgDn,
       {0, 0, 319, 199}, 20, true},
      {"box at the left border moved right keeps its width", CursorBox, 1, 8, 5, 3, {0, 50, 11, 59}, Key::Right,
       {8, 50, 19, 59}, 3, true},
      {"box at the left border moved left stays", CursorBox, 1, 8, 5, 3, {0, 50, 11, 59}, Key::Left, {0, 50, 11, 59},
       3, false},
      {"left edge stops at 0 and the box narrows", CursorBox, 1, 8, 5, 3, {4, 50, 19, 59}, Key::Left,
       {0, 50, 11, 59}, 3, true},
      {"right edge stops at 319 and the box narrows", CursorBox, 1, 8, 5, 3, {300, 0, 315, 9}, Key::Right,
       {308, 0, 319, 9}, 3, true},
      {"down by 5 from 194 stops at 196 and 199", CursorBox, 1, 8, 5, 3, {40, 194, 55, 197}, Key::Down,
       {40, 196, 55, 199}, 3, true},
      {"down at the bottom stays", CursorBox, 1, 8, 5, 3, {40, 190, 55, 199}, Key::Down, {40, 190, 55, 199}, 3,
       false},
      {"up stops the top at 0 and the bottom at 4", CursorBox, 1, 8, 5, 3, {40, 2, 55, 6}, Key::Up, {40, 0, 55, 4}, 3,
       true},
      {"grow widens every side by a step", CursorBox, 1, 8, 5, 3, {100, 50, 131, 69}, Key::CtrlPgUp,
       {92, 45, 139, 74}, 4, true},
      {"grow at a border does nothing", CursorBox, 1, 8, 5, 3, {0, 50, 31, 69}, Key::CtrlPgUp, {0, 50, 31, 69}, 3,
       false},
      {"shrink at 16 wide does nothing", CursorBox, 1, 8, 5, 3, {100, 50, 115, 79}, Key::CtrlPgDn,
       {100, 50, 115, 79}, 3, false},
      {"shrink of a box narrowed below 16 does nothing", CursorBox, 1, 8, 5, 5, {0, 0, 7, 40}, Key::CtrlPgDn,
       {0, 0, 7, 40}, 5, false},
      {"Ctrl-Left outside region marking does nothing", CursorBox, 1, 8, 5, 3, {100, 50, 131, 69}, Key::CtrlLeft,
       {100, 50, 131, 69}, 3, false},
      {"label typing: Right at the line end goes to the next line", LabelTyping, 1, 8, 8, 20, {312, 8, 319, 15},
       Key::Right, {0, 16, 7, 23}, 20, true},
      {"label typing: Left at x 0 goes to the end of the line above", LabelTyping, 1, 8, 8, 20, {0, 16, 7, 23},
       Key::Left, {312, 8, 319, 15}, 20, true},
      {"label typing: Left at the top-left goes to the end of the first line", LabelTyping, 1, 8, 8, 20,
       {0, 0, 7, 7}, Key::Left, {312, 0, 319, 7}, 20, true},
      {"label typing small: Down on the last line stays", LabelTyping, 0, 4, 5, 20, {40, 195, 43, 198}, Key::Down,
       {40, 195, 43, 198}, 20, false},
      {"label typing large: Down on the last line stays", LabelTyping, 2, 16, 16, 20, {32, 176, 47, 191}, Key::Down,
       {32, 176, 47, 191}, 20, false},
      {"label typing: Ctrl-PgUp leaves typing for the small box", LabelTyping, 1, 8, 8, 20, {40, 16, 47, 23},
       Key::CtrlPgUp, {152, 95, 167, 104}, 1, true},
  };
  // All cases share one session, so every cursor field a case depends on is set again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& cursor = session.shell.cursor;
    cursor.subMode = c.subMode;
    cursor.labelSizeIndex = c.labelSizeIndex;
    cursor.stepX = c.stepX;
    cursor.stepY = c.stepY;
    cursor.growCount = c.growCount;
    setBox(cursor, c.start);
    // Cleared before the key, so that a flag found set afterwards comes from this press.
    session.shell.loop.cursorRedrawPending = false;
    press(session, c.key);
    EXPECT_EQ(boxOf(cursor), c.expected);
    EXPECT_EQ(cursor.growCount, c.expectedGrowCount);
    EXPECT_EQ(session.shell.loop.cursorRedrawPending, c.redrawPending);
  }
}

// Each shrink takes 8 columns and 5 rows off every side. Nineteen of them move the left edge by
// 152 and the top by 95, which is exactly the small centred box, while growCount falls from 20 to
// 1.
TEST_F(MapCursorTest, GivenTheWholeScreenWhenShrunkNineteenTimesThenTheSmallBoxStopsShrinking) {
  resetMapCursor(session);
  for (int i = 0; i < 19; ++i) press(session, Key::CtrlPgDn);
  EXPECT_EQ(boxOf(session.shell.cursor), (Box{152, 95, 167, 104}));
  EXPECT_EQ(session.shell.cursor.growCount, 1);
  // At count 1 a further shrink wraps round to the whole screen, just as growing the whole screen
  // wraps to the small box.
  press(session, Key::CtrlPgDn);
  EXPECT_EQ(boxOf(session.shell.cursor), (Box{0, 0, 319, 199}));
}

TEST_F(MapCursorTest, GivenALabelSizeWhenSetThenTheCursorIsItsTopLeftCellWithItsSteps) {
  struct SizeCase {
    int index;
    Box cell;
    int stepX, stepY, cellsPerLine, pointStep;
  };
  // cellsPerLine is the width of 320 divided by stepX: 80, 40 and 20. At index 0 the cell is 4
  // rows high but the step is 5, which leaves one free row between lines.
  const SizeCase cases[] = {
      {0, {0, 0, 3, 3}, 4, 5, 80, 4}, {1, {0, 0, 7, 7}, 8, 8, 40, 7}, {2, {0, 0, 15, 15}, 16, 16, 20, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    auto& cursor = session.shell.cursor;
    // Any box other than the expected cells will do; it shows that setLabelSize replaces the old
    // box instead of adjusting it.
    setBox(cursor, {100, 100, 140, 150});
    cursor.labelSizeIndex = c.index;
    setLabelSize(session);
    EXPECT_EQ(boxOf(cursor), c.cell);
    EXPECT_EQ(cursor.subMode, MapCursorSubMode::LabelTyping);
    EXPECT_EQ(cursor.stepX, c.stepX);
    EXPECT_EQ(cursor.stepY, c.stepY);
    EXPECT_EQ(cursor.cellsPerLine, c.cellsPerLine);
    EXPECT_EQ(cursor.pointStep, c.pointStep);
  }
}

TEST_F(MapCursorTest, GivenAResetWhenTheMapScreenIsShownThenTheWholeScreenBoxIsDrawnAtTheEndOfThePass) {
  auto& cursor = session.shell.cursor;
  // Label typing and steps of 16 differ from the values after a reset, so the checks fail if the
  // reset leaves any of them alone.
  cursor.subMode = MapCursorSubMode::LabelTyping;
  cursor.stepX = 16;
  cursor.stepY = 16;
  resetMapCursor(session);
  EXPECT_EQ(boxOf(cursor), (Box{0, 0, 319, 199}));
  EXPECT_EQ(cursor.subMode, MapCursorSubMode::CursorBox);
  EXPECT_EQ(cursor.stepX, 8);
  EXPECT_EQ(cursor.stepY, 5);
  EXPECT_EQ(cursor.growCount, 20);
  EXPECT_EQ(session.shell.screen.mapCursorShown, 1);
  // The reset only marks the redraw as pending; the drawing is left to a later step.
  EXPECT_TRUE(session.shell.loop.cursorRedrawPending);
}

TEST_F(MapCursorTest, GivenABoxWhenDrawnThenItsOutlineIsColourThreeInBothBanksAndHidingRestoresTheScreen) {
  withSecondBank();
  // The whole screen and the corner boxes test the borders. The last box starts at column 37, off
  // the multiples of 8 on which the others start.
  const Box boxes[] = {{0, 0, 319, 199}, {152, 95, 167, 104}, {0, 190, 15, 199}, {304, 0, 319, 9}, {37, 41, 58, 77}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(::testing::PrintToString(box));
    // Full copies of both banks, taken before drawing, let the end of the loop check that hiding
    // restores every byte and not just the outline.
    const auto bankB = display.bankB;
    const auto bankA = display.bankA;
    session.shell.screen.mapCursorShown = 0;
    setBox(session.shell.cursor, box);
    const int phase = session.shell.cursor.blinkPhase;
    drawMapCursor(session);
    for (const bool inBankA : {false, true}) {
      EXPECT_EQ(pixelInBank(inBankA, box.x1, box.y1), 3);
      EXPECT_EQ(pixelInBank(inBankA, box.x2, box.y2), 3);
      // The middle of the bottom and of the left edge is checked as well, so drawing the corners
      // alone would not pass.
      EXPECT_EQ(pixelInBank(inBankA, (box.x1 + box.x2) / 2, box.y2), 3);
      EXPECT_EQ(pixelInBank(inBankA, box.x1, (box.y1 + box.y2) / 2), 3);
    }
    // Each draw moves the blink phase on by one.
    EXPECT_EQ(session.shell.cursor.blinkPhase, phase + 1);
    EXPECT_FALSE(display.cpuSeesSecondBank);
    hideMapCursor(session);
    EXPECT_TRUE(display.bankB == bankB);
    EXPECT_TRUE(display.bankA == bankA);
  }
}

TEST_F(MapCursorTest, GivenADrawnBoxWhenMovedAndRedrawnThenOnlyTheNewOutlineIsOnTheScreen) {
  const auto original = display.bankB;
  resetMapCursor(session);
  drawMapCursor(session);
  press(session, Key::CtrlPgUp);
  drawMapCursor(session);
  // The first Ctrl-PgUp wrapped the whole screen to 152,95..167,104. From there the keys lead
  // through 160,95 and 160,105 back to 152,105, and the last one grows the box to
  // 144,100..175,119. An outline left behind at any stop would break the comparison with the
  // original bank.
  for (const Key key : {Key::Right, Key::Down, Key::Down, Key::Left, Key::CtrlPgUp}) {
    press(session, key);
    drawMapCursor(session);
  }
  const Box box = boxOf(session.shell.cursor);
  hideMapCursor(session);
  EXPECT_TRUE(display.bankB == original);
  // Hiding does not forget the box: the next draw puts it back in the same place.
  drawMapCursor(session);
  EXPECT_EQ(platform::pixelAt(display, box.x1, box.y1), 3);
}

TEST_F(MapCursorTest, GivenTheTextScreenWhenTheCursorIsDrawnThenTextMemoryStaysUntouched) {
  session.shell.screen.screenMode = ScreenMode::TextScreen;
  const auto before = display.bankB;
  // The cursor is marked as shown, so only the screen mode can keep the drawing away.
  session.shell.screen.mapCursorShown = 1;
  drawMapCursor(session);
  EXPECT_TRUE(display.bankB == before);
}

// Two map files of 3 and 4 regions; the cursor marks region 2 of the second
// file, global region 5.
class RegionMarkingTest : public MapCursorTest {
 protected:
  // This override replaces the base version, which must be called first for the graphics mode, the
  // map screen and the bank pattern.
  void SetUp() override {
    MapCursorTest::SetUp();
    auto& mapSet = session.map.mapSet;
    mapSet.mapFileCount = 2;
    mapSet.files.resize(2);
    mapSet.files[0].regionCount = 3;
    mapSet.files[1].regionCount = 4;
    mapSet.globalRegionCount = 7;
    auto& cursor = session.shell.cursor;
    cursor.subMode = MapCursorSubMode::RegionMarking;
    cursor.regionMapFile = 1;
    cursor.regionNumber = 2;
    cursor.pointStep = 7;
    cursor.blinkPhase = 1;
  }
  // Returns a reference, so tests both set and read the table entry. Index 5 is the 3 regions of
  // the first file plus region number 2, and must follow if SetUp changes.
  map::LabelPoint& point() { return session.map.tables.labelPoints[5]; }
};

TEST_F(RegionMarkingTest, GivenAMarkedRegionWhenTheArrowsMoveTheBoxThenTheLabelPointMovesWithItAndStopsAtTheBorder) {
  EXPECT_EQ(currentLabelRegion(session), 5);
  struct PointCase {
    Box start;
    Key key;
    Box expected;
    int pointX, pointY;
  };
  // Here the step itself is shortened, so the box keeps its size and the point moves by the same
  // distance. Left by 7 from 3..23 can only go 3, giving 0..20, and the point goes from 100 to 97.
  // At the right border the step becomes 0 and neither moves.
  const PointCase cases[] = {
      {{90, 55, 110, 65}, Key::Up, {90, 48, 110, 58}, 100, 53},
      {{90, 55, 110, 65}, Key::Right, {97, 55, 117, 65}, 107, 60},
      {{3, 55, 23, 65}, Key::Left, {0, 55, 20, 65}, 97, 60},
      {{90, 185, 110, 196}, Key::Down, {90, 188, 110, 199}, 100, 63},
      {{299, 55, 319, 65}, Key::Right, {299, 55, 319, 65}, 100, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.start));
    point() = {100, 60};
    setBox(session.shell.cursor, c.start);
    press(session, c.key);
    EXPECT_EQ(boxOf(session.shell.cursor), c.expected);
    EXPECT_EQ(point().x, c.pointX);
    EXPECT_EQ(point().y, c.pointY);
  }
}

TEST_F(RegionMarkingTest, GivenAMarkedRegionWhenDelIsPressedThenItsSelectionFlagSwitches) {
  auto& selected = session.map.tables.selected;
  selected[5] = true;
  toggleRegionMark(session);
  EXPECT_FALSE(selected[5]);
  toggleRegionMark(session);
  EXPECT_TRUE(selected[5]);
  // Number 4 would give 3 + 4 = 7, one past the last global region 6. The toggle must then change
  // nothing, so the neighbouring flags are checked.
  session.shell.cursor.regionNumber = 4;  // the second file has regions 0 to 3 only
  toggleRegionMark(session);
  EXPECT_EQ(currentLabelRegion(session), -1);
  EXPECT_TRUE(selected[5]);
  EXPECT_FALSE(selected[6]);
}

// This fixture never marks labels as drawn, so both keys must leave the box alone and ask for no
// redraw.
TEST_F(RegionMarkingTest, GivenNoLabelledRegionWhenCtrlRightIsPressedThenTheBoxStays) {
  setBox(session.shell.cursor, {90, 55, 110, 65});
  session.shell.loop.cursorRedrawPending = false;
  press(session, Key::CtrlRight);
  press(session, Key::CtrlLeft);
  EXPECT_EQ(boxOf(session.shell.cursor), (Box{90, 55, 110, 65}));
  EXPECT_FALSE(session.shell.loop.cursorRedrawPending);
}

// Ctrl-Right takes a label only while the labels of F6 stand on the screen:
// once the map screen is shown cleared (F7 with Clear, the chart, a redraw)
// the cursor box stays a cursor box, and the plot still repeats the labels.
TEST_F(RegionMarkingTest, GivenDrawnLabelsWhenTheScreenIsClearedThenCtrlRightNoLongerTakesALabel) {
  // Every step finds the region it starts from, the box as it stands.
  session.shell.hooks.stepLabelledRegion = [](Session& s, int mapFile, int region, int) {
    const auto& c = s.shell.cursor;
    return std::optional<MarkedRegion>(MarkedRegion{mapFile, region, c.boxX1, c.boxY1, c.boxX2, c.boxY2});
  };
  struct Case {
    const char* name;
    bool screenCleared;
    MapCursorSubMode expected;
  };
  const Case cases[] = {{"labels on the screen", false, MapCursorSubMode::RegionMarking},
                        {"screen cleared since", true, MapCursorSubMode::CursorBox}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, because the first one ends in region marking and would let the
    // second start there.
    session.shell.cursor.subMode = MapCursorSubMode::CursorBox;
    session.map.labels.labelsShown = session.map.labels.labelsOnScreen = true;  // as F6 leaves them
    session.map.tables.labelPointsComputed = true;
    // Showing the map screen must end the taking of labels and yet leave labelsShown set, so the
    // two label flags cannot be treated as one.
    if (c.screenCleared) showMapScreen(session);
    press(session, Key::CtrlRight);
    EXPECT_EQ(session.shell.cursor.subMode, c.expected);
    EXPECT_TRUE(session.map.labels.labelsShown);
  }
}

// The label inside the first box is lifted at the second draw and carried by
// exclusive or: after the cursor leaves, the first box's inside is cleared,
// the label stands inside the last box over the map, and nothing else changed.
TEST_F(RegionMarkingTest, GivenAMarkedLabelWhenTheBoxMovesThenTheLabelTravelsWithItInBothBanks) {
  withSecondBank();
  const Box first{41, 50, 62, 61};
  setBox(session.shell.cursor, first);
  point() = {51, 55};

  struct Bank {
    bool isA;
    platform::PixelBlock label;
  };
  std::array<Bank, 2> banks{{{false, {}}, {true, {}}}};
  for (auto& bank : banks) {
    if (bank.isA) selectBankA(session);
    // One pixel is left out on each side, so the block holds the label without the outline:
    // columns 42 to 61 and rows 51 to 60. It must be read before the first draw changes the
    // screen.
    bank.label = platform::getBlock(display, first.x1 + 1, first.y1 + 1, first.x2 - 1, first.y2 - 1);
    selectBankB(session);
  }
  const auto originalB = display.bankB;
  const auto originalA = display.bankA;

  session.shell.screen.mapCursorShown = 0;
  drawMapCursor(session);
  // With a step of 7 the left edge goes 48, 48, 55, 55 and the top 50, 57, 57, 50. The move is 14
  // to the right and 0 down, which the label point must repeat.
  for (const Key key : {Key::Right, Key::Down, Key::Right, Key::Up}) {
    press(session, key);
    drawMapCursor(session);
  }
  const Box last = boxOf(session.shell.cursor);
  EXPECT_EQ(last, (Box{55, 50, 76, 61}));
  hideMapCursor(session);

  // The expected screen: the original with the first inside cleared and the
  // label put by exclusive or inside the last box.
  Display expected;
  // The second bank must be fitted here too, since the loop below selects the banks by writing to
  // the port of this separate display.
  expected.secondBankFitted = true;
  expected.bankB = originalB;
  expected.bankA = originalA;
  for (const auto& bank : banks) {
    platform::portOut(expected, platform::kBankPort, bank.isA ? 16 : 80);
    // Exclusive or of the label with itself gives 0 and clears the old place. The insides of the
    // first and last box overlap in columns 56 to 61, but the order of the two puts does not
    // matter, because exclusive or gives the same result either way.
    platform::putBlock(expected, first.x1 + 1, first.y1 + 1, bank.label, platform::PutMode::Xor);
    platform::putBlock(expected, last.x1 + 1, last.y1 + 1, bank.label, platform::PutMode::Xor);
  }
  EXPECT_TRUE(display.bankB == expected.bankB);
  EXPECT_TRUE(display.bankA == expected.bankA);
  EXPECT_EQ(point().x, 51 + 14);
  EXPECT_EQ(point().y, 55);
}

}  // namespace
}  // namespace korvo::shell
