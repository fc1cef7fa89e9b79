#pragma once
// The list file: a text of items, each one map file name (ASCII or binary
// kind only), read to the end of the file. A list names at most 100 map files.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace korvo::map {

// The names as listed, each in capitals without trailing blanks. More than
// 100 names, or a file cut short, throws IoError(62).
std::vector<std::string> readListFile(platform::FileSystem& files, std::string_view name);

}  // namespace korvo::map
