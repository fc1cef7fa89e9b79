// The screen as one PostScript page: the 320 x 200 pixels in the colours shown,
// as an RGB image, centred across an A4 page near its top, as wide as asked
// and three quarters as high (the screen's 4 : 3 picture).
#include <algorithm>
#include <vector>

#include "platform/graphics_kit.h"

namespace korvo::platform {

namespace {

constexpr float kPointsPerMm = 72.0f / 25.4f;
constexpr int kPageWidthPt = 595, kPageHeightPt = 842;  // A4
constexpr int kTopMarginPt = 72;
constexpr int kMinWidthMm = 20, kMaxWidthMm = 200;
constexpr char kHexDigits[] = "0123456789abcdef";

void appendHex(std::string& out, std::uint8_t byte) {
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
}

}  // namespace

std::string postScriptPage(const Display& display, int widthMm) {
  // Even the widest picture fits the page: 200 mm gives 567 of its 595 points.
  widthMm = std::clamp(widthMm, kMinWidthMm, kMaxWidthMm);
  // Adding 0.5 rounds to the nearest point, while the divisions below drop fractions: 180 mm gives
  // width 510, height 382, left 42 and bottom 388.
  const int widthPt = static_cast<int>(static_cast<float>(widthMm) * kPointsPerMm + 0.5f);
  const int heightPt = widthPt * 3 / 4;
  const int left = (kPageWidthPt - widthPt) / 2;
  const int bottom = kPageHeightPt - kTopMarginPt - heightPt;
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  renderGraphics(display, rgb);

  std::string out = "%!PS-Adobe-3.0\n%%Creator: Korvo screen dump\n%%Pages: 1\n";
  out += "%%BoundingBox: " + std::to_string(left) + " " + std::to_string(bottom) + " " +
         std::to_string(left + widthPt) + " " + std::to_string(bottom + heightPt) + "\n";
  out += "%%DocumentMedia: A4 595 842 0 () ()\n%%EndComments\n%%Page: 1 1\ngsave\n";
  out += std::to_string(left) + " " + std::to_string(bottom) + " translate\n";
  // The image is drawn into the unit square, so this scale alone sets its printed size.
  out += std::to_string(widthPt) + " " + std::to_string(heightPt) + " scale\n";
  // One pixel row at three bytes a pixel, 960 bytes; each call of the reading procedure fills it
  // once.
  out += "/row " + std::to_string(kScreenWidth * 3) + " string def\n";
  // The negative height in the matrix puts the first row at the top, since PostScript's y axis
  // points up. The hex digits must follow this line directly, because the procedure reads them
  // from the program text itself.
  out += std::to_string(kScreenWidth) + " " + std::to_string(kScreenHeight) + " 8 [" +
         std::to_string(kScreenWidth) + " 0 0 -" + std::to_string(kScreenHeight) + " 0 " +
         std::to_string(kScreenHeight) + "]\n{currentfile row readhexstring pop} false 3 colorimage\n";
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t colour = rgb[static_cast<std::size_t>(y) * kScreenWidth + x];
      appendHex(out, static_cast<std::uint8_t>(colour >> 16));
      appendHex(out, static_cast<std::uint8_t>(colour >> 8));
      appendHex(out, static_cast<std::uint8_t>(colour));
      // Breaks after 192 digits, ten lines to a pixel row; readhexstring skips the line ends.
      if (x % 32 == 31) out += '\n';
    }
  }
  out += "grestore\nshowpage\n%%EOF\n";
  return out;
}

}  // namespace korvo::platform
