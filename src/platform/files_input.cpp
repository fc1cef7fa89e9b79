#include "common/io_error.h"
#include "platform/files_detail.h"

// Reading numbered files: items, numbers and lines.
namespace korvo::platform {

namespace {

files_detail::TextReader& readerOf(FileSystem::OpenFile& file, std::source_location where) {
  const bool readable = !file.isDevice && (file.mode == FileMode::Input || file.mode == FileMode::Random);
  if (!readable) throw common::IoError(common::kBadFileMode, where);
  return file.reader;
}

}  // namespace

bool FileSystem::atEnd(int number, std::source_location where) {
  return files_detail::onlyBlanksRemain(readerOf(openFile(number, where), where), where);
}

std::string FileSystem::readItem(int number, std::source_location where) {
  return files_detail::readTextItem(readerOf(openFile(number, where), where), where);
}

float FileSystem::readNumber(int number, std::source_location where) {
  bool wasQuoted = false;
  const std::string item = files_detail::readNumericItem(readerOf(openFile(number, where), where), where, wasQuoted);
  if (item.empty() && !wasQuoted) return 0.0f;
  const auto value = wasQuoted ? std::nullopt : files_detail::parseNumber(item);
  if (!value) throw common::IoError(common::kInputPastEnd, where);
  return *value;
}

std::string FileSystem::readLine(int number, std::source_location where) {
  return files_detail::readTextLine(readerOf(openFile(number, where), where), where);
}

}  // namespace korvo::platform
