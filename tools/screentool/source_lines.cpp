/*
 * Loads a text file into numbered lines, cuts a line into tokens and converts tokens to numbers.
 * Callers read the file first, then split one line at a time and pass its number on to the
 * converters. Errors in the content go through failAt, which throws, so parsing stops at the first
 * one.
 */
#include "screentool/source_lines.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace korvo::screentool {

void failAt(const SourceFile& file, int lineNumber, const std::string& message) {
  throw SourceError(file.name + ":" + std::to_string(lineNumber) + ": " + message);
}

SourceFile readSourceFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path + ": cannot be read");
  SourceFile file{path, {}};
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Binary mode can leave the CR of a CR LF ending in the text, where it would stick to the last
    // token.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    file.lines.push_back({++number, text});
  }
  return file;
}

std::string_view withoutComment(std::string_view line) {
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') inQuotes = !inQuotes;
    if (line[i] == '#' && !inQuotes) return line.substr(0, i);
  }
  return line;
}

std::vector<Token> splitTokens(const SourceFile& file, const SourceLine& line) {
  const std::string_view text = withoutComment(line.text);
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) failAt(file, line.number, "a quoted text is not closed");
      tokens.push_back({std::string(text.substr(i + 1, close - i - 1)), true});
      i = close + 1;
      continue;
    }
    // A bare token ends only at a blank or tab, so a quote inside it is kept: ab"c d" gives ab"c
    // and d".
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    tokens.push_back({std::string(text.substr(i, end - i)), false});
    i = end;
  }
  return tokens;
}

long parseInteger(const SourceFile& file, int lineNumber, std::string_view token) {
  int base = 10;
  std::string_view digits = token;
  bool negative = false;
  if (!digits.empty() && digits.front() == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  // A lone 0x is too short for this test; the decimal parse then stops at the x and the token is
  // rejected.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // from_chars stops at the first character it cannot use, so 12a yields 12 and only the end
  // comparison rejects it.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    failAt(file, lineNumber, "not a whole number: " + std::string(token));
  }
  return negative ? -value : value;
}

float parseReal(const SourceFile& file, int lineNumber, std::string_view token) {
  const std::string text(token);
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // For an empty token strtof consumes nothing and end already equals the text's end, so emptiness
  // needs its own test.
  if (text.empty() || end != text.c_str() + text.size()) failAt(file, lineNumber, "not a number: " + text);
  return value;
}

void writeBinaryFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this test covers it too.
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace korvo::screentool
