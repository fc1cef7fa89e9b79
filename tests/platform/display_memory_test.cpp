/*
 * Checks where a pixel lies in display memory and which of the two banks the processor reaches. A
 * value written to the bank port decides what cpuMemory returns, and both direct writes and the
 * clearing done by setMode go through that choice. The tests therefore select a bank first and
 * then look into bankA and bankB themselves to see which one changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display.h"

namespace korvo::platform {
namespace {

struct PixelPlace {
  int x;
  int y;
  int byteOffset;
  int shift;
};

// Odd rows start at 8192, each row takes 80 bytes and each byte holds four pixels, the leftmost in
// the top bits. For 5,3 the byte is 8192 + 80 + 1 and the shift 6 - 2 * 1 = 4.
TEST(DisplayMemory, GivenAPixelWhenSetThenItsTwoBitsLieInTheInterleavedByte) {
  const PixelPlace places[] = {
      {0, 0, 0, 6},       {3, 0, 0, 0},        {4, 0, 1, 6},         {0, 1, 8192, 6},
      {5, 3, 8192 + 81, 4}, {2, 2, 80, 2},     {319, 198, 80 * 99 + 79, 0}, {319, 199, 8192 + 80 * 99 + 79, 0},
  };
  for (const auto& place : places) {
    Display display;
    setPixel(display, place.x, place.y, 2);
    SCOPED_TRACE(testing::Message() << "pixel " << place.x << "," << place.y);
    EXPECT_EQ(display.bankB[place.byteOffset], 2 << place.shift);
    EXPECT_EQ(std::count_if(display.bankB.begin(), display.bankB.end(), [](auto b) { return b != 0; }), 1);
    EXPECT_EQ(pixelAt(display, place.x, place.y), 2);
  }
}

TEST(DisplayMemory, GivenPortValuesWhenWrittenThenTheProcessorReachesTheSelectedBank) {
  struct Case {
    bool fitted;
    std::uint8_t value;
    bool reachesA;
  };
  // Of these values only 16 selects bank A. Both 80 and 17 contain the same bit, so testing that
  // bit alone would not do.
  const Case cases[] = {{true, 16, true}, {true, 80, false}, {true, 0, false}, {true, 17, false},
                        {false, 16, false}, {false, 80, false}};
  for (const auto& c : cases) {
    Display display;
    display.secondBankFitted = c.fitted;
    portOut(display, kBankPort, c.value);
    cpuMemory(display)[7] = 0x42;
    SCOPED_TRACE(testing::Message() << "fitted " << c.fitted << " value " << int(c.value));
    EXPECT_EQ(display.bankA[7], c.reachesA ? 0x42 : 0);
    EXPECT_EQ(display.bankB[7], c.reachesA ? 0 : 0x42);
  }
}

TEST(DisplayMemory, GivenAnotherPortWhenWrittenThenTheBankStaysSelected) {
  Display display;
  display.secondBankFitted = true;
  portOut(display, kBankPort, 16);
  // On the bank port 80 would select bank B, so bank A staying in reach shows that the port number
  // is checked.
  portOut(display, 0x3D9, 80);
  EXPECT_EQ(cpuMemory(display).data(), display.bankA.data());
}

// The start-up test: 255 into byte 0, select A, 0 into byte 0, read a, select B, read b.
bool detectSecondBank(Display& display) {
  // Relies on bank B being in reach at the start. With two banks 255 stays in B and 0 goes to A,
  // so a = 0 and b = 255; with one, the 0 overwrites the 255 and both read 0.
  cpuMemory(display)[0] = 255;
  portOut(display, kBankPort, 16);
  cpuMemory(display)[0] = 0;
  const int a = cpuMemory(display)[0];
  portOut(display, kBankPort, 80);
  const int b = cpuMemory(display)[0];
  return a != b;
}

TEST(DisplayMemory, GivenTheFittedBankWhenDetectingThenItIsFoundAndOnlyWithIt) {
  Display fitted;
  fitted.secondBankFitted = true;
  EXPECT_TRUE(detectSecondBank(fitted));
  Display plain;
  EXPECT_FALSE(detectSecondBank(plain));
  EXPECT_TRUE(std::all_of(plain.bankA.begin(), plain.bankA.end(), [](auto b) { return b == 0; }));
}

TEST(DisplayMemory, GivenBothBanksFilledWhenSettingAModeThenOnlyTheReachedBankIsCleared) {
  Display display;
  display.secondBankFitted = true;
  display.bankA.fill(0x55);
  display.bankB.fill(0x55);
  portOut(display, kBankPort, 16);
  setMode(display, VideoMode::Graphics);
  EXPECT_TRUE(std::all_of(display.bankA.begin(), display.bankA.end(), [](auto b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(display.bankB.begin(), display.bankB.end(), [](auto b) { return b == 0x55; }));

  // Bank A is filled again because the first mode change cleared it.
  display.bankA.fill(0x55);
  portOut(display, kBankPort, 80);
  setMode(display, VideoMode::Text);
  EXPECT_EQ(display.mode, VideoMode::Text);
  EXPECT_EQ(textCharAt(display, 1, 1), ' ');
  // Rows and columns count from 1, so 25,80 is the last cell of the text screen.
  EXPECT_EQ(textAttributeAt(display, 25, 80), 0x07);
  EXPECT_TRUE(std::all_of(display.bankA.begin(), display.bankA.end(), [](auto b) { return b == 0x55; }));
}

}  // namespace
}  // namespace korvo::platform
