#pragma once
// The range-text editor of the RangeTexts screen: the main loop hands it every
// key while that screen is shown, before the key goes on through the pass (the
// editor does not use the key up), and takes the text cursor's row and column
// back from it.
#include "session/session.h"

namespace korvo::thematic {

// The key is in session.shell.keys (keyChar, keyScan).
void rangeTextEditorKey(Session& session);

}  // namespace korvo::thematic
