#pragma once
// A menu question: one key answers it, compared with the capital initial of
// each choice. The question is asked until a key names a choice; an empty
// answer (Enter or Escape) leaves it. What a wrong key does is the caller's
// choice: most questions beep and ask again, some ask again silently. A menu
// of commands is a table of MenuChoice: the chosen entry's command runs.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

enum class WrongKey { Beep, AskAgainSilently };

inline constexpr int kNoChoice = -1;

// The index in `keys` of the key that answered, or kNoChoice for an empty answer.
int askChoice(Session& session, std::string_view question, std::string_view keys, WrongKey wrongKey = WrongKey::Beep);

// The same over a table of choices, each with its `key`: the chosen entry, or
// nullptr for an empty answer.
template <class Choice, std::size_t N>
const Choice* askChoiceOf(Session& session, std::string_view question, const std::array<Choice, N>& choices,
                          WrongKey wrongKey = WrongKey::Beep) {
  std::string keys;
  for (const Choice& choice : choices) keys += choice.key;
  const int chosen = askChoice(session, question, keys, wrongKey);
  return chosen == kNoChoice ? nullptr : &choices[static_cast<std::size_t>(chosen)];
}

struct MenuChoice {
  char key;
  void (*run)(Session&);
};

// Asks the question over the table and runs the chosen command; an empty
// answer runs nothing.
template <std::size_t N>
void askMenuChoice(Session& session, std::string_view question, const std::array<MenuChoice, N>& choices,
                   WrongKey wrongKey = WrongKey::Beep) {
  if (const MenuChoice* choice = askChoiceOf(session, question, choices, wrongKey)) choice->run(session);
}

}  // namespace korvo::shell
