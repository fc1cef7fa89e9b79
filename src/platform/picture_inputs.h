#pragma once
// What the picture of the display is made of, for a front end that draws it
// only when it changes: the display memory, the mode, the text cursor and, on
// the text screen, the blink phases that show there.
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace korvo::platform {

// True when a cell of the text screen has its blink bit set.
bool anyCellBlinks(const Display& display);

// Two displays whose inputs are equal show the same picture in those phases.
std::vector<std::uint8_t> pictureInputs(const Display& display, bool characterPhase, bool cursorPhase);

}  // namespace korvo::platform
