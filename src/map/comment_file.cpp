/*
 * Runs the comment dialogue and moves the comment buffer to and from its file. The menu hands a
 * letter to its handler; saving and loading ask for a name first and do the file work inside
 * runRoutine, so that errors are thrown within it. Erasing and loading change the buffer without
 * drawing it.
 */
#include "map/comment_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/io_error.h"
#include "common/memory_block.h"
#include "map/comment_buffer.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"

namespace korvo::map {

namespace {

constexpr const char* kCommentExtension = ".cmt";

void saveCommand(Session& session) {
  const std::string answer = shell::askLine(session, "Save Comments to : ");
  if (answer.empty()) return;
  const std::string name = answer + kCommentExtension;
  if (!shell::checkOverwrite(session, name)) return;
  shell::runRoutine(session, name, [&] { saveCommentFile(session, name); });
}

// Asks again while probe refuses the name; an empty answer leaves, and so does a single load
// attempt.
void loadCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askLine(session, "Load Comments from : ");
    if (answer.empty()) return;
    const std::string name = answer + kCommentExtension;
    if (!shell::probe(session, name)) continue;
    shell::runRoutine(session, name, [&] { loadCommentFile(session, name); });
    return;
  }
}

// Needed because a default argument is not part of a function's type: drawComments takes two
// parameters and does not fit the one-parameter handlers.
void drawOnScreen(Session& session) { drawComments(session); }

constexpr std::array<shell::MenuChoice, 4> kCommentChoices{
    {{'D', drawOnScreen}, {'E', eraseComments}, {'L', loadCommand}, {'S', saveCommand}}};

}  // namespace

std::vector<std::uint8_t> commentFileBytes(std::span<const std::uint8_t> buffer) {
  return common::makeMemoryBlock(buffer, kCommentBufferSegment, 0);
}

void saveCommentFile(Session& session, std::string_view name) {
  session.machine.files.writeFile(name, commentFileBytes(session.map.commentBuffer));
}

void loadCommentFile(Session& session, std::string_view name) {
  // The header and at most the buffer's bytes: a file of any size beyond
  // them costs no more memory than the buffer itself.
  auto& buffer = session.map.commentBuffer;
  int readError = 0;
  const auto bytes =
      session.machine.files.readFile(name, readError, common::kMemoryBlockHeaderBytes + buffer.size());
  if (!bytes) throw common::IoError(common::kFileNotFound);
  if (readError != 0) throw common::IoError(readError);
  if (!common::readMemoryBlockHeader(*bytes)) throw common::IoError(common::kBadFileMode);
  // Cleared only after the checks above, so a refused file leaves the old comments in place; a
  // file with fewer than 4440 buffer bytes leaves the remaining cells empty.
  buffer.fill(0);
  common::copyMemoryBlock(*bytes, buffer);
}

void commentDialogue(Session& session) {
  shell::askMenuChoice(session, "Comment Buffer: Draw,Erase,Load or Save?", kCommentChoices);
}

}  // namespace korvo::map
