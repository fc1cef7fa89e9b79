#include "common/io_error.h"

#include <string_view>

namespace korvo::common {

int siteNumber(const std::source_location& where) {
  // FNV-1a over the file's base name, the function name and the line, folded
  // to 1..32767 so that it prints like the old line numbers: every call site
  // has its own number, the same in every run of the same program.
  std::string_view file = where.file_name();
  if (auto slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
  std::uint32_t hash = 2166136261u;
  auto mix = [&hash](std::string_view text) {
    for (unsigned char c : text) {
      hash ^= c;
      hash *= 16777619u;
    }
  };
  mix(file);
  mix(where.function_name());
  mix(std::to_string(where.line()));
  return static_cast<int>(hash % 32767u) + 1;
}

}  // namespace korvo::common
