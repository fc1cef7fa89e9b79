#pragma once
// Text on the map screen in the three label sizes (labels, comments, the
// legend): the character cells are cleared first and the glyphs drawn in
// pixel value 3, as the label tables of the layout image paint them, in both
// banks while the second bank is present (colour 15 there).
#include <string_view>

#include "session/session.h"

namespace korvo::map {

void drawMapText(Session& session, int x, int y, std::string_view text, int sizeIndex);

}  // namespace korvo::map
