#pragma once
// The uniform random generator of the dot shading: the same fixed start seed at
// every program start, never reseeded, so a run repeats its dot placements.
#include <cstdint>

namespace korvo::platform {

class Random {
 public:
  static constexpr std::uint64_t kStartSeed = 0x4B6F72766FULL;
  // A number in [0, 1).
  float next();

 private:
  std::uint64_t state_ = kStartSeed;
};

}  // namespace korvo::platform
