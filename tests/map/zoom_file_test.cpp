/*
 * Checks how a view window is stored as one line of text and read back. A window goes through the
 * line formatter alone, then through a save and a load in a test session, and last through loads
 * of malformed text. The loads share the session's window, which must change as a whole or not at
 * all.
 */
#include <gtest/gtest.h>

#include "common/io_error.h"
#include "map/map_test_support.h"
#include "map/zoom_file.h"
#include "support/io_error.h"

namespace korvo::map {
namespace {

// Fields not set here, scaleSet among them, keep the defaults of ViewWindow.
ViewWindow windowAt(float left, float top, float width, float height) {
  ViewWindow window;
  window.left = left;
  window.top = top;
  window.width = width;
  window.height = height;
  return window;
}

TEST(ZoomFile, GivenAWindowWhenWrittenThenFourNumbersInPrintZonesEndTheLineWithCrLf) {
  // The top edge changes sign in the file: -52.25 is written as 52.25, and 2 below as -2. Zones
  // are 14 columns wide, with a blank in place of a plus sign.
  EXPECT_EQ(zoomFileLine(windowAt(10.5f, -52.25f, 6, 4.125f)),
            " 10.5          52.25         6             4.125 \r\n");
  EXPECT_EQ(zoomFileLine(windowAt(-3.5f, 2, 0.25f, 1234567)),
            "-3.5          -2             .25           1234567 \r\n");
  // A number that fills its zone exactly starts the next at the zone's end.
  EXPECT_EQ(zoomFileLine(windowAt(1.234567e12f, 0, 1, 1)).substr(0, 17), " 1.234567E+12  0 ");
}

TEST(ZoomFile, GivenASavedZoomFileWhenLoadedThenTheWindowReturnsAndTheScaleSetFlagStays) {
  maptest::MapSession map("zoomfile");
  Session& session = *map.session;
  session.map.window = windowAt(10.5f, -52.25f, 6, 4.125f);
  saveZoomFile(session, "VIEW.Zoo");
  // Other values go in first, so the checks can pass only on numbers that came from the file.
  session.map.window = windowAt(0, 0, 1, 1);
  session.map.window.scaleSet = 1;
  loadZoomFile(session, "VIEW.Zoo");
  EXPECT_FLOAT_EQ(session.map.window.left, 10.5f);
  EXPECT_FLOAT_EQ(session.map.window.top, -52.25f);
  EXPECT_FLOAT_EQ(session.map.window.width, 6);
  EXPECT_FLOAT_EQ(session.map.window.height, 4.125f);
  EXPECT_EQ(session.map.window.scaleSet, 1);
}

TEST(ZoomFile, GivenAShortOrFlatZoomFileWhenLoadedThenItFailsAndTheWindowStays) {
  // Three numbers without commas, a width of 0, and an item that is no number.
  for (const char* text : {" 1  2  3\r\n", " 1 , 2 , 0 , 4\r\n", " 1, x, 3, 4\r\n"}) {
    maptest::MapSession map("zoomfile_bad");
    map.write("BAD.Zoo", text);
    map.session->map.window = windowAt(7, 8, 9, 10);
    EXPECT_EQ(testing::ioErrorOf([&] { loadZoomFile(*map.session, "BAD.Zoo"); }), 62) << text;
    EXPECT_FLOAT_EQ(map.session->map.window.left, 7) << text;
  }
}

}  // namespace
}  // namespace korvo::map
