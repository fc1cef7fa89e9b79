#pragma once
// The line editor of line answers: printable keys insert at the cursor,
// Backspace deletes before it and Del at it, Left, Right, Home and End move it,
// Esc clears the line and a second Esc (or Enter on the empty line) answers
// empty; Enter answers the line without its surrounding blanks. The line holds
// as many characters as fit between its first column and the end of the row.
#include <cstddef>
#include <string>

#include "platform/key.h"
#include "session/session.h"

namespace korvo::shell {

struct LineEdit {
  std::string text;
  std::size_t cursor = 0;    // index into text: where the next character goes
  std::size_t capacity = 1;  // most characters the line holds
};

enum class EditOutcome {
  Editing,   // the key was taken (or ignored); go on
  Full,      // a printable key found no room: the caller beeps
  Answered,  // Enter, or Esc on an empty line
};

EditOutcome applyEditKey(LineEdit& edit, platform::Key key);
// The answer of a finished edit: the text without leading and trailing blanks.
std::string editedAnswer(const LineEdit& edit);

// Reads one line typed at (row, column) of the current screen, up to and
// including lastColumn, echoed in the current colours (on the map screen in
// both banks while the second bank is present).
std::string readLineAt(Session& session, int row, int column, int lastColumn);

}  // namespace korvo::shell
