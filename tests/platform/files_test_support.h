#pragma once
// A fresh working directory for one file-model test: the test's own name and
// the process keep it apart from every other test running at the same time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/io_error.h"

namespace korvo::platform::testsupport {

inline std::filesystem::path freshDirectory(const std::string& prefix) {
  const char* root = std::getenv("KORVO_TEST_TMP");
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) /
                              (prefix + "-" + std::to_string(::getpid()) + "-" + test->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The error number an action throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const common::IoError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace korvo::platform::testsupport
