// The item and line rules of text input on fuzzed file contents: items,
// numbers and lines read in a fuzzed order, from a file of limited lines or
// not, until the end or an error of the file model. No item is longer than
// 255 characters, and from a file of limited lines no item or line holds a
// NUL byte.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/io_error.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
constexpr int kFile = 1;
constexpr int kMostReads = 64;

const fs::path& scratch() {
  static const fs::path dir = [] {
    fs::path made = fs::temp_directory_path() / ("korvo-text-lines-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return dir;
}

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using korvo::platform::FileSystem;
  FuzzedDataProvider bytes(data, size);
  const bool limited = bytes.ConsumeBool();
  const std::size_t longest = bytes.ConsumeIntegralInRange<std::size_t>(1, 300);
  const std::vector<std::uint8_t> order = bytes.ConsumeBytes<std::uint8_t>(kMostReads);
  const std::string content = bytes.ConsumeRemainingBytesAsString();
  std::ofstream(scratch() / "FUZZ.TXT", std::ios::binary | std::ios::trunc) << content;
  korvo::platform::Trace trace;
  FileSystem files({scratch(), {}, {}, {}}, trace);
  try {
    files.open(kFile, "FUZZ.TXT", korvo::platform::FileMode::Input);
    if (limited) files.limitLines(kFile, longest);
    for (std::uint8_t step : order) {
      if (files.atEnd(kFile)) break;
      std::string text;
      switch (step % 4) {
        case 0: text = files.readItem(kFile); break;
        case 1: files.readNumber(kFile); break;
        case 2: text = files.readLine(kFile); break;
        default: {
          float values[8];
          std::size_t taken = 0;
          files.readNumbers(kFile, values, taken);
          check(taken == 8);
        }
      }
      check(text.size() <= FileSystem::kMaxItemLength);
      if (limited) check(text.find('\0') == std::string::npos && text.size() <= longest);
    }
  } catch (const korvo::common::IoError&) {
  }
  files.closeAll();
  return 0;
}
