#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/io_error.h"
#include "platform/files_detail.h"

// The buffered reader under item and line input.
namespace korvo::platform::files_detail {

namespace {
constexpr std::size_t kChunkBytes = 65536;
}

bool TextReader::fill(std::source_location where, bool endWhenNothingRead) {
  if (ended_ || fd_ < 0) return false;
  // What is not yet taken moves to the front; the storage grows only when a
  // whole chunk would not fit behind it.
  const std::size_t kept = size_ - position_;
  if (capacity_ - kept < kChunkBytes) {
    auto larger = std::make_unique_for_overwrite<char[]>(kept + kChunkBytes + 1);
    if (kept > 0) std::memcpy(larger.get(), storage_.get() + position_, kept);
    storage_ = std::move(larger);
    capacity_ = kept + kChunkBytes;
  } else if (position_ > 0 && kept > 0) {
    std::memmove(storage_.get(), storage_.get() + position_, kept);
  }
  position_ = 0;
  size_ = kept;
  storage_[size_] = '\0';  // should the read fail
  ssize_t count = 0;
  do {
    count = ::pread(fd_, storage_.get() + kept, kChunkBytes, fileOffset_);
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw common::IoError(diskErrorNumber(errno, Access::Read), where);
  fileOffset_ += count;
  // A Ctrl-Z ends the text: nothing after it is ever read.
  char* const fresh = storage_.get() + kept;
  const void* const endMark = std::memchr(fresh, kCtrlZ, static_cast<std::size_t>(count));
  size_ = kept + (endMark ? static_cast<std::size_t>(static_cast<const char*>(endMark) - fresh)
                          : static_cast<std::size_t>(count));
  if (endMark || (count == 0 && endWhenNothingRead)) ended_ = true;
  storage_[size_] = '\0';
  return size_ > kept;
}

int TextReader::peekPastBuffer(std::source_location where, std::size_t ahead) {
  while (size_ - position_ <= ahead) {
    if (!fill(where)) return kEndOfText;
  }
  return static_cast<unsigned char>(storage_[position_ + ahead]);
}

bool TextReader::restIsOnly(bool (*keep)(int), std::source_location where) {
  // Nothing held yet (a file just opened): the next chunk is read into the
  // buffer, where the reads that follow find it, rather than read twice. When
  // there is none the reader is not ended: a file open for random access
  // still takes what is printed to it.
  if (position_ == size_ && !fill(where, false)) return true;
  for (std::size_t i = position_; i < size_; ++i) {
    if (!keep(static_cast<unsigned char>(storage_[i]))) return false;
  }
  if (ended_ || fd_ < 0) return true;
  const auto chunk = std::make_unique_for_overwrite<char[]>(kChunkBytes);
  for (std::int64_t offset = fileOffset_;;) {
    ssize_t count = 0;
    do {
      count = ::pread(fd_, chunk.get(), kChunkBytes, offset);
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw common::IoError(diskErrorNumber(errno, Access::Read), where);
    if (count == 0) return true;
    for (ssize_t i = 0; i < count; ++i) {
      if (chunk[static_cast<std::size_t>(i)] == kCtrlZ) return true;
      if (!keep(static_cast<unsigned char>(chunk[static_cast<std::size_t>(i)]))) return false;
    }
    offset += count;
  }
}

}  // namespace korvo::platform::files_detail
