// korvo_plotpreview PLOTFILE OUTPUT.png [WIDTH HEIGHT]: a picture of a plot
// file as the pens draw it on white paper (for the README and for a look at
// a plot without a plotter). WIDTH and HEIGHT are the page in plotter units
// (default 10300 x 8000: a plot file's frame and titles).
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/fonts.h"
#include "platform/png_writer.h"
#include "plot_preview.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: korvo_plotpreview PLOTFILE OUTPUT.png [WIDTH HEIGHT]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "korvo_plotpreview: " << argv[1] << ": cannot be read\n";
    return 1;
  }
  const std::string hpgl{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  korvo::platform::Fonts fonts;
  std::string error;
  if (!korvo::platform::loadFonts(fonts, korvo::platform::FontFiles{}, error)) {
    std::cerr << "korvo_plotpreview: " << error << '\n';
    return 1;
  }
  const float width = argc == 5 ? std::stof(argv[3]) : 10300.0f;
  const float height = argc == 5 ? std::stof(argv[4]) : 8000.0f;
  const auto picture = korvo::plotpreview::drawPlot(hpgl, fonts, width, height);
  if (!korvo::platform::writePng(argv[2], picture.width, picture.height, picture.rgb)) {
    std::cerr << "korvo_plotpreview: " << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
