#pragma once
// How the program ends on a signal from outside (SIGTERM, SIGINT, SIGHUP):
// no save leaves its temporary file behind.
//
// Every save writes a temporary file beside its target (files_replace.cpp)
// and names it here while it exists. A signal that ends the program removes
// those files first and then ends it as the signal itself would (the same
// exit status). In a window run SIGTERM and SIGINT do not end the program at
// once: they become a close request, which the window turns into the quit
// question; only a second one while the first is still waiting ends it at
// once. SIGHUP always ends it.
//
// At start-up the temporaries that an earlier run left (".korvo-PID-N.tmp",
// its process gone) are removed (removeStaleTemporaries).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvo::platform {

enum class SignalEnd { AtOnce, CloseRequest };

void installEndSignals(SignalEnd mode);

// True once for every close request (SIGTERM or SIGINT in a CloseRequest run)
// since the last call.
bool takeCloseRequest();

// The temporaries of the saves under way. registerTemporary gives a slot for
// forgetTemporary, or -1 when every slot is taken (the file is then only
// removed by the next start-up).
int registerTemporary(const std::filesystem::path& path) noexcept;
void forgetTemporary(int slot) noexcept;

// The program's own temporary name for a process and a counter.
std::string temporaryName(long processId, unsigned counter);

// Removes from the directory every ".korvo-PID-N.tmp" whose process PID is
// gone (or is the calling process, which has made none yet); returns how many.
std::size_t removeStaleTemporaries(const std::filesystem::path& dir) noexcept;

// The same for each directory. Finding them means reading the whole
// directory, so that a directory larger than `scanAtOnceBytes` (about 30 000
// names for the default) is read by a process of its own meanwhile, and start-up
// does not wait for it; that process keeps the files of this one, which is
// running.
inline constexpr std::uintmax_t kScanAtOnceBytes = std::uintmax_t{1} << 20;
void removeStaleTemporaries(const std::vector<std::filesystem::path>& dirs,
                            std::uintmax_t scanAtOnceBytes = kScanAtOnceBytes) noexcept;

}  // namespace korvo::platform
