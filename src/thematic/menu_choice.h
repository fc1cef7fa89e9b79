#pragma once
// The one-key menu questions of the data commands, over the shell's menu
// question: the chosen entry's command runs; an empty answer ends; a wrong
// key beeps and asks again.
#include <array>
#include <string_view>

#include "shell/menu_question.h"

namespace korvo::thematic {

struct MenuChoice {
  char key;
  void (*run)(Session&);
};

template <std::size_t N>
void askMenuChoice(Session& session, std::string_view question, const std::array<MenuChoice, N>& choices) {
  if (const MenuChoice* choice = shell::askChoiceOf(session, question, choices)) choice->run(session);
}

}  // namespace korvo::thematic
