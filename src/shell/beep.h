#pragma once
#include "session/session.h"

namespace korvo::shell {

// The beep routine: an 800 Hz tone of a quarter second, or nothing while the
// sound is off (the program starts silent; hidden code 251 switches it on).
void beep(Session& session);
void beepTimes(Session& session, int count);
// The console bell (the out-of-order data warning).
void bell(Session& session);

}  // namespace korvo::shell
