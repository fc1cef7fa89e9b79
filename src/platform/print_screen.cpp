#include "platform/print_screen.h"

#include <string>

#include "common/text.h"

namespace korvo::platform {

namespace {
constexpr char kFormFeed = '\f';
}

// The print-screen service: every row's characters (a zero cell prints as a
// blank), blanks at the end of the row dropped, CR LF after each row, and a
// form feed to put the page out.
void printTextScreen(const Display& display, FileSystem& files) {
  std::string page;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string line;
    for (int column = 1; column <= kTextColumns; ++column) {
      const std::uint8_t character = textCharAt(display, row, column);
      line.push_back(character == 0 ? ' ' : static_cast<char>(character));
    }
    page += common::withoutTrailingBlanks(line);
    page += "\r\n";
  }
  page += kFormFeed;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(page.data());
  files.writeFile("LPT1:", std::span<const std::uint8_t>(bytes, page.size()));
}

}  // namespace korvo::platform
