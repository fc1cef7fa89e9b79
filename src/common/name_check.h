#pragma once
// The name check of a text: the sum modulo 256 of its character codes, where a
// blank counts 0 and a lower-case letter a to z counts as its capital. Map
// loading keeps it per region over the 16 name characters; data loading
// compares it with the first text field of each record to notice a data file
// whose records are out of order.
#include <cstdint>
#include <string_view>

namespace korvo::common {

std::uint8_t nameCheck(std::string_view text);

}  // namespace korvo::common
