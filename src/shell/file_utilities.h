#pragma once
// The pieces of the file utilities of F1: the directory listing and the
// line-by-line typing of a text file.
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::shell::detail {

// A listed name: its eight name characters padded with blanks, a dot (a blank
// when there is no extension), the three extension characters and a blank; a
// longer name whole, with a blank, padded to a multiple of those 13 columns.
std::string listedName(std::string_view hostName);

// Lists the files of a name pattern on the text screen; false when the
// probe found none (its message has been shown).
bool listFiles(Session& session, const std::string& pattern);

enum class TypeOutcome { Done, BackToUtilities };
// Asks for a file name and types the file.
TypeOutcome typeFile(Session& session);

}  // namespace korvo::shell::detail
