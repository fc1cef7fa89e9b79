#pragma once
// The range-text editor of the RangeTexts screen: the main loop hands it every
// key while that screen is shown, before the key goes on through the pass
// (unless the editor used it up), and takes the text cursor's row and column
// back from it.
#include "session/session.h"
#include "shell/loop_key.h"

namespace korvo::thematic {

enum class EditorKey { PassedOn, UsedUp };
EditorKey rangeTextEditorKey(Session& session, const shell::LoopKey& key);

}  // namespace korvo::thematic
