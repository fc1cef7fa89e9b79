/*
 * Feeds key sequences straight into applyEditKey, which changes a LineEdit and reports whether the
 * line is still being edited, is full or has been answered; editedAnswer then gives the text
 * without its outer blanks. No screen is needed for that part. The last test goes through
 * readLineAt with a fake session to see the echo on the display.
 */
#include "shell/line_editor.h"

#include <gtest/gtest.h>

#include "support/fake_session.h"

namespace korvo::shell {
namespace {

using platform::Key;
namespace scan = platform::scan;

struct EditCase {
  const char* name;
  std::vector<Key> keys;
  std::string answer;
};

// Going through std::uint8_t keeps a character above 127 from turning negative where char is
// signed.
std::vector<Key> typed(const std::string& text) {
  std::vector<Key> keys;
  for (const char c : text) keys.push_back(Key::typed(static_cast<std::uint8_t>(c)));
  return keys;
}

// Takes the left side by value and appends to that copy, so a chain of typed text and special keys
// reads left to right in the table.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Key kEnter = Key::typed(13);
const Key kEsc = Key::typed(27);
const Key kBackspace = Key::typed(8);

// In the Del case, two Lefts after "abxc" put the cursor on the x, so Del removes it and "abc" is
// left. The first Esc on a line with text only empties it; an Esc on the empty line answers.
TEST(LineEditor, GivenKeySequencesWhenEnterEndsTheLineThenTheAnswerIsTheEditedText) {
  const std::vector<EditCase> cases{
      {"plain", typed("abc") + std::vector{kEnter}, "abc"},
      {"surrounding blanks dropped", typed("  ab c  ") + std::vector{kEnter}, "ab c"},
      {"backspace deletes before cursor", typed("abx") + std::vector{kBackspace} + typed("c") + std::vector{kEnter},
       "abc"},
      {"left then insert", typed("ac") + std::vector{Key::extended(scan::kLeft)} + typed("b") + std::vector{kEnter},
       "abc"},
      {"home inserts at start", typed("bc") + std::vector{Key::extended(scan::kHome)} + typed("a") +
                                    std::vector{kEnter},
       "abc"},
      {"end after home", typed("ab") + std::vector{Key::extended(scan::kHome), Key::extended(scan::kEnd)} +
                             typed("c") + std::vector{kEnter},
       "abc"},
      {"del at cursor", typed("abxc") + std::vector{Key::extended(scan::kLeft), Key::extended(scan::kLeft),
                                                    Key::extended(scan::kDel), kEnter},
       "abc"},
      {"esc clears then typing goes on", typed("wrong") + std::vector{kEsc} + typed("ok") + std::vector{kEnter},
       "ok"},
      {"second esc answers empty", typed("abc") + std::vector{kEsc, kEsc}, ""},
      {"enter on empty line", std::vector{kEnter}, ""},
      {"function keys ignored", typed("a") + std::vector{Key::extended(scan::kF1)} + typed("b") + std::vector{kEnter},
       "ab"},
  };
  for (const auto& c : cases) {
    LineEdit edit;
    edit.capacity = 40;
    EditOutcome outcome = EditOutcome::Editing;
    for (const Key key : c.keys) {
      outcome = applyEditKey(edit, key);
      // Stops at the first answer, as a reader would; a key after it would change a line that is
      // already finished.
      if (outcome == EditOutcome::Answered) break;
    }
    EXPECT_EQ(outcome, EditOutcome::Answered) << c.name;
    EXPECT_EQ(editedAnswer(edit), c.answer) << c.name;
  }
}

// Three characters fit a capacity of 3. The fourth gives Full, not Answered, so the caller can
// tell a refused key from a finished line.
TEST(LineEditor, GivenAFullLineWhenAnotherCharacterIsTypedThenItIsRefusedAndTheLineKept) {
  LineEdit edit;
  edit.capacity = 3;
  for (const Key key : typed("abc")) EXPECT_EQ(applyEditKey(edit, key), EditOutcome::Editing);
  EXPECT_EQ(applyEditKey(edit, Key::typed('d')), EditOutcome::Full);
  EXPECT_EQ(edit.text, "abc");
}

// Row 1 and column 10 are where the first character lands; the second follows in column 11.
TEST(LineEditor, GivenTypedKeysWhenReadOnTheTextScreenThenTheyAreEchoedAtTheirColumn) {
  testing::FakeSession fake("line_editor_echo");
  fake.host.typeKeys("hi\r");
  EXPECT_EQ(readLineAt(fake.session, 1, 10, 80), "hi");
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 1, 10), 'h');
  EXPECT_EQ(platform::textCharAt(fake.machine.display, 1, 11), 'i');
}

}  // namespace
}  // namespace korvo::shell
