#pragma once
// The range texts: one 22-character text per range (text k labels range k),
// which legends show instead of the range's numbers while the range-texts
// switch is on. They start empty (zero bytes), are typed on the range-text
// screen ("KORVOTXT.MEN"), live until the program ends and are written to no
// file. A data load and "restore to Numeric" switch them off; entering the
// editor switches them on.
//
// On the range-text screen range k has its line on row k + 4; its text is
// typed at columns 48 to 69 inside a frame from column 36 to 80.
#include <string>

#include "session/session.h"

namespace korvo::thematic {

// Get range text(k): the 22 characters of text k, zero bytes as blanks.
std::string rangeText(const Session& session, int k);

// "Text : Assign": the range-text screen with the range table and the texts,
// the cursor at the first range's text; screenMode RangeTexts.
void openRangeTextEditor(Session& session);

}  // namespace korvo::thematic
