/*
 * Checks which pen moves reach a PlotSink while regions are drawn. The fixture's sink writes the
 * rows it is handed as text, and the tests compare that text with the expected run of moves and
 * draws. Most go through drawRegion, so clipping and the choice of colour take part; the last one
 * hands plotSegments a table built by hand. Only rows in the pen's colour are sent, and a pen-up
 * closes the output when there were any.
 */
#include "map/plot_hook.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "map/draw.h"
#include "map/draw_test_support.h"
#include "map/segment_drawing.h"

namespace korvo::map {
namespace {

using drawtest::DrawTest;
using drawtest::addRegion;
using drawtest::kOutline;
using drawtest::kSecond;

// Writes what the sink receives in the outline shapes, in whole pixels.
class PlotHookTest : public DrawTest {
 protected:
  std::ostringstream sent;
  PlotSink sink;

  void SetUp() override {
    DrawTest::SetUp();
    sink.chain = [this](const PlotChain& chain) {
      for (std::size_t i = 0; i < chain.rows.size(); ++i) {
        const SegmentRow& s = chain.rows[i];
        // A row that continues the one before needs only its end, since the pen already stands at
        // its start. For the first row of a chain that holds only if the chain is joined to the
        // last row sent; otherwise the pen lifts and moves there first.
        if (i > 0 || chain.joined) {
          sent << "pa" << roundPixel(s.x2) << "," << roundPixel(s.y2) << ";";
        } else {
          sent << "pu;pa" << roundPixel(s.x1) << "," << roundPixel(s.y1) << ";pd;pa" << roundPixel(s.x2) << ","
               << roundPixel(s.y2) << ";";
        }
        sent << "|";
      }
    };
    sink.penUp = [this] { sent << "pu;|"; };
  }
};

TEST_F(PlotHookTest, GivenOutlineInsideTheScreen_WhenPlotted_ThenOneMoveThenDrawsThenPenUp) {
  sink.penColour = kOutline;
  addRegion(store, 4, {10, 10, 50, 10, 50, 40, 10, 40});
  drawRegion(session, 0, 0, &sink);
  EXPECT_EQ(sent.str(), "pu;pa10,10;pd;pa50,10;|pa50,40;|pa10,40;|pa10,10;|pu;|");
  EXPECT_EQ(pixel(30, 10), kOutline);  // the screen is drawn as well
}

TEST_F(PlotHookTest, GivenClippedRegion_WhenPlottedInTheSecondColour_ThenOnlyTheBorderRowMovesAndDraws) {
  sink.penColour = kSecond;
  addRegion(store, 4, {300, 50, 340, 50, 340, 100, 300, 100});
  drawRegion(session, 0, 0, &sink);
  EXPECT_EQ(sent.str(), "pu;pa319,50;pd;pa319,100;|pu;|");
}

TEST_F(PlotHookTest, GivenClippedRegion_WhenPlottedInTheOutlineColour_ThenCutRowsStartWithAMove) {
  sink.penColour = kOutline;
  addRegion(store, 4, {300, 50, 340, 50, 340, 100, 300, 100});
  drawRegion(session, 0, 0, &sink);
  // The second row ends at 319,100 but the third starts at 300,100, so even these neighbours need
  // a move between them.
  EXPECT_EQ(sent.str(), "pu;pa300,50;pd;pa319,50;|pu;pa300,100;pd;pa319,100;|pu;pa300,100;pd;pa300,50;|pu;|");
}

TEST_F(PlotHookTest, GivenOutlineWithTwoRings_WhenPlotted_ThenEachRingStartsWithAMove) {
  sink.penColour = kOutline;
  // The outline returns to 50,50 before it goes on to 150,150, which closes the first ring. The
  // rows leading from one ring to the other and back are not sent.
  addRegion(store, 10, {50, 50, 100, 50, 100, 100, 50, 50, 150, 150, 200, 150, 200, 190, 150, 150, 50, 50, 50, 50});
  drawRegion(session, 0, 0, &sink);
  EXPECT_EQ(sent.str(),
            "pu;pa50,50;pd;pa100,50;|pa100,100;|pa50,50;|"
            "pu;pa150,150;pd;pa200,150;|pa200,190;|pa150,150;|pu;|");
}

TEST_F(PlotHookTest, GivenPenOfAnotherColour_WhenPlotted_ThenNothingIsSent) {
  // With no row in colour 9 the sink is not called at all, not even for the closing pen-up.
  sink.penColour = 9;
  addRegion(store, 4, {10, 10, 50, 10, 50, 40, 10, 40});
  drawRegion(session, 0, 0, &sink);
  EXPECT_EQ(sent.str(), "");
}

TEST_F(PlotHookTest, GivenOpenLine_WhenPlottedInTheLineColour_ThenItIsOneMoveAndDraws) {
  sink.penColour = drawtest::kLine;
  addRegion(store, -3, {10, 10, 20, 10, 20, 30});
  drawRegion(session, 0, 0, &sink);
  EXPECT_EQ(sent.str(), "pu;pa10,10;pd;pa20,10;|pa20,30;|pu;|");
}

// The table as drawing hands it over: a suppressed row breaks the run of
// rows, but the row after it still continues the last row sent when it starts
// where that one ended; border rows never continue.
TEST_F(PlotHookTest, GivenASuppressedRowBetweenTwoThatMeet_WhenPlotted_ThenTheSecondIsStillADraw) {
  SegmentTable table;
  appendRegionRow(table, {10, 10, 50, 10});
  SegmentRow join{};
  suppress(join);
  appendRegionRow(table, join);
  appendRegionRow(table, {50, 10, 50, 40});
  appendRegionRow(table, {60, 60, 70, 60});
  // This row starts at 70,60, just where the last region row ended, and still has to begin with a
  // move because it is a border row.
  appendBorderRow(table, {70, 60, 70, 80});
  appendBorderRow(table, {70, 80, 90, 80});
  sink.penColour = kOutline;
  plotSegments(sink, table, kOutline, kOutline);
  EXPECT_EQ(sent.str(),
            "pu;pa10,10;pd;pa50,10;|pa50,40;|pu;pa60,60;pd;pa70,60;|"
            "pu;pa70,60;pd;pa70,80;|pu;pa70,80;pd;pa90,80;|pu;|");
  sent.str("");
  plotSegments(sink, table, kSecond, kOutline);  // only the border rows are of the pen
  EXPECT_EQ(sent.str(), "pu;pa70,60;pd;pa70,80;|pu;pa70,80;pd;pa90,80;|pu;|");
}

}  // namespace
}  // namespace korvo::map
