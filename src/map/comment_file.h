#pragma once
// The comment file (".cmt"): a memory-block file of the comment buffer, the
// mark 0xFD, the buffer's segment word, offset 0, length 4440, then the 4440
// buffer bytes; and the comment dialogue of F6.
#include <span>
#include <string_view>
#include <vector>

#include "session/session.h"

namespace korvo::map {

inline constexpr std::uint16_t kCommentBufferSegment = 0x1A00;

// The file's bytes for the buffer.
std::vector<std::uint8_t> commentFileBytes(std::span<const std::uint8_t> buffer);

// Writes the comment file; failures are thrown for the caller's routine.
void saveCommentFile(Session& session, std::string_view name);
// Replaces the buffer with the file's bytes (at most 4440). A file that is not
// a memory-block file is refused with error 54 (bad file mode).
void loadCommentFile(Session& session, std::string_view name);

// "Comment Buffer: Draw,Erase,Load or Save?"
void commentDialogue(Session& session);

}  // namespace korvo::map
