#include "common/bit_set.h"

#include <algorithm>

namespace korvo::common {

std::array<std::uint16_t, 16> standardBitMasks() {
  std::array<std::uint16_t, 16> masks{};
  for (int n = 0; n < 16; ++n) masks[n] = static_cast<std::uint16_t>(1u << (15 - n));
  return masks;
}

bool BitSet::test(std::size_t index) const {
  if (index >= bits_) return false;
  return (words_[index / 16] & (1u << (15 - index % 16))) != 0;
}

void BitSet::set(std::size_t index, bool on) {
  if (index >= bits_) return;
  const auto mask = static_cast<std::uint16_t>(1u << (15 - index % 16));
  if (on) words_[index / 16] |= mask;
  else words_[index / 16] &= static_cast<std::uint16_t>(~mask);
}

void BitSet::setAll(bool on) {
  std::fill(words_.begin(), words_.end(), on ? 0xFFFF : 0);
  if (on && bits_ % 16 != 0) {
    // Bits past the end stay clear so that the words compare equal to a set built bit by bit.
    words_.back() = static_cast<std::uint16_t>(0xFFFFu << (16 - bits_ % 16));
  }
}

}  // namespace korvo::common
