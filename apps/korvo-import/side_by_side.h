#pragma once
// Steps that each wait on the disk (flushing a file, removing an old one)
// or take long on their own (fitting a feature, writing out a map file) run
// side by side on a few threads, so that an import of many map files waits
// for the disk about once instead of once per file.
#include <cstddef>
#include <functional>

namespace korvo::importer {

// Calls step(0) .. step(count - 1), each once, on up to kSideBySideThreads
// threads (the calling one among them), and returns when all are done. The
// exception of the lowest step that threw one is thrown then (the other
// steps still run), so that a failure reads the same on every run.
inline constexpr std::size_t kSideBySideThreads = 8;
void runSideBySide(std::size_t count, const std::function<void(std::size_t)>& step);

}  // namespace korvo::importer
