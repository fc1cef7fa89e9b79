/*
 * Writes the view window as one line of text and reads it back, with the top edge negated both
 * ways, so a top of -45 stands as 45 in the file. Both directions hold the file through a guard
 * that closes it on leaving the scope, also when a read or print throws. Loading fills a copy of
 * the window and stores it in the session only after windowIsUsable accepts it.
 */
#include "map/zoom_file.h"

#include <array>

#include "common/io_error.h"
#include "common/number_format.h"
#include "map/view_window.h"

namespace korvo::map {

namespace {

constexpr int kZoomFileNumber = 1;

struct OpenZoomFile {
  OpenZoomFile(platform::FileSystem& filesIn, std::string_view name, platform::FileMode mode) : files(filesIn) {
    files.open(kZoomFileNumber, name, mode);
  }
  ~OpenZoomFile() { files.close(kZoomFileNumber); }
  OpenZoomFile(const OpenZoomFile&) = delete;
  OpenZoomFile& operator=(const OpenZoomFile&) = delete;
  platform::FileSystem& files;
};

}  // namespace

std::string zoomFileLine(const ViewWindow& window) {
  const std::array<float, 4> values{window.left, -window.top, window.width, window.height};
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    line += common::printedNumber(values[i]);
    if (i + 1 < values.size()) {
      // Rounds the length up to a multiple of 14: 5 characters are padded to 14, 15 to 28, and
      // exactly 14 get no padding.
      const std::size_t zoneEnd = (line.size() + kPrintZoneColumns - 1) / kPrintZoneColumns * kPrintZoneColumns;
      line.resize(zoneEnd, ' ');
    }
  }
  return line + "\r\n";
}

void saveZoomFile(Session& session, std::string_view name) {
  OpenZoomFile file(session.machine.files, name, platform::FileMode::Output);
  session.machine.files.print(kZoomFileNumber, zoomFileLine(session.map.window));
  // Closing puts the new file in place and may fail: not in a destructor.
  session.machine.files.close(kZoomFileNumber);
}

void loadZoomFile(Session& session, std::string_view name) {
  OpenZoomFile file(session.machine.files, name, platform::FileMode::Input);
  std::array<float, 4> values{};
  for (float& value : values) value = session.machine.files.readNumber(kZoomFileNumber);
  // A window without extent, or one a zoom could not reach, has no projection.
  ViewWindow window = session.map.window;
  // The copy carries over scaleSet and the other fields that the file does not hold.
  window.left = values[0];
  window.top = -values[1];
  window.width = values[2];
  window.height = values[3];
  if (!windowIsUsable(window, session.map.mapSet)) throw common::IoError(common::kInputPastEnd);
  session.map.window = window;
}

}  // namespace korvo::map
