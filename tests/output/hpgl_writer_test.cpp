// The HP-GL writer: field formats, every command shape, and the shapes drawn
// in screen pixels through a frame.
#include "output/hpgl_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "map/segment_table.h"

namespace korvo::output {
namespace {

// The writer's output, split back into its lines (each with its CR LF).
struct CapturedPlot {
  HpglWriter writer;
  std::string text;
  // The callback holds the address of this object, so a copy would still add its text to the
  // original. Use it in place.
  CapturedPlot() {
    writer.output = [this](std::string_view lines) { text += lines; };
  }
  // Flushes first, because the writer keeps finished lines back until a piece is full. The text is
  // not cleared, so a second call returns the same lines again. A rest without CR LF would come
  // out as the last item.
  std::vector<std::string> lines() {
    flushHpgl(writer);
    std::vector<std::string> result;
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      const auto next = end == std::string::npos ? text.size() : end + 2;
      result.push_back(text.substr(at, next - at));
      at = next;
    }
    return result;
  }
};

TEST(HpglFields, GivenCoordinatesThenEachIsRoundedIntoFiveColumnsOrWrittenWholeAfterAPercentSign) {
  struct Case {
    float value;
    const char* text;
  };
  // The minus sign takes a column: -9999 just fills the five, while -10000 needs six and is
  // written whole after the percent sign.
  const Case cases[] = {{123.5f, "  124"}, {-3, "   -3"}, {0, "    0"}, {99999, "99999"},
                        {123456, "%123456"}, {-9999.4f, "-9999"}, {-10000, "%-10000"}};
  for (const auto& c : cases) EXPECT_EQ(coordinateField(c.value), c.text) << c.value;
  // Every coordinate is the "#####" field format of the number.
  for (float v = -12000.25f; v < 120000; v += 37.125f) {
    // ASSERT ends the test at the first difference, where EXPECT could print thousands of lines.
    ASSERT_EQ(coordinateField(v), common::fieldFormat("#####", v)) << v;
  }
  // Every whole number around the field's width, and the halves between them.
  for (int n = -10001; n <= 100001; ++n) {
    // The range passes both points where the width changes, -10000 and 100000. A float holds each
    // of these halves exactly, so the rounding is tested on true ties.
    const float whole = static_cast<float>(n), half = static_cast<float>(n) + 0.5f;
    ASSERT_EQ(coordinateField(whole), common::fieldFormat("#####", whole)) << whole;
    ASSERT_EQ(coordinateField(half), common::fieldFormat("#####", half)) << half;
  }
  // The values next to the short form's edges: just below a half, zero of
  // either sign, the hundreds and digit boundaries, the far corner of the
  // largest page (13840 + 1180 wide), off the page, and no number at all.
  const float inf = std::numeric_limits<float>::infinity();
  // The float just below 0.5 catches rounding by adding a half and cutting off: the sum itself
  // rounds up to 1, where the right answer is 0. Infinity and NaN must be caught before any
  // conversion to an integer, which C++ leaves undefined for them.
  const float edges[] = {-0.4f, -0.5f, 0.5f, 99999.4f, 99999.5f, -9999.5f, 1e9f, -1e12f,
                         -0.0f, std::nextafter(0.5f, 0.0f), std::nextafter(-0.5f, 0.0f), std::nextafter(99.5f, 0.0f),
                         99.5f, 100, 999.5f, std::nextafter(9999.5f, 0.0f), -std::nextafter(9999.5f, 0.0f),
                         std::nextafter(1e5f, 0.0f), 15020, 10290.5f, -99.5f, -0.5001f, 3.4e38f, -3.4e38f,
                         1e-30f, -1e-30f, inf, -inf, std::numeric_limits<float>::quiet_NaN()};
  for (const float v : edges) EXPECT_EQ(coordinateField(v), common::fieldFormat("#####", v)) << v;
  // Sizes have three decimals. A radius is a whole number in three columns.
  EXPECT_EQ(sizeField(0.372f), "0.372");
  EXPECT_EQ(sizeField(0.18604f), "0.186");
  EXPECT_EQ(radiusField(38.44f), " 38");
}

TEST(HpglShapes, GivenEveryShapeThenItsTextIsExactlyTheCommandLine) {
  CapturedPlot plot;
  auto& w = plot.writer;
  hpglInitialise(w);
  hpglMove(w, 123.5f, -3);
  hpglDrawTo(w, 10, 20);
  hpglMoveAndDraw(w, 1, 2, 3, 4);
  hpglHatchSegment(w, 5, 6, 7, 8);
  hpglPenUp(w);
  // A plain dot takes two lines, the move and then pen down and up. The round dot also moves
  // first, then draws a circle whose radius 12.4 is written as 12.
  hpglDot(w, 100, 200);
  hpglRoundDot(w, 100, 200, 12.4f);
  // The \x03 after the text ends the label. Without it the plotter would letter the commands that
  // follow.
  hpglLabel(w, "Norvania");
  hpglLegendText(w, " 1 to 2");
  hpglLeaderLine(w, 1, 2, 3, 4);
  hpglPenSelect(w, 3);
  // The three speed settings give a bare vs, then 25, then 10.
  hpglSpeed(w, 0);
  hpglSpeed(w, 1);
  hpglSpeed(w, 2);
  // Both ways of parking put the pen away with sp0; only the one at the end also moves to the
  // origin.
  hpglParkForGroup(w);
  hpglParkAtEnd(w);
  const std::vector<std::string> expected = {
      "in;\r\n",
      "pu;pa  124,   -3;\r\n",
      "pa   10,   20;\r\n",
      "pu;pa    1,    2;pd;pa    3,    4;\r\n",
      "pa    5,    6;pd;pa    7,    8;pu;\r\n",
      "pu;\r\n",
      "pa  100,  200;\r\n",
      "pd;pu;\r\n",
      "pa  100,  200;\r\n",
      "ci 12,30;\r\n",
      "lbNorvania\x03;\r\n",
      "cp.3,.3;lb 1 to 2\x03;\r\n",
      "pd;pa    1,    2;pa    3,    4;pu;\r\n",
      "pu;sp 3 ;\r\n",
      "vs;\r\n",
      "vs25;\r\n",
      "vs10;\r\n",
      "pu;sp0;\r\n",
      "pu;sp0;pa0,0;\r\n",
  };
  EXPECT_EQ(plot.lines(), expected);
}

TEST(HpglShapes, GivenPensOneThreeAndFiveThenThePenListLineHasEachInFreeFormat) {
  CapturedPlot plot;
  const std::vector<int> pens = {1, 3, 5};
  // Each number has a blank on both sides, which makes two blanks between neighbours.
  hpglPenList(plot.writer, pens);
  ASSERT_EQ(plot.lines().size(), 1u);
  EXPECT_EQ(plot.lines()[0], "pn 1  3  5 ;\r\n");
}

TEST(HpglShapes, GivenContinuingShapesThenTheNextCommandFollowsOnTheSameLine) {
  CapturedPlot plot;
  auto& w = plot.writer;
  // The character size, the legend heading and its underline do not end the line. The move and the
  // label do, so these seven calls, counting the writer's other commands among them, give just two
  // lines.
  hpglCharacterSize(w, 0.372f, 0.538f);
  hpglMove(w, 5000, 7600);
  hpglCharacterSize(w, 0.5f, 0.72f);
  hpglLegendHeading(w, 3.5f, "Population");
  // The underline starts half a character to the left of the text, at 3 for an indent of 3.5, and
  // runs 8.5 characters for a length of 8.
  hpglHeadingUnderline(w, 3.5f, 8);
  hpglLabel(w, "x");
  const std::vector<std::string> expected = {
      "si0.372,0.538;pu;pa 5000, 7600;\r\n",
      "si0.500,0.720;cp 3.5 ,.8;lbPopulation\x03;cp 3 ,.65;pd;cp 8.5 ,0;pu;lbx\x03;\r\n",
  };
  EXPECT_EQ(plot.lines(), expected);
}

TEST(HpglWriterOutput, GivenManyLinesThenTheyReachTheOutputInPiecesOfWholeLinesAndNotWhileDisabled) {
  HpglWriter writer;
  std::vector<std::string> pieces;
  bool enabled = true;
  writer.output = [&](std::string_view lines) { pieces.emplace_back(lines); };
  writer.enabled = [&] { return enabled; };
  for (int i = 0; i < 8000; ++i) hpglMove(writer, 1, 2);  // 19 bytes a line
  // Two pieces have gone out by themselves during the loop. What is left waits for the flush.
  ASSERT_EQ(pieces.size(), 2u);
  for (const auto& piece : pieces) {
    EXPECT_GE(piece.size(), kHpglPieceBytes);
    EXPECT_TRUE(piece.ends_with(";\r\n"));
  }
  // Switching off drops the commands that come afterwards but not the lines taken before. The
  // total is therefore exactly the 8000 moves, with no trace of the character size or the parking.
  enabled = false;
  hpglCharacterSize(writer, 1, 1);
  hpglParkAtEnd(writer);
  flushHpgl(writer);
  std::string all;
  for (const auto& piece : pieces) all += piece;
  EXPECT_EQ(all.size(), 8000u * 19);
  EXPECT_TRUE(writer.pending.empty());
}

// A writer whose output may switch the plot off when a piece reaches it (as a
// failing device does).
struct SwitchedPlot {
  HpglWriter writer;
  std::string text;
  bool on = true;
  explicit SwitchedPlot(bool offAtFirstPiece) {
    // The output clears the flag that enabled reads, so the plot can go off in the middle of a run
    // of draws. The parameter is captured by value because it is gone when the constructor
    // returns.
    writer.output = [this, offAtFirstPiece](std::string_view lines) {
      text += lines;
      if (offAtFirstPiece) on = false;
    };
    writer.enabled = [this] { return on; };
  }
};

TEST(HpglWriterOutput, GivenRowsDrawnInOneRunThenTheOutputIsThatOfOneDrawAtATime) {
  // Ends on and off the short form: wide, negative, halves; more than a piece
  // of lines, after a continuing line.
  const PlotFrame frame{32.25f, 38.5f, 100, 7950};
  std::vector<map::SegmentRow> rows;
  for (int i = 0; i < 6000; ++i) {
    // The rare offsets push ends off the short form. Row 7 has x = 3.5 + 4000, which gives 4003.5
    // * 32.25 + 100, or 129213 in the plot. Row 3 has y = 3 + 300 + 0.25, which gives 7950 -
    // 303.25 * 38.5, or -3725. The quarters and halves exercise the rounding.
    const float x = static_cast<float>(i % 337) * 0.5f + (i % 1000 == 7 ? 4000.0f : 0.0f);
    const float y = static_cast<float>(i % 211) + (i % 500 == 3 ? 300.0f : 0.0f) + (i % 3 == 0 ? 0.25f : 0.0f);
    // Only the end point of a row is used below, so the start stays at zero.
    rows.push_back({0, 0, x, y});
  }
  // Before them: nothing, or a line that leaves the piece short of full by
  // less than the continuing text (the piece is then full before the first
  // draw, which is short or wide).
  struct Case {
    bool offAtFirstPiece;
    std::size_t labelBytes;
    float firstX;
  };
  // A label of kHpglPieceBytes - 16 makes a line of kHpglPieceBytes - 10 bytes with its lb, end
  // mark, semicolon and CR LF. The character size adds 14 more and takes the piece past full
  // before the first draw. That draw is short with a firstX of 0 and wide with 4000.
  const Case cases[] = {{false, 0, 0}, {true, 0, 0}, {true, kHpglPieceBytes - 16, 0}, {true, kHpglPieceBytes - 16, 4000}};
  for (const auto& [offAtFirstPiece, labelBytes, firstX] : cases) {
    rows[0].x2 = firstX;
    SwitchedPlot one(offAtFirstPiece), run(offAtFirstPiece);
    if (labelBytes != 0) {
      hpglLabel(one.writer, std::string(labelBytes, 'x'));
      hpglLabel(run.writer, std::string(labelBytes, 'x'));
    }
    hpglCharacterSize(one.writer, 0.5f, 0.72f);
    hpglCharacterSize(run.writer, 0.5f, 0.72f);
    // One writer gets a call for each row, the other the whole run at once. Everything before and
    // after is the same, so a difference in the text can only come from the run.
    for (const auto& row : rows) plotDrawTo(one.writer, frame, row.x2, row.y2);
    plotDrawsToEnds(run.writer, frame, rows);
    hpglPenUp(one.writer);
    hpglPenUp(run.writer);
    flushHpgl(one.writer);
    flushHpgl(run.writer);
    // Compared whole, without printing tens of kilobytes on a mismatch.
    EXPECT_EQ(run.text.size(), one.text.size()) << offAtFirstPiece << " " << labelBytes << " " << firstX;
    EXPECT_TRUE(run.text == one.text) << offAtFirstPiece << " " << labelBytes << " " << firstX;
    if (labelBytes == 0) {
      // The wide and the negative fields are among them.
      EXPECT_NE(one.text.find("pa%129213,"), std::string::npos);
      EXPECT_NE(one.text.find(",-3725;"), std::string::npos);
    }
    // A draw line has at least 16 bytes, so 6000 of them and the label set a lower bound for a
    // complete plot. Only a plot that was switched off stays below it.
    EXPECT_EQ(one.text.size() < labelBytes + 6000 * 16, offAtFirstPiece);  // switched off: the rest is dropped
  }
}

TEST(HpglWriterOutput, GivenALineLongerThanAPieceThenItReachesTheOutputWholeBetweenTheOthers) {
  CapturedPlot plot;
  // The label alone is more than two pieces long. It must not be cut, nor overtake the pen-up that
  // was still pending.
  const std::string text(2 * kHpglPieceBytes + 5, 'x');
  hpglPenUp(plot.writer);
  hpglLabel(plot.writer, text);
  hpglDrawTo(plot.writer, 1, 2);
  const std::vector<std::string> expected = {"pu;\r\n", "lb" + text + "\x03;\r\n", "pa    1,    2;\r\n"};
  EXPECT_EQ(plot.lines(), expected);
}

TEST(HpglShapes, GivenAModelWithAPaperCommandThenItIsWrittenAndOtherwiseNothing) {
  CapturedPlot plot;
  const PenStallTable stalls;
  // Model 1 asks for ps4 and model 2 for ps3; model 0 adds no line.
  hpglPaper(plot.writer, plotPage(1, false, stalls));
  hpglPaper(plot.writer, plotPage(2, false, stalls));
  hpglPaper(plot.writer, plotPage(0, false, stalls));
  hpglPaper(plot.writer, plotPage(1, true, stalls));  // a plot file is model 0
  EXPECT_EQ(plot.lines(), (std::vector<std::string>{"ps4;\r\n", "ps3;\r\n"}));
}

TEST(PlotTransform, GivenALabelThenItUsesTheLabelFactorsFromTheMapFrameOrigin) {
  CapturedPlot plot;
  const PlotGeometry g = plotGeometry(plotPage(0, true, {}), PlotPlacement{}, 0, false);
  // Labels have factors of their own, slightly larger than those of the frame. With the frame's
  // factors this position would come out as 3226, 6028.
  plotLabelMove(plot.writer, g, 100, 50);
  // X = 100 * 10290 * 319 * 9.91E-6 = 3252.9; Y = 7950 - 50 * 7650 * 199 * 2.531E-5 = 6023.4.
  EXPECT_EQ(plot.lines(), (std::vector<std::string>{"pu;pa 3253, 6023;\r\n"}));
}

TEST(PlotShapesInPixels, GivenAFrameThenTheRectangleAndDotsAreWrittenInPlotterUnits) {
  CapturedPlot plot;
  // With this frame X is 100 + 10 * x and Y is 5000 - 20 * y, so the corner (319, 199) becomes
  // 3290, 1020.
  const PlotFrame frame{10, 20, 100, 5000};
  plotRectangle(plot.writer, frame, 0, 0, 319, 199);
  plotDot(plot.writer, frame, 1, 1, 0);
  // Radius 0 gives a plain dot and anything drawn larger a circle. The radius uses the vertical
  // scale: 1.4 * 20 = 28, where the horizontal one would give 14.
  plotDot(plot.writer, frame, 1, 1, 1.4f);
  const std::vector<std::string> expected = {
      "pu;pa  100, 5000;pd;pa 3290, 5000;\r\n", "pa 3290, 1020;\r\n", "pa  100, 1020;\r\n", "pa  100, 5000;\r\n",
      "pa  110, 4980;\r\n", "pd;pu;\r\n", "pa  110, 4980;\r\n", "ci 28,30;\r\n",
  };
  EXPECT_EQ(plot.lines(), expected);
}

}  // namespace
}  // namespace korvo::output
