#pragma once
// Opens the machine's trace into a file of the test directory and reads it back.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/fake_session.h"

namespace korvo::testing {

inline std::filesystem::path openTrace(platform::Machine& machine) {
  const auto path = machine.files.options().workingDir / "trace.txt";
  machine.trace.open(path.string());
  return path;
}

inline std::filesystem::path openTrace(FakeSession& fake) { return openTrace(fake.machine); }

inline std::vector<std::string> traceLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The number the error handler was last entered with ("error: N"); 0 when it was not.
inline int lastHandledError(const std::vector<std::string>& lines) {
  int number = 0;
  for (const auto& line : lines) {
    if (line.starts_with("error: ")) number = std::stoi(line.substr(7));
  }
  return number;
}

inline int countLines(const std::vector<std::string>& lines, const std::string& wanted) {
  int count = 0;
  for (const auto& line : lines) count += line == wanted ? 1 : 0;
  return count;
}

}  // namespace korvo::testing
