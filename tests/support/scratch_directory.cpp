/*
 * Builds a directory path from the root, the given name and the running test, then empties and
 * recreates it. A second call with the same name in one test deletes what the first one held.
 */
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korvo::testing {

std::filesystem::path testTemporaryRoot() {
  const char* root = std::getenv("KORVO_TEST_TMP");
  return root ? std::filesystem::path(root) : std::filesystem::temp_directory_path() / "korvo-tests";
}

std::filesystem::path scratchDirectory(const std::string& name) {
  std::filesystem::path dir = testTemporaryRoot() / name;
  // Null when no test is running; the path then ends at the name.
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    dir /= std::string(test->test_suite_name()) + "." + test->name();
  }
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace korvo::testing
