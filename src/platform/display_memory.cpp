// Display memory, the bank port and the mode set.
#include <algorithm>

#include "platform/display.h"
#include "platform/display_layout.h"

namespace korvo::platform {

namespace {

constexpr std::uint8_t kBankSelectA = 16;
constexpr std::uint8_t kBlank = 0x20;
constexpr std::uint8_t kModeSetAttribute = 0x07;  // light grey on black, as a mode set leaves it

bool reachesBankA(const Display& display) { return display.secondBankFitted && display.cpuSeesSecondBank; }

}  // namespace

std::span<std::uint8_t, kBankBytes> cpuMemory(Display& display) {
  return reachesBankA(display) ? std::span<std::uint8_t, kBankBytes>(display.bankA)
                               : std::span<std::uint8_t, kBankBytes>(display.bankB);
}

std::span<const std::uint8_t, kBankBytes> cpuMemory(const Display& display) {
  return reachesBankA(display) ? std::span<const std::uint8_t, kBankBytes>(display.bankA)
                               : std::span<const std::uint8_t, kBankBytes>(display.bankB);
}

// Only the bank port is decoded: 16 selects bank A; 80, 0 and anything else bank B.
void portOut(Display& display, std::uint16_t port, std::uint8_t value) {
  if (port == kBankPort) display.cpuSeesSecondBank = (value == kBankSelectA);
}

void waitRetrace(const Display& /*display*/) {}

void setMode(Display& display, VideoMode mode) {
  display.mode = mode;
  display.cursorRow = 1;
  display.cursorColumn = 1;
  const auto memory = cpuMemory(display);
  if (mode == VideoMode::Graphics) {
    std::fill(memory.begin(), memory.end(), std::uint8_t{0});
    return;
  }
  for (std::size_t at = 0; at + 1 < memory.size(); at += 2) {
    memory[at] = kBlank;
    memory[at + 1] = kModeSetAttribute;
  }
}

}  // namespace korvo::platform
