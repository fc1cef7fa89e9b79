// korvo-plot's reader on fuzzed plot files, and what it read drawn on a small
// page: nothing may fail other than by the reader's one-line refusal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hpgl_reader.h"
#include "plot_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvo::plotfile;
  PlotDrawing drawing;
  try {
    drawing = readPlot(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const PlotFileError&) {
    return 0;
  }
  static const korvo::platform::Fonts fonts;  // blank glyphs: the boxes of set dots are not the point here
  PaperLook look;
  look.format = PaperFormat::Png;
  look.dotsPerInch = 10;
  drawOnPaper(drawing, fonts, look);
  return 0;
}
