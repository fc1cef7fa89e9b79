/*
 * Works out where an installed copy keeps its supplied files and which directory a run should work
 * in. A share directory found beside the running program comes first: main.cpp asks for a
 * workspace only when there is one, and takes the sample from inside it. The choice then falls to
 * the current directory, next to an existing one under home, and last to a fresh copy of the
 * sample.
 */
#include "install_places.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace korvo::app {

namespace fs = std::filesystem;

namespace {

// A supplied file every installed share directory holds.
constexpr const char* kSuppliedMarker = "KORVOENT.MEN";
constexpr const char* kHomeWorkspace = "Korvo";

// Entries here and in kKorvoExtensions must be lower case, since isKorvoFile lowers a name before
// comparing: "World.MAA" is found as ".maa", dot included.
constexpr std::array<std::string_view, 4> kWorkspaceFiles{"korvobin.win", "korvo.txt", "korvo.ran", "korvo.key"};
constexpr std::array<std::string_view, 4> kKorvoExtensions{".maa", ".mab", ".mal", ".fmt"};

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool isKorvoFile(const fs::path& name) {
  const std::string file = lowerCase(name.filename().string());
  const std::string extension = lowerCase(name.extension().string());
  return std::find(kWorkspaceFiles.begin(), kWorkspaceFiles.end(), file) != kWorkspaceFiles.end() ||
         std::find(kKorvoExtensions.begin(), kKorvoExtensions.end(), extension) != kKorvoExtensions.end();
}

// Made beside its place and renamed, so that an interrupted copy leaves no
// half workspace.
void makeFromSample(const fs::path& workspace, const fs::path& sampleDir) {
  // The suffix joins the last name instead of adding a level, so /home/u/Korvo gets
  // /home/u/Korvo.new-123 beside it. In the same parent directory, the rename at the end needs no
  // second copy.
  fs::path scratch = workspace;
  scratch += ".new-" + std::to_string(::getpid());
  std::error_code error;
  fs::remove_all(scratch, error);
  fs::create_directories(scratch, error);
  if (!error) fs::copy(sampleDir, scratch, fs::copy_options::recursive, error);
  if (!error) {
    // The sample's files are the user's to change, whatever the installed
    // copies allow.
    for (const auto& entry : fs::recursive_directory_iterator(scratch, error)) {
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    }
  }
  if (!error) fs::rename(scratch, workspace, error);
  if (error) {
    // A second code, so that the clean-up can't overwrite the error the message reports.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    throw std::runtime_error("cannot make the workspace " + workspace.string() + " from the sample " +
                             sampleDir.string() + ": " + error.message());
  }
}

}  // namespace

std::optional<fs::path> installedShareDir() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  const fs::path share = self.parent_path().parent_path() / "share" / "korvo";
  if (!fs::is_regular_file(share / kSuppliedMarker, error)) return std::nullopt;
  return share;
}

bool holdsKorvoFiles(const fs::path& directory) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    if (entry.is_regular_file(error) && isKorvoFile(entry.path())) return true;
  }
  return false;
}

fs::path firstWorkspace(const fs::path& current, const std::optional<fs::path>& home, const fs::path& sampleDir,
                        bool& made) {
  made = false;
  if (holdsKorvoFiles(current) || !home) return current;
  const fs::path workspace = *home / kHomeWorkspace;
  std::error_code error;
  // An existing directory is taken as it is, even with no Korvo files left in it, so the sample
  // never comes back over what the user removed.
  if (fs::is_directory(workspace, error)) return workspace;
  makeFromSample(workspace, sampleDir);
  made = true;
  return workspace;
}

}  // namespace korvo::app
