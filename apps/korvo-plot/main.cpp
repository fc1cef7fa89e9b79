// korvo-plot: a plot file as an SVG or PDF page or a PNG image, drawn as the
// pens would draw it on paper (korvo-plot --help shows the options).
// Exit status 0 when the file is written, 1 with a one-line reason (bad
// input, a file that cannot be read or written), 2 for a command line that
// cannot be run. Nothing is written for a plot that cannot be drawn.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "hpgl_reader.h"
#include "plot_canvas.h"
#include "plot_options.h"

namespace {

namespace fs = std::filesystem;
using korvo::plotfile::PlotFileError;

// The plot file as named, or with korvo's extension added.
fs::path plotFile(const std::string& argument) {
  std::error_code error;
  if (fs::is_regular_file(argument, error)) return argument;
  if (!fs::path(argument).has_extension() && fs::is_regular_file(argument + ".Plt", error)) return argument + ".Plt";
  throw PlotFileError(argument + ": no such file");
}

// In one read of the file's size: a county map's plot is megabytes, which
// a character at a time takes milliseconds to copy.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw PlotFileError(path.string() + ": cannot be read: " + std::strerror(errno));
  const std::streamoff size = in.tellg();
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) throw PlotFileError(path.string() + ": cannot be read: " + std::strerror(errno));
  // A file cut shorter since its size was taken is read as it now is.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Written beside its place and renamed, so a failure leaves no half file.
void writeWhole(const fs::path& output, const std::string& bytes) {
  fs::path temporary = output;
  temporary += ".korvo-plot-" + std::to_string(::getpid());
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) out.close();
    if (!out) {
      fs::remove(temporary, error);
      throw PlotFileError(output.string() + ": cannot be written: " + std::strerror(errno));
    }
  }
  fs::rename(temporary, output, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw PlotFileError(output.string() + ": cannot be written: " + error.message());
  }
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string sizeOf(const korvo::plotfile::PlotDrawing& drawing, const korvo::plotfile::PaperLook& look) {
  using namespace korvo::plotfile;
  char text[96];
  if (look.format == PaperFormat::Png) {
    const PixelSize size = imageSize(drawing.page, look.dotsPerInch);
    std::snprintf(text, sizeof text, "%d x %d pixels at %g dpi", size.width, size.height, look.dotsPerInch);
  } else {
    std::snprintf(text, sizeof text, "%g x %g mm", pageWidthMm(drawing.page), pageHeightMm(drawing.page));
  }
  return text;
}

int run(const korvo::plotfile::PlotCommandLine& line) {
  const fs::path input = plotFile(line.input);
  korvo::plotfile::PlotDrawing drawing;
  try {
    drawing = korvo::plotfile::readPlot(readWhole(input), line.model);
  } catch (const PlotFileError& error) {
    throw PlotFileError(input.string() + ": " + error.what());
  }
  if (drawing.unknownCommands > 0) {
    std::cerr << "korvo-plot: " << input.string() << ": " << drawing.unknownCommands << " unknown command"
              << (drawing.unknownCommands == 1 ? "" : "s") << " skipped (" << joined(drawing.unknownNames) << ")\n";
  }
  korvo::platform::Fonts fonts;
  std::string fontError;
  if (!line.look.textLabels && !korvo::platform::loadFonts(fonts, korvo::platform::FontFiles{}, fontError)) {
    throw PlotFileError(fontError);
  }
  writeWhole(line.output, korvo::plotfile::drawOnPaper(drawing, fonts, line.look));
  korvo::plotfile::releaseDrawingCaches();
  std::cout << "Wrote " << line.output << " (" << sizeOf(drawing, line.look) << ", page of model "
            << drawing.page.model << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  korvo::plotfile::PlotCommandLine line;
  try {
    line = korvo::plotfile::parsePlotCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const korvo::plotfile::UsageError& error) {
    std::cerr << "korvo-plot: " << error.what() << '\n';
    return 2;
  }
  if (line.help) {
    std::cout << korvo::plotfile::kPlotUsage;
    return 0;
  }
  if (line.version) {
    std::cout << "korvo-plot " << KORVO_VERSION << '\n';
    return 0;
  }
  try {
    return run(line);
  } catch (const std::exception& error) {
    std::cerr << "korvo-plot: " << error.what() << '\n';
  }
  return 1;
}
