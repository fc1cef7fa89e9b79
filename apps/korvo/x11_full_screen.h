#pragma once
// Whether the window system makes a window full screen when SDL asks for it.
// On X that is the window manager's work: SDL sends it the request and waits
// a moment, and without one (a bare Xvfb, a VNC desktop started with no
// window manager) the window stays as it was while SDL takes it for full
// screen. Other window systems (Wayland) do it themselves.
#include <SDL.h>

namespace korvo::app {

// False when the window is on an X server whose window manager, if it has
// one, does not say that it does full screen (_NET_WM_STATE_FULLSCREEN).
bool windowSystemDoesFullScreen(SDL_Window* window);

}  // namespace korvo::app
