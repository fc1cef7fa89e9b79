#pragma once
// A menu question: one key answers it, compared with the capital initial of
// each choice. The question is asked until a key names a choice; an empty
// answer (Enter or Escape) leaves it. What a wrong key does is the caller's
// choice: most questions beep and ask again, some ask again silently.
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

enum class WrongKey { Beep, AskAgainSilently };

inline constexpr int kNoChoice = -1;

// The index in `keys` of the key that answered, or kNoChoice for an empty answer.
int askChoice(Session& session, std::string_view question, std::string_view keys, WrongKey wrongKey = WrongKey::Beep);

}  // namespace korvo::shell
