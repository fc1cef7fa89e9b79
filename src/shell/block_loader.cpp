// The block loader answers the disk conditions of its own opens with two
// fixed prompts and tries again; every other open failure counts as a
// missing file, as there is nothing the user could do about it here. A disk
// error while reading is not reported: the load ends with what was read.
#include "shell/block_loader.h"

#include <algorithm>
#include <string>

#include "common/io_error.h"
#include "common/memory_block.h"
#include "shell/beep.h"
#include "shell/screens.h"

namespace korvo::shell {

namespace {

constexpr std::string_view kDoorOpen = "Diskette Door Open. Close & Press Enter";
constexpr std::string_view kMediaError = "Disk Media Error. Correct & Press Enter";

// The loader's prompt for a disk condition, or nothing for a failure that
// counts as a missing file.
std::optional<std::string_view> diskPromptFor(int errorNumber) {
  switch (errorNumber) {
    case common::kDiskNotReady:
      return kDoorOpen;
    case common::kDiskMediaError:
    case common::kWriteProtected:
    case common::kDiskFull:
      return kMediaError;
    default:
      return std::nullopt;
  }
}

void waitForEnter(platform::Host& host) {
  while (platform::waitKey(host) != platform::Key::typed(platform::chr::kEnter)) {
  }
}

void showDiskPrompt(Session& session, std::string_view text) {
  auto& display = session.machine.display;
  session.machine.trace.event("prompt: " + std::string(text));
  if (session.shell.screen.screenMode == ScreenMode::MapScreen) selectBankB(session);
  platform::locate(display, 1, 1);
  platform::printText(display, text);
  beep(session);
  waitForEnter(session.machine.host);
}

}  // namespace

BlockRead readBlock(Session& session, std::string_view name, std::span<std::uint8_t> destination,
                    std::optional<std::size_t> limit) {
  // The header and at most what the destination takes: however large the
  // file, nothing more is read.
  std::size_t wanted = std::min<std::size_t>(destination.size(), 0xFFFF);
  if (limit) wanted = std::min(wanted, *limit);
  for (;;) {
    std::optional<std::vector<std::uint8_t>> bytes;
    int readError = 0;  // a disk error while reading ends the load quietly
    try {
      bytes = session.machine.files.readFile(name, readError, common::kMemoryBlockHeaderBytes + wanted);
    } catch (const common::IoError& error) {
      const auto prompt = diskPromptFor(error.number());
      if (!prompt) return {std::nullopt, error.number() == common::kFileNotFound};
      showDiskPrompt(session, *prompt);
      continue;
    }
    if (!bytes) return {std::nullopt, true};
    if (!common::readMemoryBlockHeader(*bytes)) return {};
    return {common::copyMemoryBlock(*bytes, destination, limit)};
  }
}

std::optional<std::size_t> loadBlock(Session& session, std::string_view name, std::span<std::uint8_t> destination,
                                     std::optional<std::size_t> limit) {
  return readBlock(session, name, destination, limit).bytes;
}

}  // namespace korvo::shell
