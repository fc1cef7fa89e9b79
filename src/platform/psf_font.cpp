// PSF font images: header, glyph bitmaps and the Unicode table.
#include "platform/psf_font.h"

#include <algorithm>
#include <array>

namespace korvo::platform {

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36;
constexpr std::uint8_t kPsf1Magic1 = 0x04;
constexpr std::uint8_t kPsf1Mode512 = 0x01;
constexpr std::uint8_t kPsf1ModeHasTable = 0x02;
constexpr std::uint8_t kPsf1ModeHasSequences = 0x04;
constexpr std::uint16_t kPsf1Separator = 0xFFFF;
constexpr std::uint16_t kPsf1SequenceStart = 0xFFFE;

constexpr std::array<std::uint8_t, 4> kPsf2Magic{0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::uint8_t kPsf2Separator = 0xFF;
constexpr std::uint8_t kPsf2SequenceStart = 0xFE;

// The caller makes sure that at + 3 lies within bytes; parsePsf2 does so by requiring 32 bytes
// before its last read at 28.
std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Copies the bitmaps; false when the image is too short for them.
bool takeBitmaps(PsfFont& font, std::span<const std::uint8_t> bytes, std::size_t start) {
  const std::size_t size = static_cast<std::size_t>(font.glyphCount) * font.bytesPerGlyph;
  // start is compared first so that the unsigned subtraction cannot wrap; a PSF2 header size
  // beyond the end of the image is turned down here.
  if (bytes.size() < start || bytes.size() - start < size) return false;
  font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                      bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return true;
}

// The first glyph that names a character keeps it.
void addCharacter(PsfFont& font, char32_t character, int glyph) {
  font.glyphOfCharacter.emplace(character, glyph);
  // Filled on first use, so the vector stays empty for a font whose table names no character.
  // glyph must be below glyphCount, which the loops of both table readers ensure.
  if (font.firstCharacterOfGlyph.empty()) font.firstCharacterOfGlyph.assign(font.glyphCount, kNoCharacter);
  if (font.firstCharacterOfGlyph[glyph] == kNoCharacter) font.firstCharacterOfGlyph[glyph] = character;
}

// PSF1 table: per glyph little-endian 16-bit characters, 0xFFFE starting
// the combining sequences (skipped), 0xFFFF ending the glyph's entry.
void readPsf1Table(PsfFont& font, std::span<const std::uint8_t> table) {
  int glyph = 0;
  bool inSequence = false;
  // at + 1 keeps a lone last byte from being read as half a value; whatever follows the last
  // glyph's entry is ignored.
  for (std::size_t at = 0; at + 1 < table.size() && glyph < font.glyphCount; at += 2) {
    // For glyph 0 the bytes 41 00 FE FF 65 00 FF FF name U+0041 only: 0xFFFE makes the 0x0065 part
    // of a sequence, and 0xFFFF moves on to glyph 1.
    const auto value = static_cast<std::uint16_t>(table[at] | (table[at + 1] << 8));
    if (value == kPsf1Separator) {
      ++glyph;
      inSequence = false;
    } else if (value == kPsf1SequenceStart) {
      inSequence = true;
    } else if (!inSequence) {
      addCharacter(font, value, glyph);
    }
  }
}

// One UTF-8 character starting at `at`; moves `at` past it (at least one byte).
char32_t decodeUtf8(std::span<const std::uint8_t> text, std::size_t& at) {
  const std::uint8_t lead = text[at++];
  int following = 0;
  char32_t value = lead;
  // The lead byte gives the count of following bytes and the top bits of the value. E2 94 80
  // starts as 2 with two to follow, becomes (2 << 6) | 0x14 = 0x94, then 0x94 << 6 = 0x2500.
  if ((lead & 0xE0) == 0xC0) { following = 1; value = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { following = 2; value = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { following = 3; value = lead & 0x07; }
  // Stops early at the end of the table or at a byte that continues nothing, so a cut-off
  // character does not swallow the 0xFF separator after it.
  for (; following > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --following) {
    value = (value << 6) | (text[at++] & 0x3F);
  }
  return value;
}

// PSF2 table: per glyph UTF-8 characters, 0xFE starting the sequences, 0xFF ending.
void readPsf2Table(PsfFont& font, std::span<const std::uint8_t> table) {
  int glyph = 0;
  bool inSequence = false;
  std::size_t at = 0;
  while (at < table.size() && glyph < font.glyphCount) {
    if (table[at] == kPsf2Separator) {
      ++glyph;
      inSequence = false;
      ++at;
    } else if (table[at] == kPsf2SequenceStart) {
      inSequence = true;
      ++at;
    } else {
      // Decoded inside a sequence too, because at has to move past the character even when it is
      // not recorded.
      const char32_t character = decodeUtf8(table, at);
      if (!inSequence) addCharacter(font, character, glyph);
    }
  }
}

std::optional<PsfFont> parsePsf1(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeaderBytes = 4;
  PsfFont font;
  const std::uint8_t mode = bytes[2];
  font.width = 8;
  font.height = bytes[3];
  // Rows of 8 pixels take one byte, so the height is also the glyph size: 256 glyphs of height 16
  // need 4096 bitmap bytes.
  font.bytesPerGlyph = bytes[3];
  font.glyphCount = (mode & kPsf1Mode512) ? 512 : 256;
  if (font.height == 0 || !takeBitmaps(font, bytes, kHeaderBytes)) return std::nullopt;
  if (mode & (kPsf1ModeHasTable | kPsf1ModeHasSequences)) {
    readPsf1Table(font, bytes.subspan(kHeaderBytes + font.bitmaps.size()));
  }
  return font;
}

std::optional<PsfFont> parsePsf2(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeaderBytes = 32;
  constexpr std::uint32_t kMaxGlyphs = 65536;
  constexpr std::uint32_t kMaxGlyphBytes = 4096;
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  const std::uint32_t headerSize = littleEndian32(bytes, 8);
  const std::uint32_t flags = littleEndian32(bytes, 12);
  const std::uint32_t count = littleEndian32(bytes, 16);
  const std::uint32_t glyphBytes = littleEndian32(bytes, 20);
  const std::uint32_t height = littleEndian32(bytes, 24);
  const std::uint32_t width = littleEndian32(bytes, 28);
  // The upper limits keep the bitmaps within 65536 * 4096 bytes and let both counts fit an int.
  if (count == 0 || count > kMaxGlyphs || glyphBytes == 0 || glyphBytes > kMaxGlyphBytes ||
      height == 0 || width == 0 || headerSize < kHeaderBytes ||
      glyphBytes < height * ((width + 7) / 8)) {
    return std::nullopt;
  }
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyphCount = static_cast<int>(count);
  font.bytesPerGlyph = static_cast<int>(glyphBytes);
  // The bitmaps start at headerSize rather than at 32, so a longer header is skipped over.
  if (!takeBitmaps(font, bytes, headerSize)) return std::nullopt;
  if (flags & kPsf2HasTable) readPsf2Table(font, bytes.subspan(headerSize + font.bitmaps.size()));
  return font;
}

}  // namespace

std::optional<PsfFont> parsePsf(std::span<const std::uint8_t> bytes) {
  // The size test also covers parsePsf1, which reads its mode and height from bytes 2 and 3
  // without a test of its own.
  if (bytes.size() >= 4 && bytes[0] == kPsf1Magic0 && bytes[1] == kPsf1Magic1) return parsePsf1(bytes);
  if (bytes.size() >= 4 && std::equal(kPsf2Magic.begin(), kPsf2Magic.end(), bytes.begin())) {
    return parsePsf2(bytes);
  }
  return std::nullopt;
}

std::uint8_t psfRow(const PsfFont& font, int glyph, int row) {
  // Rows are padded to whole bytes: at width 12 a row takes (12 + 7) / 8 = 2 bytes, so row 3
  // starts at byte 6 of its glyph. glyph and row must be in range.
  const int bytesPerRow = (font.width + 7) / 8;
  return font.bitmaps[static_cast<std::size_t>(glyph) * font.bytesPerGlyph +
                      static_cast<std::size_t>(row) * bytesPerRow];
}

}  // namespace korvo::platform
