// Screen files and the menu buffer. A screen file is a memory-block file
// holding a whole text screen (4000 bytes, cells in screen-memory order).
#include <algorithm>

#include "shell/block_loader.h"
#include "shell/screens.h"

namespace korvo::shell {

namespace {

constexpr int kScreenBytes = platform::kTextScreenBytes;
constexpr int kCopyPieces = 10;
// 4000 bytes in 10 pieces gives 400 bytes a piece, two and a half text rows. The division must
// leave no remainder, or the end of the screen would not be copied.
constexpr int kPieceBytes = kScreenBytes / kCopyPieces;
constexpr std::size_t kMenuMarkPosition = 9;  // "KORVOENT.MEN": the tenth character

// Only a capital M counts: "KorvoRan.Men" has it at index 9 and passes. The size test comes first
// because a shorter name has no tenth character to read.
bool isMenuScreenName(std::string_view name) {
  return name.size() > kMenuMarkPosition && name[kMenuMarkPosition] == 'M';
}

}  // namespace

void showScreenFile(Session& session, std::string_view name) {
  auto& screen = session.shell.screen;
  if (isMenuScreenName(name)) {
    // The screen is redrawn only after a successful load, so a failed one leaves the picture shown
    // as it was.
    if (loadBlock(session, name, screen.menuBuffer)) copyMenuBufferToScreen(session);
    return;
  }
  loadBlock(session, name, platform::cpuMemory(session.machine.display));
}

void copyMenuBufferToScreen(Session& session) {
  auto& display = session.machine.display;
  const auto& buffer = session.shell.screen.menuBuffer;
  for (int piece = 0; piece < kCopyPieces; ++piece) {
    // Waiting before each piece spreads the copy over ten retraces; piece 3, for instance, writes
    // bytes 1200 to 1599.
    platform::waitRetrace(display);
    const auto from = buffer.begin() + piece * kPieceBytes;
    std::copy(from, from + kPieceBytes, platform::cpuMemory(display).begin() + piece * kPieceBytes);
  }
}

void copyScreenToMenuBuffer(Session& session) {
  const auto memory = platform::cpuMemory(session.machine.display);
  std::copy_n(memory.begin(), kScreenBytes, session.shell.screen.menuBuffer.begin());
}

void saveMenuBuffer(Session& session) { session.shell.screen.savedMenuBuffer = session.shell.screen.menuBuffer; }

void restoreMenuBuffer(Session& session) { session.shell.screen.menuBuffer = session.shell.screen.savedMenuBuffer; }

void paintMenuBuffer(Session& session) {
  auto& buffer = session.shell.screen.menuBuffer;
  // Attributes are the odd bytes, so starting at 1 keeps the characters. The screen changes only
  // at the next copyMenuBufferToScreen.
  for (std::size_t at = 1; at < buffer.size(); at += 2) buffer[at] = kNormalAttribute;
}

}  // namespace korvo::shell
