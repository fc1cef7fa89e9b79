/*
 * Tries the candidate paths in order, takes the first shared library that loads and exports the
 * entry point, and calls that to get the window. Failed places are gathered as reasons and
 * reported only when no place works. StartError thus means no usable module, NoWindow a module
 * that returned no window.
 */
#include "window_loader.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

#include "launch.h"

namespace korvo::app {

namespace {

namespace fs = std::filesystem;

// The module stays loaded for the rest of the run: the window's libraries
// keep threads and exit handlers of their own.
OpenWindowEntry loadEntry() {
  std::string reasons;
  for (const fs::path& place : windowModulePlaces()) {
    std::error_code error;
    if (!fs::is_regular_file(place, error)) continue;
    void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      // Reading dlerror clears it, so the text is fetched once and kept.
      const char* why = ::dlerror();
      reasons += "; " + (why != nullptr ? std::string(why) : place.string());
      continue;
    }
    if (void* entry = ::dlsym(module, kOpenWindowEntryName)) {
      return reinterpret_cast<OpenWindowEntry>(entry);
    }
    reasons += "; " + place.string() + " has no " + kOpenWindowEntryName;
  }
  // Still empty only if no place held a regular file, as both other failures append a reason.
  if (reasons.empty()) {
    std::string looked;
    for (const fs::path& place : windowModulePlaces()) looked += (looked.empty() ? "" : ", ") + place.string();
    reasons = "; looked for " + looked;
  }
  throw StartError(std::string("cannot load the window front end ") + kWindowModuleFile + reasons);
}

}  // namespace

std::vector<fs::path> windowModulePlaces() {
  std::vector<fs::path> places;
  std::error_code error;
  // If the link cannot be read, only the installed directory is tried.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.push_back(self.parent_path() / kWindowModuleFile);
    places.push_back((self.parent_path() / KORVO_WINDOW_MODULE_BESIDE_BIN / kWindowModuleFile).lexically_normal());
  }
  places.push_back(fs::path(KORVO_WINDOW_MODULE_DIR) / kWindowModuleFile);
  return places;
}

std::unique_ptr<WindowFrontEnd> openWindow(const WindowSettings& settings) {
  const OpenWindowEntry entry = loadEntry();
  std::string error;
  // The entry returns an owning raw pointer, null on failure with the reason in error.
  std::unique_ptr<WindowFrontEnd> window(entry(settings, error));
  if (!window) throw NoWindow(error.empty() ? "no display available" : error);
  return window;
}

}  // namespace korvo::app
