// F1: help screens, the directory listing (Show) and the typing of a text file (Type).
#include "shell/file_utilities.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/help_command.h"
#include "shell/screens.h"
#include "support/trace_reader.h"

namespace korvo::shell {
namespace {

// Type polls for Escape after every line and takes any waiting key: this user
// types the next answer only when asked, so only an Escape is ever waiting.
class AskedOnlyHost : public testing::FakeHost {
 public:
  // The empty test must come first, since front() on an empty queue is undefined. A queued letter
  // or Enter goes unreported here and is taken only when a prompt reads it.
  bool keyWaiting() override { return !keys.empty() && keys.front() == platform::Key::typed(platform::chr::kEsc); }
};

// Members are built in the order they are declared: the host, then the machine that is given it,
// then the session on that machine. Reordering them would hand an unbuilt object to the next
// constructor.
struct TypingSession {
  explicit TypingSession(const std::string& name) : machine(host, testing::testFileOptions(name)), session(machine) {}
  AskedOnlyHost host;
  platform::Machine machine;
  Session session;
};

// A template because both testing::FakeSession and TypingSession are passed in; all it needs is
// their machine member.
template <class Fake>
std::filesystem::path workDir(Fake& fake) {
  return fake.machine.files.options().workingDir;
}

// Call it before the code under test, so that the trace is open when the first prompt or beep is
// written. The returned path serves to read the lines back afterwards.
template <class Fake>
std::filesystem::path traceOf(Fake& fake) {
  const auto path = workDir(fake) / "trace.txt";
  fake.machine.trace.open(path.string());
  return path;
}

template <class Fake>
void writeText(Fake& fake, const std::string& name, const std::string& text) {
  // Binary mode keeps each CR LF pair as two bytes on every platform. The stream is a temporary,
  // so the file is closed at the end of this statement, before the code under test opens it.
  std::ofstream(workDir(fake) / name, std::ios::binary) << text;
}

// Rows and columns count from 1 and last is included, so the defaults give a whole row with its
// trailing blanks.
template <class Fake>
std::string rowText(Fake& fake, int row, int first = 1, int last = platform::kTextColumns) {
  std::string text;
  for (int column = first; column <= last; ++column) {
    text += static_cast<char>(platform::textCharAt(fake.machine.display, row, column));
  }
  return text;
}

// The search goes row by row, so a text that wraps onto the next row is not found.
template <class Fake>
bool screenHolds(Fake& fake, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (rowText(fake, row).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(FileListing, GivenHostNamesWhenListedThenEachTakesThirteenColumnsOrALongerNameItsWholeLength) {
  // A base of up to eight characters is padded to 8, an extension of up to three with its dot to
  // 4, and one blank makes 13. A name that does not fit this split is kept whole and padded to a
  // multiple of 13: ab.Datx, 7 long, to 13 and LONGFILENAME.TEXT, 17 long, to 26.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"STATES.Dat", "STATES  .Dat "},
      {"README", "README       "},
      {"LONGFILENAME.TEXT", "LONGFILENAME.TEXT         "},
      {"ABCDEFGHIJ.pic", "ABCDEFGHIJ.pic            "},
      {"ab.Datx", "ab.Datx      "},
      {"A.B", "A       .B   "},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(detail::listedName(name), shown) << name;
}

TEST(FileListing, GivenSevenFilesWhenShownThenSixFitOnALineUnderTheRedHeading) {
  testing::FakeSession fake("listing_seven");
  for (int i = 1; i <= 7; ++i) writeText(fake, "AREA" + std::to_string(i) + ".Dat", "1\r\n");
  writeText(fake, "OTHER.Fmt", "1\r\n");
  ASSERT_TRUE(detail::listFiles(fake.session, "????????.Dat"));

  std::string heading = "Files for the file specification : ????????.Dat";
  // rowText returns trailing blanks too, so the expected heading needs them up to column 80.
  heading.resize(80, ' ');
  EXPECT_EQ(rowText(fake, 1), heading);
  EXPECT_EQ(platform::textAttributeAt(fake.machine.display, 1, 80), kCurrentAttribute);
  // Six entries of 13 take 78 of the 80 columns, which leaves no room for a seventh. For i = 5 the
  // entry is read from columns 66 to 78.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rowText(fake, 2, 1 + 13 * i, 13 + 13 * i), "AREA" + std::to_string(i + 1) + "   .Dat ") << i;
  }
  EXPECT_EQ(rowText(fake, 3, 1, 13), "AREA7   .Dat ");
  EXPECT_EQ(platform::textAttributeAt(fake.machine.display, 3, 1), kNormalAttribute);
  EXPECT_FALSE(screenHolds(fake, "OTHER"));
}

TEST(FileListing, GivenNoDataFileWhenThePresetKindIsShownThenNotFoundLeadsBackToTheQuestion) {
  testing::FakeSession fake("listing_none");
  const auto trace = traceOf(fake);
  fake.host.typeKeys("xD\r\r\x1b");  // a wrong key, Dat, the default drive, the message, then Esc
  fileUtilities(fake.session);
  const auto lines = testing::traceLines(trace);
  // Asked at the start, again after the refused x, and once more after the message is
  // acknowledged.
  EXPECT_EQ(testing::countLines(lines, "prompt: Cmt,Dat,Fmt,Key,Map,Pic,Ran,Zoo,Show,Type?"), 3);
  EXPECT_EQ(testing::countLines(lines, "prompt: Not Found:????????.Dat Press Enter"), 1);
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 3);  // the message's three, none for the wrong key
  EXPECT_TRUE(fake.host.keys.empty());
}

TEST(FileTyping, GivenAMatchTextInCapitalsWhenTypedThenOnlyMatchingLinesShowInCapitals) {
  TypingSession fake("typing_match");
  writeText(fake, "NOTES.TXT", "Alpha line\r\nbeta\r\n\r\nthe alpha again\r\n");
  // The file is NOTES.TXT and its lines hold Alpha and alpha, so the test passes only if neither
  // the name nor the match depends on case.
  fake.host.typeKeys("notes.txt\rALPHA\r");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  EXPECT_TRUE(screenHolds(fake, "ALPHA LINE"));
  EXPECT_TRUE(screenHolds(fake, "THE ALPHA AGAIN"));
  EXPECT_FALSE(screenHolds(fake, "BETA"));
  EXPECT_TRUE(fake.machine.files.isOpen(1));  // Type leaves its file open as file 1
}

TEST(FileTyping, GivenNoMatchWhenTypedThenItBeepsAndAsksForANewMatchText) {
  TypingSession fake("typing_no_match");
  const auto trace = traceOf(fake);
  writeText(fake, "NOTES.TXT", "Alpha line\r\nbeta\r\n");
  // The first Enter ends the name, the second ends gamma, and the third is the empty answer to the
  // repeated question.
  fake.host.typeKeys("notes.txt\rgamma\r\r");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Enter string to match or press ENTER to see whole file:"), 2);
  EXPECT_TRUE(screenHolds(fake, "No match found"));
  EXPECT_TRUE(screenHolds(fake, "BETA"));  // the second pass, with an empty match text, shows every line
}

TEST(FileTyping, GivenAnEmptyFileWhenTypedThenFileEmptyAndTheNameIsAskedAgain) {
  TypingSession fake("typing_empty");
  const auto trace = traceOf(fake);
  writeText(fake, "EMPTY.TXT", "");
  // After the name only Enters are queued, so the repeated name question can only get an empty
  // answer, and that ends Type with Done.
  fake.host.typeKeys("empty.txt\r\r\r");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Name (& Ext) to Type:"), 2);
  EXPECT_TRUE(screenHolds(fake, "File empty"));
}

TEST(FileTyping, GivenALineOf200CharactersWhenTypedThenItCountsAsThreeScreenLines) {
  TypingSession fake("typing_paging");
  const auto trace = traceOf(fake);
  // 17 short lines and one of 200 characters: 17 + 3 = 20 screen lines, one page.
  std::string text = std::string(200, 'w') + "\r\n";
  for (int i = 0; i < 17; ++i) text += "line " + std::to_string(i) + "\r\n";
  writeText(fake, "LONG.TXT", text);
  fake.host.typeKeys("long.txt\r\r\r");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  const auto lines = testing::traceLines(trace);
  // On 80 columns the long line takes 80 + 80 + 40. Counted as one line it would bring the file to
  // 18 and the question would not come. It comes at the 20th line even though no text is left.
  EXPECT_EQ(testing::countLines(lines, "prompt: More, press ENTER to continue, or ENTER then ESC to quit..."), 1);
  EXPECT_TRUE(fake.host.keys.empty());
}

TEST(FileTyping, GivenEscapeWhileLinesAreShownThenTypingStopsAfterTheLineRead) {
  TypingSession fake("typing_escape");
  writeText(fake, "FIVE.TXT", "first\r\nsecond\r\nthird\r\n");
  // Escape reaches the front of the queue once the two Enters are used up, so the poll after the
  // first line already finds it.
  fake.host.typeKeys("five.txt\r\r\x1b");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  EXPECT_TRUE(screenHolds(fake, "FIRST"));
  EXPECT_FALSE(screenHolds(fake, "SECOND"));
}

TEST(FileTyping, GivenTheMorePromptWhenADottedAnswerIsTypedThenItIsRefusedAsAFileName) {
  TypingSession fake("typing_more_check");
  const auto trace = traceOf(fake);
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\r\n";
  writeText(fake, "PAGE.TXT", text);
  // The dot answers the first More question and is refused; the question comes again and takes the
  // bare Enter.
  fake.host.typeKeys("page.txt\r\r.\r\r");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: More, press ENTER to continue, or ENTER then ESC to quit..."), 2);
}

TEST(FileTyping, GivenTheMorePromptWhenAnsweredThenTheNextPageIsClearedAndPrintedInTheTextColours) {
  TypingSession fake("typing_next_page_colours");
  std::string text;
  for (int i = 0; i < 21; ++i) text += "line " + std::to_string(i) + "\r\n";
  writeText(fake, "PAGE.TXT", text);
  fake.host.typeKeys("page.txt\r\r\r");
  EXPECT_EQ(detail::typeFile(fake.session), detail::TypeOutcome::Done);
  // Two empty lines, then the 21st line on row 3; every cell yellow on blue.
  EXPECT_EQ(rowText(fake, 3, 1, 7), "LINE 20");
  // Cells without text are checked too, so a clear in other colours shows. In 0x1E the high digit
  // is the background and the low digit the foreground. ASSERT stops at the first wrong cell
  // instead of reporting each one.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= platform::kTextColumns; ++column) {
      ASSERT_EQ(platform::textAttributeAt(fake.machine.display, row, column), 0x1E) << row << ":" << column;
    }
  }
}

TEST(HelpCommand, GivenAMissingHelpScreenWhenChosenThenTheF1QuestionIsAskedAgain) {
  testing::FakeSession fake("help_missing");
  const auto trace = traceOf(fake);
  fake.host.typeKeys("xSa5\r\x1b");  // a wrong key, Screens, a wrong digit, 5, the message, Esc
  helpCommand(fake.session);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Help : Screens or on Files?"), 3);
  // Asked again because a is not a digit. The accepted 5 then turns up in the file name of the
  // message.
  EXPECT_EQ(testing::countLines(lines, "prompt: Help Screen : 0,1,2,3,4,5,6,7,8,9?"), 2);
  EXPECT_EQ(testing::countLines(lines, "prompt: Not Found:korvohp5.Men Press Enter"), 1);
  EXPECT_TRUE(fake.host.keys.empty());
}

}  // namespace
}  // namespace korvo::shell
