/*
 * Checks the file name rule directly, then drives askLine, askKey and checkOverwrite with keys
 * queued in a fake host. The queues hold just what the questions should consume, since a poll on
 * an empty queue throws SwitchedOff. Some tests also compare screen memory before and after a
 * question, or record the cursor column at each poll.
 */
#include "shell/prompt.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/screens.h"
#include "support/fake_session.h"

namespace korvo::shell {
namespace {

TEST(FileNameRule, GivenAnswersWhenCheckedThenTenCharactersPassAndElevenOrADotFail) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"", true}, {"ABCDEFGHIJ", true}, {"A:STATES", true}, {"ABCDEFGHIJK", false}, {"MAP.DAT", false}, {".", false},
  };
  for (const auto& [answer, accepted] : cases) EXPECT_EQ(isFileNameAnswer(answer), accepted) << answer;
}

TEST(Prompt, GivenATooLongAnswerWhenAskedThenItBeepsAndAsksAgain) {
  testing::FakeSession fake("prompt_too_long");
  fake.session.shell.loop.beepOff = 0;
  // The first answer has eleven letters and is refused with one tone; the second is taken and
  // comes back in capitals.
  fake.host.typeKeys("abcdefghijk\rstates\r");
  EXPECT_EQ(askLine(fake.session, "Load Zoom From :"), "STATES");
  EXPECT_EQ(fake.host.tones, 1);
}

TEST(Prompt, GivenADottedAnswerWhenFreeTextIsTheRuleThenItComesBackUpperCasedAndTheNextQuestionChecksAgain) {
  testing::FakeSession fake("prompt_free_text");
  // Three answers serve two questions: the second map.dat is refused under the default rule, so
  // FreeText must not outlast the call that asked for it.
  fake.host.typeKeys("map.dat\rmap.dat\rmap\r");
  EXPECT_EQ(askLine(fake.session, "File Name (& Ext) to Type:", AnswerRule::FreeText), "MAP.DAT");
  EXPECT_EQ(askLine(fake.session, "Load Zoom From :"), "MAP");
}

TEST(Prompt, GivenAOneKeyQuestionWhenExtendedKeysComeFirstThenTheyAreIgnored) {
  testing::FakeSession fake("prompt_one_key");
  fake.host.pressExtended(platform::scan::kUp);
  fake.host.typeKeys("y");
  EXPECT_EQ(askKey(fake.session, "Overwrite : Yes or No?"), "Y");
  fake.host.typeKeys("\x1b");
  EXPECT_EQ(askKey(fake.session, "Overwrite : Yes or No?"), "");
}

TEST(Prompt, GivenATextScreenWhenAQuestionIsAnsweredThenRowOneIsRestored) {
  testing::FakeSession fake("prompt_text_row");
  auto& display = fake.machine.display;
  platform::pokeText(display, 1, 1, "MENU TITLE", kNormalAttribute);
  const std::vector<std::uint8_t> before(platform::cpuMemory(display).begin(), platform::cpuMemory(display).begin() + 160);
  fake.host.typeKeys("x\r");
  askLine(fake.session, "Load Data Ranges from : ");
  const std::vector<std::uint8_t> after(platform::cpuMemory(display).begin(), platform::cpuMemory(display).begin() + 160);
  EXPECT_EQ(before, after);
}

TEST(Prompt, GivenTheMapScreenWithTheSecondBankWhenAQuestionIsAnsweredThenBothStripsAreUnchanged) {
  testing::FakeSession fake("prompt_map_strip");
  auto& display = fake.machine.display;
  display.secondBankFitted = true;
  fake.session.machine.display.banks.secondBankPresent = true;
  showMapScreen(fake.session);
  // Even and odd scan lines lie 8192 bytes apart in graphics memory, so a strip touches both
  // halves. The differing multipliers show a strip put back into the wrong bank or half.
  for (std::size_t i = 0; i < 700; ++i) {
    display.bankB[i] = static_cast<std::uint8_t>(i * 7);
    display.bankB[8192 + i] = static_cast<std::uint8_t>(i * 3);
    display.bankA[i] = static_cast<std::uint8_t>(i * 5);
    display.bankA[8192 + i] = static_cast<std::uint8_t>(i * 11);
  }
  const auto bankB = display.bankB;
  const auto bankA = display.bankA;
  fake.host.typeKeys("abc\r");
  askLine(fake.session, "Enter Name to Save with : a question longer than forty characters");
  EXPECT_EQ(display.bankB, bankB);
  EXPECT_EQ(display.bankA, bankA);
  EXPECT_FALSE(display.cpuSeesSecondBank);
}

// Notes where the text cursor stands each time a key is read.
class CursorWatchingHost : public testing::FakeHost {
 public:
  const platform::Display* display = nullptr;
  std::vector<int> columns;
  std::optional<platform::Key> pollKey() override {
    // Recorded before the key is taken, so the first entry is the column where the answer starts.
    if (display != nullptr) columns.push_back(display->cursorColumn);
    return FakeHost::pollKey();
  }
};

TEST(Prompt, GivenQuestionsOfEachLengthWhenAskedThenTheAnswerStartsAtLengthMod79CappedOnTheMapScreen) {
  struct Case {
    bool mapScreen;
    std::size_t questionLength;
    int answerColumn;
  };
  // On the text screen the column is length mod 79 plus 1: 85 gives 6 + 1 = 7, and 78 gives 79. On
  // the map screen 60 would give 61 but stops at 40.
  const std::vector<Case> cases{{false, 16, 17}, {false, 85, 7}, {false, 78, 79}, {true, 16, 17}, {true, 60, 40}};
  for (const auto& c : cases) {
    CursorWatchingHost host;
    platform::Machine machine(host, testing::testFileOptions("prompt_answer_column"));
    Session session(machine);
    // The machine is built on the host, so its display can be handed over only now; until then
    // pollKey records no column.
    host.display = &machine.display;
    if (c.mapScreen) showMapScreen(session);
    host.typeKeys("a\r");
    askLine(session, std::string(c.questionLength, 'q'));
    ASSERT_FALSE(host.columns.empty());
    EXPECT_EQ(host.columns.front(), c.answerColumn) << c.questionLength << (c.mapScreen ? " map" : " text");
  }
}

TEST(CheckOverwrite, GivenAnExistingFileWhenAnsweredLowerCaseYesThenWritingIsAllowed) {
  testing::FakeSession fake("check_overwrite");
  std::ofstream(fake.machine.files.options().workingDir / "OLD.KEY") << "1\r\n";
  // x is no answer and is passed over; y allows writing. That empties the queue, so the NEW.KEY
  // call below would throw if it asked anything.
  fake.host.typeKeys("xy");
  EXPECT_TRUE(checkOverwrite(fake.session, "OLD.KEY"));
  EXPECT_TRUE(checkOverwrite(fake.session, "NEW.KEY"));
  fake.host.typeKeys("n");
  EXPECT_FALSE(checkOverwrite(fake.session, "OLD.KEY"));
  EXPECT_TRUE(fake.host.keys.empty());
}

}  // namespace
}  // namespace korvo::shell
