/*
 * Serves reads on numbered files by handing the file's buffered reader to the item, number and
 * line functions. Each call first looks up the open file and checks that it may be read, so a
 * refused call takes no bytes. The position lives in the reader, so calls of different kinds carry
 * on from one another.
 */
#include "common/io_error.h"
#include "platform/files_detail.h"

// Reading numbered files: items, numbers and lines.
namespace korvo::platform {

namespace {

[[noreturn, gnu::noinline]] void refuseReading(std::source_location where) {
  throw common::IoError(common::kBadFileMode, where);
}

// The throw is kept out of line, so that this check is inlined into every read.
files_detail::TextReader& readerOf(FileSystem::OpenFile& file, std::source_location where) {
  const bool readable = !file.isDevice && (file.mode == FileMode::Input || file.mode == FileMode::Random);
  if (!readable) refuseReading(where);
  return file.reader;
}

}  // namespace

// Trailing blanks and line ends count as the end: with only two blanks and a CR LF left, this is
// already true.
bool FileSystem::atEnd(int number, std::source_location where) {
  return files_detail::onlyBlanksRemain(readerOf(openFile(number, where), where), where);
}

std::string FileSystem::readItem(int number, std::source_location where) {
  return files_detail::readTextItem(readerOf(openFile(number, where), where), where);
}

float FileSystem::readNumber(int number, std::source_location where) {
  const auto value = files_detail::readNumberItem(readerOf(openFile(number, where), where), where);
  // The refused item has already been taken, so a later read goes on after it.
  if (!value) throw common::IoError(common::kInputPastEnd, where);
  return *value;
}

void FileSystem::readNumbers(int number, std::span<float> values, std::size_t& taken, std::source_location where) {
  // On failure `taken` still counts the values stored before: 1,2,"X" leaves it at 2.
  if (!files_detail::readNumberItems(readerOf(openFile(number, where), where), values, taken, where)) {
    throw common::IoError(common::kInputPastEnd, where);
  }
}

std::string FileSystem::readLine(int number, std::source_location where) {
  return files_detail::readTextLine(readerOf(openFile(number, where), where), where);
}

void FileSystem::limitLines(int number, std::size_t longest, std::source_location where) {
  readerOf(openFile(number, where), where).limitLines(longest);
}

}  // namespace korvo::platform
