#pragma once
// Headless dumps: what a headless run writes of the screen at a <dump NAME>
// of its key script or at its end, for people and tests to look at (not the
// screen dump of the plot command, which goes to the printer).
//
// While the text screen is shown a dump NAME writes NAME.txt (the 25 rows in
// code page 437 as UTF-8, one line each, every row its full 80 characters,
// trailing blanks kept) and NAME.attr (25 lines of 80 attributes, each two
// upper-case hex digits, no separators). While the map screen is shown it
// writes NAME.png, the 320 x 200 graphics screen in the colours shown. With
// windowPictures NAME.png is the whole screen at 640 x 400 as a window shows
// it, on the map screen and (beside NAME.txt and NAME.attr) on the text screen:
// pictures for people, such as those of the README.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/display.h"

namespace korvo::platform {

// A dump file that could not be written.
class DumpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text screen as shown (bank B), rows ended by "\n".
std::string textDump(const Display& display);
std::string attributeDump(const Display& display);

struct DumpOptions {
  bool windowPictures = false;
};

// Writes the dump files of the shown screen into the directory (made if
// missing). Throws DumpError.
void writeHeadlessDump(const Display& display, const std::filesystem::path& directory, const std::string& name,
                     DumpOptions options = {});

}  // namespace korvo::platform
