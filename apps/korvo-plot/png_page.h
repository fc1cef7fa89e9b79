#pragma once
// The PNG image of a drawn page: 8-bit RGB, written for speed (the paper is
// mostly white, so a quick compression loses little).
#include <cstdint>
#include <string>

namespace korvo::plotfile {

// rows: `height` rows of `width` pixels 0x00RRGGBB, `strideBytes` apart.
// Empty when libpng fails.
std::string encodePagePng(const std::uint8_t* rows, int width, int height, int strideBytes);

}  // namespace korvo::plotfile
