#include "output/hpgl_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "common/number_format.h"

namespace korvo::output {

namespace {

constexpr char kEndOfText = '\x03';
constexpr std::string_view kLineEnd = "\r\n";

std::string free(float value) { return common::printedNumber(value); }

constexpr std::size_t kCoordinateWidth = 5;
using CoordinateField = std::array<char, kCoordinateWidth>;
// X "," Y ";" of short fields.
constexpr std::size_t kPointBytes = 2 * kCoordinateWidth + 2;

// The "#####" field of a whole number of at most five characters, by the
// rule: right-aligned, blanks in front, "-" just before the first digit.
constexpr CoordinateField wholeField(unsigned value, bool negative) {
  CoordinateField field{' ', ' ', ' ', ' ', ' '};
  std::size_t at = kCoordinateWidth;
  do {
    field[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (negative) field[--at] = '-';
  return field;
}

// "00", "01", ... "99": the two digits of each number below 100.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// The field of a number from 100 to 99999 is the first three characters of
// the field of its hundreds times 100, then its last two digits: the first
// four characters of that field for each count of hundreds (the fourth, a
// "0", is written over by the last two digits).
constexpr std::size_t kHundredsLimit = 1000;
constexpr std::array<std::array<char, 4>, kHundredsLimit> kHundredsHeads = [] {
  std::array<std::array<char, 4>, kHundredsLimit> heads{};
  for (unsigned h = 1; h < kHundredsLimit; ++h) {
    const CoordinateField field = wholeField(h * 100, false);
    for (std::size_t i = 0; i < 4; ++i) heads[h][i] = field[i];
  }
  return heads;
}();

// The "#####" field of a coordinate when it is a whole number of at most five
// characters, written at `at` (five characters) without the general
// formatter, which a plot of a large map would otherwise spend most of its
// time in. False for any other value (the general formatter's case), with
// nothing written. Inline: it is most of the cost of a point.
inline bool shortCoordinate(float plotterUnits, char* at) {
  const double absolute = std::fabs(static_cast<double>(plotterUnits));
  if (!(absolute < 1e5)) return false;  // NaN too
  // Halves away from zero: the sum is exact in double for every float below
  // 1e5, and the conversion takes its floor.
  const auto value = static_cast<unsigned>(absolute + 0.5);
  const bool negative = plotterUnits < 0 && value != 0;
  if (value >= (negative ? 10000u : 100000u)) return false;
  const unsigned hundreds = value / 100;
  if (negative || hundreds == 0) {  // off the page or at its edge: seldom
    const CoordinateField field = wholeField(value, negative);
    std::memcpy(at, field.data(), kCoordinateWidth);
    return true;
  }
  std::memcpy(at, kHundredsHeads[hundreds].data(), 4);
  std::memcpy(at + 3, &kDigitPairs[2 * static_cast<std::size_t>(value % 100)], 2);
  return true;
}

char* put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// X "," Y ";" in short fields at `at`; nullptr when either does not fit (what
// was put there then is not counted: the general line takes its place).
inline char* putShortPoint(char* at, float x, float y) {
  if (!shortCoordinate(x, at) || !shortCoordinate(y, at + kCoordinateWidth + 1)) return nullptr;
  at[kCoordinateWidth] = ',';
  at[2 * kCoordinateWidth + 1] = ';';
  return at + kPointBytes;
}

void growGathered(HpglWriter& writer, std::size_t bytes) {
  writer.gathered.resize(writer.gatheredBytes + bytes + kHpglPieceBytes);
}

// Room for `bytes` more after the gathered lines.
inline char* roomFor(HpglWriter& writer, std::size_t bytes) {
  if (writer.gathered.size() - writer.gatheredBytes < bytes) growGathered(writer, bytes);
  return writer.gathered.data() + writer.gatheredBytes;
}

// A line is written only while the writer is enabled; it starts with the
// pending text. False when it is dropped.
bool startLine(HpglWriter& writer) {
  if (writer.enabled && !writer.enabled()) {
    writer.pending.clear();
    return false;
  }
  if (!writer.pending.empty()) {
    put(roomFor(writer, writer.pending.size()), writer.pending);
    writer.gatheredBytes += writer.pending.size();
    writer.pending.clear();
  }
  return true;
}

// Ends the line put in up to `end` (within the room asked for) with CR LF; a
// full piece is handed on. True when it was: the next line asks `enabled`.
bool endLine(HpglWriter& writer, char* end) {
  end = put(end, kLineEnd);
  writer.gatheredBytes = static_cast<std::size_t>(end - writer.gathered.data());
  if (writer.gatheredBytes < kHpglPieceBytes) return false;
  flushHpgl(writer);
  return true;
}

// `text` as a line, after startLine.
bool putLine(HpglWriter& writer, std::string_view text) {
  return endLine(writer, put(roomFor(writer, text.size() + kLineEnd.size()), text));
}

// The shapes of one or two points: `head` X "," Y ";" (`middle` X "," Y ";") `tail`.
std::string generalPointLine(std::string_view head, float x1, float y1, std::string_view middle, const float* second,
                             std::string_view tail) {
  std::string line(head);
  line.append(coordinateField(x1)).append(",").append(coordinateField(y1)).append(";");
  if (second != nullptr) {
    line.append(middle).append(coordinateField(second[0])).append(",").append(coordinateField(second[1]));
    line.append(";");
  }
  return line.append(tail);
}

// The same after startLine, put straight among the gathered lines while every
// coordinate is a short field.
bool putPointLine(HpglWriter& writer, std::string_view head, float x1, float y1, std::string_view middle,
                  const float* second, std::string_view tail) {
  const std::size_t points = second == nullptr ? 1 : 2;
  char* at = roomFor(writer, head.size() + middle.size() + tail.size() + points * kPointBytes + kLineEnd.size());
  at = putShortPoint(put(at, head), x1, y1);
  if (at != nullptr && second != nullptr) at = putShortPoint(put(at, middle), second[0], second[1]);
  if (at == nullptr) return putLine(writer, generalPointLine(head, x1, y1, middle, second, tail));
  return endLine(writer, put(at, tail));
}

void writePointLine(HpglWriter& writer, std::string_view head, float x1, float y1, std::string_view middle = {},
                    const float* second = nullptr, std::string_view tail = {}) {
  if (startLine(writer)) putPointLine(writer, head, x1, y1, middle, second, tail);
}

// The draw "pa" X "," Y ";", the line of nearly every point of a map.
constexpr std::string_view kDrawHead = "pa";

// The draw lines of `rows` in turn after startLine, while their coordinates
// are short fields, up to the line that fills the piece; with room asked for
// all of them at once and the place kept in locals (a store through a char
// pointer could change the writer, as far as the compiler knows, so it would
// read it again for each line). Returns how many were put in.
std::size_t putShortDraws(HpglWriter& writer, const PlotFrame& frame, std::span<const map::SegmentRow> rows) {
  constexpr std::size_t kDrawLineBytes = kDrawHead.size() + kPointBytes + kLineEnd.size();
  char* const start = roomFor(writer, rows.size() * kDrawLineBytes);
  // The pending text may have filled the piece already: then one line still goes in.
  const char* const pieceEnd = start + (kHpglPieceBytes - std::min(writer.gatheredBytes, kHpglPieceBytes));
  char* at = start;
  std::size_t count = 0;
  while (count < rows.size()) {
    const map::SegmentRow& row = rows[count];
    char* const end = putShortPoint(put(at, kDrawHead), plotX(frame, row.x2), plotY(frame, row.y2));
    if (end == nullptr) break;
    at = put(end, kLineEnd);
    ++count;
    if (at >= pieceEnd) break;
  }
  writer.gatheredBytes += static_cast<std::size_t>(at - start);
  return count;
}

}  // namespace

std::string coordinateField(float plotterUnits) {
  CoordinateField field;
  if (shortCoordinate(plotterUnits, field.data())) return {field.data(), field.size()};
  return common::fieldFormat("#####", plotterUnits);
}
std::string sizeField(float centimetres) { return common::fieldFormat("#.###", centimetres); }
std::string radiusField(float plotterUnits) { return common::fieldFormat("###", plotterUnits); }

void writeLine(HpglWriter& writer, std::string_view text) {
  if (startLine(writer)) putLine(writer, text);
}

void flushHpgl(HpglWriter& writer) {
  if (writer.gatheredBytes == 0) return;
  // The lines are gone once handed on, whether the output took them or failed.
  struct Emptied {
    std::size_t& bytes;
    ~Emptied() { bytes = 0; }
  } emptied{writer.gatheredBytes};
  if (writer.output) writer.output({writer.gathered.data(), writer.gatheredBytes});
}

void continueLine(HpglWriter& writer, std::string_view text) { writer.pending += text; }

void hpglInitialise(HpglWriter& writer) { writeLine(writer, "in;"); }
void hpglMove(HpglWriter& writer, float x, float y) { writePointLine(writer, "pu;pa", x, y); }
void hpglDrawTo(HpglWriter& writer, float x, float y) { writePointLine(writer, kDrawHead, x, y); }
void hpglMoveAndDraw(HpglWriter& writer, float x1, float y1, float x2, float y2) {
  const float second[] = {x2, y2};
  writePointLine(writer, "pu;pa", x1, y1, "pd;pa", second);
}
void hpglHatchSegment(HpglWriter& writer, float x1, float y1, float x2, float y2) {
  const float second[] = {x2, y2};
  writePointLine(writer, "pa", x1, y1, "pd;pa", second, "pu;");
}
void hpglPenUp(HpglWriter& writer) { writeLine(writer, "pu;"); }
void hpglDot(HpglWriter& writer, float x, float y) {
  writePointLine(writer, "pa", x, y);
  writeLine(writer, "pd;pu;");
}
void hpglRoundDot(HpglWriter& writer, float x, float y, float radiusUnits) {
  writePointLine(writer, "pa", x, y);
  writeLine(writer, "ci" + radiusField(radiusUnits) + ",30;");
}
void hpglCharacterSize(HpglWriter& writer, float widthCm, float heightCm) {
  continueLine(writer, "si" + sizeField(widthCm) + "," + sizeField(heightCm) + ";");
}
void hpglLabel(HpglWriter& writer, std::string_view text) {
  writeLine(writer, "lb" + std::string(text) + kEndOfText + ";");
}
void hpglLegendHeading(HpglWriter& writer, float offset, std::string_view heading) {
  continueLine(writer, "cp" + free(offset) + ",.8;lb" + std::string(heading) + kEndOfText + ";");
}
void hpglHeadingUnderline(HpglWriter& writer, float offset, int length) {
  continueLine(writer, "cp" + free(offset - 0.5f) + ",.65;pd;cp" + free(static_cast<float>(length) + 0.5f) +
                           ",0;pu;");
}
void hpglLegendText(HpglWriter& writer, std::string_view text) {
  writeLine(writer, "cp.3,.3;lb" + std::string(text) + kEndOfText + ";");
}
void hpglLeaderLine(HpglWriter& writer, float x1, float y1, float x2, float y2) {
  const float second[] = {x2, y2};
  writePointLine(writer, "pd;pa", x1, y1, "pa", second, "pu;");
}
void hpglPenSelect(HpglWriter& writer, int stall) {
  writeLine(writer, "pu;sp" + common::printedInteger(stall) + ";");
}
void hpglPenList(HpglWriter& writer, std::span<const int> pens) {
  std::string line = "pn";
  for (const int pen : pens) line += common::printedInteger(pen);
  writeLine(writer, line + ";");
}
void hpglSpeed(HpglWriter& writer, int speedChoice) {
  constexpr std::array<std::string_view, 3> kSpeeds{"vs;", "vs25;", "vs10;"};
  const auto index = speedChoice >= 1 && speedChoice <= 2 ? static_cast<std::size_t>(speedChoice) : 0u;
  writeLine(writer, kSpeeds[index]);
}
void hpglPaper(HpglWriter& writer, const PlotPage& page) {
  if (!page.paperCommand.empty()) writeLine(writer, page.paperCommand);
}
void hpglParkForGroup(HpglWriter& writer) { writeLine(writer, "pu;sp0;"); }
void hpglParkAtEnd(HpglWriter& writer) { writeLine(writer, "pu;sp0;pa0,0;"); }

void plotMove(HpglWriter& writer, const PlotFrame& frame, float x, float y) {
  hpglMove(writer, plotX(frame, x), plotY(frame, y));
}
void plotDrawTo(HpglWriter& writer, const PlotFrame& frame, float x, float y) {
  hpglDrawTo(writer, plotX(frame, x), plotY(frame, y));
}
void plotDrawsToEnds(HpglWriter& writer, const PlotFrame& frame, std::span<const map::SegmentRow> rows) {
  bool startNext = true;  // the first line, and each after a piece handed on
  std::size_t next = 0;
  while (next < rows.size()) {
    if (startNext && !startLine(writer)) return;
    const std::size_t shortLines = putShortDraws(writer, frame, rows.subspan(next));
    next += shortLines;
    if (shortLines != 0) {  // up to a full piece, a row off the short form or the last row
      startNext = writer.gatheredBytes >= kHpglPieceBytes;
      if (startNext) flushHpgl(writer);
    } else {  // a row off the short form
      const map::SegmentRow& row = rows[next++];
      startNext = putPointLine(writer, kDrawHead, plotX(frame, row.x2), plotY(frame, row.y2), {}, nullptr, {});
    }
  }
}
void plotMoveAndDraw(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2) {
  hpglMoveAndDraw(writer, plotX(frame, x1), plotY(frame, y1), plotX(frame, x2), plotY(frame, y2));
}
void plotHatchSegment(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2) {
  hpglHatchSegment(writer, plotX(frame, x1), plotY(frame, y1), plotX(frame, x2), plotY(frame, y2));
}
void plotLeaderLine(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2) {
  hpglLeaderLine(writer, plotX(frame, x1), plotY(frame, y1), plotX(frame, x2), plotY(frame, y2));
}
void plotDot(HpglWriter& writer, const PlotFrame& frame, float x, float y, float sizePixels) {
  if (sizePixels == 0) {
    hpglDot(writer, plotX(frame, x), plotY(frame, y));
  } else {
    hpglRoundDot(writer, plotX(frame, x), plotY(frame, y), sizePixels * frame.sy);
  }
}
void plotRectangle(HpglWriter& writer, const PlotFrame& frame, float x1, float y1, float x2, float y2) {
  plotMoveAndDraw(writer, frame, x1, y1, x2, y1);
  plotDrawTo(writer, frame, x2, y2);
  plotDrawTo(writer, frame, x1, y2);
  plotDrawTo(writer, frame, x1, y1);
}
void plotLabelMove(HpglWriter& writer, const PlotGeometry& geometry, float xPixels, float yPixels) {
  hpglMove(writer, xPixels * geometry.labelXFactor + geometry.map.ox,
           geometry.map.oy - yPixels * geometry.labelYFactor);
}

}  // namespace korvo::output
