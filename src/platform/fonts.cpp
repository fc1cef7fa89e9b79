// Loading the console fonts into the code-page-437 glyph tables.
#include "platform/fonts.h"

#include <optional>

#include "platform/psf_font.h"

namespace korvo::platform {

namespace {

constexpr int kCodes = 256;
constexpr const char* kTextFontPackage = "console-data";
constexpr const char* kGraphicsFontPackage = "console-setup-linux";
constexpr const char* kFallbackFontPackage = "console-data";

// Code page 865 differs from 437 in three codes (o and O with stroke, the
// currency sign); when only that font is at hand these glyphs stand in for
// the cent sign, the yen sign and the right guillemet.
struct Cp865Substitute {
  int code;
  std::array<std::uint8_t, 8> rows;
};
constexpr std::array<Cp865Substitute, 3> kCp865Substitutes{{
    {155, {0x18, 0x18, 0x7E, 0xC0, 0xC0, 0x7E, 0x18, 0x18}},  // cent sign
    {157, {0xCC, 0xCC, 0x78, 0xFC, 0x30, 0xFC, 0x30, 0x30}},  // yen sign
    {175, {0x00, 0xCC, 0x66, 0x33, 0x66, 0xCC, 0x00, 0x00}},  // right guillemet
}};

std::optional<PsfFont> loadFont(const std::string& path, int height) {
  const auto bytes = readGzipFile(path);
  if (!bytes) return std::nullopt;
  auto font = parsePsf(*bytes);
  if (!font || font->width != 8 || font->height != height || font->glyphCount < kCodes) {
    return std::nullopt;
  }
  return font;
}

std::string cannotRead(const std::string& path, const char* package) {
  return "Cannot read the font file " + path + " (package " + package + ")";
}

template <std::size_t Rows>
std::array<std::uint8_t, Rows> glyphRows(const PsfFont& font, int glyph) {
  std::array<std::uint8_t, Rows> rows{};
  for (std::size_t row = 0; row < Rows; ++row) rows[row] = psfRow(font, glyph, static_cast<int>(row));
  return rows;
}

bool isCp865Difference(int code) {
  for (const auto& substitute : kCp865Substitutes) {
    if (substitute.code == code) return true;
  }
  return false;
}

void takeCp865Glyphs(Fonts& fonts, const PsfFont& cp865, bool onlyMissing,
                     const std::array<bool, kCodes>& found) {
  for (int code = 0; code < kCodes; ++code) {
    if ((onlyMissing && found[code]) || isCp865Difference(code)) continue;
    fonts.glyph8x8[code] = glyphRows<8>(cp865, code);
  }
  for (const auto& substitute : kCp865Substitutes) {
    if (!(onlyMissing && found[substitute.code])) fonts.glyph8x8[substitute.code] = substitute.rows;
  }
}

// Each code through its Unicode character into a Unicode-ordered font. A
// code counts as found only when its character is the one its glyph is drawn
// for; a stand-in (the single line given for a double line) is still taken,
// to be replaced by the code-page font where that is at hand.
std::array<bool, kCodes> takeUnicodeGlyphs(Fonts& fonts, const PsfFont& font) {
  std::array<bool, kCodes> found{};
  for (int code = 0; code < kCodes; ++code) {
    const char32_t character = kCp437ToUnicode[code];
    const auto glyph = font.glyphOfCharacter.find(character);
    if (glyph == font.glyphOfCharacter.end()) continue;
    fonts.glyph8x8[code] = glyphRows<8>(font, glyph->second);
    found[code] = font.firstCharacterOfGlyph[glyph->second] == character;
  }
  return found;
}

}  // namespace

bool loadFonts(Fonts& fonts, const FontFiles& files, std::string& error) {
  fonts.loaded = false;
  const auto text = loadFont(files.textFont, 16);
  if (!text) {
    error = cannotRead(files.textFont, kTextFontPackage);
    return false;
  }
  const auto unicodeFont = loadFont(files.graphicsFont, 8);
  const auto cp865 = loadFont(files.graphicsFallback, 8);
  if (!unicodeFont && !cp865) {
    error = cannotRead(files.graphicsFont, kGraphicsFontPackage) + " or " + files.graphicsFallback +
            " (package " + kFallbackFontPackage + ")";
    return false;
  }
  // The 8x16 font is laid out in code-page-437 order already.
  for (int code = 0; code < kCodes; ++code) fonts.glyph8x16[code] = glyphRows<16>(*text, code);
  fonts.glyph8x8 = {};
  if (unicodeFont) {
    // Some codes are missing from the Unicode font (the triangles 16 and 17,
    // the peseta sign, the reversed not sign, infinity, intersection,
    // identity) or shown there by a stand-in (every double line); the
    // code-page font supplies them when present.
    const auto found = takeUnicodeGlyphs(fonts, *unicodeFont);
    if (cp865) takeCp865Glyphs(fonts, *cp865, true, found);
  } else {
    takeCp865Glyphs(fonts, *cp865, false, {});
  }
  fonts.loaded = true;
  return true;
}

}  // namespace korvo::platform
