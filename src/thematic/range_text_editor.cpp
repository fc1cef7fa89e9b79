#include "thematic/range_text_editor.h"

namespace korvo::thematic {

// The range texts are not built yet: the editor leaves the key and the cursor alone.
void rangeTextEditorKey(Session&) {}

}  // namespace korvo::thematic
