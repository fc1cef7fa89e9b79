#pragma once
// Bit sets over 16-bit words, addressed through the 16 single-bit masks of the
// layout tables: word n of the masks is 2^(15 - n), so bit n of a set is
// the n-th bit from the top of its word. Used for per-region flags.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace korvo::common {

// The masks as the layout tables hold them: 32768, 16384, ..., 1.
std::array<std::uint16_t, 16> standardBitMasks();

class BitSet {
 public:
  explicit BitSet(std::size_t bits = 0) : words_((bits + 15) / 16, 0), bits_(bits) {}
  std::size_t size() const { return bits_; }
  bool test(std::size_t index) const;
  void set(std::size_t index, bool on = true);
  void reset(std::size_t index) { set(index, false); }
  void setAll(bool on);
  std::span<const std::uint16_t> words() const { return words_; }

 private:
  std::vector<std::uint16_t> words_;
  std::size_t bits_;
};

}  // namespace korvo::common
