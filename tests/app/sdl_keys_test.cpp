// Host keys as the old keyboard gave them, and the window's own key.
#include "korvo/sdl_keys.h"

#include <gtest/gtest.h>

namespace korvo::app {
namespace {

SDL_Keysym keysym(SDL_Scancode scancode, Uint16 mod) {
  // Zeroed first, so no field is left undefined.
  SDL_Keysym key{};
  key.scancode = scancode;
  // Derived from the scancode, so the two fields name the same key whichever of them the code
  // under test reads.
  key.sym = SDL_GetKeyFromScancode(scancode);
  key.mod = mod;
  return key;
}

TEST(WindowKeys, GivenAltWithEitherEnterWhenPressedThenItSwitchesFullScreenAndPlainEnterStaysEnter) {
  for (const SDL_Scancode enter : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
    for (const Uint16 alt : {KMOD_LALT, KMOD_RALT}) EXPECT_TRUE(isFullScreenToggle(keysym(enter, alt)));
    EXPECT_FALSE(isFullScreenToggle(keysym(enter, KMOD_NONE)));
    EXPECT_FALSE(isFullScreenToggle(keysym(enter, KMOD_LCTRL)));
    EXPECT_EQ(translateKeyPress(keysym(enter, KMOD_NONE)), platform::Key::typed(platform::chr::kEnter));
  }
  // Alt alone is not enough: a letter and a keypad key other than Enter must not switch.
  EXPECT_FALSE(isFullScreenToggle(keysym(SDL_SCANCODE_F, KMOD_LALT)));
  EXPECT_FALSE(isFullScreenToggle(keysym(SDL_SCANCODE_KP_5, KMOD_LALT)));
}

}  // namespace
}  // namespace korvo::app
