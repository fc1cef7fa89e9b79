/*
 * Reads a plot file as a run of two-letter commands and paints on a raster picture what the pen
 * leaves behind. drawPlot keeps one Pen, whose position, stall, colours and character size carry
 * over from command to command, and passes it with a Canvas to moveTo, label and circle when ink
 * may result. Canvas turns plotter units into pixels and drops what falls off the page. Because
 * state carries over, colours, stall and character size must be set before the strokes that use
 * them.
 */
#include "plot_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/display.h"

namespace korvo::plotpreview {

namespace {

constexpr float kUnitsPerCm = 400;          // 0.025 mm a unit
constexpr float kCharacterSpacing = 1.5f;   // a character cell is 1.5 widths wide
constexpr float kLineSpacing = 2.0f;        // and 2 heights high
constexpr char kEndOfText = '\x03';

struct Pen {
  float x = 0, y = 0;  // plotter units
  bool down = false;
  // No stall is picked until sp names one; while this is 0, moveTo draws no line even with the pen
  // down.
  int stall = 0;
  std::vector<int> colours;  // by stall, from stall 1
  float charWidthCm = 0.19f, charHeightCm = 0.27f;
};

struct Canvas {
  // Borrowed from drawPlot, which must keep the picture alive and at its size while the canvas
  // draws.
  Picture& picture;
  float heightUnits;
  void plot(int px, int py, std::uint32_t ink) {
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return;
    picture.rgb[static_cast<std::size_t>(py) * picture.width + px] = ink;
  }
  float column(float x) const { return x / kUnitsPerPixel; }
  // Plotter y grows upward and picture rows grow downward: on a page 8000 units high, y = 0 lands
  // on row 800 and y = 8000 on row 0.
  float row(float y) const { return (heightUnits - y) / kUnitsPerPixel; }
  void line(float x1, float y1, float x2, float y2, std::uint32_t ink) {
    const float c1 = column(x1), r1 = row(y1), c2 = column(x2), r2 = row(y2);
    // One step per pixel along the longer axis leaves no gaps: 10 columns by 3 rows takes 10 steps
    // and plots 11 points. The minimum of 1 avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(c2 - c1), std::fabs(r2 - r1)))));
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      plot(static_cast<int>(std::lround(c1 + (c2 - c1) * t)), static_cast<int>(std::lround(r1 + (r2 - r1) * t)), ink);
    }
  }
};

std::vector<float> numbers(std::string_view text) {
  std::vector<float> out;
  // strtof needs a terminating zero, which a string_view does not promise, so the text is copied
  // first.
  std::string rest(text);
  const char* p = rest.c_str();
  while (*p) {
    char* end = nullptr;
    const float value = std::strtof(p, &end);
    // Nothing numeric starts here, so one character is skipped; this is how "10,-20" yields 10 and
    // -20.
    if (end == p) {
      ++p;
      continue;
    }
    out.push_back(value);
    p = end;
  }
  return out;
}

std::uint32_t penInk(const Pen& pen) {
  // Stalls count from 1 and the vector from 0. A stall that pn gave no colour draws in the black
  // of colour 0.
  if (pen.stall < 1 || pen.stall > static_cast<int>(pen.colours.size())) return inkOf(0);
  return inkOf(pen.colours[static_cast<std::size_t>(pen.stall - 1)]);
}

void moveTo(Pen& pen, Canvas& canvas, float x, float y) {
  // The stroke starts at the old position, so it must be drawn before the position is updated.
  if (pen.down && pen.stall > 0) canvas.line(pen.x, pen.y, x, y, penInk(pen));
  pen.x = x;
  pen.y = y;
}

// Paints each set bit of the 8 x 8 glyph as a small filled box, whether the pen is up or down. At
// the default width of 0.19 cm a glyph is 76 units wide and the pen advances 114 units per
// character.
void label(Pen& pen, Canvas& canvas, std::string_view text, const platform::Fonts& fonts) {
  const float width = pen.charWidthCm * kUnitsPerCm;
  const float height = pen.charHeightCm * kUnitsPerCm;
  const std::uint32_t ink = penInk(pen);
  for (const char c : text) {
    const auto& glyph = fonts.glyph8x8[static_cast<unsigned char>(c)];
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        if (!(glyph[static_cast<std::size_t>(gy)] & (0x80 >> gx))) continue;
        // The glyph's box: its width and height from the pen, its foot on the pen's line.
        const float x0 = pen.x + width * static_cast<float>(gx) / 8, x1 = pen.x + width * static_cast<float>(gx + 1) / 8;
        // Glyph row 0 is the top eighth of the box. y1 is the upper edge and so gives the smaller
        // picture row, where the inner loop starts.
        const float y1 = pen.y + height * static_cast<float>(8 - gy) / 8, y0 = pen.y + height * static_cast<float>(7 - gy) / 8;
        for (int px = static_cast<int>(canvas.column(x0)); px <= static_cast<int>(canvas.column(x1)); ++px) {
          for (int py = static_cast<int>(canvas.row(y1)); py <= static_cast<int>(canvas.row(y0)); ++py) canvas.plot(px, py, ink);
        }
      }
    }
    pen.x += width * kCharacterSpacing;
  }
}

// Draws 36 chords of 10 degrees each around the pen, which stays at the centre.
void circle(const Pen& pen, Canvas& canvas, float radius) {
  constexpr int kChords = 36;
  for (int i = 0; i < kChords; ++i) {
    const double a = 2 * M_PI * i / kChords, b = 2 * M_PI * (i + 1) / kChords;
    canvas.line(pen.x + radius * static_cast<float>(std::cos(a)), pen.y + radius * static_cast<float>(std::sin(a)),
                pen.x + radius * static_cast<float>(std::cos(b)), pen.y + radius * static_cast<float>(std::sin(b)),
                penInk(pen));
  }
}

void pointsTo(Pen& pen, Canvas& canvas, const std::vector<float>& values) {
  // Values are taken in x, y pairs; an odd last value is ignored.
  for (std::size_t i = 0; i + 1 < values.size(); i += 2) moveTo(pen, canvas, values[i], values[i + 1]);
}

}  // namespace

std::uint32_t inkOf(int colourNumber) {
  constexpr int kYellow = 14;
  constexpr std::uint32_t kDarkYellow = 0xC8A000;
  // The range test also keeps the table index below within 1 to 14.
  if (colourNumber <= 0 || colourNumber > 15 || colourNumber == 7 || colourNumber == 8 || colourNumber == 15) return 0;
  if (colourNumber == kYellow) return kDarkYellow;
  return platform::kCgaColours[static_cast<std::size_t>(colourNumber)];
}

Picture drawPlot(std::string_view hpgl, const platform::Fonts& fonts, float widthUnits, float heightUnits) {
  Picture picture;
  // The extra pixel holds the far edge: 10300 units need columns 0 to 1030, which is 1031 pixels.
  picture.width = static_cast<int>(std::ceil(widthUnits / kUnitsPerPixel)) + 1;
  picture.height = static_cast<int>(std::ceil(heightUnits / kUnitsPerPixel)) + 1;
  picture.rgb.assign(static_cast<std::size_t>(picture.width) * picture.height, 0xFFFFFF);
  Canvas canvas{picture, heightUnits};
  Pen pen;
  std::size_t at = 0;
  while (at < hpgl.size()) {
    while (at < hpgl.size() && (hpgl[at] == ' ' || hpgl[at] == '\r' || hpgl[at] == '\n' || hpgl[at] == ';')) ++at;
    if (at + 2 > hpgl.size()) break;
    std::string command{static_cast<char>(std::tolower(hpgl[at])), static_cast<char>(std::tolower(hpgl[at + 1]))};
    at += 2;
    // Labels are handled before the search for ';' because a semicolon inside the text is a
    // character to draw. Without an end mark the label runs to the end of the file.
    if (command == "lb") {
      const std::size_t end = std::min(hpgl.find(kEndOfText, at), hpgl.size());
      label(pen, canvas, hpgl.substr(at, end - at), fonts);
      at = std::min(end + 1, hpgl.size());
      continue;
    }
    const std::size_t end = std::min(hpgl.find(';', at), hpgl.size());
    const std::vector<float> values = numbers(hpgl.substr(at, end - at));
    at = end;
    // Resets position, stall and character size but keeps the stall colours.
    if (command == "in") pen = Pen{0, 0, false, 0, pen.colours};
    if (command == "pn") pen.colours.assign(values.begin(), values.end());
    if (command == "sp") pen.stall = values.empty() ? 0 : static_cast<int>(values[0]);
    // The pen is raised or lowered before its points are followed, so "pd" with coordinates draws
    // to them and "pu" only travels.
    if (command == "pu") pen.down = false;
    if (command == "pd") pen.down = true;
    if (command == "pu" || command == "pd" || command == "pa") pointsTo(pen, canvas, values);
    if (command == "ci" && !values.empty()) circle(pen, canvas, values[0]);
    if (command == "si" && values.size() >= 2) {
      pen.charWidthCm = values[0];
      pen.charHeightCm = values[1];
    }
    // Moves by whole character cells from the present position: at the default size, "cp 0,-1"
    // goes down 0.27 x 400 x 2 = 216 units.
    if (command == "cp" && values.size() >= 2) {
      moveTo(pen, canvas, pen.x + values[0] * pen.charWidthCm * kUnitsPerCm * kCharacterSpacing,
             pen.y + values[1] * pen.charHeightCm * kUnitsPerCm * kLineSpacing);
    }
  }
  return picture;
}

}  // namespace korvo::plotpreview
