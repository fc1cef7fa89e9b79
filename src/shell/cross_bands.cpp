// The bands under the four edges of the map cursor box: the pixel rows of the
// top and bottom edges and the byte columns of the left and right edges, each
// over the whole screen. Saving whole rows and byte columns is cheap and
// covers whatever the box outline overwrites.
#include <algorithm>

#include "shell/screens.h"

namespace korvo::shell {

namespace {

constexpr int kBytesPerRow = 80;
constexpr int kOddRowsOffset = 8192;
constexpr int kPixelsPerByte = 4;

int rowOffset(int y) { return kBytesPerRow * (y / 2) + (y % 2 == 1 ? kOddRowsOffset : 0); }

// Byte offsets of the bands, in the order they are saved.
std::vector<int> bandOffsets(int x1, int x2, int y1, int y2) {
  const auto clampX = [](int x) { return std::clamp(x, 0, platform::kScreenWidth - 1); };
  const auto clampY = [](int y) { return std::clamp(y, 0, platform::kScreenHeight - 1); };
  std::vector<int> offsets;
  offsets.reserve(2 * kBytesPerRow + 2 * platform::kScreenHeight);
  for (const int y : {clampY(y1), clampY(y2)}) {
    for (int column = 0; column < kBytesPerRow; ++column) offsets.push_back(rowOffset(y) + column);
  }
  for (const int x : {clampX(x2), clampX(x1)}) {
    for (int y = 0; y < platform::kScreenHeight; ++y) offsets.push_back(rowOffset(y) + x / kPixelsPerByte);
  }
  return offsets;
}

void saveReachedBank(platform::Display& display, const std::vector<int>& offsets, std::vector<std::uint8_t>& save) {
  const auto memory = platform::cpuMemory(display);
  save.clear();
  for (const int offset : offsets) save.push_back(memory[static_cast<std::size_t>(offset)]);
}

void restoreReachedBank(platform::Display& display, const std::vector<int>& offsets,
                        const std::vector<std::uint8_t>& save) {
  const auto memory = platform::cpuMemory(display);
  const std::size_t count = std::min(offsets.size(), save.size());
  for (std::size_t i = 0; i < count; ++i) memory[static_cast<std::size_t>(offsets[i])] = save[i];
}

}  // namespace

// Saving and restoring are no inEveryBank: bank B is selected even on a card without the second bank.
void saveCrossBands(Session& session, int x1, int x2, int y1, int y2) {
  const auto offsets = bandOffsets(x1, x2, y1, y2);
  auto& screen = session.shell.screen;
  if (secondBankPresent(session)) {
    selectBankA(session);
    saveReachedBank(session.machine.display, offsets, screen.crossBandSaveA);
  }
  selectBankB(session);
  saveReachedBank(session.machine.display, offsets, screen.crossBandSave);
}

void restoreCrossBands(Session& session, int x1, int x2, int y1, int y2) {
  const auto offsets = bandOffsets(x1, x2, y1, y2);
  auto& screen = session.shell.screen;
  if (secondBankPresent(session)) {
    selectBankA(session);
    restoreReachedBank(session.machine.display, offsets, screen.crossBandSaveA);
  }
  selectBankB(session);
  restoreReachedBank(session.machine.display, offsets, screen.crossBandSave);
}

}  // namespace korvo::shell
