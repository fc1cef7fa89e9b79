// The comment buffer: its three grids, typing at the label cursor, the
// comment file.
#include "map/comment_buffer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/io_error.h"
#include "map/comment_file.h"
#include "shell/cursor.h"
#include "support/fake_session.h"
#include "support/io_error.h"
#include "shell/screens.h"

namespace korvo::map {
namespace {

// The grids lie one after another in a buffer of 4440 bytes: 80 by 40 small cells take 3200, 40 by
// 25 medium ones 1000, and 20 by 12 large ones the last 240.
constexpr std::array<int, 3> kOffsets{0, 3200, 4200};

TEST(CommentGrids, GivenCellCornersWhenIndexedThenEachGridHasItsOwnRowsAndColumns) {
  struct Case {
    int size, x, y;
    std::optional<std::size_t> expected;
  };
  // Cells measure 4 by 5, 8 by 8 and 16 by 16 pixels. For size 1 at 8,16 that gives column 1, row
  // 2, so 3200 + 2 * 40 + 1 = 3281.
  const Case cases[] = {
      {0, 0, 0, 0},
      {0, 316, 195, 3199},           // last small cell: row 39, column 79
      {0, 7, 9, 1 * 80 + 1},         // inside cell (1, 1)
      {1, 8, 16, 3200 + 2 * 40 + 1},
      {1, 312, 192, 4199},           // last medium cell
      {2, 304, 176, 4439},           // last large cell: the buffer's last byte
      {2, 0, 192, std::nullopt},     // a thirteenth large row does not exist
      {0, 320, 0, std::nullopt},
      {1, -1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commentCellIndex(kOffsets, c.size, c.x, c.y), c.expected) << c.size << " " << c.x << "," << c.y;
  }
}

TEST(CommentGrids, GivenOffsetsThatWouldReachPastTheBufferWhenIndexedThenNothingIsOutside) {
  // The last large cell has index 11 * 20 + 19 = 239 in its grid; from offset 4300 that is 4539,
  // past the last byte at 4439.
  EXPECT_EQ(commentCellIndex({0, 0, 4300}, 2, 304, 176), std::nullopt);
}

class CommentBufferTest : public ::testing::Test {
 protected:
  korvo::testing::FakeSession fake{"comment_buffer"};
  Session& session = fake.session;

  void SetUp() override {
    // Glyphs of our own: the console fonts are not loaded in unit tests.
    session.machine.display.fonts.glyph8x8['K'].fill(0xFF);
    session.machine.display.fonts.glyph8x8['o'] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
    shell::showMapScreen(session);
    // Size 1 selects the medium grid, which is why the typed characters below land from index 3200
    // on. The index is set first because setLabelSize gets only the session and has to find it
    // there.
    session.shell.cursor.labelSizeIndex = 1;
    shell::setLabelSize(session);
  }
};

TEST_F(CommentBufferTest, GivenTheLabelCursorWhenCharactersAreTypedThenTheyAreStoredDrawnAndTheCursorMoves) {
  typeCommentCharacter(session, 'K');
  typeCommentCharacter(session, 'o');
  EXPECT_EQ(session.map.commentBuffer[3200], 'K');
  EXPECT_EQ(session.map.commentBuffer[3201], 'o');
  // The box moves one 8-pixel cell per character, so it stands at 16 after two.
  EXPECT_EQ(session.shell.cursor.boxX1, 16);
  int lit = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) lit += platform::pixelAt(session.machine.display, x, y) == 3 ? 1 : 0;
  }
  EXPECT_GT(lit, 10);

  // Del empties the cell and blanks it on the screen.
  session.shell.cursor.boxX1 = 0;
  session.shell.cursor.boxX2 = 7;
  // Lights the far corner of the cell, so that blanking has to reach its last row and column.
  platform::setPixel(session.machine.display, 7, 7, 3);
  typeCommentCharacter(session, 0);
  EXPECT_EQ(session.map.commentBuffer[3200], 0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(platform::pixelAt(session.machine.display, x, y), 0);
  }
}

TEST_F(CommentBufferTest, GivenErasedCommentsWhenSavedThenTheFileHolds4440ZeroBytesAfterItsHeader) {
  // Filling the buffer first makes the zeros in the file proof of the erasing, not of a buffer
  // that was empty anyway.
  session.map.commentBuffer.fill('x');
  eraseComments(session);
  saveCommentFile(session, "NOTES.cmt");
  std::ifstream in(session.machine.files.options().workingDir / "NOTES.cmt", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 7u + 4440u);
  EXPECT_EQ(bytes[0], 0xFD);
  EXPECT_EQ(bytes[3], 0);  // offset 0
  EXPECT_EQ(bytes[4], 0);
  // The length is stored low byte first: 4440 is 0x1158, so the bytes are 0x58 and 0x11.
  EXPECT_EQ(bytes[5] | (bytes[6] << 8), 4440);
  EXPECT_TRUE(std::all_of(bytes.begin() + 7, bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(CommentBufferTest, GivenASavedBufferWhenLoadedBackThenTheCellsReturn) {
  session.map.commentBuffer[5] = 'A';
  session.map.commentBuffer[4439] = 'Z';
  saveCommentFile(session, "ROUND.cmt");
  // Clears both cells, so the values checked below can only have come from the file.
  eraseComments(session);
  loadCommentFile(session, "ROUND.cmt");
  EXPECT_EQ(session.map.commentBuffer[5], 'A');
  EXPECT_EQ(session.map.commentBuffer[4439], 'Z');
}

TEST_F(CommentBufferTest, GivenAFileThatIsNoMemoryBlockWhenLoadedThenItIsRefusedAndTheBufferKept) {
  std::ofstream(session.machine.files.options().workingDir / "TEXT.cmt") << "hello";
  // The marker must survive the failed load, so the file has to be refused before anything is
  // copied into the buffer.
  session.map.commentBuffer[0] = 'Q';
  EXPECT_EQ(testing::ioErrorOf([&] { loadCommentFile(session, "TEXT.cmt"); }), common::kBadFileMode);
  EXPECT_EQ(session.map.commentBuffer[0], 'Q');
}

}  // namespace
}  // namespace korvo::map
