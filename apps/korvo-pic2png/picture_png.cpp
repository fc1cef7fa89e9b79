/*
 * Takes a picture from file bytes to enlarged pixels in three stages: pictureMemory checks the
 * file and yields a full screen bank, picturePixels has the display code render one or two banks,
 * and scaledPicture repeats the pixels. Each stage takes the result of the one before and keeps no
 * state.
 */
#include "picture_png.h"

#include <algorithm>

#include "common/memory_block.h"
#include "platform/display.h"

namespace korvo::pictures {

std::size_t largestPictureRead() { return common::kMemoryBlockHeaderBytes + platform::kBankBytes; }

std::vector<std::uint8_t> pictureMemory(const std::vector<std::uint8_t>& file, const std::string& name) {
  const auto header = common::readMemoryBlockHeader(file);
  if (!header) throw PictureError(name + ": not a picture file (it does not start as a memory-block file)");
  if (header->length > platform::kBankBytes) {
    throw PictureError(name + ": not a picture file (it holds " + std::to_string(header->length) +
                       " bytes, the screen " + std::to_string(platform::kBankBytes) + ")");
  }
  const std::size_t held = file.size() - common::kMemoryBlockHeaderBytes;
  // Only a shortage is refused; bytes beyond the header's length are tolerated.
  if (held < header->length) {
    throw PictureError(name + ": cut short (" + std::to_string(held) + " of the " + std::to_string(header->length) +
                       " bytes its header gives)");
  }
  // Always a full bank, so a shorter picture leaves the rest zero.
  std::vector<std::uint8_t> memory(platform::kBankBytes, 0);
  common::copyMemoryBlock(file, memory);
  return memory;
}

std::vector<std::uint32_t> picturePixels(const std::vector<std::uint8_t>& firstPlane,
                                         const std::optional<std::vector<std::uint8_t>>& secondPlane) {
  platform::Display display;
  display.mode = platform::VideoMode::Graphics;
  // The first plane goes to bankB and the companion to bankA; swapping them would exchange the
  // planes' roles in the rendering.
  std::copy_n(firstPlane.begin(), std::min(firstPlane.size(), display.bankB.size()), display.bankB.begin());
  if (secondPlane) {
    display.secondBankFitted = true;
    std::copy_n(secondPlane->begin(), std::min(secondPlane->size(), display.bankA.size()), display.bankA.begin());
  }
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(platform::kScreenWidth) * platform::kScreenHeight);
  platform::renderGraphics(display, rgb);
  return rgb;
}

ScaledImage scaledPicture(const std::vector<std::uint32_t>& pixels, int scale, Aspect aspect) {
  constexpr int kWidth = platform::kScreenWidth;
  constexpr int kHeight = platform::kScreenHeight;
  // 4:3 at scale 1 is 320 x 240: six image rows for every five screen rows.
  const int rowsPerStep = aspect == Aspect::Monitor4x3 ? 6 : 5;
  // Multiplying before dividing keeps the height exact: 200 * 6 / 5 is 240, and scale 2 then gives
  // 640 x 480.
  ScaledImage image{kWidth * scale, kHeight * rowsPerStep / 5 * scale, {}};
  image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  std::vector<std::uint32_t> row(static_cast<std::size_t>(image.width));
  int shownRow = -1;
  for (int y = 0; y < image.height; ++y) {
    // In 4:3 at scale 1, image rows 0 to 5 take screen rows 0, 0, 1, 2, 3 and 4, so one row in six
    // is a repeat.
    const int screenRow = y * kHeight / image.height;
    if (screenRow != shownRow) {
      // The pixels must hold a whole 320 x 200 screen, as their size is not checked here.
      const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(screenRow) * kWidth;
      // A row is widened once and then copied for each image row that shows it.
      for (int x = 0; x < image.width; ++x) row[static_cast<std::size_t>(x)] = source[x / scale];
      shownRow = screenRow;
    }
    std::copy(row.begin(), row.end(), image.rgb.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
  }
  return image;
}

}  // namespace korvo::pictures
