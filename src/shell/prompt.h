#pragma once
// The prompt line: every question goes through one routine. The question is
// shown on the top line of the current screen (text row 1, or the top 8 pixel
// rows of the map screen, in both banks), the user answers with one key or one
// line, the top line is restored, and the answer comes back upper-cased.
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

// What an answer must be to be taken; the question is asked again (after a
// beep) until it is.
enum class AnswerRule {
  FileName,  // at most 10 characters and no "."
  FreeText,  // anything
};

// The question on the prompt line; the typed line comes back.
std::string askLine(Session& session, std::string_view question, AnswerRule rule = AnswerRule::FileName);
// The question on the prompt line; one key answers (empty for Enter or Esc).
std::string askKey(Session& session, std::string_view question, AnswerRule rule = AnswerRule::FileName);
// The file-name rule of line answers: at most 10 characters and no ".".
bool isFileNameAnswer(std::string_view answer);
// Prints the text at row 1, column 1 of the current screen.
void printPrompt(Session& session, std::string_view text);
// True when the name may be written: it is not there, or the user said Yes
// to overwriting it.
bool checkOverwrite(Session& session, std::string_view name);
// Beep, then "Press Enter, Read MAP FILE with F9" / "Press Enter, Read DATA VARIABLE with F5".
void requireMap(Session& session);
void requireData(Session& session);

}  // namespace korvo::shell
