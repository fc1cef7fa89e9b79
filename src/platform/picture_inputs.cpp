/*
 * Flattens the display memory, the mode, the cursor and the blink state into one byte vector, so
 * that comparing two vectors shows whether the picture may have changed.
 */
#include "platform/picture_inputs.h"

namespace korvo::platform {

bool anyCellBlinks(const Display& display) {
  constexpr std::uint8_t kBlinkBit = 0x80;
  // Only the odd offsets are tested: the attribute byte of each two-byte cell.
  for (int at = 1; at < kTextScreenBytes; at += 2) {
    if ((display.bankB[static_cast<std::size_t>(at)] & kBlinkBit) != 0) return true;
  }
  return false;
}

std::vector<std::uint8_t> pictureInputs(const Display& display, bool characterPhase, bool cursorPhase) {
  std::vector<std::uint8_t> inputs(display.bankB.begin(), display.bankB.end());
  if (display.secondBankFitted) inputs.insert(inputs.end(), display.bankA.begin(), display.bankA.end());
  const bool text = display.mode == VideoMode::Text;
  const bool cursorShown = text && display.cursorVisible && cursorPhase;
  // The phase counts only while a cell blinks; otherwise each phase change would alter the inputs
  // of an unchanged picture.
  const bool blinkingShown = text && characterPhase && anyCellBlinks(display);
  for (const int value : {text ? 1 : 0, blinkingShown ? 1 : 0, cursorShown ? 1 : 0, display.cursorRow,
                          display.cursorColumn, display.cursorStartLine, display.cursorEndLine}) {
    for (int shift = 0; shift < 32; shift += 8) inputs.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  return inputs;
}

}  // namespace korvo::platform
