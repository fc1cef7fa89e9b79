#pragma once
// The two screens and the screen-memory services: switching, screen files,
// the menu buffer, field attributes, the top row, the cross bands under the
// map cursor, and the snapshot of the hidden codes. Every routine that draws
// or saves the map screen does it in both banks while the second bank is present.
#include <cstdint>
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

void showTextScreen(Session& session);
void showMapScreen(Session& session);
// The screen shown: the map screen; the statistics screen (its ranges menu or
// its range values).
inline bool onMapScreen(const Session& session) { return session.shell.screen.screenMode == ScreenMode::MapScreen; }
inline bool onRangeScreen(const Session& session) {
  const ScreenMode mode = session.shell.screen.screenMode;
  return mode == ScreenMode::RangeMenu || mode == ScreenMode::RangeValues;
}
// The screen a subsystem has put up on the text screen (the statistics screen's
// range values, the variable list, the range texts, back to a plain text
// screen): the mode routes the keys, the cursor and the prompt for it.
void enterScreenMode(Session& session, ScreenMode mode);
// Color's Clear (true) or NoClear: whether the next shading clears the map first.
void setClearBeforeShading(Session& session, bool clear);
// The second bank, for a session that draws without a start-up to detect it
// (the pattern charts of the tools).
void setSecondBankPresent(Session& session, bool present);
void clearBothBanks(Session& session);
// Selects the bank the processor reaches (the display's bank selects).
void selectBankA(Session& session);
void selectBankB(Session& session);

// True while the card carries the second graphics bank (detected at start-up):
// the map screen then has 16 colours, in bank A and bank B.
inline bool secondBankPresent(const Session& session) { return session.machine.display.banks.secondBankPresent; }

// Runs a drawing step on every bank that shows the map: with the second bank
// step(true) in bank A, then step(false) in bank B, leaving bank B selected;
// without it step(false) alone, in the bank as it is.
template <class Step>
void inEveryBank(Session& session, Step&& step) {
  if (secondBankPresent(session)) {
    selectBankA(session);
    step(true);
    selectBankB(session);
  }
  step(false);
}
// Shows the screen file named (see the tenth-character rule).
void showScreenFile(Session& session, std::string_view name);
void copyMenuBufferToScreen(Session& session);
void copyScreenToMenuBuffer(Session& session);
void saveMenuBuffer(Session& session);
void restoreMenuBuffer(Session& session);
void paintMenuBuffer(Session& session);
void setFieldAttribute(Session& session, int first, int last, std::uint8_t attribute);
void saveTopRow(Session& session);
void restoreTopRow(Session& session);
void saveCrossBands(Session& session, int x1, int x2, int y1, int y2);
void restoreCrossBands(Session& session, int x1, int x2, int y1, int y2);
void screenSnapshot(Session& session);
void restoreSnapshot(Session& session);

// Attributes of the text screen.
inline constexpr std::uint8_t kNormalAttribute = 0x1E;   // yellow on blue
inline constexpr std::uint8_t kCurrentAttribute = 0x4E;  // yellow on red
inline constexpr std::uint8_t kChosenAttribute = 0x3E;   // yellow on cyan
inline constexpr std::uint8_t kBlinkingAttribute = 0xCE; // blinking yellow on red

// Words of the layout tables.
std::int16_t layoutWord(const Session& session, int byteOffset);

}  // namespace korvo::shell
