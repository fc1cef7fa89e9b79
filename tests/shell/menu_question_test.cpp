/*
 * Runs one table of typed keys through askChoice, each case on a new session, and compares the
 * returned choice index, the tones and the keys left over.
 */
#include "shell/menu_question.h"

#include <gtest/gtest.h>

#include "support/fake_session.h"

namespace korvo::shell {
namespace {

struct ChoiceCase {
  const char* name;
  const char* keys;
  WrongKey wrongKey;
  // Index into the letters "LS": L gives 0, S gives 1; kNoChoice when the question is left.
  int expected;
  int beeps;
};

TEST(MenuQuestion, GivenKeysWhenAMenuQuestionIsAnsweredThenTheChoiceComesBackAfterTheWrongKeys) {
  const ChoiceCase cases[] = {
      {"first choice", "L", WrongKey::Beep, 0, 0},
      {"lower case counts as its capital", "s", WrongKey::Beep, 1, 0},
      {"wrong keys beep and ask again", "XZS", WrongKey::Beep, 1, 2},
      {"or ask again silently", "XZS", WrongKey::AskAgainSilently, 1, 0},
      {"Enter leaves the question", "X\r", WrongKey::Beep, kNoChoice, 1},
      {"Escape too", "\x1b", WrongKey::Beep, kNoChoice, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeSession fake("menu_question");
    fake.session.shell.loop.beepOff = 0;
    fake.host.typeKeys(c.keys);
    EXPECT_EQ(askChoice(fake.session, "Screen Image : Load or Save?", "LS", c.wrongKey), c.expected);
    EXPECT_EQ(fake.host.tones, c.beeps);
    // An unread key fails here; one read too many throws SwitchedOff from the host.
    EXPECT_TRUE(fake.host.keys.empty());
  }
}

}  // namespace
}  // namespace korvo::shell
