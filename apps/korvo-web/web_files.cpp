// What the page's file panel asks of the program: whether a file copied in
// has a name the program takes, and a picture saved by F4 as a PNG image (as
// korvo-pic2png makes it: 320 x 200, the colours the screen showed).
#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "korvo-pic2png/picture_png.h"
#include "platform/files_names.h"
#include "platform/png_writer.h"

namespace {

std::optional<std::vector<std::uint8_t>> fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() > korvo::pictures::largestPictureRead()) bytes.resize(korvo::pictures::largestPictureRead());
  return bytes;
}

}  // namespace

extern "C" {

// 1 when the program takes the name as a file's (no wildcards).
EMSCRIPTEN_KEEPALIVE int korvo_page_name_allowed(const char* name) {
  return korvo::platform::files_detail::isValidFileName(name, false) ? 1 : 0;
}

// Writes the picture file `picture` (with the companion plane `companion`
// when not empty) as the PNG image `png`. Returns "" or one line saying why not.
EMSCRIPTEN_KEEPALIVE const char* korvo_page_picture_png(const char* picture, const char* companion, const char* png) {
  static std::string problem;
  problem.clear();
  try {
    const auto first = fileBytes(picture);
    if (!first) throw korvo::pictures::PictureError(std::string(picture) + ": cannot be read");
    std::optional<std::vector<std::uint8_t>> second;
    if (*companion != '\0') {
      const auto plane = fileBytes(companion);
      if (!plane) throw korvo::pictures::PictureError(std::string(companion) + ": cannot be read");
      second = korvo::pictures::pictureMemory(*plane, companion);
    }
    const auto image = korvo::pictures::scaledPicture(
        korvo::pictures::picturePixels(korvo::pictures::pictureMemory(*first, picture), second), 1,
        korvo::pictures::Aspect::Wide8x5);
    if (!korvo::platform::writePng(png, image.width, image.height, image.rgb)) {
      throw korvo::pictures::PictureError(std::string(png) + ": cannot be written");
    }
  } catch (const korvo::pictures::PictureError& error) {
    problem = error.what();
  }
  return problem.c_str();
}

}  // extern "C"
