// The generator and the number format the benchmarks' data writers share, so
// that the files they write are the same bytes on every run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace korvo_bench_data {

// A small generator of its own, so that the files do not depend on the
// standard library's distributions.
struct Random {
  std::uint64_t state;
  std::uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 33);
  }
  double unit() { return next() / 2147483648.0; }  // [0, 1)
  int between(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1)); }
};

inline std::string fixed(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

}  // namespace korvo_bench_data
