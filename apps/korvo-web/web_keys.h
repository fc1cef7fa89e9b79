#pragma once
// Browser keys as the old keyboard gave them. The page hands over each key
// press and release as the browser names it: the physical key (`code`, such
// as "PageUp" or "Numpad7") and what it types (`key`, such as "a" or "F5").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace korvo::web {

struct WebKeyEvent {
  std::string code;
  std::string key;
  bool alt = false;       // the left Alt (AltGr is typing, not Alt)
  bool ctrl = false;
  bool shift = false;
};

// The key of a press that is no typed text: the control keys, function keys,
// cursor keys and their Ctrl forms, Ctrl plus a letter. The keypad always
// gives cursor keys, whatever Num Lock says. Browsers keep Ctrl+PgUp and
// Ctrl+PgDn for switching tabs, so Alt+PgUp and Alt+PgDn give them too.
std::optional<platform::Key> translateWebKeyPress(const WebKeyEvent& event);

// What a press types, in code page 437: the character of a printable key
// without Ctrl or Alt; empty for any other press.
std::string typedText(const WebKeyEvent& event);

// The digit (0 to 9) of a keypad digit key, or nothing.
std::optional<int> webKeypadDigit(std::string_view code);

// True for either Alt key.
bool isAltCode(std::string_view code);

// Alt+Enter (either Enter key): the page's own key for full screen on and off.
bool isFullScreenToggle(const WebKeyEvent& event);

}  // namespace korvo::web
