#pragma once
// "Screen dump" (the S answer to the Plot question): a text screen goes to the
// printer through the machine's print-screen service; the map screen through
// the graphics kit's printer support, whose driver and settings come from the
// text file "KORVOPRN.DRV": the driver's name ("PNG", "PS" or "ESCP"), then
// its integer settings, items separated by commas or line ends (at most 325
// integers are taken).
#include "session/session.h"

namespace korvo::output {

inline constexpr int kMaxPrinterOptions = 325;

void screenDumpCommand(Session& session);

}  // namespace korvo::output
