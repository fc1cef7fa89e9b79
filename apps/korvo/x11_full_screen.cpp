#include "x11_full_screen.h"

#ifdef KORVO_WINDOW_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace korvo::app {

namespace {

// A window the window manager named may be gone (a manager that ended
// leaves its properties behind); reading it then gives an X error, which the
// default handler would end the program for.
bool gotError = false;

int noteError(Display*, XErrorEvent*) {
  gotError = true;
  return 0;
}

// The items of a property of 32-bit items of the given type (windows, atoms);
// none when the window lacks it.
std::vector<unsigned long> propertyItems(Display* display, Window of, const char* name, Atom itemType) {
  constexpr long kMostItems = 4096;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, of, XInternAtom(display, name, False), 0, kMostItems, False, itemType, &type,
                         &format, &count, &after, &data) == Success &&
      type == itemType && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

// The window manager's own window, when one runs that follows the desktop
// conventions: the root names it, and it names itself.
bool windowManagerRuns(Display* display, Window root) {
  const std::vector<unsigned long> manager = propertyItems(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (manager.size() != 1) return false;
  XSync(display, False);
  gotError = false;
  auto* previous = XSetErrorHandler(noteError);
  const std::vector<unsigned long> named = propertyItems(display, manager[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  XSync(display, False);
  XSetErrorHandler(previous);
  return !gotError && named == manager;
}

bool fullScreenSupported(Display* display, Window root) {
  const unsigned long fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  const std::vector<unsigned long> supported = propertyItems(display, root, "_NET_SUPPORTED", XA_ATOM);
  return std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

}  // namespace

bool windowSystemDoesFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return true;
  return windowManagerRuns(display, attributes.root) && fullScreenSupported(display, attributes.root);
}

}  // namespace korvo::app

#else

namespace korvo::app {

// Built without X: SDL's full screen is taken as it is.
bool windowSystemDoesFullScreen(SDL_Window*) { return true; }

}  // namespace korvo::app

#endif
