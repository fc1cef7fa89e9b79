/*
 * Moves the shell's workspace between memory and its two files, and lets other modules set the
 * texts, the key file name and the layout tables. The settings words pass through a byte image in
 * both directions, built by settingsBytes. The legend texts travel as one line of text through
 * file number 1, and the reader must take the items in the order legendTextsLine writes them. File
 * work is wrapped in the shell's error routines, so the file name goes along with each operation.
 */
#include "shell/workspace.h"

#include <algorithm>
#include <cmath>

#include "common/memory_block.h"
#include "shell/block_loader.h"
#include "shell/errors.h"

namespace korvo::shell {

namespace {

constexpr std::size_t kSettingsBytes = 2 * kSettingsWords;
constexpr int kFile = 1;

std::array<std::uint8_t, kSettingsBytes> settingsBytes(const Workspace& workspace) {
  std::array<std::uint8_t, kSettingsBytes> bytes{};
  for (std::size_t i = 0; i < workspace.settingsBlock.size(); ++i) {
    common::writeWord(&bytes[2 * i], static_cast<std::uint16_t>(workspace.settingsBlock[i]));
  }
  return bytes;
}

// Turns say "hi" into "say 'hi'", with the outer quotes added here.
std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? '\'' : c;
  return out + "\"";
}

// The finite test must come first: clamp would let a NaN through, and converting that to int is
// undefined. Infinity therefore gives 0, while 40000 gives 32767. Fractions are cut towards zero,
// so -3.9 becomes -3.
int wholeNumber(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -32768.0f, 32767.0f));
}

}  // namespace

void loadSettingsBlock(Session& session) {
  auto& workspace = session.shell.workspace;
  // Words the file does not hold keep their values.
  auto bytes = settingsBytes(workspace);
  if (!loadBlock(session, kSettingsFileNameRead, bytes)) return;
  for (std::size_t i = 0; i < workspace.settingsBlock.size(); ++i) {
    workspace.settingsBlock[i] = common::readSignedWord(&bytes[2 * i]);
  }
}

void saveSettingsBlock(Session& session) {
  const auto bytes = settingsBytes(session.shell.workspace);
  onFile(kSettingsFileName, [&] { session.machine.files.writeFile(kSettingsFileName, common::makeMemoryBlock(bytes, 0, 0)); });
}

void setKeyFileName(Session& session, std::string_view name) { session.shell.workspace.keyFileName = std::string(name); }

// The heading comes first here but last in the file's line. All three are plain strings, so the
// compiler does not notice swapped arguments.
void setLegendTexts(Session& session, std::string heading, std::string title1, std::string title2) {
  auto& workspace = session.shell.workspace;
  workspace.variableName = std::move(heading);
  workspace.titleLine1 = std::move(title1);
  workspace.titleLine2 = std::move(title2);
}

void setLegendHeading(Session& session, std::string heading) {
  session.shell.workspace.variableName = std::move(heading);
}

// The span's fixed length equals the table size, so the copy fills the tables exactly and needs no
// length check.
void takeLayoutTables(Session& session, std::span<const std::uint8_t, kLayoutTableBytes> tables) {
  std::copy(tables.begin(), tables.end(), session.shell.workspace.layoutTables.begin());
}

std::string legendTextsLine(const Workspace& workspace) {
  return std::to_string(workspace.legendBarRows) + "," + inQuotes(workspace.titleLine1) + "," +
         inQuotes(workspace.titleLine2) + "," + inQuotes(workspace.variableName) + "\r\n";
}

void loadLegendTexts(Session& session) {
  auto& workspace = session.shell.workspace;
  auto& files = session.machine.files;
  // A file that does not exist is an ordinary case, settled here before an open could bring in the
  // error handler.
  if (!files.exists(kLegendTextsFileName)) {
    workspace.legendBarRows = 0;
    workspace.titleLine1.clear();
    workspace.titleLine2.clear();
    workspace.variableName.clear();
    return;
  }
  runRoutineOnFile(session, kFile, kLegendTextsFileName, platform::FileMode::Input, [&] {
    files.limitLines(kFile, platform::FileSystem::kMaxLineLength);
    // Each item is stored as soon as it is read, number first.
    workspace.legendBarRows = wholeNumber(files.readNumber(kFile));
    workspace.titleLine1 = files.readItem(kFile);
    workspace.titleLine2 = files.readItem(kFile);
    workspace.variableName = files.readItem(kFile);
  });
}

void saveLegendTexts(Session& session) {
  auto& files = session.machine.files;
  onFile(kLegendTextsFileName, [&] {
    // File 1 must be closed before the open is tried. Otherwise, after a failed open, the print
    // below could go to a file still open under that number.
    files.close(kFile);
    // The open is a routine of its own: when it fails, the handler abandons
    // only the open, and the write that follows finds file 1 closed ("Bad File
    // Name:").
    runRoutine(session, kLegendTextsFileName,
               [&] { files.open(kFile, kLegendTextsFileName, platform::FileMode::Output); });
    files.print(kFile, legendTextsLine(session.shell.workspace));
    files.close(kFile);
  });
}

}  // namespace korvo::shell
