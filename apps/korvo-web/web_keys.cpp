#include "web_keys.h"

#include <algorithm>
#include <array>

#include "platform/key_script.h"

namespace korvo::web {

namespace {

using platform::Key;
namespace scan = platform::scan;
namespace chr = platform::chr;

// A key press and what it gives plain, with Ctrl, with Shift and with Alt.
struct KeyRule {
  std::string_view code;
  Key plain;
  std::optional<Key> withCtrl;
  std::optional<Key> withShift;
  std::optional<Key> withAlt;
};

const std::array kKeyRules{
    KeyRule{"Enter", Key::typed(chr::kEnter), {}, {}, {}},
    KeyRule{"NumpadEnter", Key::typed(chr::kEnter), {}, {}, {}},
    KeyRule{"Escape", Key::typed(chr::kEsc), {}, {}, {}},
    KeyRule{"Tab", Key::typed(chr::kTab), {}, Key::extended(scan::kShiftTab), {}},
    KeyRule{"Backspace", Key::typed(chr::kBackspace), {}, {}, {}},
    KeyRule{"ArrowUp", Key::extended(scan::kUp), {}, {}, {}},
    KeyRule{"ArrowDown", Key::extended(scan::kDown), {}, {}, {}},
    KeyRule{"ArrowLeft", Key::extended(scan::kLeft), Key::extended(scan::kCtrlLeft), {}, {}},
    KeyRule{"ArrowRight", Key::extended(scan::kRight), Key::extended(scan::kCtrlRight), {}, {}},
    KeyRule{"Home", Key::extended(scan::kHome), Key::extended(scan::kCtrlHome), {}, {}},
    KeyRule{"End", Key::extended(scan::kEnd), Key::extended(scan::kCtrlEnd), {}, {}},
    KeyRule{"PageUp", Key::extended(scan::kPgUp), Key::extended(scan::kCtrlPgUp), {}, Key::extended(scan::kCtrlPgUp)},
    KeyRule{"PageDown", Key::extended(scan::kPgDn), Key::extended(scan::kCtrlPgDn), {},
            Key::extended(scan::kCtrlPgDn)},
    KeyRule{"Delete", Key::extended(scan::kDel), {}, {}, {}},
    // The keypad, as with Num Lock off.
    KeyRule{"Numpad8", Key::extended(scan::kUp), {}, {}, {}},
    KeyRule{"Numpad2", Key::extended(scan::kDown), {}, {}, {}},
    KeyRule{"Numpad4", Key::extended(scan::kLeft), Key::extended(scan::kCtrlLeft), {}, {}},
    KeyRule{"Numpad6", Key::extended(scan::kRight), Key::extended(scan::kCtrlRight), {}, {}},
    KeyRule{"Numpad7", Key::extended(scan::kHome), Key::extended(scan::kCtrlHome), {}, {}},
    KeyRule{"Numpad1", Key::extended(scan::kEnd), Key::extended(scan::kCtrlEnd), {}, {}},
    KeyRule{"Numpad9", Key::extended(scan::kPgUp), Key::extended(scan::kCtrlPgUp), {}, {}},
    KeyRule{"Numpad3", Key::extended(scan::kPgDn), Key::extended(scan::kCtrlPgDn), {}, {}},
    KeyRule{"NumpadDecimal", Key::extended(scan::kDel), {}, {}, {}},
};

// The old keyboard's function keys: F1 to F10 are 59 to 68, with Shift 84 to
// 93, with Ctrl 94 to 103, with Alt 104 to 113 (codes the program ignores).
constexpr int kShiftF1 = 84;
constexpr int kCtrlF1 = 94;
constexpr int kAltF1 = 104;

std::optional<Key> functionKey(const WebKeyEvent& event) {
  if (event.code.size() < 2 || event.code.size() > 3 || event.code[0] != 'F') return std::nullopt;
  int number = 0;
  for (std::size_t at = 1; at < event.code.size(); ++at) {
    const char digit = event.code[at];
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  if (number < 1 || number > 10) return std::nullopt;
  const int first = event.alt ? kAltF1 : event.ctrl ? kCtrlF1 : event.shift ? kShiftF1 : scan::kF1;
  return Key::extended(static_cast<std::uint8_t>(first + number - 1));
}

// "KeyA" to "KeyZ": the letter keys wherever the layout puts their letters.
std::optional<Key> controlLetter(const WebKeyEvent& event) {
  char letter = 0;
  if (event.key.size() == 1 && event.key[0] >= 'a' && event.key[0] <= 'z') letter = event.key[0];
  if (event.key.size() == 1 && event.key[0] >= 'A' && event.key[0] <= 'Z') letter = static_cast<char>(event.key[0] + 32);
  if (letter == 0 && event.code.size() == 4 && event.code.starts_with("Key")) {
    letter = static_cast<char>(event.code[3] + 32);
  }
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return Key::typed(static_cast<std::uint8_t>(letter - 'a' + 1));
}

// A browser's `key` is one character for a printable key, a name ("Shift",
// "Dead", "Unidentified") for any other.
bool isOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return text.size() == length;
}

}  // namespace

std::optional<platform::Key> translateWebKeyPress(const WebKeyEvent& event) {
  if (auto key = functionKey(event)) return key;
  const auto rule = std::find_if(kKeyRules.begin(), kKeyRules.end(),
                                 [&](const KeyRule& r) { return r.code == event.code; });
  if (rule != kKeyRules.end()) {
    if (event.ctrl && rule->withCtrl) return rule->withCtrl;
    if (event.alt && rule->withAlt) return rule->withAlt;
    if (event.shift && rule->withShift) return rule->withShift;
    return rule->plain;
  }
  // Ctrl plus a letter gives its control code; it types nothing.
  if (event.ctrl && !event.alt) return controlLetter(event);
  return std::nullopt;
}

std::string typedText(const WebKeyEvent& event) {
  if (event.ctrl || event.alt || !isOneCharacter(event.key)) return {};
  if (event.code.starts_with("Numpad")) return {};  // the keypad gives cursor keys only
  // A character that code page 437 has not is no key of the old keyboard.
  std::string text = platform::utf8ToCp437(event.key);
  if (text.size() != 1 || text[0] == '\0') return {};
  return text;
}

std::optional<int> webKeypadDigit(std::string_view code) {
  if (code.size() != 7 || !code.starts_with("Numpad") || code[6] < '0' || code[6] > '9') return std::nullopt;
  return code[6] - '0';
}

bool isAltCode(std::string_view code) { return code == "AltLeft" || code == "AltRight"; }

bool isFullScreenToggle(const WebKeyEvent& event) {
  return event.alt && (event.code == "Enter" || event.code == "NumpadEnter");
}

}  // namespace korvo::web
