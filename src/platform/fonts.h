#pragma once
// Glyphs of the 256 code-page-437 characters, read at start-up from Debian's
// console fonts: 8x16 for the text screen, 8x8 for the graphics text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvo::platform {

struct Fonts {
  std::array<std::array<std::uint8_t, 16>, 256> glyph8x16{};  // row bytes, bit 7 = leftmost pixel
  std::array<std::array<std::uint8_t, 8>, 256> glyph8x8{};
  bool loaded = false;
};

// Where the console fonts are looked for, and which Debian package brings each.
struct FontFiles {
  std::string textFont = "/usr/share/consolefonts/default8x16.psf.gz";      // console-data
  std::string graphicsFont = "/usr/share/consolefonts/Uni2-VGA8.psf.gz";    // console-setup-linux
  std::string graphicsFallback = "/usr/share/consolefonts/cp865-8x8.psf.gz";  // console-data
};

// Loads both fonts; on failure returns false and sets `error` to one line
// naming the missing file and the package that brings it.
bool loadFonts(Fonts& fonts, const FontFiles& files, std::string& error);

// The Unicode character shown for each code-page-437 code.
extern const std::array<char32_t, 256> kCp437ToUnicode;
// A text in code page 437 as UTF-8.
std::string cp437ToUtf8(const std::string& text);

}  // namespace korvo::platform
