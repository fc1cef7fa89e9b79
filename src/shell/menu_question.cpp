/*
 * Turns a key press into an index by looking up the answer's first character in the key list.
 */
#include "shell/menu_question.h"

#include <string>

#include "shell/beep.h"
#include "shell/prompt.h"

namespace korvo::shell {

int askChoice(Session& session, std::string_view question, std::string_view keys, WrongKey wrongKey) {
  for (;;) {
    const std::string answer = askKey(session, question);
    if (answer.empty()) return kNoChoice;
    // Case matters, and a repeated key gives its first position: in "ABA", A yields 0.
    const auto at = keys.find(answer[0]);
    if (at != std::string_view::npos) return static_cast<int>(at);
    if (wrongKey == WrongKey::Beep) beep(session);
  }
}

}  // namespace korvo::shell
