#include "png_page.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace korvo::plotfile {

namespace {

constexpr int kQuickCompression = 1;

void appendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void flushNothing(png_structp) {}

// libpng reports failure by a long jump back here, so nothing with a
// destructor lives in this function.
bool writeRows(png_structp png, png_infop info, const std::uint8_t* rows, int width, int height, int strideBytes,
               png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Each row against the row above, quickly compressed: a page of thin lines
  // on white comes out about as small as with the thorough settings, in a
  // fraction of the time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, kQuickCompression);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    std::uint32_t pixel = 0;
    const std::uint8_t* from = rows + static_cast<std::ptrdiff_t>(y) * strideBytes;
    for (int x = 0; x < width; ++x) {
      std::memcpy(&pixel, from + 4 * x, 4);
      row[3 * x] = static_cast<png_byte>(pixel >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixel >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixel);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string encodePagePng(const std::uint8_t* rows, int width, int height, int strideBytes) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &bytes, appendToString, flushNothing);
    written = writeRows(png, info, rows, width, height, strideBytes, row.data());
  }
  png_destroy_write_struct(&png, &info);
  if (!written) bytes.clear();
  return bytes;
}

}  // namespace korvo::plotfile
