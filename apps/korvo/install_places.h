#pragma once
// Where an installed korvo finds what it brings: the supplied files and the
// samples in share/korvo beside its bin/ (PREFIX/bin/korvo and
// PREFIX/share/korvo, wherever PREFIX is, so that a copy installed under a
// scratch DESTDIR finds its own), and where it works when started without
// --dir.
#include <filesystem>
#include <optional>
#include <string>

namespace korvo::app {

// PREFIX/share/korvo of the running korvo, when it is an installed one (the
// directory holds the supplied files).
std::optional<std::filesystem::path> installedShareDir();

// A directory holds Korvo files: the workspace files, map files (".MAA",
// ".MAB", ".MAL") or format files (".Fmt"), in any letter case.
bool holdsKorvoFiles(const std::filesystem::path& directory);

// The workspace of an installed korvo started without --dir: the current
// directory when it holds Korvo files, else `home`/Korvo, made from the
// world sample (`sampleDir`) the first time and kept after. `made` is set
// when it was made now. Throws std::runtime_error when it cannot be made.
std::filesystem::path firstWorkspace(const std::filesystem::path& current, const std::optional<std::filesystem::path>& home,
                                     const std::filesystem::path& sampleDir, bool& made);

}  // namespace korvo::app
