#pragma once
// Host keys of the window as the old keyboard gave them.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/key.h"

namespace korvo::app {

// The key of a key press that is no typed text: the control keys, function
// keys, cursor keys and their Ctrl forms, Ctrl plus a letter. The keypad
// always gives cursor keys, whatever Num Lock says. Nothing for keys that
// arrive as text input or mean nothing to the program.
std::optional<platform::Key> translateKeyPress(const SDL_Keysym& keysym);

// True for the keypad keys that may also produce text (digits, the point);
// their text is not typed, as the keypad gives cursor keys only.
bool isKeypadCursorKey(SDL_Scancode scancode);

// Alt+Enter (either Enter key): the window's own key for full screen on and
// off. The old keyboard gave it a code the program never used.
bool isFullScreenToggle(const SDL_Keysym& keysym);

// The digit (0 to 9) of a keypad digit key, or nothing.
std::optional<int> keypadDigit(SDL_Scancode scancode);

}  // namespace korvo::app
