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

// The most of a picture file that is ever read: the header and a screen's
// bytes; anything after them is no part of the picture.
std::size_t largestPictureRead();

// The display memory a picture file holds: its header's length of bytes,
// zero after them. Throws PictureError (naming `name`) for a file that is no
// picture: no memory-block header, a length beyond the screen's 16384 bytes,
// or fewer bytes than the header gives.
std::vector<std::uint8_t> pictureMemory(const std::vector<std::uint8_t>& file, const std::string& name);

// The 320 x 200 pixels, each 0xRRGGBB, of a picture and its companion's plane.
std::vector<std::uint32_t> picturePixels(const std::vector<std::uint8_t>& firstPlane,
                                         const std::optional<std::vector<std::uint8_t>>& secondPlane);

// The shape of the image: 8:5 keeps the screen's pixels square (320 x 200
// times the scale); 4:3 is the old monitor's, as the window shows it with
// --aspect 4:3: the rows 1.2 times as tall (320 x 240 times the scale).
enum class Aspect { Wide8x5, Monitor4x3 };
inline constexpr int kLargestScale = 8;

struct ScaledImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
};

// The 320 x 200 pixels enlarged by a whole scale (1 to 8): every pixel
// repeated `scale` times across; down, `scale` times in 8:5, and in 4:3 each
// image row takes the screen row it lies on, so pixels stay sharp.
ScaledImage scaledPicture(const std::vector<std::uint32_t>& pixels, int scale, Aspect aspect);

}  // namespace korvo::pictures
