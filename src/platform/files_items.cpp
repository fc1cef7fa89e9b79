#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "common/io_error.h"
#include "platform/files_detail.h"

// Item and line input over the text reader (the rules are in files.h).
namespace korvo::platform::files_detail {

namespace {

bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool endsTextItem(int c) { return c == kEndOfText || c == ',' || isLineEnd(c); }
bool endsNumericItem(int c) { return endsTextItem(c) || c == ' '; }

// Collects the characters of one item, keeping the first 255.
struct ItemText {
  std::string text;
  void add(int c) {
    if (text.size() < FileSystem::kMaxItemLength) text.push_back(static_cast<char>(c));
  }
};

void skipBlanks(TextReader& in, std::source_location where) {
  while (in.peek(where) == ' ') in.get(where);
}

void skipBlanksAndLineEnds(TextReader& in, std::source_location where) {
  for (int c = in.peek(where); c == ' ' || isLineEnd(c); c = in.peek(where)) in.get(where);
}

// Uses up one comma or one line end (CR, CR LF or LF) if one comes next.
void takeSeparator(TextReader& in, std::source_location where) {
  const int c = in.peek(where);
  if (c == ',' || c == '\n') {
    in.get(where);
  } else if (c == '\r') {
    in.get(where);
    if (in.peek(where) == '\n') in.get(where);
  }
}

// After a closing quote or a blank that ended a number: the blanks up to the
// separator and the separator itself still belong to the item.
void takeTrailingSeparator(TextReader& in, std::source_location where) {
  skipBlanks(in, where);
  if (endsTextItem(in.peek(where))) takeSeparator(in, where);
}

std::string readQuoted(TextReader& in, std::source_location where) {
  in.get(where);  // the opening quote
  ItemText item;
  for (int c = in.get(where); c != kEndOfText && c != '"'; c = in.get(where)) item.add(c);
  takeTrailingSeparator(in, where);
  return std::move(item.text);
}

}  // namespace

std::string readTextItem(TextReader& in, std::source_location where) {
  skipBlanks(in, where);
  if (in.peek(where) == kEndOfText) throw common::IoError(common::kInputPastEnd, where);
  if (in.peek(where) == '"') return readQuoted(in, where);
  ItemText item;
  while (!endsTextItem(in.peek(where))) item.add(in.get(where));
  takeSeparator(in, where);
  return std::move(item.text);
}

std::string readNumericItem(TextReader& in, std::source_location where, bool& wasQuoted) {
  skipBlanksAndLineEnds(in, where);
  if (in.peek(where) == kEndOfText) throw common::IoError(common::kInputPastEnd, where);
  wasQuoted = in.peek(where) == '"';
  if (wasQuoted) return readQuoted(in, where);
  ItemText item;
  while (!endsNumericItem(in.peek(where))) item.add(in.get(where));
  if (in.peek(where) == ' ') {
    takeTrailingSeparator(in, where);
  } else {
    takeSeparator(in, where);
  }
  return std::move(item.text);
}

std::string readTextLine(TextReader& in, std::source_location where) {
  if (in.peek(where) == kEndOfText) throw common::IoError(common::kInputPastEnd, where);
  std::string line;
  while (line.size() < FileSystem::kMaxLineLength && in.peek(where) != kEndOfText && !isLineEnd(in.peek(where))) {
    line.push_back(static_cast<char>(in.get(where)));
  }
  // A longer line goes on as the next one.
  if (line.size() < FileSystem::kMaxLineLength) takeSeparator(in, where);
  return line;
}

bool onlyBlanksRemain(TextReader& in, std::source_location where) {
  return in.restIsOnly([](int c) { return c == ' ' || isLineEnd(c); }, where);
}

// Sign, digits with at most one point (at least one digit), then an optional
// exponent: "E" or "D", a sign, digits. A value beyond the single range is
// held at the largest real, as the old overflow did.
std::optional<float> parseNumber(std::string_view item) {
  std::size_t i = 0;
  auto digitsFrom = [&item](std::size_t& at) {
    const std::size_t start = at;
    while (at < item.size() && item[at] >= '0' && item[at] <= '9') ++at;
    return at - start;
  };
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  std::size_t mantissaDigits = digitsFrom(i);
  if (i < item.size() && item[i] == '.') {
    ++i;
    mantissaDigits += digitsFrom(i);
  }
  if (mantissaDigits == 0) return std::nullopt;
  std::string text(item.substr(0, i));
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    std::size_t at = i + 1;
    if (at < item.size() && (item[at] == '+' || item[at] == '-')) ++at;
    if (digitsFrom(at) == 0) return std::nullopt;
    text += 'E';
    text += item.substr(i + 1, at - i - 1);
    i = at;
  }
  if (i != item.size()) return std::nullopt;
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::fabs(value) > FLT_MAX) return value < 0 ? -FLT_MAX : FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace korvo::platform::files_detail
