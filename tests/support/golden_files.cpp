/*
 * Checks a file against its golden copy by comparing their whole contents, or replaces the golden
 * copy when updating is asked for. A picture is first rendered and written as a PNG in a scratch
 * directory, then goes through the same file comparison.
 */
#include "support/golden_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/png_writer.h"
#include "support/scratch_directory.h"

namespace korvo::testing {
namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, just like an empty one, so callers check that the file
// exists first.
std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool updatingGoldens() {
  const char* update = std::getenv("KORVO_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

}  // namespace

fs::path actualBesideGolden(const fs::path& golden) {
  fs::path actual = golden.parent_path() / golden.stem();
  actual += "-ACTUAL";
  actual += golden.extension();
  return actual;
}

void expectMatchesGolden(const fs::path& actual, const std::string& goldenName) {
  // Joining an absolute goldenName drops the fixtures prefix, which is how a whole path reaches a
  // file elsewhere.
  const fs::path golden = fs::path(KORVO_FIXTURES) / "golden" / goldenName;
  ASSERT_TRUE(fs::exists(actual)) << actual;
  if (updatingGoldens()) {
    fs::create_directories(golden.parent_path());
    fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
    return;
  }
  // Ends the function here, so a missing golden file leaves no -ACTUAL file beside it.
  ASSERT_TRUE(fs::exists(golden)) << "no golden file " << golden;
  if (contentsOf(actual) != contentsOf(golden)) {
    const fs::path beside = actualBesideGolden(golden);
    fs::copy_file(actual, beside, fs::copy_options::overwrite_existing);
    ADD_FAILURE() << actual << " differs from " << golden << "; actual written to " << beside;
  }
}

void expectPictureMatchesGolden(const platform::Display& display, const std::string& goldenName) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(platform::kScreenWidth * platform::kScreenHeight));
  platform::renderGraphics(display, rgb);
  // Only the last part of goldenName is kept, since the scratch directory has no subfolders such
  // as "output".
  const fs::path picture = scratchDirectory("golden-pictures") / fs::path(goldenName).filename();
  ASSERT_TRUE(platform::writePng(picture.string(), platform::kScreenWidth, platform::kScreenHeight, rgb)) << picture;
  expectMatchesGolden(picture, goldenName);
}

}  // namespace korvo::testing
