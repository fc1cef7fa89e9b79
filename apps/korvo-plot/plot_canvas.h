#pragma once
// Drawing a plot on paper through Cairo: one drawing of the pens for three
// kinds of file, chosen by the output's extension. The page is the plot's
// page; SVG and PDF keep it in millimetres (vector lines, letters as filled
// shapes, so that no font is needed to view them), a PNG image has it at
// the asked resolution. Pens draw with round tips of the pen width.
#include <string>

#include "platform/fonts.h"
#include "plot_drawing.h"

namespace korvo::plotfile {

enum class PaperFormat { Svg, Pdf, Png };

struct PaperLook {
  PaperFormat format = PaperFormat::Svg;
  double dotsPerInch = 100;  // PNG only
  double penWidthMm = 0.35;
  bool mono = false;        // every pen black
  bool textLabels = false;  // labels as text of the file (editable), not as shapes
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The PNG image's size for the page.
PixelSize imageSize(const PlotSheet& page, double dotsPerInch);
double pageWidthMm(const PlotSheet& page);
double pageHeightMm(const PlotSheet& page);

// The file's bytes; throws PlotFileError when Cairo cannot draw it.
std::string drawOnPaper(const PlotDrawing& drawing, const platform::Fonts& fonts, const PaperLook& look);

// Gives back what Cairo and the font library keep for the whole process
// (the fonts of --text), at the program's end, so that a leak checker sees
// only the program's own memory.
void releaseDrawingCaches();

}  // namespace korvo::plotfile
