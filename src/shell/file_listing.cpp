// Show: the files of a name pattern, six names to a line.
#include <algorithm>

#include "shell/errors.h"
#include "shell/file_utilities.h"
#include "shell/screens.h"

namespace korvo::shell::detail {

namespace {

constexpr std::size_t kNameCharacters = 8;
constexpr std::size_t kExtensionCharacters = 3;
// Eight name characters, a separator, three extension characters and a blank make 13 columns.
constexpr std::size_t kListingStep = 13;
constexpr int kYellow = 14;

void printListing(platform::Display& display, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const std::string listed = listedName(name);
    const int width = static_cast<int>(std::min<std::size_t>(listed.size(), platform::kTextColumns));
    // Columns count from 1. On an 80-column screen a 13-wide name at column 66 ends at 78 and
    // fits, while one at 79 moves to a new line. The capped width lets an overlong name start at
    // column 1 without a further line break.
    if (display.cursorColumn + width - 1 > platform::kTextColumns) platform::newLine(display);
    platform::printText(display, listed);
  }
}

}  // namespace

std::string listedName(std::string_view hostName) {
  // The last dot splits the name, so "a.b.c" has the extension "c"; without a dot the whole text
  // is the name.
  const auto dot = hostName.rfind('.');
  std::string name(hostName.substr(0, dot));
  std::string extension = dot == std::string_view::npos ? std::string() : std::string(hostName.substr(dot + 1));
  // A longer name is shown whole, so that it can be typed as it stands, in
  // as many steps of the listing as it needs.
  if (name.size() > kNameCharacters || extension.size() > kExtensionCharacters) {
    std::string whole(hostName);
    whole += ' ';
    // Rounds up to whole steps: 16 characters and the blank make 17, padded to 26.
    whole.resize((whole.size() + kListingStep - 1) / kListingStep * kListingStep, ' ');
    return whole;
  }
  name.resize(kNameCharacters, ' ');
  const char separator = extension.empty() ? ' ' : '.';
  extension.resize(kExtensionCharacters, ' ');
  return name + separator + extension + ' ';
}

bool listFiles(Session& session, const std::string& pattern) {
  // Only patterns without '*' are probed, and a failed probe returns before the text screen is set
  // up.
  if (pattern.find('*') == std::string::npos && !probe(session, pattern, ProbeMode::Matching)) return false;
  auto& display = session.machine.display;
  showTextScreen(session);
  std::string heading = "Files for the file specification : " + pattern;
  if (heading.size() < static_cast<std::size_t>(platform::kTextColumns)) heading.resize(platform::kTextColumns, ' ');
  platform::printText(display, heading);
  platform::setColours(display, kYellow, session.shell.screen.borderColour);
  runRoutine(session, pattern, [&] { printListing(display, session.machine.files.list(pattern)); });
  return true;
}

}  // namespace korvo::shell::detail
