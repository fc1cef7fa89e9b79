#include "map/comment_file.h"

#include <algorithm>
#include <string>

#include "common/io_error.h"
#include "common/memory_block.h"
#include "map/comment_buffer.h"
#include "shell/beep.h"
#include "shell/errors.h"
#include "shell/prompt.h"

namespace korvo::map {

namespace {

constexpr const char* kCommentExtension = ".cmt";

void saveCommand(Session& session) {
  const std::string answer = shell::askLine(session, "Save Comments to : ");
  if (answer.empty()) return;
  const std::string name = answer + kCommentExtension;
  session.shell.currentFileName = name;
  if (!shell::checkOverwrite(session)) return;
  shell::runRoutine(session, [&] { saveCommentFile(session, name); });
}

void loadCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askLine(session, "Load Comments from : ");
    if (answer.empty()) return;
    const std::string name = answer + kCommentExtension;
    if (!shell::probe(session, name)) continue;
    shell::runRoutine(session, [&] { loadCommentFile(session, name); });
    return;
  }
}

}  // namespace

std::vector<std::uint8_t> commentFileBytes(std::span<const std::uint8_t> buffer) {
  return common::makeMemoryBlock(buffer, kCommentBufferSegment, 0);
}

void saveCommentFile(Session& session, std::string_view name) {
  session.shell.currentFileName = std::string(name);
  session.machine.files.writeFile(name, commentFileBytes(session.map.commentBuffer));
}

void loadCommentFile(Session& session, std::string_view name) {
  session.shell.currentFileName = std::string(name);
  const auto bytes = session.machine.files.readFile(name);
  if (!bytes) throw common::IoError(common::kFileNotFound);
  if (!common::readMemoryBlockHeader(*bytes)) throw common::IoError(common::kBadFileMode);
  auto& buffer = session.map.commentBuffer;
  buffer.fill(0);
  common::copyMemoryBlock(*bytes, buffer);
}

void commentDialogue(Session& session) {
  for (;;) {
    const std::string answer = shell::askKey(session, "Comment Buffer: Draw,Erase,Load or Save?");
    if (answer.empty()) return;
    switch (answer[0]) {
      case 'D': return drawComments(session);
      case 'E': return eraseComments(session);
      case 'L': return loadCommand(session);
      case 'S': return saveCommand(session);
      default: shell::beep(session);
    }
  }
}

}  // namespace korvo::map
