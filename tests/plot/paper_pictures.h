#pragma once
// Pictures of drawn plots compared the way a person looks at them: where the
// ink is and which pen's ink it is, not the exact smoothing of each edge (the
// renderers of SVG and PDF smooth their edges each in their own way).
//
// A pixel is inked when it is far enough from the white paper; its ink is the
// pen's colour it is a lighter shade of (a smoothed edge is the ink mixed
// with white), found among the inks of the colour numbers.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvo::plotfile::testing {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows from the top
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

std::optional<RgbPicture> readPngFile(const std::filesystem::path& path);

// The ink of a pixel: an index into the inks, or -1 for paper.
int inkIndexOf(std::uint32_t rgb);
// The ink of a colour number, as inkIndexOf gives it.
int inkIndexOfColour(int colourNumber);

// The share of the inked pixels of `from` that have a pixel of the same ink
// in `to` within `radius` pixels; `from`'s pixel (x, y) is `to`'s (x + dx, y + dy).
double shareOfInkFound(const RgbPicture& from, const RgbPicture& to, int radius, int dx = 0, int dy = 0);

// What a mismatch is reported with: both ways.
std::string inkMatchReport(const RgbPicture& a, const RgbPicture& b, int radius, int dx = 0, int dy = 0);

}  // namespace korvo::plotfile::testing
