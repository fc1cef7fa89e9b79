/*
 * Maps SDL key presses to the old keyboard's codes through tables searched in a fixed order.
 * translateKeyPress tries the function keys, then the rules by scancode, then Ctrl plus a letter;
 * a press that none of them covers yields nothing. The remaining functions let the caller pick out
 * the full-screen key, Alt-code digits and keypad keys whose text is to be dropped. No state is
 * kept between calls.
 */
#include "sdl_keys.h"

#include <algorithm>
#include <array>

namespace korvo::app {

namespace {

using platform::Key;
namespace scan = platform::scan;
namespace chr = platform::chr;

// A key press and what it gives plain, with Ctrl and with Shift.
struct KeyRule {
  SDL_Scancode scancode;
  Key plain;
  // Empty means the modifier makes no difference to this key, and the plain form is given.
  std::optional<Key> withCtrl;
  std::optional<Key> withShift;
};

// Each scancode has one row, as the search stops at the first match. Keypad 0 and 5 have none and
// so give no key.
const std::array kKeyRules{
    KeyRule{SDL_SCANCODE_RETURN, Key::typed(chr::kEnter), {}, {}},
    KeyRule{SDL_SCANCODE_KP_ENTER, Key::typed(chr::kEnter), {}, {}},
    KeyRule{SDL_SCANCODE_ESCAPE, Key::typed(chr::kEsc), {}, {}},
    KeyRule{SDL_SCANCODE_TAB, Key::typed(chr::kTab), {}, Key::extended(scan::kShiftTab)},
    KeyRule{SDL_SCANCODE_BACKSPACE, Key::typed(chr::kBackspace), {}, {}},
    KeyRule{SDL_SCANCODE_UP, Key::extended(scan::kUp), {}, {}},
    KeyRule{SDL_SCANCODE_DOWN, Key::extended(scan::kDown), {}, {}},
    KeyRule{SDL_SCANCODE_LEFT, Key::extended(scan::kLeft), Key::extended(scan::kCtrlLeft), {}},
    KeyRule{SDL_SCANCODE_RIGHT, Key::extended(scan::kRight), Key::extended(scan::kCtrlRight), {}},
    KeyRule{SDL_SCANCODE_HOME, Key::extended(scan::kHome), Key::extended(scan::kCtrlHome), {}},
    KeyRule{SDL_SCANCODE_END, Key::extended(scan::kEnd), Key::extended(scan::kCtrlEnd), {}},
    KeyRule{SDL_SCANCODE_PAGEUP, Key::extended(scan::kPgUp), Key::extended(scan::kCtrlPgUp), {}},
    KeyRule{SDL_SCANCODE_PAGEDOWN, Key::extended(scan::kPgDn), Key::extended(scan::kCtrlPgDn), {}},
    KeyRule{SDL_SCANCODE_DELETE, Key::extended(scan::kDel), {}, {}},
    // The keypad, as with Num Lock off.
    KeyRule{SDL_SCANCODE_KP_8, Key::extended(scan::kUp), {}, {}},
    KeyRule{SDL_SCANCODE_KP_2, Key::extended(scan::kDown), {}, {}},
    KeyRule{SDL_SCANCODE_KP_4, Key::extended(scan::kLeft), Key::extended(scan::kCtrlLeft), {}},
    KeyRule{SDL_SCANCODE_KP_6, Key::extended(scan::kRight), Key::extended(scan::kCtrlRight), {}},
    KeyRule{SDL_SCANCODE_KP_7, Key::extended(scan::kHome), Key::extended(scan::kCtrlHome), {}},
    KeyRule{SDL_SCANCODE_KP_1, Key::extended(scan::kEnd), Key::extended(scan::kCtrlEnd), {}},
    KeyRule{SDL_SCANCODE_KP_9, Key::extended(scan::kPgUp), Key::extended(scan::kCtrlPgUp), {}},
    KeyRule{SDL_SCANCODE_KP_3, Key::extended(scan::kPgDn), Key::extended(scan::kCtrlPgDn), {}},
    KeyRule{SDL_SCANCODE_KP_PERIOD, Key::extended(scan::kDel), {}, {}},
};

// Must stay in the order F1 to F10, because functionKey adds the position found here to the first
// code of the row.
constexpr std::array kFunctionKeys{SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4,
                                   SDL_SCANCODE_F5, SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8,
                                   SDL_SCANCODE_F9, SDL_SCANCODE_F10};

// The old keyboard's function keys: F1 to F10 are 59 to 68, with Shift 84 to
// 93, with Ctrl 94 to 103, with Alt 104 to 113 (codes the program ignores).
constexpr int kShiftF1 = 84;
constexpr int kCtrlF1 = 94;
constexpr int kAltF1 = 104;

std::optional<Key> functionKey(const SDL_Keysym& keysym) {
  const auto found = std::find(kFunctionKeys.begin(), kFunctionKeys.end(), keysym.scancode);
  if (found == kFunctionKeys.end()) return std::nullopt;
  // With several modifiers held, Alt wins over Ctrl and Ctrl over Shift. Shift+F3 is position 2 in
  // the table and gives 84 + 2 = 86; the highest result, Alt+F10, is 113 and fits the byte.
  const int first = (keysym.mod & KMOD_ALT) != 0    ? kAltF1
                    : (keysym.mod & KMOD_CTRL) != 0  ? kCtrlF1
                    : (keysym.mod & KMOD_SHIFT) != 0 ? kShiftF1
                                                     : scan::kF1;
  return Key::extended(static_cast<std::uint8_t>(first + (found - kFunctionKeys.begin())));
}

// The position in the table is the digit. SDL numbers keypad 0 after keypad 9, so subtracting
// scancodes would not give it.
constexpr std::array kKeypadDigits{SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3,
                                   SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_7,
                                   SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9};

// Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26. It goes by the keycode, which follows the
// keyboard layout, whereas the tables go by the key's position.
std::optional<Key> controlLetter(SDL_Keycode symbol) {
  if (symbol < SDLK_a || symbol > SDLK_z) return std::nullopt;
  return Key::typed(static_cast<std::uint8_t>(symbol - SDLK_a + 1));
}

}  // namespace

std::optional<platform::Key> translateKeyPress(const SDL_Keysym& keysym) {
  if (auto key = functionKey(keysym)) return key;
  const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
  const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
  const auto rule = std::find_if(kKeyRules.begin(), kKeyRules.end(),
                                 [&](const KeyRule& r) { return r.scancode == keysym.scancode; });
  if (rule != kKeyRules.end()) {
    // Ctrl is tried before Shift, but only where the row has a Ctrl form: Ctrl+Shift+Left gives
    // the Ctrl form, while Ctrl+Shift+Tab falls through to the Shift form. Alt is not looked at,
    // so Alt+Left gives plain Left.
    if (ctrl && rule->withCtrl) return rule->withCtrl;
    if (shift && rule->withShift) return rule->withShift;
    return rule->plain;
  }
  // Ctrl plus a letter gives its control code; the text input gives none.
  if (ctrl && (keysym.mod & KMOD_ALT) == 0) return controlLetter(keysym.sym);
  // Ctrl together with Alt also ends here, so a character typed that way is left to text input.
  return std::nullopt;
}

std::optional<int> keypadDigit(SDL_Scancode scancode) {
  const auto found = std::find(kKeypadDigits.begin(), kKeypadDigits.end(), scancode);
  if (found == kKeypadDigits.end()) return std::nullopt;
  return static_cast<int>(found - kKeypadDigits.begin());
}

// Has to be asked before translateKeyPress, which ignores Alt for the Enter keys and would give a
// plain Enter. Ctrl or Shift held as well makes no difference.
bool isFullScreenToggle(const SDL_Keysym& keysym) {
  const bool enter = keysym.scancode == SDL_SCANCODE_RETURN || keysym.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (keysym.mod & KMOD_ALT) != 0;
}

// Includes 0 and 5: although they have no cursor rule, their text is to be dropped like that of
// the other digits.
bool isKeypadCursorKey(SDL_Scancode scancode) {
  return keypadDigit(scancode).has_value() || scancode == SDL_SCANCODE_KP_PERIOD;
}

}  // namespace korvo::app
