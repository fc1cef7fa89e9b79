#pragma once
// The HP-GL writer: the only place that knows HP-GL text, and the shapes of
// its commands in plotter units (the page and its frames: plot_page.h).
//
// Every output line is handed to the writer's output as one unit, ended by
// CR LF, except where a shape continues its line (the character size, the
// legend heading and its underline): the next shape then follows on the same
// line. Coordinates are written in the field format "#####" (rounded,
// right-aligned in five characters, "%" and the whole number when it does not
// fit), character sizes in "#.###", circle radii in "###", pens and legend
// offsets in the free number format with its trailing blank.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/segment_table.h"
#include "output/plot_page.h"

namespace korvo::output {

// The field formats of the shapes.
std::string coordinateField(float plotterUnits);  // "#####"
std::string sizeField(float centimetres);         // "#.###"
std::string radiusField(float plotterUnits);      // "###"

// --- the writer ---------------------------------------------------------------
// Finished lines are gathered and handed to the output in pieces of whole
// lines, at least kHpglPieceBytes long, and by flushHpgl (before the plot waits
// for the user, and at its end).
inline constexpr std::size_t kHpglPieceBytes = 65536;
struct HpglWriter {
  std::function<void(std::string_view lines)> output;
  // While it says false, lines are dropped (a plot stopped or switched off).
  std::function<bool()> enabled;
  std::string pending;  // a line that continues
  // Finished lines not yet handed on: the first gatheredBytes of `gathered`.
  // The buffer is kept larger than its lines, so that a line is put in after
  // one check of its room instead of a growth check for every piece of it.
  std::vector<char> gathered;
  std::size_t gatheredBytes = 0;
};

// Ends the pending line with `text` and CR LF.
void writeLine(HpglWriter& writer, std::string_view text);
// Hands the gathered lines to the output.
void flushHpgl(HpglWriter& writer);
// Adds `text` to the pending line (the line continues).
void continueLine(HpglWriter& writer, std::string_view text);

// The command shapes; X, Y in plotter units.
void hpglInitialise(HpglWriter& writer);                                  // in;
void hpglMove(HpglWriter& writer, float x, float y);                      // pu;paX,Y;
void hpglDrawTo(HpglWriter& writer, float x, float y);                    // paX,Y;
void hpglMoveAndDraw(HpglWriter& writer, float x1, float y1, float x2, float y2);
void hpglHatchSegment(HpglWriter& writer, float x1, float y1, float x2, float y2);
void hpglPenUp(HpglWriter& writer);                                       // pu;
void hpglDot(HpglWriter& writer, float x, float y);                       // paX,Y; / pd;pu;
void hpglRoundDot(HpglWriter& writer, float x, float y, float radiusUnits);
void hpglCharacterSize(HpglWriter& writer, float widthCm, float heightCm);  // continues
void hpglLabel(HpglWriter& writer, std::string_view text);
void hpglLegendHeading(HpglWriter& writer, float offset, std::string_view heading);  // continues
void hpglHeadingUnderline(HpglWriter& writer, float offset, int length);            // continues
void hpglLegendText(HpglWriter& writer, std::string_view text);
void hpglLeaderLine(HpglWriter& writer, float x1, float y1, float x2, float y2);
void hpglPenSelect(HpglWriter& writer, int stall);
void hpglPenList(HpglWriter& writer, std::span<const int> pens);
void hpglSpeed(HpglWriter& writer, int speedChoice);  // 0 "vs;", 1 "vs25;", 2 "vs10;"
void hpglPaper(HpglWriter& writer, const PlotPage& page);  // "ps4;", "ps3;" or nothing
void hpglParkForGroup(HpglWriter& writer);                // pu;sp0;
void hpglParkAtEnd(HpglWriter& writer);                   // pu;sp0;pa0,0;

// --- the same in screen pixels through a frame ------------------------------
void plotMove(HpglWriter& writer, const PlotFrame& frame, float x, float y);
void plotDrawTo(HpglWriter& writer, const PlotFrame& frame, float x, float y);
// plotDrawTo to the end (x2, y2) of each row in turn: the same lines, with
// `enabled` asked at the first and again after each piece handed on (nothing
// else between the lines can change its answer).
void plotDrawsToEnds(HpglWriter& writer, const PlotFrame& frame, std::span<const map::SegmentRow> rows);
void plotMoveAndDraw(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2);
void plotHatchSegment(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2);
void plotLeaderLine(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2);
// A dot of `sizePixels` (the dot size of the shading): a pen dab for 0, else a
// circle of that many vertical plotter units per pixel.
void plotDot(HpglWriter& writer, const PlotFrame& frame, float x, float y, float sizePixels);
// A rectangle as one move and draw and three draws.
void plotRectangle(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2);
// A label's position: the label transform of the geometry.
void plotLabelMove(HpglWriter& writer, const PlotGeometry& geometry, float xPixels, float yPixels);

}  // namespace korvo::output
