// The window's arithmetic: the scale a window opens at and where the picture
// lies in a window of any size.
#include "korvo/window_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace korvo::app {
namespace {

struct FitCase {
  const char* name;
  PixelSize usable;
  PixelSize frame;
  Aspect aspect;
  int expectedScale;
};

TEST(WindowScale, GivenAUsableAreaWhenOpeningThenTheLargestWholeScaleWithItsFrameFits) {
  const std::vector<FitCase> cases{
      // A 1366 x 768 laptop with a panel: 1280 x 800 would not fit.
      {"Laptop", {1366, 740}, {0, 40}, Aspect::Wide8x5, 1},
      {"FullHd", {1920, 1050}, {0, 40}, Aspect::Wide8x5, 2},
      {"FullHdMonitorShape", {1920, 1050}, {0, 40}, Aspect::Monitor4x3, 2},
      {"Qhd", {2560, 1400}, {0, 40}, Aspect::Wide8x5, 3},
      // Exactly enough room, and one pixel less.
      {"ExactFit", {1280, 840}, {0, 40}, Aspect::Wide8x5, 2},
      {"OnePixelShort", {1280, 839}, {0, 40}, Aspect::Wide8x5, 1},
      {"WidthLimits", {1300, 4000}, {4, 40}, Aspect::Wide8x5, 2},
      {"FrameWidthCounts", {1282, 4000}, {4, 40}, Aspect::Wide8x5, 1},
      // Not even scale 1 fits: scale 1 all the same, the window can be made smaller.
      {"TinyScreen", {600, 350}, {0, 40}, Aspect::Wide8x5, 1},
      {"NoArea", {0, 0}, {0, 0}, Aspect::Wide8x5, 1},
      // A very large screen stops at the largest scale.
      {"Huge", {20000, 20000}, {0, 0}, Aspect::Wide8x5, kLargestScale},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(largestScaleThatFits(c.usable, c.frame, c.aspect, kLargestScale), c.expectedScale) << c.name;
  }
}

struct BoxCase {
  const char* name;
  PixelSize area;
  Aspect aspect;
  PixelRect expected;
};

TEST(WindowLetterbox, GivenAWindowSizeWhenDrawingThenThePictureKeepsItsShapeAtWholeStepsCentred) {
  const std::vector<BoxCase> cases{
      {"ScaleTwoExactly", {1280, 800}, Aspect::Wide8x5, {0, 0, 1280, 800}},
      {"WiderWindowBarsLeftAndRight", {1500, 800}, Aspect::Wide8x5, {110, 0, 1280, 800}},
      {"TallerWindowBarsAboveAndBelow", {1280, 1000}, Aspect::Wide8x5, {0, 100, 1280, 800}},
      // Between whole steps: the smaller whole step, centred.
      {"BetweenSteps", {1900, 1000}, Aspect::Wide8x5, {310, 100, 1280, 800}},
      {"FullHdScreen", {1920, 1080}, Aspect::Wide8x5, {320, 140, 1280, 800}},
      {"OddBarsRoundDown", {641, 401}, Aspect::Wide8x5, {0, 0, 640, 400}},
      // Smaller than scale 1: the largest picture of the same shape.
      {"SmallWide", {500, 400}, Aspect::Wide8x5, {0, 44, 500, 312}},
      {"SmallTall", {320, 400}, Aspect::Wide8x5, {0, 100, 320, 200}},
      {"MonitorShapeScaleTwo", {1920, 1080}, Aspect::Monitor4x3, {320, 60, 1280, 960}},
      {"MonitorShapeScaleOne", {800, 600}, Aspect::Monitor4x3, {80, 60, 640, 480}},
      {"MonitorShapeSmall", {400, 400}, Aspect::Monitor4x3, {0, 50, 400, 300}},
      {"NoArea", {0, 0}, Aspect::Wide8x5, {0, 0, 0, 0}},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(letterbox(c.area, c.aspect), c.expected) << c.name;
}

struct SizeCase {
  const char* name;
  PixelSize usable;
  PixelSize frame;
  Aspect aspect;
  PixelSize expected;
};

TEST(WindowSize, GivenAUsableAreaWhenOpeningThenThePictureIsTheLargestOfItsShapeThatFitsWithTheFrame) {
  const std::vector<SizeCase> cases{
      // The 1366 x 768 laptop screen: most of it, not a quarter.
      {"Laptop", {1366, 768}, {0, 40}, Aspect::Wide8x5, {1164, 728}},
      {"LaptopWithPanel", {1366, 740}, {0, 40}, Aspect::Wide8x5, {1120, 700}},
      {"FullHd", {1920, 1080}, {0, 40}, Aspect::Wide8x5, {1664, 1040}},
      {"FullHdMonitorShape", {1920, 1080}, {0, 40}, Aspect::Monitor4x3, {1386, 1040}},
      {"WidthLimits", {1000, 4000}, {4, 40}, Aspect::Wide8x5, {996, 622}},
      // Less room than scale 1: scale 1 all the same, the window can be made smaller.
      {"TinyScreen", {600, 350}, {0, 40}, Aspect::Wide8x5, {640, 400}},
      {"NoArea", {0, 0}, {0, 0}, Aspect::Wide8x5, {640, 400}},
  };
  for (const SizeCase& c : cases) EXPECT_EQ(largestSizeThatFits(c.usable, c.frame, c.aspect), c.expected) << c.name;
}

TEST(WindowLetterbox, GivenAWindowSizeWhenDrawingAsLargeAsItAllowsThenThePictureFillsOneSideCentred) {
  const std::vector<BoxCase> cases{
      {"ScaleTwoExactly", {1280, 800}, Aspect::Wide8x5, {0, 0, 1280, 800}},
      {"BetweenSteps", {1900, 1000}, Aspect::Wide8x5, {150, 0, 1600, 1000}},
      {"LaptopFullScreen", {1366, 768}, Aspect::Wide8x5, {69, 0, 1228, 768}},
      {"FullHdScreen", {1920, 1080}, Aspect::Wide8x5, {96, 0, 1728, 1080}},
      {"Wide", {1000, 700}, Aspect::Wide8x5, {0, 37, 1000, 625}},
      {"MonitorShape", {1366, 768}, Aspect::Monitor4x3, {171, 0, 1024, 768}},
      {"SmallTall", {320, 400}, Aspect::Wide8x5, {0, 100, 320, 200}},
      {"NoArea", {0, 0}, Aspect::Wide8x5, {0, 0, 0, 0}},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(letterbox(c.area, c.aspect, Fit::Largest), c.expected) << c.name;
}

TEST(WindowLetterbox, GivenAnyWindowSizeWhenDrawingThenThePictureFitsAndKeepsItsShapeWithinAPixel) {
  for (const Fit fit : {Fit::WholeSteps, Fit::Largest}) {
    for (const Aspect aspect : {Aspect::Wide8x5, Aspect::Monitor4x3}) {
      const PixelSize unit = pictureSizeAtScale1(aspect);
      for (int width = 1; width <= 2600; width += 37) {
        for (int height = 1; height <= 1700; height += 29) {
          const PixelRect box = letterbox({width, height}, aspect, fit);
          ASSERT_GE(box.x, 0);
          ASSERT_GE(box.y, 0);
          ASSERT_LE(box.x + box.width, width);
          ASSERT_LE(box.y + box.height, height);
          // Centred: the bars on both sides differ by one pixel at most.
          ASSERT_LE(std::abs((width - box.width - box.x) - box.x), 1);
          ASSERT_LE(std::abs((height - box.height - box.y) - box.y), 1);
          // Never stretched: width : height as the scale-1 picture's, to a pixel.
          ASSERT_LE(std::abs(box.width * unit.height - box.height * unit.width), unit.width)
              << width << "x" << height;
          if (fit == Fit::WholeSteps && width >= unit.width && height >= unit.height) {
            ASSERT_EQ(box.width % unit.width, 0);
          }
          // As large as the window allows: one side touches the window's edges.
          if (fit == Fit::Largest) {
            ASSERT_TRUE(box.width == width || box.height == height) << width << "x" << height;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvo::app
