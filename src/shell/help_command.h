#pragma once
// F1: the ten help screens ("korvohp" + digit + ".Men") and the file
// utilities Show (a directory listing) and Type (a text file, optionally only
// the lines holding a given text).
#include "session/session.h"

namespace korvo::shell {

void helpCommand(Session& session);
// Shows help screen `digit` (0 to 9) on the text screen; false when its file
// is missing (the probe's message has been shown).
bool showHelpScreen(Session& session, int digit);

// The file utilities' question and what follows it.
void fileUtilities(Session& session);

}  // namespace korvo::shell
