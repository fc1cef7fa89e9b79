#pragma once
// A one-key menu question of the data commands: the answer's capital initial
// picks the choice, an empty answer (Enter or Esc) ends, any other key beeps
// and asks again.
#include <algorithm>
#include <array>
#include <string_view>

#include "shell/beep.h"
#include "shell/prompt.h"

namespace korvo::thematic {

struct MenuChoice {
  char key;
  void (*run)(Session&);
};

template <std::size_t N>
void askMenuChoice(Session& session, std::string_view question, const std::array<MenuChoice, N>& choices) {
  for (;;) {
    const std::string answer = shell::askKey(session, question);
    if (answer.empty()) return;
    const auto choice =
        std::find_if(choices.begin(), choices.end(), [&](const MenuChoice& c) { return c.key == answer[0]; });
    if (choice != choices.end()) {
      choice->run(session);
      return;
    }
    shell::beep(session);
  }
}

}  // namespace korvo::thematic
