// korvo-pic2png's reader on fuzzed picture files: the first plane and, when
// the input holds a second part, the companion's, at a fuzzed scale and
// shape. Only a PictureError may stop it, and an image always has the size
// its scale and shape give.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "picture_png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvo::pictures;
  FuzzedDataProvider bytes(data, size);
  const int scale = bytes.ConsumeIntegralInRange(1, kLargestScale);
  const Aspect aspect = bytes.ConsumeBool() ? Aspect::Monitor4x3 : Aspect::Wide8x5;
  const bool withCompanion = bytes.ConsumeBool();
  // The reader never hands on more than a picture can use.
  const std::size_t firstSize = bytes.ConsumeIntegralInRange<std::size_t>(0, largestPictureRead());
  const std::vector<std::uint8_t> first = bytes.ConsumeBytes<std::uint8_t>(firstSize);
  const std::vector<std::uint8_t> second = bytes.ConsumeRemainingBytes<std::uint8_t>();
  try {
    const auto memory = pictureMemory(first, "FUZZ.pic");
    std::optional<std::vector<std::uint8_t>> companion;
    if (withCompanion) companion = pictureMemory(second, "FUZZ.pid");
    const ScaledImage image = scaledPicture(picturePixels(memory, companion), scale, aspect);
    const int height = (aspect == Aspect::Monitor4x3 ? 240 : 200) * scale;
    if (image.width != 320 * scale || image.height != height ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
      std::abort();
    }
  } catch (const PictureError&) {
  }
  return 0;
}
