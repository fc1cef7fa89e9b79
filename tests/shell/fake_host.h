#pragma once
// The old place of the fake session: it lives in the test-support library now
// (support/fake_session.h, support/scratch_directory.h).
#include <filesystem>
#include <string>

#include "support/fake_session.h"

namespace korvo::testing {

inline std::filesystem::path freshTestDirectory(const std::string& name) { return scratchDirectory(name); }

}  // namespace korvo::testing
