#pragma once
// Screen images: the picture file (".pic") is a memory-block file holding the
// 16384 bytes of display memory (segment 0xB800, offset 0). With the second
// graphics bank every picture has a companion file, its name with the last
// character replaced by "d", holding the second bank.
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::map {

inline constexpr std::uint16_t kDisplaySegment = 0xB800;

// The companion's name: the last character replaced by "d".
std::string companionName(std::string_view pictureName);

// Writes the picture (and its companion with the second bank) of the map screen.
void savePicture(Session& session, std::string_view pictureName);
// Clears the map screen and reads the picture (and its companion) into display
// memory through the block loader, as far as each header's length says.
void loadPicture(Session& session, std::string_view pictureName);

}  // namespace korvo::map
