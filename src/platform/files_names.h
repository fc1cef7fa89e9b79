#pragma once
// Inside the file model: what a name stands for (a disk file, a printer or a
// serial port), its check, the directory it lives in, and the letter-case
// helpers of host names.
#include <filesystem>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace korvo::platform::files_detail {

// What a name stands for.
enum class NameKind { DiskFile, Printer, Serial };
struct ParsedName {
  NameKind kind = NameKind::DiskFile;
  int devicePort = 0;                    // 1 or 2
  std::optional<char> drive;             // 'A'..'Z' when given
  std::string fileName;                  // the plain file name (or pattern)
};

// Splits a name into device, drive and file name and checks the file name;
// a bad name throws 64. Wildcards are accepted only when allowed.
ParsedName parseName(std::string_view name, bool allowWildcards, std::source_location where);
bool hasWildcards(std::string_view fileName);
// A plain name the old system could use: one "." at most, a name part, no
// refused characters ("?" and "*" only when wildcards are allowed).
bool isValidFileName(std::string_view fileName, bool allowWildcards);
// The directory a name lives in: the drive's (unmapped A-D: 71, other letters
// 64, a missing directory 71) or the working directory.
std::filesystem::path directoryFor(const FileSystemOptions& options, const ParsedName& parsed,
                                   std::source_location where);

std::string upperCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace korvo::platform::files_detail
