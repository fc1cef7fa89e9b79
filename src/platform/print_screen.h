#pragma once
// The machine's print-screen service: the 25 rows of the text screen, as text,
// to the first parallel port.
#include "platform/display.h"
#include "platform/files.h"

namespace korvo::platform {

void printTextScreen(const Display& display, FileSystem& files);

}  // namespace korvo::platform
