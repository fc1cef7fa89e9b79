// Show: the files of a name pattern, six names to a line.
#include "shell/errors.h"
#include "shell/file_utilities.h"
#include "shell/screens.h"

namespace korvo::shell::detail {

namespace {

constexpr std::size_t kNameCharacters = 8;
constexpr std::size_t kExtensionCharacters = 3;
constexpr int kListingStep = 13;
constexpr int kYellow = 14;

void printListing(Session& session, const std::vector<std::string>& names) {
  auto& display = session.machine.display;
  for (const auto& name : names) {
    if (display.cursorColumn + kListingStep - 1 > platform::kTextColumns) platform::newLine(display);
    platform::printText(display, listedName(name));
  }
}

}  // namespace

std::string listedName(std::string_view hostName) {
  const auto dot = hostName.rfind('.');
  std::string name(hostName.substr(0, dot));
  std::string extension = dot == std::string_view::npos ? std::string() : std::string(hostName.substr(dot + 1));
  name.resize(kNameCharacters, ' ');
  const char separator = extension.empty() ? ' ' : '.';
  extension.resize(kExtensionCharacters, ' ');
  return name + separator + extension + ' ';
}

bool listFiles(Session& session, const std::string& pattern) {
  if (pattern.find('*') == std::string::npos && !probe(session, pattern, ProbeMode::Matching)) return false;
  auto& display = session.machine.display;
  showTextScreen(session);
  std::string heading = "Files for the file specification : " + pattern;
  if (heading.size() < static_cast<std::size_t>(platform::kTextColumns)) heading.resize(platform::kTextColumns, ' ');
  platform::printText(display, heading);
  platform::setColours(display, kYellow, session.shell.screen.borderColour);
  runRoutine(session, pattern, [&] { printListing(session, session.machine.files.list(pattern)); });
  return true;
}

}  // namespace korvo::shell::detail
