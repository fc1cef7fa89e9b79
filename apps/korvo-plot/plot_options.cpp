/*
 * Turns the arguments of korvo-plot into one PlotCommandLine, or throws a UsageError holding the
 * reason. The loop takes options in any order, writes their values straight into the look and the
 * model, and gathers whatever is not an option as a file name. What depends on the whole line
 * waits until the loop is done: the count of files, the default output and the file format read
 * from the output's extension.
 */
#include "plot_options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "output/hpgl_writer.h"

namespace korvo::plotfile {

const char* const kPlotUsage =
    "Usage: korvo-plot PLOTFILE [-o OUTPUT] [--dpi N] [--pen-width MM] [--mono] [--text] [--model N]\n"
    "Draws a plot file (the HP-GL that korvo writes, NAME.Plt) as the pens would on paper,\n"
    "into an SVG or PDF page in millimetres or a PNG image.\n"
    "  -o OUTPUT        OUTPUT.svg, OUTPUT.pdf or OUTPUT.png (default: PLOTFILE's name with .svg)\n"
    "  --dpi N          the PNG image's resolution, 10 to 1200 (default 100)\n"
    "  --pen-width MM   the pens' width in millimetres, 0.05 to 5 (default 0.35)\n"
    "  --mono           every pen draws black\n"
    "  --text           labels as text of the file (for editing), not as the plotter's letters\n"
    "  --model N        the plotter model 0 to 5 whose page the plot is drawn on (default: the\n"
    "                   model its paper command names; a plot file is of model 0)\n"
    "The pens' colours are those of the plot's pen list, group by group.\n";

namespace {

constexpr double kLeastDpi = 10, kMostDpi = 1200;
constexpr double kThinnestPenMm = 0.05, kWidestPenMm = 5;

// The whole text must be the number: from_chars stops at the x of "100x", so `end` falls short and
// the text is refused, as an empty one is. Both bounds belong to the range: 10 and 1200 pass for
// --dpi.
double numberOf(const std::string& option, const std::string& text, double least, double most) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
    throw UsageError(option + " takes a number from " + std::to_string(static_cast<int>(least)) + " to " +
                     std::to_string(static_cast<int>(most)) + ", not \"" + text + "\"");
  }
  return value;
}

// Only the last extension counts, in either case: "house.v2.PNG" is a PNG image. No extension, or
// another one, gives nullopt, which the caller turns into a UsageError.
std::optional<PaperFormat> formatOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  if (extension == ".svg") return PaperFormat::Svg;
  if (extension == ".pdf") return PaperFormat::Pdf;
  if (extension == ".png") return PaperFormat::Png;
  return std::nullopt;
}

}  // namespace

PlotCommandLine parsePlotCommandLine(const std::vector<std::string>& arguments) {
  PlotCommandLine line;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Steps `i` on to the value, so that the loop does not meet it again as an argument of its
    // own. `argument` still refers to the option, which the messages name.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "-o" || argument == "--output") {
      line.output = value();
    } else if (argument == "--dpi") {
      line.look.dotsPerInch = numberOf(argument, value(), kLeastDpi, kMostDpi);
    } else if (argument == "--pen-width") {
      line.look.penWidthMm = numberOf(argument, value(), kThinnestPenMm, kWidestPenMm);
    } else if (argument == "--model") {
      const double model = numberOf(argument, value(), 0, output::kPlotterModels - 1);
      // numberOf lets fractions through, so 2.5 is within the range and is refused here, while
      // "3.0" passes as 3.
      if (model != static_cast<int>(model)) throw UsageError("--model takes a whole number from 0 to 5");
      line.model = static_cast<int>(model);
    } else if (argument == "--mono") {
      line.look.mono = true;
    } else if (argument == "--text") {
      line.look.textLabels = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw UsageError("unknown option \"" + argument + "\"");
    } else {
      files.push_back(argument);
    }
  }
  // Help and version need no PLOTFILE, so they return before the files are counted; a wrong option
  // has already thrown in the loop.
  if (line.help || line.version) return line;
  if (files.size() != 1) throw UsageError("needs one PLOTFILE (korvo-plot --help shows how)");
  line.input = files[0];
  // "plots/house.Plt" gives "plots/house.svg". An empty value after -o ends here too.
  if (line.output.empty()) line.output = std::filesystem::path(line.input).replace_extension(".svg").string();
  const auto format = formatOf(line.output);
  if (!format) throw UsageError(line.output + ": the output's name must end in .svg, .pdf or .png");
  line.look.format = *format;
  return line;
}

}  // namespace korvo::plotfile
