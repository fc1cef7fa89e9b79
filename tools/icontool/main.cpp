// korvo_icontool TITLE.png X Y SIDE OUT.png N [OUT.png N ...]: the desktop
// icon, cut from the picture of the program's title screen (the square of
// SIDE pixels from X, Y: the big K of the title on its blue) and written at
// N x N pixels each, every icon pixel the average of the picture's pixels
// it covers.
#include <png.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "platform/png_writer.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<png_byte> rgb;  // 3 bytes a pixel
};

bool readPicture(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

std::vector<std::uint32_t> icon(const Picture& picture, int x0, int y0, int side, int size) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int left = x0 + x * side / size, right = x0 + (x + 1) * side / size;
      const int top = y0 + y * side / size, bottom = y0 + (y + 1) * side / size;
      unsigned sum[3] = {0, 0, 0}, count = 0;
      for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
          const png_byte* p = &picture.rgb[3 * (static_cast<std::size_t>(py) * picture.width + px)];
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++count;
        }
      }
      if (count == 0) count = 1;
      pixels[static_cast<std::size_t>(y) * size + x] = (sum[0] / count) << 16 | (sum[1] / count) << 8 | sum[2] / count;
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7 || (argc - 5) % 2 != 0) {
    std::cerr << "usage: korvo_icontool TITLE.png X Y SIDE OUT.png N [OUT.png N ...]\n";
    return 2;
  }
  Picture picture;
  if (!readPicture(argv[1], picture)) {
    std::cerr << "korvo_icontool: " << argv[1] << ": not a readable PNG\n";
    return 1;
  }
  const int x = std::stoi(argv[2]), y = std::stoi(argv[3]), side = std::stoi(argv[4]);
  if (x < 0 || y < 0 || side < 1 || x + side > picture.width || y + side > picture.height) {
    std::cerr << "korvo_icontool: the square lies outside the " << picture.width << " x " << picture.height << " picture\n";
    return 1;
  }
  for (int i = 5; i + 1 < argc; i += 2) {
    const int size = std::stoi(argv[i + 1]);
    if (size < 1 || !korvo::platform::writePng(argv[i], size, size, icon(picture, x, y, side, size))) {
      std::cerr << "korvo_icontool: " << argv[i] << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
