#pragma once
// Texts of the source layer in the program's character set (code page 437).
//
// The layer's texts are UTF-8 (GDAL hands them over so). A character that
// code page 437 holds becomes its code; a Latin letter with a mark that it
// lacks becomes its plain letter ("ã" becomes "a"); any other character
// becomes "?". Control characters become blanks.
#include <string>
#include <string_view>

namespace korvo::importer {

std::string toProgramText(std::string_view utf8);

// A region name: in the program's characters, blanks at both ends dropped,
// cut to 16 characters, and a double quote (which would end the quoted item)
// turned into an apostrophe.
std::string regionName(std::string_view utf8);

// A field's name as an item of the format file: no "$" (which would make it a
// text field), no comma or double quote (which would split or quote the item).
std::string formatItemName(std::string_view utf8);

}  // namespace korvo::importer
