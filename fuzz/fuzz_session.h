#pragma once
// The fuzz targets: the whole program, in-process and headless, run by a
// fixed key script on a workspace where one file (under one or more names)
// holds the fuzzer's bytes, or two files share them (splitAtNul); or, for the
// key-script target, the bytes are the script itself, run on the sample
// workspace. Whatever the bytes, the run
// must end by the script running out, by Quit or by the fatal branch, and no
// sanitizer may object on the way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::fuzz {

struct SessionTarget {
  std::string name;
  std::vector<std::string> inputNames;  // the fuzzer's bytes are put under each name
  std::string keys;                     // the key script of the run (unused when the input is the script)
  // Files put beside the input first: "fixtures/..." from the test
  // fixtures, "data/..." from the generated supplied files.
  std::vector<std::string> files;
  bool inputIsKeyScript = false;
  bool secondBank = false;  // the display has the second graphics bank
  // The bytes are two files: up to the first NUL under the first input name,
  // the rest under the second (a pair of files read together).
  bool splitAtNul = false;
};

// The target of this executable, by the name it was built for.
const SessionTarget& targetNamed(std::string_view name);
// Runs one input; always 0 (a fault shows as a sanitizer report or an
// exception that escapes).
int runSession(const SessionTarget& target, const std::uint8_t* data, std::size_t size);

// Runs the program with the key script on a workspace of the target's files
// and the files given (name, bytes), for targets that make their files
// themselves.
struct WorkspaceFile {
  std::string name;
  std::string bytes;
};
void runSessionOn(const SessionTarget& target, const std::vector<WorkspaceFile>& files, std::string_view keys);

}  // namespace korvo::fuzz
