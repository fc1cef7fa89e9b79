#pragma once
// Label typing on the map screen (the map cursor in LabelTyping): a typed
// character, or Del for an empty one, is drawn as label text at the top-left
// corner of the label cursor in the label size, and the cursor moves one cell
// right. The main loop hands it every typed character and Del in that
// sub-mode; the key is then used up.
#include "session/session.h"

namespace korvo::map {

// typed: the character's code; 0 for Del.
void typeLabelCharacter(Session& session, int typed);

}  // namespace korvo::map
