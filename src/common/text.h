#pragma once
// Text helpers of the questions, menus and files: the answers are compared
// upper-cased (letters a to z only, as the old program did: code page 437
// letters above 127 stay), and texts read back from the screen or typed lose
// their trailing blanks.
#include <string>
#include <string_view>

namespace korvo::common {

std::string withoutTrailingBlanks(std::string_view text);
// Without the blanks at either end ("" for an all-blank text).
std::string withoutOuterBlanks(std::string_view text);
std::string upperCased(std::string_view text);

// One character upper-cased by the same rule: a to z only.
constexpr char upperCasedLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace korvo::common
