#include "map/label_typing.h"

#include "map/comment_buffer.h"

namespace korvo::map {

// The typed character goes into the comment buffer; Del (no character) empties the cell.
void typeLabelCharacter(Session& session, int typed) { typeCommentCharacter(session, typed); }

}  // namespace korvo::map
