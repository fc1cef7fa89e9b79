#pragma once
// The names the file-model tests use for the shared test helpers.
#include <filesystem>
#include <string>

#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform::testsupport {

inline std::filesystem::path freshDirectory(const std::string& prefix) { return testing::scratchDirectory(prefix); }
using testing::ioErrorOf;
inline int errorOf(const std::function<void()>& action) { return testing::ioErrorOf(action); }

}  // namespace korvo::platform::testsupport
