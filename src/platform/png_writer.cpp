// The one user of libpng.
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace korvo::platform {

namespace {

// With this limit three bytes a pixel make a row of at most 196608 bytes, so the int index 3 * x
// in writeRows cannot overflow. The pixel count can reach 2^32, which is why describesImage
// multiplies as std::size_t.
constexpr int kMaxSide = 1 << 16;

// Fills the row buffer and hands every row to libpng. libpng reports failure
// by a long jump back into writeRows, so nothing with a destructor lives here.
bool writeRows(png_structp png, png_infop info, int width, int height, std::span<const std::uint32_t> rgb,
               png_bytep row) {
  // setjmp returns 0 on the direct call and non-zero when libpng jumps back after an error. It has
  // to come before the libpng calls below, and the row buffer belongs to the caller so that the
  // jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = rgb[static_cast<std::size_t>(y) * width + x];
      // The casts keep the low eight bits: 0xFF5500 becomes the bytes FF, 55, 00.
      row[3 * x] = static_cast<png_byte>(colour >> 16);
      row[3 * x + 1] = static_cast<png_byte>(colour >> 8);
      row[3 * x + 2] = static_cast<png_byte>(colour);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

bool describesImage(int width, int height, std::span<const std::uint32_t> rgb) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         rgb.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
  // The pointer is the one encodePng registered with png_set_write_fn.
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// Given a null flush function, libpng would use its own, which treats the io pointer as a FILE;
// here it is a vector.
void flushNothing(png_structp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint32_t> rgb) {
  std::vector<std::uint8_t> bytes;
  if (!describesImage(width, height, rgb)) return bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &bytes, appendToVector, flushNothing);
    written = writeRows(png, info, width, height, rgb, row.data());
  }
  // Reached on success and failure alike; libpng accepts null pointers here, so a failed creation
  // needs no case of its own.
  png_destroy_write_struct(&png, &info);
  if (!written) bytes.clear();
  return bytes;
}

bool writePng(const std::string& path, int width, int height, std::span<const std::uint32_t> rgb) {
  // Checked before fopen, because "wb" empties an existing file.
  if (!describesImage(width, height, rgb)) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  bool written = false;
  if (info != nullptr) {
    png_init_io(png, file);
    written = writeRows(png, info, width, height, rgb, row.data());
  }
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only now, so a full disk can show up first as a failed close.
  // Either failure removes the incomplete file.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) std::remove(path.c_str());
  return written && closed;
}

}  // namespace korvo::platform
