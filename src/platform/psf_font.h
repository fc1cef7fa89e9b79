#pragma once
// Reading the Linux console's bitmap fonts: PSF version 1 and 2, usually
// gzip-compressed (.psf.gz). A font is a run of glyph bitmaps, one row of
// bytes per pixel row (bit 7 of the first byte = leftmost pixel), and an
// optional table saying which Unicode characters each glyph shows.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvo::platform {

struct PsfFont {
  int width = 0;
  int height = 0;
  int glyphCount = 0;
  int bytesPerGlyph = 0;
  std::vector<std::uint8_t> bitmaps;              // glyphCount * bytesPerGlyph
  std::map<char32_t, int> glyphOfCharacter;       // from the Unicode table, if any
  // The character each glyph's table entry names first: the one it is drawn
  // for. Later characters of an entry may be stand-ins only (a font without
  // double lines lists them under the single line). kNoCharacter when none.
  std::vector<char32_t> firstCharacterOfGlyph;
};

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The whole (decompressed) content of a file read through zlib, which reads
// plain files as they stand; nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readGzipFile(const std::string& path);

// The font in a PSF1 or PSF2 image; nothing when the image is not a whole font.
std::optional<PsfFont> parsePsf(std::span<const std::uint8_t> bytes);

// Row `row` of glyph `glyph`, first byte only (fonts up to 8 pixels wide).
std::uint8_t psfRow(const PsfFont& font, int glyph, int row);

}  // namespace korvo::platform
