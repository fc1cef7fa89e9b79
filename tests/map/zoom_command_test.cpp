#include <gtest/gtest.h>

#include <algorithm>

#include "map/map_commands.h"
#include "map/map_loader.h"
#include "map/map_test_support.h"

namespace korvo::map {
namespace {

// The sample map loaded and drawn; the zoom box of size 1 at the top-left corner.
struct ZoomedSample {
  ZoomedSample() : map("zoom_command") {
    map.copyFixture("SAMPLE.MAA");
    loaded = loadMap(*map.session, "SAMPLE.MAA", MapFileKind::Ascii);
    map.session->map.colours.outlineColour = 7;
    auto& cursor = map.session->shell.cursor;
    cursor.boxX1 = 0;
    cursor.boxY1 = 0;
    cursor.growCount = 1;
  }
  void zoom(const std::string& keys) {
    map.host.typeKeys(keys);
    zoomCommand(*map.session);
  }
  MapState& state() { return map.session->map; }
  int regions() { return state().mapSet.globalRegionCount; }
  bool all(const std::array<bool, kMaxRegions>& flags) {
    return std::all_of(flags.begin(), flags.begin() + regions(), [](bool on) { return on; });
  }
  maptest::MapSession map;
  bool loaded = false;
};

TEST(ZoomCommand, GivenHiddenCode250WhenZoomedInThenOnlyTheWindowChangesOnceAndTheNextInRedraws) {
  ZoomedSample sample;
  ASSERT_TRUE(sample.loaded);
  const ViewWindow before = sample.state().window;
  sample.state().tables.selected.fill(false);
  sample.map.session->map.requests.stopNextZoomIn = true;
  sample.zoom("I");
  EXPECT_FLOAT_EQ(sample.state().window.width, before.width / 20);
  EXPECT_FLOAT_EQ(sample.state().window.height, before.height / 20);
  // Stopped after the new window: no redraw, no selection, the scales as they were.
  EXPECT_FALSE(sample.state().tables.selected[0]);
  EXPECT_FLOAT_EQ(sample.state().window.xScale, before.xScale);
  EXPECT_FALSE(sample.map.session->map.requests.stopNextZoomIn);
  sample.zoom("I");
  EXPECT_TRUE(sample.all(sample.state().tables.selected));
  EXPECT_FLOAT_EQ(sample.state().window.xScale, 319 / sample.state().window.width);
}

TEST(ZoomCommand, GivenHiddenCode253WhenZoomedThenTheNextRedrawKeepsEveryRegionOnScreenOnce) {
  ZoomedSample sample;
  ASSERT_TRUE(sample.loaded);
  sample.state().tables.onScreen.fill(false);
  markAllRegionsOnScreen(*sample.map.session);
  EXPECT_TRUE(sample.all(sample.state().tables.onScreen));
  // A tiny corner of the map: a drawing pass would clear the regions' flags.
  sample.zoom("I");
  EXPECT_TRUE(sample.all(sample.state().tables.onScreen));
  EXPECT_TRUE(sample.all(sample.state().tables.selected));
  sample.zoom("I");
  EXPECT_FALSE(sample.all(sample.state().tables.onScreen));
}

}  // namespace
}  // namespace korvo::map
