/*
 * Writes pictures with writePng and reads them back through libpng itself, so the check does not
 * depend on the writer's own code. Both tests share one scratch directory.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/png_writer.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

const fs::path& scratchDir() {
  // Made on the first call and kept for the rest of the program, so later calls return the same
  // directory.
  static const fs::path dir = korvo::testing::scratchDirectory("platform-png");
  return dir;
}

struct ReadImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
};

ReadImage readPng(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ReadImage result;
  // A failed read returns a 0 by 0 image without pixels, which the caller's size checks then
  // report.
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return result;
  // Must be set before PNG_IMAGE_SIZE, which works from the format: three bytes a pixel, 192000
  // for 320 by 200.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return result;
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    result.rgb.push_back((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]);
  }
  return result;
}

TEST(PngWriter, GivenPixelsWhenWrittenThenLibpngReadsBackTheSameSizeAndColours) {
  const int width = 320;
  const int height = 200;
  std::vector<std::uint32_t> rgb(width * height, 0x000000);
  rgb[0] = 0xFF55FF;
  rgb[width * height - 1] = 0x55FFFF;
  // The fourth pixel of the second row: swapped rows and columns would move it.
  rgb[width + 3] = 0x123456;
  const fs::path path = scratchDir() / "screen.png";
  ASSERT_TRUE(writePng(path.string(), width, height, rgb));
  const ReadImage image = readPng(path);
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  EXPECT_EQ(image.rgb, rgb);
}

TEST(PngWriter, GivenBadArgumentsOrAnUnwritablePathWhenWritingThenItFails) {
  std::vector<std::uint32_t> rgb(4, 0);
  // 3 by 2 needs six pixels and only four are given.
  EXPECT_FALSE(writePng((scratchDir() / "short.png").string(), 3, 2, rgb));
  EXPECT_FALSE(fs::exists(scratchDir() / "short.png"));
  EXPECT_FALSE(writePng((scratchDir() / "empty.png").string(), 0, 2, rgb));
  // Here 2 by 2 matches the four pixels, so only the missing directory can cause the failure.
  EXPECT_FALSE(writePng((scratchDir() / "no-such-dir" / "x.png").string(), 2, 2, rgb));
}

}  // namespace
}  // namespace korvo::platform
