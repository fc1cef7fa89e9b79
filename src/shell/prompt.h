#pragma once
// The prompt line: every question goes through one routine. The question is
// shown on the top line of the current screen (text row 1, or the top 8 pixel
// rows of the map screen, in both banks), the user answers with one key or one
// line, the top line is restored, and the answer comes back upper-cased in
// currentFileName.
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

// Question in currentFileName; line answer back in currentFileName.
void askLine(Session& session);
// Question in currentFileName; one-key answer (empty for Enter or Esc).
void askKey(Session& session);
// Conveniences: put the question into currentFileName, ask, return the answer.
std::string askLine(Session& session, std::string_view question);
std::string askFreeLine(Session& session, std::string_view question);  // no file-name check
std::string askKey(Session& session, std::string_view question);
// The file-name rule of line answers: at most 10 characters and no ".".
bool isFileNameAnswer(std::string_view answer);
// Prints currentFileName at row 1, column 1 of the current screen.
void printPrompt(Session& session);
void printPrompt(Session& session, std::string_view text);
// For the name in currentFileName sets okToWrite (and returns it).
bool checkOverwrite(Session& session);
// Beep, then "Press Enter, Read MAP FILE with F9" / "Press Enter, Read DATA VARIABLE with F5".
void requireMap(Session& session);
void requireData(Session& session);

}  // namespace korvo::shell
