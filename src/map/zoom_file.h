#pragma once
// The zoom file (".Zoo"): one text line of four numbers: left, top negated
// (the northern edge in map units), width and height of the view window,
// each printed with a sign position and a trailing blank, the first three
// padded to the next 14-column print zone, the line ended by CR LF.
#include <string>
#include <string_view>

#include "map/map_state.h"
#include "session/session.h"

namespace korvo::map {

inline constexpr std::size_t kPrintZoneColumns = 14;

std::string zoomFileLine(const ViewWindow& window);

// Writes the zoom file, replacing any file of that name.
void saveZoomFile(Session& session, std::string_view name);
// Reads the four numbers into the window (top negated back); the scale-set
// flag stays as it is. A bad or short file, or one whose width or height is
// not above 0, throws IoError(62) and leaves the window unchanged.
void loadZoomFile(Session& session, std::string_view name);

}  // namespace korvo::map
