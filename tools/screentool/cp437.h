#pragma once
// The text screen shows code page 437; the readable sources are UTF-8. Each
// source character (box lines, arrows, accented letters) maps to its one code.
#include <optional>
#include <string>
#include <string_view>

namespace korvo::screentool {

// The code-page-437 code of one Unicode character; nothing when the code page
// has no such character (control characters included, except the symbols
// that the low codes show).
std::optional<unsigned char> cp437FromUnicode(char32_t character);

// A UTF-8 text in code page 437; nothing when it is not valid UTF-8 or holds a
// character that the code page lacks (`badColumn` then gives its 1-based position).
std::optional<std::string> utf8ToCp437(std::string_view text, int* badColumn = nullptr);

}  // namespace korvo::screentool
