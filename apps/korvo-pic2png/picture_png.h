#pragma once
// Picture files (".pic", saved by F4) as PNG images.
//
// A picture is a memory-block file of the display memory in 320 x 200
// four-colour mode; with the second colour plane its companion (the name with
// its last character replaced by "d") holds the other plane. The image shows
// the colours the screen showed: the four colours of the plain mode, or with
// the companion the 16 colours of the two planes together.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvo::pictures {

class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The display memory a picture file holds: its header's length of bytes,
// zero after them. Throws PictureError (naming `name`) for a file that is no
// picture: no memory-block header, a length beyond the screen's 16384 bytes,
// or fewer bytes than the header gives.
std::vector<std::uint8_t> pictureMemory(const std::vector<std::uint8_t>& file, const std::string& name);

// The 320 x 200 pixels, each 0xRRGGBB, of a picture and its companion's plane.
std::vector<std::uint32_t> picturePixels(const std::vector<std::uint8_t>& firstPlane,
                                         const std::optional<std::vector<std::uint8_t>>& secondPlane);

}  // namespace korvo::pictures
