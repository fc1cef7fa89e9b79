/*
 * Loads PNG files as RGB pictures and measures how much of one picture's ink turns up near the
 * matching place in another. A pixel becomes a vector of its distances from white: the largest
 * component tells ink from paper, the direction tells which ink. Both pictures are classified
 * through inkIndexOf against the one list that inks() builds on its first call, so their indexes
 * can be compared directly.
 */
#include "paper_pictures.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "pen_inks.h"

namespace korvo::plotfile::testing {

namespace {

// Darker than this, in the channel furthest from white, is ink.
constexpr int kInkThreshold = 64;
constexpr int kColourNumbers = 15;

// Mixing an ink with white shortens this vector but keeps its direction: 0xFF0000 gives (0, 255,
// 255), the paler 0xFF8080 gives (0, 127, 127).
std::array<double, 3> inkVector(std::uint32_t rgb) {
  return {255.0 - ((rgb >> 16) & 0xFF), 255.0 - ((rgb >> 8) & 0xFF), 255.0 - (rgb & 0xFF)};
}

// The distinct inks of the colour numbers 1 to 15.
const std::vector<std::uint32_t>& inks() {
  static const std::vector<std::uint32_t> all = [] {
    std::vector<std::uint32_t> found;
    for (int colour = 1; colour <= kColourNumbers; ++colour) {
      const std::uint32_t ink = inkOf(colour);
      if (std::find(found.begin(), found.end(), ink) == found.end()) found.push_back(ink);
    }
    return found;
  }();
  return all;
}

}  // namespace

std::optional<RgbPicture> readPngFile(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return std::nullopt;
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  png_color white{255, 255, 255};
  // Transparent pixels are laid on white and so count as paper. Row stride 0 packs the rows
  // without gaps, as the 3 * i indexing below needs.
  if (!png_image_finish_read(&image, &white, bytes.data(), 0, nullptr)) return std::nullopt;
  RgbPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    picture.rgb[i] = (static_cast<std::uint32_t>(bytes[3 * i]) << 16) | (static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8) |
                     bytes[3 * i + 2];
  }
  return picture;
}

int inkIndexOf(std::uint32_t rgb) {
  const auto v = inkVector(rgb);
  // 0xC0C0C0 is 63 from white in each channel, so it is paper. Returning here also keeps `length`
  // from being zero in the division below.
  if (std::max({v[0], v[1], v[2]}) < kInkThreshold) return -1;
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  int best = -1;
  double bestCosine = -2;
  for (std::size_t i = 0; i < inks().size(); ++i) {
    const auto u = inkVector(inks()[i]);
    const double cosine = (u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / (length * std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]));
    if (cosine > bestCosine) {
      bestCosine = cosine;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int inkIndexOfColour(int colourNumber) { return inkIndexOf(inkOf(colourNumber)); }

double shareOfInkFound(const RgbPicture& from, const RgbPicture& to, int radius, int dx, int dy) {
  std::vector<int> toInk(to.rgb.size());
  for (std::size_t i = 0; i < to.rgb.size(); ++i) toInk[i] = inkIndexOf(to.rgb[i]);
  long inked = 0, found = 0;
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      const int ink = inkIndexOf(from.at(x, y));
      if (ink < 0) continue;
      ++inked;
      bool seen = false;
      for (int ny = y + dy - radius; ny <= y + dy + radius && !seen; ++ny) {
        for (int nx = x + dx - radius; nx <= x + dx + radius && !seen; ++nx) {
          if (nx < 0 || ny < 0 || nx >= to.width || ny >= to.height) continue;
          seen = toInk[static_cast<std::size_t>(ny) * to.width + nx] == ink;
        }
      }
      if (seen) ++found;
    }
  }
  // A picture without ink scores 0, so two blank pictures do not pass for a match.
  return inked == 0 ? 0 : static_cast<double>(found) / static_cast<double>(inked);
}

std::string inkMatchReport(const RgbPicture& a, const RgbPicture& b, int radius, int dx, int dy) {
  return "found " + std::to_string(shareOfInkFound(a, b, radius, dx, dy)) + " of the first's ink in the second, " +
         std::to_string(shareOfInkFound(b, a, radius, -dx, -dy)) + " the other way (" + std::to_string(a.width) + " x " +
         std::to_string(a.height) + " and " + std::to_string(b.width) + " x " + std::to_string(b.height) + ")";
}

}  // namespace korvo::plotfile::testing
