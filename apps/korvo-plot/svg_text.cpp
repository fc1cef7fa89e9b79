/*
 * Builds SVG text elements from the labels of pen runs and puts them into a finished page.
 * addSvgLabels is called for a run at a time and appends to the same SvgText, whose page must be
 * set beforehand because its height turns Y over; insertSvgText then places them all in one group.
 */
#include "svg_text.h"

#include <cstdio>

#include "platform/fonts.h"

namespace korvo::plotfile {

namespace {

std::string escaped(const std::string& utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string millimetres(double units) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", units * kMillimetresPerUnit);
  return text;
}

}  // namespace

void addSvgLabels(SvgText& text, const PenRun& run, std::uint32_t ink, const TextFontShape& shape) {
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(ink & 0xFFFFFF));
  for (const PlotLabel& label : run.labels) {
    // Counted in code page 437 bytes, one to a character; after the conversion to UTF-8 a letter
    // may take several bytes.
    const double length = static_cast<double>(label.text.size()) * label.charWidthUnits * kCellWidthsOfLabel;
    // The font size is chosen by the capitals: a character height of 73 units gives a size of 100
    // units, written as 2.500.
    text.elements += "<text xml:space=\"preserve\" x=\"" + millimetres(label.at.x) + "\" y=\"" +
                     millimetres(text.page.heightUnits - label.at.y) + "\" font-family=\"monospace\" font-size=\"" +
                     millimetres(label.charHeightUnits / shape.capHeightPerSize) + "\" textLength=\"" +
                     millimetres(length) + "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" + colour + "\">" +
                     escaped(platform::cp437ToUtf8(label.text)) + "</text>\n";
  }
}

void insertSvgText(std::string& svg, const SvgText& text) {
  if (text.elements.empty()) return;
  // The last closing tag is the page's own; text put before it is drawn over the rest. Without one
  // the page stays as it is.
  const std::size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) return;
  svg.insert(end, "<g id=\"labels\">\n" + text.elements + "</g>\n");
}

}  // namespace korvo::plotfile
