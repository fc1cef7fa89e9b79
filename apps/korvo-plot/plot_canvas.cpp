/*
 * Draws a PlotDrawing through Cairo and returns the finished SVG, PDF or PNG file as bytes. The
 * format decides the surface and its scale; after that the same code strokes the lines of each run
 * in plotter units, on axes turned so that Y points up. Labels are filled boxes, Cairo text or,
 * for SVG with text labels, elements gathered aside and put into the file after Cairo has finished
 * it. SVG and PDF stream into the string while they are drawn, whereas a PNG is encoded from the
 * pixels at the end. Failures leave as PlotFileError.
 */
#include "plot_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>

#include "hpgl_reader.h"
#include "pen_inks.h"
#include "png_page.h"
#include "stroke_font.h"
#include "svg_text.h"

namespace korvo::plotfile {

namespace {

constexpr double kPointsPerInch = 72, kMillimetresPerInch = 25.4;
constexpr const char* kTextFont = "monospace";
// Room for the file of a large map from the start, so that it is not copied
// as it grows.
constexpr std::size_t kReservedBytes = 4 << 20;
// The largest image drawn: 600 MB of pixels (a plot file's page at 1200 dpi
// is 114 million).
constexpr double kMostPixels = 150e6;

// Lets unique_ptr give up the surface on every way out, exceptions included.
struct SurfaceCloser {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextCloser {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;
using Context = std::unique_ptr<cairo_t, ContextCloser>;

// Cairo's stream callback, with the output string as its closure; that string has to outlive the
// writing of the surface.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The surface of the page, and how many of its own units a millimetre is.
struct Paper {
  Surface surface;
  double unitsPerMm = 1;
};

Paper paperFor(const PlotSheet& page, const PaperLook& look, std::string& bytes) {
  const double widthMm = pageWidthMm(page), heightMm = pageHeightMm(page);
  switch (look.format) {
    case PaperFormat::Svg: {
      Surface surface{cairo_svg_surface_create_for_stream(appendBytes, &bytes, widthMm, heightMm)};
      // Makes one unit of the SVG a millimetre, which is why the scale returned is 1.
      cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
      return {std::move(surface), 1};
    }
    case PaperFormat::Pdf: {
      const double pointsPerMm = kPointsPerInch / kMillimetresPerInch;
      return {Surface{cairo_pdf_surface_create_for_stream(appendBytes, &bytes, widthMm * pointsPerMm,
                                                          heightMm * pointsPerMm)},
              pointsPerMm};
    }
    case PaperFormat::Png: {
      const PixelSize size = imageSize(page, look.dotsPerInch);
      // Multiplied as double, since the product of two large int sides could overflow: 50000 x
      // 50000 is already 2.5e9.
      if (static_cast<double>(size.width) * size.height > kMostPixels) {
        throw PlotFileError("the image at " + std::to_string(static_cast<int>(look.dotsPerInch)) + " dpi would be " +
                            std::to_string(size.width) + " x " + std::to_string(size.height) +
                            " pixels, too large to draw in memory: ask for fewer dpi");
      }
      return {Surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height)},
              look.dotsPerInch / kMillimetresPerInch};
    }
  }
  return {};
}

void setInk(cairo_t* cr, int colourNumber, bool mono) {
  const std::uint32_t ink = mono ? 0 : inkOf(colourNumber);
  // Cairo takes each channel from 0 to 1, so 0xC8A000 becomes 200/255, 160/255 and 0.
  cairo_set_source_rgb(cr, ((ink >> 16) & 0xFF) / 255.0, ((ink >> 8) & 0xFF) / 255.0, (ink & 0xFF) / 255.0);
}

// Stroked a few hundred lines at a time: Cairo's outline of one stroke of
// tens of thousands of lines takes much longer and much more memory.
constexpr std::size_t kLinesPerStroke = 256;

void strokeLines(cairo_t* cr, const PenRun& run) {
  for (std::size_t line = 0; line < run.lineStarts.size(); ++line) {
    if (line > 0 && line % kLinesPerStroke == 0) cairo_stroke(cr);
    const std::size_t first = run.lineStarts[line];
    // A line ends where the next begins, the last at the end of the points: starts 0 and 3 with 5
    // points give points 0 to 2 and 3 to 4.
    const std::size_t end = line + 1 < run.lineStarts.size() ? run.lineStarts[line + 1] : run.points.size();
    cairo_move_to(cr, run.points[first].x, run.points[first].y);
    // A line of one point is where the pen touched the paper: a dot.
    if (end - first == 1) cairo_line_to(cr, run.points[first].x, run.points[first].y);
    for (std::size_t i = first + 1; i < end; ++i) cairo_line_to(cr, run.points[i].x, run.points[i].y);
  }
  cairo_stroke(cr);
}

void fillLetters(cairo_t* cr, const PenRun& run, const platform::Fonts& fonts) {
  std::vector<UnitBox> boxes;
  for (const PlotLabel& label : run.labels) labelBoxes(label, fonts, boxes);
  // The rectangles of a run form one path and are filled once. Under Cairo's default winding rule,
  // boxes that overlap and run the same way round stay solid.
  for (const UnitBox& box : boxes) cairo_rectangle(cr, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
  cairo_fill(cr);
}

// Labels as text in a monospaced font, each character in its cell and the
// capitals as high as the character height. The page is drawn with Y
// upwards, so the font is turned upright.
void showLetters(cairo_t* cr, const PenRun& run, const TextFontShape& shape) {
  for (const PlotLabel& label : run.labels) {
    cairo_matrix_t matrix;
    // Dividing by the measured ratios turns a wanted size into a font size: capitals 108 units
    // high in a font whose capitals are 0.72 of its size need 108 / 0.72 = 150, negative to undo
    // the flipped Y axis.
    cairo_matrix_init_scale(&matrix, label.charWidthUnits * kCellWidthsOfLabel / shape.advancePerSize,
                            -label.charHeightUnits / shape.capHeightPerSize);
    cairo_set_font_matrix(cr, &matrix);
    cairo_move_to(cr, label.at.x, label.at.y);
    cairo_show_text(cr, platform::cp437ToUtf8(label.text).c_str());
  }
  // cairo_show_text leaves a current point behind the last letter; this drops it, so the next run
  // starts with an empty path.
  cairo_new_path(cr);
}

// Leaves the font face selected in the context, which showLetters relies on.
TextFontShape measureTextFont(cairo_t* cr) {
  cairo_select_font_face(cr, kTextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // At size 1 the extents are themselves the ratios per unit of font size.
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t capital, wide;
  cairo_text_extents(cr, "H", &capital);
  cairo_text_extents(cr, "M", &wide);
  TextFontShape shape;
  // A font that measures as nothing leaves the default of TextFontShape in place, so showLetters
  // does not divide by a measured zero.
  if (capital.height > 0) shape.capHeightPerSize = capital.height;
  if (wide.x_advance > 0) shape.advancePerSize = wide.x_advance;
  return shape;
}

void drawPens(cairo_t* cr, const PlotDrawing& drawing, const platform::Fonts& fonts, const PaperLook& look,
              SvgText* svgText) {
  // The image's lines are smoothed by Cairo's quicker sampling: as smooth to
  // the eye at these widths, in about half the time.
  if (look.format == PaperFormat::Png) cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The context is already scaled to plotter units, so the width in millimetres is converted to
  // them.
  cairo_set_line_width(cr, look.penWidthMm / kMillimetresPerUnit);
  const TextFontShape shape = look.textLabels ? measureTextFont(cr) : TextFontShape{};
  for (const PenRun& run : drawing.runs) {
    setInk(cr, run.colourNumber, look.mono);
    if (!run.points.empty()) strokeLines(cr, run);
    if (run.labels.empty()) continue;
    if (!look.textLabels) {
      fillLetters(cr, run, fonts);
    } else if (svgText) {
      addSvgLabels(*svgText, run, look.mono ? 0 : inkOf(run.colourNumber), shape);
    } else {
      showLetters(cr, run, shape);
    }
  }
}

[[noreturn]] void cannotDraw(cairo_status_t status) {
  throw PlotFileError(std::string("cannot be drawn: ") + cairo_status_to_string(status));
}

}  // namespace

double pageWidthMm(const PlotSheet& page) { return page.widthUnits * kMillimetresPerUnit; }
double pageHeightMm(const PlotSheet& page) { return page.heightUnits * kMillimetresPerUnit; }

PixelSize imageSize(const PlotSheet& page, double dotsPerInch) {
  const double pixelsPerMm = dotsPerInch / kMillimetresPerInch;
  // The small amount taken off absorbs rounding error: 1000.0000001 stays 1000 pixels, while
  // 1000.2 still goes up to 1001.
  return {static_cast<int>(std::ceil(pageWidthMm(page) * pixelsPerMm - 1e-6)),
          static_cast<int>(std::ceil(pageHeightMm(page) * pixelsPerMm - 1e-6))};
}

std::string drawOnPaper(const PlotDrawing& drawing, const platform::Fonts& fonts, const PaperLook& look) {
  std::string bytes;
  // For a PNG this buffer is replaced by the encoder's result.
  bytes.reserve(kReservedBytes);
  Paper paper = paperFor(drawing.page, look, bytes);
  if (const auto status = cairo_surface_status(paper.surface.get()); status != CAIRO_STATUS_SUCCESS) cannotDraw(status);
  const double scale = paper.unitsPerMm * kMillimetresPerUnit;
  SvgText svgText{drawing.page, {}};
  {
    // The block ends the context before the surface is finished or its pixels are read.
    Context cr{cairo_create(paper.surface.get())};
    cairo_set_source_rgb(cr.get(), 1, 1, 1);  // the paper
    cairo_paint(cr.get());
    // Together with the negative scale this puts plot y at (heightUnits - y) * scale from the top:
    // on a page 1000 units high, 0 is at the bottom edge and 1000 at the top.
    cairo_translate(cr.get(), 0, drawing.page.heightUnits * scale);
    cairo_scale(cr.get(), scale, -scale);
    const bool svgLabels = look.textLabels && look.format == PaperFormat::Svg;
    drawPens(cr.get(), drawing, fonts, look, svgLabels ? &svgText : nullptr);
    // A Cairo context keeps its first error and ignores later drawing, so one check after all of
    // it is enough.
    if (const auto status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) cannotDraw(status);
  }
  if (look.format == PaperFormat::Png) {
    cairo_surface_t* image = paper.surface.get();
    // Pending drawing has to reach the pixels before they are read directly.
    cairo_surface_flush(image);
    bytes = encodePagePng(cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                          cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image));
    if (bytes.empty()) cannotDraw(CAIRO_STATUS_WRITE_ERROR);
    return bytes;
  }
  // Finishing writes out what Cairo still holds, so the bytes are complete only after this, and
  // the SVG text can be inserted only then.
  cairo_surface_finish(paper.surface.get());
  if (const auto status = cairo_surface_status(paper.surface.get()); status != CAIRO_STATUS_SUCCESS) cannotDraw(status);
  if (look.format == PaperFormat::Svg) insertSvgText(bytes, svgText);
  return bytes;
}

void releaseDrawingCaches() {
  // Cairo goes first, as its font caches hold Fontconfig objects that FcFini would otherwise find
  // in use. Call this only once no Cairo object is alive, as after drawOnPaper has returned.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace korvo::plotfile
