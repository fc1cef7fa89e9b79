/*
 * Turns the text of a key script into steps: keys, dump requests and waits. parseKeyScript and
 * readKeyScript split their input into lines and count them; parseLine then cuts a line into plain
 * stretches and bracketed steps and hands the results, in script order, to a sink that fills a
 * vector or a compact KeyScript. Plain stretches pass through utf8ToCp437 first, while the inside
 * of a bracket is read without that conversion. A malformed step throws KeyScriptError with its
 * line number, and the steps gathered so far are lost with the exception.
 */
#include "platform/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/fonts.h"

namespace korvo::platform {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Names are compared exactly, so "enter" is unknown where "Enter" is a key. F1 to F9 count on
// consecutive scan codes, F9 being kF1 + 8. The last entry exists because a bare "<" opens a
// bracket and so cannot be typed directly.
constexpr std::array kNamedKeys{
    NamedKey{"F1", Key::extended(scan::kF1)},
    NamedKey{"F2", Key::extended(scan::kF1 + 1)},
    NamedKey{"F3", Key::extended(scan::kF1 + 2)},
    NamedKey{"F4", Key::extended(scan::kF1 + 3)},
    NamedKey{"F5", Key::extended(scan::kF1 + 4)},
    NamedKey{"F6", Key::extended(scan::kF1 + 5)},
    NamedKey{"F7", Key::extended(scan::kF1 + 6)},
    NamedKey{"F8", Key::extended(scan::kF1 + 7)},
    NamedKey{"F9", Key::extended(scan::kF1 + 8)},
    NamedKey{"F10", Key::extended(scan::kF10)},
    NamedKey{"Enter", Key::typed(chr::kEnter)},
    NamedKey{"Esc", Key::typed(chr::kEsc)},
    NamedKey{"Tab", Key::typed(chr::kTab)},
    NamedKey{"ShiftTab", Key::extended(scan::kShiftTab)},
    NamedKey{"Bksp", Key::typed(chr::kBackspace)},
    NamedKey{"Del", Key::extended(scan::kDel)},
    NamedKey{"Up", Key::extended(scan::kUp)},
    NamedKey{"Down", Key::extended(scan::kDown)},
    NamedKey{"Left", Key::extended(scan::kLeft)},
    NamedKey{"Right", Key::extended(scan::kRight)},
    NamedKey{"Home", Key::extended(scan::kHome)},
    NamedKey{"End", Key::extended(scan::kEnd)},
    NamedKey{"PgUp", Key::extended(scan::kPgUp)},
    NamedKey{"PgDn", Key::extended(scan::kPgDn)},
    NamedKey{"CtrlLeft", Key::extended(scan::kCtrlLeft)},
    NamedKey{"CtrlRight", Key::extended(scan::kCtrlRight)},
    NamedKey{"CtrlPgUp", Key::extended(scan::kCtrlPgUp)},
    NamedKey{"CtrlPgDn", Key::extended(scan::kCtrlPgDn)},
    NamedKey{"CtrlHome", Key::extended(scan::kCtrlHome)},
    NamedKey{"CtrlEnd", Key::extended(scan::kCtrlEnd)},
    NamedKey{"lt", Key::typed('<')},
};

// The blank at the end belongs to the word: "<dumpster>" does not match it and ends up as an
// unknown key.
constexpr std::string_view kDumpWord = "dump ";
constexpr std::string_view kWaitWord = "wait";

struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One well-formed UTF-8 sequence of two to four bytes at the start of the text.
std::optional<Decoded> decodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t codePoint = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms, and 0xF5 upwards
  // because the result would lie past 0x10FFFF. The caller must pass a non-empty text.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isContinuation(byte)) return std::nullopt;
    // Each following byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Refuses values written with more bytes than they need: E0 80 80 decodes to 0, below the 0x800
  // that three bytes must reach. F4 90 80 80 gives 0x110000 and fails the upper limit.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (codePoint < smallest || codePoint > 0x10FFFF) return std::nullopt;
  return Decoded{codePoint, length};
}

// The code-page-437 code showing that character; ASCII is no concern here
// (it stands for itself), only the symbols of codes 1-31 and 127-255.
std::optional<std::uint8_t> cp437CodeOf(char32_t codePoint) {
  // Starts at 1, so a character is never turned into code 0.
  for (int code = 1; code < 256; ++code) {
    if (kCp437ToUnicode[static_cast<std::size_t>(code)] == codePoint) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> characterCode(std::string_view digits) {
  int code = 0;
  const auto* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, code);
  // The whole text has to be a decimal number: "65x" stops before the end, "99999999999" reports
  // an overflow through error, and "0" and "256" fall outside the range.
  if (digits.empty() || error != std::errc{} || stop != end || code < 1 || code > 255) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The step written between "<" and ">".
ScriptStep bracketStep(std::string_view inside, int lineNumber) {
  const std::string written = "<" + std::string(inside) + ">";
  if (inside.starts_with('#')) {
    if (auto code = characterCode(inside.substr(1))) return ScriptStep::typed(Key::typed(*code));
    throw KeyScriptError(lineNumber, written + " is not a character code from 1 to 255");
  }
  if (inside.starts_with(kDumpWord) || inside == "dump") {
    // A bare "dump" is one character shorter than kDumpWord; without the min, substr would throw
    // std::out_of_range instead of leading to the message below.
    const std::string_view name = trimBlanks(inside.substr(std::min(inside.size(), kDumpWord.size())));
    if (name.empty()) throw KeyScriptError(lineNumber, "<dump NAME> needs a name");
    // A dump stays in the dump directory: the name is a file name, not a path.
    // No control characters either: a NUL would cut the host's file name short.
    const bool control = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (control || name.find('/') != std::string_view::npos || name.starts_with("."))
      throw KeyScriptError(lineNumber, "<dump NAME> takes a plain file name");
    // The length is counted in bytes of the script's own encoding, so an "é" saved as UTF-8 counts
    // as two.
    if (name.size() > kMaxDumpNameLength) {
      throw KeyScriptError(lineNumber, "<dump NAME> takes a name of at most " + std::to_string(kMaxDumpNameLength) +
                                           " characters");
    }
    return ScriptStep::dump(std::string(name));
  }
  if (inside == kWaitWord) return ScriptStep::wait();
  if (auto key = namedKey(inside)) return ScriptStep::typed(*key);
  throw KeyScriptError(lineNumber, "unknown key " + written);
}

// Steps go to a sink: a list of steps, or the compact script of a run.
template <class Sink>
void typeText(std::string_view text, Sink& sink) {
  for (char byte : utf8ToCp437(text)) sink(ScriptStep::typed(Key::typed(static_cast<std::uint8_t>(byte))));
}

template <class Sink>
void parseLine(std::string_view line, int lineNumber, Sink& sink) {
  if (line.ends_with('\r')) line.remove_suffix(1);  // a script saved with CR LF line ends
  // Tested once, before any bracket is read: a "#" later in the line is typed. To type one at the
  // very start, write <#35>.
  if (line.starts_with('#')) return;
  while (!line.empty()) {
    const auto open = line.find('<');
    // Without a "<", open is npos and substr takes the whole rest. For "ab<Enter>c" the first pass
    // yields a, b and Enter, the second c.
    typeText(line.substr(0, open), sink);
    if (open == std::string_view::npos) return;
    const auto close = line.find('>', open);
    if (close == std::string_view::npos) {
      throw KeyScriptError(lineNumber, "\"<\" without a closing \">\" (write <lt> for a literal \"<\")");
    }
    sink(bracketStep(line.substr(open + 1, close - open - 1), lineNumber));
    line.remove_prefix(close + 1);
  }
}

}  // namespace

std::optional<Key> namedKey(std::string_view name) {
  const auto found = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                  [name](const NamedKey& entry) { return entry.name == name; });
  if (found == kNamedKeys.end()) return std::nullopt;
  return found->key;
}

std::string utf8ToCp437(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    std::size_t used = 1;
    char byte = text[0];
    if (static_cast<unsigned char>(byte) >= 0x80) {
      if (auto decoded = decodeUtf8(text)) {
        if (auto code = cp437CodeOf(decoded->codePoint)) {
          byte = static_cast<char>(*code);
          used = decoded->length;
        }
      }
    }
    // A character without a code keeps its bytes: the first now, the rest next.
    bytes.push_back(byte);
    text.remove_prefix(used);
  }
  return bytes;
}

std::vector<ScriptStep> parseKeyScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  auto sink = [&steps](ScriptStep step) { steps.push_back(std::move(step)); };
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto end = text.find('\n');
    parseLine(text.substr(0, end), lineNumber, sink);
    // The last line may lack a line feed. npos + 1 would wrap to 0, remove nothing and keep the
    // loop running for good, hence the separate case.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return steps;
}

KeyScript readKeyScript(std::istream& in, std::size_t sizeHint) {
  KeyScript script;
  script.reserve(sizeHint);
  auto sink = [&script](ScriptStep step) { script.add(std::move(step)); };
  int lineNumber = 0;
  // The views parseLine works on point into line and last until the next getline; a dump step
  // therefore carries its own copy of the name.
  for (std::string line; std::getline(in, line);) parseLine(line, ++lineNumber, sink);
  return script;
}

}  // namespace korvo::platform
