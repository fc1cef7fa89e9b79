#pragma once
// The settings block of a workspace ("korvobin.win"): 36 words, one choice per
// field of the four field menus. The source names each word it sets:
//
//   <word number> <value>      # what the field is
//
// Words not named stay 0 (every field's first choice).
#include <cstdint>
#include <vector>

#include "screentool/source_lines.h"

namespace korvo::screentool {

inline constexpr int kSettingsWords = 36;

std::vector<std::uint8_t> buildSettingsBlock(const SourceFile& source);

}  // namespace korvo::screentool
