#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/io_error.h"
#include "platform/files_detail.h"

// The buffered reader under item and line input.
namespace korvo::platform::files_detail {

namespace {
constexpr std::size_t kChunkBytes = 65536;
}

bool TextReader::fill(std::source_location where) {
  if (ended_ || fd_ < 0) return false;
  if (position_ > 0) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = 0;
  }
  const std::size_t oldSize = buffer_.size();
  buffer_.resize(oldSize + kChunkBytes);
  ssize_t count = 0;
  do {
    count = ::pread(fd_, buffer_.data() + oldSize, kChunkBytes, fileOffset_);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    const int hostError = errno;
    buffer_.resize(oldSize);
    throw common::IoError(diskErrorNumber(hostError, Access::Read), where);
  }
  buffer_.resize(oldSize + static_cast<std::size_t>(count));
  fileOffset_ += count;
  // A Ctrl-Z ends the text: nothing after it is ever read.
  auto endMark = std::find(buffer_.begin() + static_cast<std::ptrdiff_t>(oldSize), buffer_.end(), kCtrlZ);
  if (endMark != buffer_.end()) {
    buffer_.erase(endMark, buffer_.end());
    ended_ = true;
  }
  if (count == 0) ended_ = true;
  return buffer_.size() > oldSize;
}

int TextReader::peek(std::source_location where, std::size_t ahead) {
  while (buffer_.size() - position_ <= ahead) {
    if (!fill(where)) return kEndOfText;
  }
  return static_cast<unsigned char>(buffer_[position_ + ahead]);
}

bool TextReader::restIsOnly(bool (*keep)(int), std::source_location where) {
  for (std::size_t i = position_; i < buffer_.size(); ++i) {
    if (!keep(static_cast<unsigned char>(buffer_[i]))) return false;
  }
  if (ended_ || fd_ < 0) return true;
  std::vector<char> chunk(kChunkBytes);
  for (std::int64_t offset = fileOffset_;;) {
    ssize_t count = 0;
    do {
      count = ::pread(fd_, chunk.data(), chunk.size(), offset);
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

int TextReader::get(std::source_location where) {
  const int c = peek(where);
  if (c != kEndOfText) ++position_;
  return c;
}

}  // namespace korvo::platform::files_detail
