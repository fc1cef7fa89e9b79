// Switching between the text screen and the map screen, bank selection and
// the small services on text screen memory.
#include "shell/screens.h"

#include <algorithm>

#include "common/memory_block.h"

namespace korvo::shell {

namespace {

constexpr int kYellow = 14;
constexpr int kRed = 4;
// One text row: 80 cells of two bytes, character then attribute.
constexpr int kTopRowBytes = 160;

platform::Display& displayOf(Session& session) { return session.machine.display; }

}  // namespace

void selectBankA(Session& session) {
  platform::portOut(displayOf(session), platform::kBankPort,
                    static_cast<std::uint8_t>(session.machine.display.banks.selectA));
}

void selectBankB(Session& session) {
  platform::portOut(displayOf(session), platform::kBankPort,
                    static_cast<std::uint8_t>(session.machine.display.banks.selectB));
}

void showTextScreen(Session& session) {
  auto& display = displayOf(session);
  auto& screen = session.shell.screen;
  // The port value is 0 here, not one of the two bank selects, and it goes out before the mode
  // change. Code that draws the map afterwards must select a bank again, as showMapScreen does
  // through clearBothBanks.
  platform::portOut(display, platform::kBankPort, 0);
  platform::setMode(display, platform::VideoMode::Text);
  platform::setColours(display, kYellow, screen.borderColour);
  platform::setBorder(display, screen.borderColour);
  platform::clearScreen(display);
  // Everything printed from now on is yellow on red, as the prompt line is.
  platform::setColours(display, kYellow, kRed);
  screen.screenMode = ScreenMode::TextScreen;
  session.machine.trace.event("screen: text");
}

void showMapScreen(Session& session) {
  auto& display = displayOf(session);
  auto& screen = session.shell.screen;
  platform::setMode(display, platform::VideoMode::Text);
  platform::setMode(display, platform::VideoMode::Graphics);
  // The mode is recorded together with the state that belongs to a fresh map: no size screen, no
  // cursor drawn, no labels, and a clear due before the next shading.
  screen.screenMode = ScreenMode::MapScreen;
  screen.sizeScreenActive = 0;
  screen.mapCursorShown = 0;
  screen.clearBeforeShading = 1;
  map::labelsCleared(session.map);
  // Runs after the switch to graphics, and leaves bank B selected.
  clearBothBanks(session);
  session.machine.trace.event("screen: map");
}

// Changes only the recorded mode. The video mode and the screen memory stay as they are, so the
// caller must already have the text screen up.
void enterScreenMode(Session& session, ScreenMode mode) { session.shell.screen.screenMode = mode; }

void setClearBeforeShading(Session& session, bool clear) { session.shell.screen.clearBeforeShading = clear ? 1 : 0; }

void setSecondBankPresent(Session& session, bool present) { session.machine.display.banks.secondBankPresent = present; }

// Unlike inEveryBank, this selects both banks without asking secondBankPresent. It ends in bank B,
// as inEveryBank does with two banks.
void clearBothBanks(Session& session) {
  selectBankA(session);
  platform::clearScreen(displayOf(session));
  selectBankB(session);
  platform::clearScreen(displayOf(session));
}

// The offsets are those of attribute bytes, both ends included. With first 161 and last 165 the
// loop writes 161, 163 and 165, recolouring three cells of the second row and leaving their
// characters alone. A last below first writes nothing.
void setFieldAttribute(Session& session, int first, int last, std::uint8_t attribute) {
  auto& display = displayOf(session);
  platform::waitRetrace(display);
  const auto memory = platform::cpuMemory(display);
  // Offsets outside the bank come only from a damaged layout table: skipped.
  const int from = std::max(first, 0);
  const int to = std::min(last, platform::kBankBytes - 1);
  for (int offset = from; offset <= to; offset += 2) memory[static_cast<std::size_t>(offset)] = attribute;
}

// There is one save area, so a second save before restoreTopRow replaces the first.
void saveTopRow(Session& session) {
  auto& display = displayOf(session);
  platform::waitRetrace(display);
  const auto memory = platform::cpuMemory(display);
  std::copy_n(memory.begin(), kTopRowBytes, session.shell.screen.topRowSave.begin());
}

void restoreTopRow(Session& session) {
  auto& display = displayOf(session);
  platform::waitRetrace(display);
  const auto& saved = session.shell.screen.topRowSave;
  std::copy(saved.begin(), saved.end(), platform::cpuMemory(display).begin());
}

// Copies only the bytes cpuMemory gives access to at the time, so restoreSnapshot needs the same
// screen mode and bank in place. The mode itself is not in the snapshot; LoopState has
// savedScreenMode for it.
void screenSnapshot(Session& session) {
  const auto memory = platform::cpuMemory(displayOf(session));
  std::copy_n(memory.begin(), kSnapshotBytes, session.shell.screen.snapshot.begin());
}

void restoreSnapshot(Session& session) {
  const auto& snapshot = session.shell.screen.snapshot;
  std::copy(snapshot.begin(), snapshot.end(), platform::cpuMemory(displayOf(session)).begin());
}

std::int16_t layoutWord(const Session& session, int byteOffset) {
  const auto& tables = session.shell.workspace.layoutTables;
  // A word needs two bytes, so the last valid offset is 2276 of 2278. Outside the table the result
  // is 0, which a caller cannot tell from a stored 0. An offset inside it is, for example, choice
  // 3 of PlotDevice field 2: 1812 + 6 * (7 * 2 + 3) = 1914.
  if (byteOffset < 0 || byteOffset + 1 >= kLayoutTableBytes) return 0;
  return common::readSignedWord(&tables[static_cast<std::size_t>(byteOffset)]);
}

}  // namespace korvo::shell
