// The one user of zlib: the console fonts are stored gzip-compressed.
#include <zlib.h>

#include <array>

#include "platform/psf_font.h"

namespace korvo::platform {

std::optional<std::vector<std::uint8_t>> readGzipFile(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> content;
  std::array<std::uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    content.insert(content.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  if (got < 0) return std::nullopt;
  return content;
}

}  // namespace korvo::platform
