#pragma once
// A map screen for the drawing tests: a session over the fake host, graphics
// mode, colour tables filled by hand, and a view window of one map unit per
// pixel (column = X, row = internal Y) unless a test sets its own.
//
// Colour tables: on the plain card colour c is pixel value c & 3; with the
// second bank colour c puts c & 3 into bank B and (c >> 2) & 3 into bank A.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "map/map_state.h"
#include "map/segment_table.h"
#include "platform/display.h"
#include "shell/shell_state.h"
#include "support/fake_session.h"

namespace korvo::map {

inline std::ostream& operator<<(std::ostream& out, const SegmentRow& r) {
  return out << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

}  // namespace korvo::map

namespace korvo::map::drawtest {

inline constexpr int kOutline = 1;
inline constexpr int kSecond = 2;
inline constexpr int kLine = 3;

inline void setLayoutWord(Session& session, int byteOffset, int value) {
  auto& bytes = session.shell.workspace.layoutTables;
  bytes[static_cast<std::size_t>(byteOffset)] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[static_cast<std::size_t>(byteOffset) + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

inline void fillColourTables(Session& session) {
  for (int c = 0; c < 17; ++c) {
    setLayoutWord(session, shell::layout::kScreenColours + 2 * c, c & 3);
    setLayoutWord(session, shell::layout::kPlaneBColours + 2 * c, c & 3);
    setLayoutWord(session, shell::layout::kPlaneAColours + 2 * c, (c >> 2) & 3);
  }
}

// Appends a region with the given stored count and coordinate slots.
inline void addRegion(RegionStore& store, std::int16_t count, const std::vector<float>& slots) {
  const auto k = static_cast<std::size_t>(store.regionCount);
  Region& region = store.regions[k];
  region.pointCount = count;
  std::size_t slot = region.firstSlot;
  for (const float value : slots) store.slots[slot++] = value;
  store.regions[k + 1].firstSlot = static_cast<std::uint16_t>(slot);
  ++store.regionCount;
}

class DrawTest : public ::testing::Test {
 protected:
  korvo::testing::FakeSession fake{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  Session& session = fake.session;
  platform::Display& display = fake.machine.display;
  RegionStore& store = session.map.store;

  void SetUp() override {
    platform::setMode(display, platform::VideoMode::Graphics);
    fillColourTables(session);
    ViewWindow& w = session.map.window;
    w.left = 0;
    w.top = 0;
    w.width = 319;
    w.height = 199;
    w.xScale = 1;
    w.yScale = 1;
    map::MapColours& o = session.map.colours;
    o.outlineColour = kOutline;
    o.secondColour = kSecond;
    o.lineColour = kLine;
    o.pointColour = kOutline;
    o.circleColour = kLine;
  }

  void withSecondBank() {
    display.secondBankFitted = true;
    session.machine.display.banks.secondBankPresent = true;
    session.machine.display.banks.selectA = 16;
    session.machine.display.banks.selectB = 80;
    platform::portOut(display, platform::kBankPort, 16);
    platform::setMode(display, platform::VideoMode::Graphics);
    platform::portOut(display, platform::kBankPort, 80);
  }

  int pixel(int x, int y) const { return platform::pixelAt(display, x, y); }

  int pixelInBankA(int x, int y) {
    const bool saved = display.cpuSeesSecondBank;
    display.cpuSeesSecondBank = true;
    const int value = platform::pixelAt(display, x, y);
    display.cpuSeesSecondBank = saved;
    return value;
  }

  int litPixels() const {
    int count = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      for (int x = 0; x < platform::kScreenWidth; ++x) count += pixel(x, y) != 0 ? 1 : 0;
    }
    return count;
  }
};

}  // namespace korvo::map::drawtest
