// A plot file (F2 into a file) as a picture for the page's file panel: the
// page of the plot's plotter model at 100 dots per inch, as korvo-plot's PNG
// image has it, each pen's lines and letters in its ink on white paper. The
// page has no Cairo: lines are drawn as plain rows of dots the pen's width.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "korvo-plot/hpgl_reader.h"
#include "korvo-plot/pen_inks.h"
#include "korvo-plot/stroke_font.h"
#include "page_fonts.h"
#include "platform/png_writer.h"

namespace {

using korvo::plotfile::PlotPoint;

constexpr double kDotsPerInch = 100;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPenWidthMm = 0.35;
constexpr std::uint32_t kPaper = 0xFFFFFF;

// The page as pixels, row after row from the top, with the scale that brings plotter units onto
// it. Later ink replaces what is there, so the order of drawing decides which pen shows.
struct Paper {
  int width = 0;
  int height = 0;
  double pixelsPerUnit = 0;
  std::vector<std::uint32_t> rgb;

  // A round dot of the pen's width centred on (x, y) in pixels.
  void dot(double x, double y, std::uint32_t ink) {
    // 0.35 mm at 100 dots per inch is 1.38 pixels, a radius of 0.69. The lower limit of half a
    // pixel keeps a thinner pen visible.
    const double radius = std::max(0.5, kPenWidthMm * kDotsPerInch / kMillimetresPerInch / 2);
    for (int py = static_cast<int>(std::floor(y - radius)); py <= static_cast<int>(std::ceil(y + radius)); ++py) {
      for (int px = static_cast<int>(std::floor(x - radius)); px <= static_cast<int>(std::ceil(x + radius)); ++px) {
        const double dx = px + 0.5 - x;
        const double dy = py + 0.5 - y;
        // Distances are taken from pixel centres. The added 0.25 makes sure that a dot on the page
        // inks at least one pixel: the nearest centre can be 0.707 away, which is just the reach
        // of the smallest radius (0.25 + 0.25 = 0.5, the square of 0.707). Pixels beyond the page
        // are skipped, so a line may run off it.
        if (px < 0 || py < 0 || px >= width || py >= height || dx * dx + dy * dy > radius * radius + 0.25) continue;
        rgb[static_cast<std::size_t>(py) * width + px] = ink;
      }
    }
  }
  double column(float xUnits) const { return xUnits * pixelsPerUnit; }
  // Plotter Y runs upwards and image rows downwards: Y 0 is the lower edge of the last row.
  double row(float yUnits) const { return height - yUnits * pixelsPerUnit; }

  void line(PlotPoint from, PlotPoint to, std::uint32_t ink) {
    const double x0 = column(from.x), y0 = row(from.y), x1 = column(to.x), y1 = row(to.y);
    // Two steps to a pixel along the longer direction, so that the dots overlap into a closed
    // line: 10 pixels take 20 steps. At least one step keeps the division below valid when both
    // ends are the same point.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2)));
    for (int step = 0; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps;
      dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, ink);
    }
  }

  void box(const korvo::plotfile::UnitBox& unitBox, std::uint32_t ink) {
    // Edges are rounded, not widened, so two boxes that share an edge meet without a gap. A box
    // whose edges round to the same pixel is still drawn one pixel wide or high by the loops
    // below.
    const int left = std::max(0, static_cast<int>(std::lround(column(unitBox.left))));
    const int right = std::min(width, static_cast<int>(std::lround(column(unitBox.right))));
    const int top = std::max(0, static_cast<int>(std::lround(row(unitBox.top))));
    const int bottom = std::min(height, static_cast<int>(std::lround(row(unitBox.bottom))));
    for (int py = top; py < std::max(bottom, top + 1) && py < height; ++py) {
      for (int px = left; px < std::max(right, left + 1) && px < width; ++px) rgb[static_cast<std::size_t>(py) * width + px] = ink;
    }
  }
};

Paper paperFor(const korvo::plotfile::PlotSheet& page) {
  Paper paper;
  const double pixelsPerMm = kDotsPerInch / kMillimetresPerInch;
  // Rounded up so that a part of a pixel at the edge still has room. The small subtraction keeps a
  // rounding error from adding a pixel: 10160 units are 254 mm, which is 1000 pixels and not 1001.
  paper.width = static_cast<int>(std::ceil(page.widthUnits * korvo::plotfile::kMillimetresPerUnit * pixelsPerMm - 1e-6));
  paper.height = static_cast<int>(std::ceil(page.heightUnits * korvo::plotfile::kMillimetresPerUnit * pixelsPerMm - 1e-6));
  paper.pixelsPerUnit = korvo::plotfile::kMillimetresPerUnit * pixelsPerMm;
  paper.rgb.assign(static_cast<std::size_t>(paper.width) * paper.height, kPaper);
  return paper;
}

void drawRun(Paper& paper, const korvo::plotfile::PenRun& run, const korvo::platform::Fonts& fonts) {
  const std::uint32_t ink = korvo::plotfile::inkOf(run.colourNumber);
  for (std::size_t line = 0; line < run.lineStarts.size(); ++line) {
    const std::size_t first = run.lineStarts[line];
    // A line ends where the next one starts, the last at the end of the points: starts 0 and 3
    // among 5 points give points 0 to 2 and 3 to 4.
    const std::size_t end = line + 1 < run.lineStarts.size() ? run.lineStarts[line + 1] : run.points.size();
    // A line of one point has no segment for the loop below, so its dot is drawn here.
    if (end == first + 1) paper.dot(paper.column(run.points[first].x), paper.row(run.points[first].y), ink);
    for (std::size_t at = first + 1; at < end; ++at) paper.line(run.points[at - 1], run.points[at], ink);
  }
  std::vector<korvo::plotfile::UnitBox> boxes;
  // labelBoxes appends, so the boxes of all the run's labels gather in one list.
  for (const auto& label : run.labels) korvo::plotfile::labelBoxes(label, fonts, boxes);
  for (const auto& box : boxes) paper.box(box, ink);
}

}  // namespace

extern "C" {

// Writes the plot file `plot` as the PNG image `png`. Returns "" or one line
// saying why not.
EMSCRIPTEN_KEEPALIVE const char* korvo_page_plot_png(const char* plot, const char* png) {
  // Static, so that the returned text outlives the call; the next call overwrites it, so the
  // caller must read it before then.
  static std::string problem;
  problem.clear();
  try {
    std::ifstream in(plot, std::ios::binary);
    if (!in.is_open()) throw korvo::plotfile::PlotFileError(std::string(plot) + ": cannot be read");
    const std::string hpgl((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto drawing = korvo::plotfile::readPlot(hpgl);
    korvo::platform::Fonts fonts;
    std::string fontProblem;
    if (!korvo::platform::loadFonts(fonts, korvo::web::pageFonts(), fontProblem)) {
      // Thrown as a PlotFileError so that the one catch below turns it into the returned line,
      // like the other failures here.
      throw korvo::plotfile::PlotFileError(fontProblem);
    }
    Paper paper = paperFor(drawing.page);
    // In the plot's order, as on paper: a later pen covers an earlier one where they cross.
    for (const auto& run : drawing.runs) drawRun(paper, run, fonts);
    if (!korvo::platform::writePng(png, paper.width, paper.height, paper.rgb)) {
      throw korvo::plotfile::PlotFileError(std::string(png) + ": cannot be written");
    }
  } catch (const korvo::plotfile::PlotFileError& error) {
    problem = std::string(plot) + ": " + error.what();
  }
  return problem.c_str();
}

}  // extern "C"
