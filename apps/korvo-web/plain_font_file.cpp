// The page's fonts are unpacked when the page is built (the page has no
// zlib), so the font reader takes the file as it stands.
#include <fstream>
#include <iterator>

#include "platform/psf_font.h"

namespace korvo::platform {

std::optional<std::vector<std::uint8_t>> readGzipFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::vector<std::uint8_t> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

}  // namespace korvo::platform
