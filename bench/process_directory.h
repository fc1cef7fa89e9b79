#pragma once
// A directory of the benchmark process's own, NAME-PID under BASE, so that two
// benchmark runs at once keep apart; the benchmark removes it when it is done.
// (The tests' scratchDirectory names the running GoogleTest test, which the
// benchmarks do not have.)
#include <unistd.h>

#include <filesystem>
#include <string>

namespace korvo::bench {

inline std::filesystem::path processDirectory(const std::filesystem::path& base, const std::string& name) {
  const std::filesystem::path path = base / (name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace korvo::bench
