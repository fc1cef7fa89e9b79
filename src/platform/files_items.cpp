#include <algorithm>
#include <cstring>

#include "common/io_error.h"
#include "platform/files_detail.h"
#include "platform/files_number_scan.h"

// Item and line input over the text reader (the rules are in files.h).
namespace korvo::platform::files_detail {

namespace {

bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool endsTextItem(int c) { return c == kEndOfText || c == ',' || isLineEnd(c); }
bool endsNumericItem(int c) { return endsTextItem(c) || c == ' '; }

[[noreturn, gnu::noinline]] void refuseLine(std::source_location where) {
  throw common::IoError(common::kBadFileMode, where);
}

// In a file of limited lines (FileSystem::limitLines): a NUL byte, or a
// run of `length` bytes of one line that the format cannot hold, ends the
// reading as a bad file.
inline void checkLineByte(const TextReader& in, int c, std::size_t length, std::source_location where) {
  if (in.linesLimited() && (c == 0 || length > in.longestLine())) refuseLine(where);
}

inline void checkBufferedText(const TextReader& in, std::string_view text, std::source_location where) {
  if (in.linesLimited() && (text.size() > in.longestLine() || std::memchr(text.data(), 0, text.size()) != nullptr)) {
    refuseLine(where);
  }
}

// Collects the characters of one item, keeping the first 255.
struct ItemText {
  std::string text;
  std::size_t length = 0;  // all of the item's characters, also those dropped
  void add(const TextReader& in, int c, std::source_location where) {
    checkLineByte(in, c, ++length, where);
    if (text.size() < FileSystem::kMaxItemLength) text.push_back(static_cast<char>(c));
  }
};

void skipBlanks(TextReader& in, std::source_location where) {
  for (std::size_t run = 1; in.peek(where) == ' '; ++run) {
    checkLineByte(in, ' ', run, where);
    in.get(where);
  }
}

void skipBlanksAndLineEnds(TextReader& in, std::source_location where) {
  std::size_t run = 0;
  for (int c = in.peek(where); c == ' ' || isLineEnd(c); c = in.peek(where)) {
    run = isLineEnd(c) ? 0 : run + 1;
    checkLineByte(in, c, run, where);
    in.get(where);
  }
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
  // Most often the closing quote is buffered: the item is taken at once.
  const std::string_view ahead = in.buffered();
  const void* const closing = ahead.empty() ? nullptr : std::memchr(ahead.data(), '"', ahead.size());
  if (closing != nullptr) {
    const auto length = static_cast<std::size_t>(static_cast<const char*>(closing) - ahead.data());
    checkBufferedText(in, ahead.substr(0, length), where);
    std::string text(ahead.substr(0, std::min(length, FileSystem::kMaxItemLength)));
    in.skip(length + 1);
    takeTrailingSeparator(in, where);
    return text;
  }
  ItemText item;
  for (int c = in.get(where); c != kEndOfText && c != '"'; c = in.get(where)) item.add(in, c, where);
  takeTrailingSeparator(in, where);
  return std::move(item.text);
}

// Hands the characters of an unquoted item, up to the byte that ends it, to
// `use` and returns its answer. When that byte is buffered and the item is no
// longer than the limit, the item is seen in the buffer itself; otherwise it
// is taken byte by byte, keeping the first 255.
template <bool (*ends)(int), class Use>
auto takeUnquoted(TextReader& in, std::source_location where, Use&& use) {
  const std::string_view ahead = in.buffered();
  const std::size_t limit = std::min(ahead.size(), FileSystem::kMaxItemLength + 1);
  std::size_t length = 0;
  while (length < limit && !ends(static_cast<unsigned char>(ahead[length]))) ++length;
  if (length < limit) {
    checkBufferedText(in, ahead.substr(0, length), where);
    auto answer = use(ahead.substr(0, length));
    in.skip(length);
    return answer;
  }
  ItemText item;
  while (!ends(in.peek(where))) item.add(in, in.get(where), where);
  return use(std::string_view(item.text));
}

// The blanks after a numeric item in the buffer from `at` and the separator
// after them (rules in files.h): where the item ends, or nothing when that
// would look past the buffer. The NUL after the buffered bytes stops the
// scan for blanks, if nothing before it does.
inline const char* itemEndInBuffer(const char* at, const char* end) {
  bool separatorFollows = true;
  if (*at == ' ') {
    while (*at == ' ') ++at;
    if (at == end) return nullptr;
    separatorFollows = endsTextItem(static_cast<unsigned char>(*at));
  }
  if (separatorFollows) {
    if (*at == '\r' && at + 1 == end) return nullptr;
    at += (at[0] == '\r' && at[1] == '\n') ? 2 : 1;
  }
  return at;
}

// A numeric item in the buffer from `start` that is no plain decimal. Kept
// out of numberInBuffer, whose common case then saves no registers for it.
[[gnu::noinline]] bool otherNumberInBuffer(TextReader& in, const char* start, std::optional<float>& value) {
  const std::string_view ahead = in.buffered();
  const char* const end = ahead.data() + ahead.size();
  const char* const limit = start + std::min<std::size_t>(end - start, FileSystem::kMaxItemLength + 1);
  const char* at = start;
  while (at != limit && !endsNumericItem(static_cast<unsigned char>(*at))) ++at;
  if (at == limit) return false;
  const char* const itemEnd = itemEndInBuffer(at, end);
  if (itemEnd == nullptr) return false;
  const std::string_view text(start, static_cast<std::size_t>(at - start));
  // A NUL in a file of limited lines: the byte-by-byte reading refuses it.
  if (in.linesLimited() && std::memchr(text.data(), 0, text.size()) != nullptr) return false;
  value = text.empty() ? std::optional<float>(0.0f) : parseNumber(text);
  in.skip(static_cast<std::size_t>(itemEnd - ahead.data()));
  return true;
}

// A plain decimal item in the buffered bytes from `at` to `end`: the blanks
// and line ends before it, the number, the blanks after it and its separator.
// Where the item ends, with its value; nothing when the item is no plain
// decimal or a step would look past the buffer. The scans stop at the NUL
// after the buffered bytes, if not before, and only then look whether they
// stopped at the end.
inline const char* plainItemInBuffer(const char* at, const char* end, float& value) {
  while (*at == ' ' || isLineEnd(*at)) ++at;
  if (at == end || *at == '"') return nullptr;
  const auto plain = plainDecimalAhead(std::string_view(at, static_cast<std::size_t>(end - at)));
  if (!plain) return nullptr;
  const char* const itemEnd = itemEndInBuffer(at + plain->length, end);
  if (itemEnd != nullptr) value = plain->value;
  return itemEnd;
}

// The common case of a numeric item, decided on the buffered bytes alone.
// False, with nothing taken, when a step would look past the buffer; the
// byte-by-byte reading then decides.
inline bool numberInBuffer(TextReader& in, std::optional<float>& value) {
  const std::string_view ahead = in.buffered();
  if (ahead.empty()) return false;
  const char* const first = ahead.data();
  const char* const end = first + ahead.size();
  float plainValue = 0;
  if (const char* const itemEnd = plainItemInBuffer(first, end, plainValue)) {
    // Blanks before it that no line of the file can hold: the byte-by-byte
    // reading refuses them.
    if (in.linesLimited() && static_cast<std::size_t>(itemEnd - first) > in.longestLine()) return false;
    value = plainValue;
    in.skip(static_cast<std::size_t>(itemEnd - first));
    return true;
  }
  const char* at = first;
  while (*at == ' ' || isLineEnd(*at)) ++at;
  if (at == end || *at == '"') return false;
  return otherNumberInBuffer(in, at, value);
}

// The numeric item byte by byte, when the buffer does not hold it all. Kept
// out of readNumberItem, whose common case then saves no registers for it.
[[gnu::noinline]] std::optional<float> numberByBytes(TextReader& in, std::source_location where) {
  skipBlanksAndLineEnds(in, where);
  if (in.peek(where) == kEndOfText) throw common::IoError(common::kInputPastEnd, where);
  if (in.peek(where) == '"') {
    readQuoted(in, where);
    return std::nullopt;
  }
  const std::optional<float> value =
      takeUnquoted<endsNumericItem>(in, where, [](std::string_view text) -> std::optional<float> {
        if (text.empty()) return 0.0f;
        return parseNumber(text);
      });
  if (in.peek(where) == ' ') {
    takeTrailingSeparator(in, where);
  } else {
    takeSeparator(in, where);
  }
  return value;
}

}  // namespace

std::string readTextItem(TextReader& in, std::source_location where) {
  skipBlanks(in, where);
  if (in.peek(where) == kEndOfText) throw common::IoError(common::kInputPastEnd, where);
  if (in.peek(where) == '"') return readQuoted(in, where);
  std::string item = takeUnquoted<endsTextItem>(in, where, [](std::string_view text) { return std::string(text); });
  takeSeparator(in, where);
  return item;
}

std::optional<float> readNumberItem(TextReader& in, std::source_location where) {
  std::optional<float> value;
  if (numberInBuffer(in, value)) return value;
  return numberByBytes(in, where);
}

bool readNumberItems(TextReader& in, std::span<float> values, std::size_t& taken, std::source_location where) {
  taken = 0;
  while (taken < values.size()) {
    // The plain decimals wholly in the buffer, one after another, taken from
    // the reader at once.
    const std::string_view ahead = in.buffered();
    if (!ahead.empty() && !in.linesLimited()) {
      const char* at = ahead.data();
      const char* const end = at + ahead.size();
      float* stored = values.data() + taken;
      float* const last = values.data() + values.size();
      for (; stored != last; ++stored) {
        const char* const itemEnd = plainItemInBuffer(at, end, *stored);
        if (itemEnd == nullptr) break;
        at = itemEnd;
      }
      taken = static_cast<std::size_t>(stored - values.data());
      in.skip(static_cast<std::size_t>(at - ahead.data()));
      if (taken == values.size()) break;
    }
    // Then one item of any other kind, or one the buffer does not hold.
    std::optional<float> value;
    if (!numberInBuffer(in, value)) value = numberByBytes(in, where);
    if (!value) return false;
    values[taken++] = *value;
  }
  return true;
}

std::string readTextLine(TextReader& in, std::source_location where) {
  if (in.peek(where) == kEndOfText) throw common::IoError(common::kInputPastEnd, where);
  std::string line;
  while (line.size() < FileSystem::kMaxLineLength && in.peek(where) != kEndOfText && !isLineEnd(in.peek(where))) {
    const int c = in.get(where);
    checkLineByte(in, c, line.size() + 1, where);
    line.push_back(static_cast<char>(c));
  }
  // A longer line goes on as the next one.
  if (line.size() < FileSystem::kMaxLineLength) takeSeparator(in, where);
  return line;
}

bool onlyBlanksRemain(TextReader& in, std::source_location where) {
  // Most often the next item follows at once.
  const std::string_view ahead = in.buffered();
  if (!ahead.empty() && ahead.front() != ' ' && !isLineEnd(ahead.front())) return false;
  return in.restIsOnly([](int c) { return c == ' ' || isLineEnd(c); }, where);
}

}  // namespace korvo::platform::files_detail
