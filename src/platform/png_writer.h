#pragma once
// Image files of what the screen shows: 8-bit RGB PNG.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace korvo::platform {

// Writes width x height pixels, row by row from the top, each 0xRRGGBB.
// False when the arguments do not describe an image (no pixels, too few
// values) or the file cannot be written.
bool writePng(const std::string& path, int width, int height, std::span<const std::uint32_t> rgb);
// The same image as the bytes of a PNG file; empty when the arguments do not
// describe an image.
std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint32_t> rgb);

}  // namespace korvo::platform
