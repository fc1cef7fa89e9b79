/*
 * Converts UTF-8 to code page 437 one character at a time and shapes the result into region names
 * and format file items. Both shaping methods convert first, so their trimming, replacing and
 * cutting work on single-byte characters.
 */
#include "program_text.h"

#include <algorithm>
#include <optional>

#include "platform/fonts.h"

namespace korvo::importer {

namespace {

constexpr std::size_t kRegionNameWidth = 16;

// The plain letters of U+00C0 to U+017F, "?" where there is none.
constexpr std::string_view kPlainLatinLetters =
    "AAAAAAACEEEEIIII" "DNOOOOO?OUUUUYTs" "aaaaaaaceeeeiiii" "dnooooo?ouuuuyty"
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "IiJjJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo" "OoOoRrRrRrSsSsSs" "SsTtTtTtUuUuUuUu" "UuUuWwYyYZzZzZzs";

// The length is the number of bytes that the character takes up in the source.
struct Decoded {
  char32_t codePoint = 0;
  std::size_t length = 1;
};

// One UTF-8 character; a broken sequence is one byte of no character.
std::optional<Decoded> decode(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() < length) return std::nullopt;
  // The mask keeps the lead byte's own bits. For C3 A9 the length is 2 and the mask 0x1F, so the
  // code starts as 3 and ends as 3 * 64 + 0x29 = 0xE9.
  char32_t code = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  return Decoded{code, length};
}

char programCharacter(char32_t code) {
  if (code < 0x20 || code == 0x7F) return ' ';
  if (code < 0x80) return static_cast<char>(code);
  const auto& table = platform::kCp437ToUnicode;
  // Code page 437 goes before the plain letters, so "é" keeps its mark, while "ã", which the table
  // lacks, becomes "a". The position in the table is the character's code.
  const auto found = std::find(table.begin() + 0x80, table.end(), code);
  if (found != table.end()) return static_cast<char>(found - table.begin());
  if (code >= 0xC0 && code < 0xC0 + kPlainLatinLetters.size()) return kPlainLatinLetters[code - 0xC0];
  return '?';
}

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text.erase(0, first);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string toProgramText(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const auto decoded = decode(utf8);
    if (decoded) {
      out.push_back(programCharacter(decoded->codePoint));
      utf8.remove_prefix(decoded->length);
    } else {
      const auto byte = static_cast<unsigned char>(utf8[0]);
      // ASCII arrives here as well, since decode handles only sequences of two bytes or more. Each
      // byte of a broken sequence gives its own "?".
      out.push_back(byte < 0x80 ? programCharacter(byte) : '?');
      utf8.remove_prefix(1);
    }
  }
  return out;
}

std::string regionName(std::string_view utf8) {
  std::string name = trimmed(toProgramText(utf8));
  std::replace(name.begin(), name.end(), '"', '\'');
  // Trimmed again because the cut can leave a blank at the end: "North Rhine and Westphalia" is
  // cut after "and ", giving 15 characters.
  return trimmed(name.substr(0, std::min(name.size(), kRegionNameWidth)));
}

std::string formatItemName(std::string_view utf8) {
  std::string name = trimmed(toProgramText(utf8));
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '$' || c == ',' || c == '"'; }, '_');
  return name;
}

}  // namespace korvo::importer
