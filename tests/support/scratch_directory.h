#pragma once
// A fresh, empty directory for one test under the tests' temporary directory
// (KORVO_TEST_TMP, else the system's): NAME, then the running test's suite and
// name. Each test runs in a process of its own, possibly at the same time as
// others; the test's own name keeps their directories apart.
#include <filesystem>
#include <string>

namespace korvo::testing {

std::filesystem::path scratchDirectory(const std::string& name);

// The tests' temporary directory itself, for helpers that name their own
// directories in it (the end-to-end runs: their paths stay short, as some
// of the outside tools they run need).
std::filesystem::path testTemporaryRoot();

}  // namespace korvo::testing
