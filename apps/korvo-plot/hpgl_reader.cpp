/*
 * Reads HP-GL text in one pass into a PlotDrawing. A cursor moves over the text; each two-letter
 * command is found in a table, its numbers go into a buffer shared by the handlers, and the
 * handler applies them to the pen and to the last run of the drawing. Labels take their own path,
 * because their text may hold semicolons and letters. Positions are noted on the way and held
 * against the page only at the end, since the paper command that names the page may stand anywhere
 * in the plot.
 */
#include "hpgl_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "output/hpgl_writer.h"

namespace korvo::plotfile {

namespace {

constexpr char kEndOfText = '\x03';
constexpr float kUnitsPerCm = 400;
constexpr float kCellWidths = 1.5f;   // a character cell is 1.5 widths wide
constexpr float kCellHeights = 2.0f;  // and 2 heights high
constexpr float kDefaultCharWidthCm = 0.19f, kDefaultCharHeightCm = 0.27f;
constexpr float kDefaultChordDegrees = 5;
// The default chord of 5 degrees gives 360 / 5 = 72 chords; a chord of 0.1 degrees would ask for
// 3600 and is held to 720.
constexpr int kFewestChords = 4, kMostChords = 720;
constexpr std::size_t kExcerptLength = 16;

struct Pen {
  PlotPoint at;
  bool down = false;
  int stall = 0;
  float charWidthCm = kDefaultCharWidthCm, charHeightCm = kDefaultCharHeightCm;
};

// The points furthest out in each direction, with their lines, for the
// check against the page once the plot (and so its model) is known.
struct Extremes {
  // Both corners start at the origin, so the noted area includes it even when the plot stays away
  // from it.
  PlotPoint least{0, 0}, most{0, 0};
  int leastXLine = 0, mostXLine = 0, leastYLine = 0, mostYLine = 0;
};

struct Reader {
  std::string_view text;
  std::size_t at = 0;
  int line = 1;
  // Fixed when a command begins, while line moves on with each newline, so a complaint about a
  // command names the line it starts on.
  int commandLine = 1;
  PlotDrawing drawing;
  Pen pen;
  // With stalls 1 to 3 used before the first parking this becomes 3, and stall 2 of the next group
  // is then entry 3 + 2 - 1 = 4 of the pen list, counted from 0.
  int groupStart = 0;           // pens of the groups before this one
  int highestStallInGroup = 0;
  // While set, the last point of the current run is where the pen stands, so drawTo need only add
  // the new end.
  bool lineOpen = false;        // the last line goes on from the pen
  std::optional<int> paperModel;
  Extremes extremes;
  // Refilled by readValues for each command of the table; kept here so that its memory is used
  // again.
  std::vector<float> values;
};

std::string excerpt(std::string_view text, std::size_t from) {
  std::string shown;
  for (std::size_t i = from; i < text.size() && shown.size() < kExcerptLength; ++i) {
    // Unsigned, so that bytes from 0x80 up compare as large numbers and come out as a question
    // mark, not as control codes in the message.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') break;
    shown += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  }
  return shown;
}

[[noreturn]] void notHpgl(const Reader& reader, std::size_t from) {
  throw PlotFileError("line " + std::to_string(reader.line) + ": not HP-GL (\"" + excerpt(reader.text, from) + "\")");
}

[[noreturn]] void cutShort(const Reader& reader, std::string_view command) {
  throw PlotFileError("cut short: the file ends inside the \"" + std::string(command) + "\" command of line " +
                      std::to_string(reader.commandLine));
}

// A number of the file taken as a whole number (pens, stalls, paper
// sizes), held within a range that any int holds.
int wholeNumber(float value) {
  // Clamped before the cast, because converting a float outside the range of int is undefined. The
  // fraction is dropped: 2.7 becomes 2.
  constexpr float kLargest = 1e6f;
  return static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Eats stray semicolons too, so empty commands such as ";;" pass, and counts the newlines it
// crosses for later messages.
void skipBetweenCommands(Reader& reader) {
  while (reader.at < reader.text.size()) {
    const char c = reader.text[reader.at];
    if (c == '\n') {
      ++reader.line;
    } else if (c != ' ' && c != '\r' && c != '\t' && c != ';') {
      return;
    }
    ++reader.at;
  }
}

// A number of plain digits (korvo writes every coordinate so), read
// without the general conversion, which takes several times as long. Up to
// nine digits, so that it fits an int and converts to the nearest float as
// the general conversion would; anything else is left to that.
const char* plainDigits(const char* from, const char* end, float& value) {
  // On nullptr the caller's value is untouched and the number is left to std::from_chars.
  const bool negative = from < end && *from == '-';
  const char* at = negative ? from + 1 : from;
  const char* const digitsStart = at;
  int whole = 0;
  constexpr std::ptrdiff_t kMostDigits = 9;
  while (at < end && *at >= '0' && *at <= '9' && at - digitsStart < kMostDigits) whole = whole * 10 + (*at++ - '0');
  if (at == digitsStart) return nullptr;
  // The digits seen are only part of a number here: "12.5" stops at the point and a tenth digit
  // stops the loop, so taking them alone would split one number in two.
  if (at < end && ((*at >= '0' && *at <= '9') || *at == '.' || *at == 'e' || *at == 'E')) return nullptr;
  value = negative ? -static_cast<float>(whole) : static_cast<float>(whole);
  return at;
}

// The numbers of a command, up to its ";" (or the next command's letters).
void readValues(Reader& reader, std::string_view command) {
  reader.values.clear();
  const std::string_view text = reader.text;
  while (true) {
    // The end of the text is no end of a command: even the last one needs its ";", or it counts as
    // cut short.
    if (reader.at >= text.size()) cutShort(reader, command);
    const char c = text[reader.at];
    if (c == ';') {
      ++reader.at;
      return;
    }
    // The letter is not consumed, so in "pu10,20pd" the next readCommand starts at "pd".
    if (isLetter(c)) return;
    if (c == ' ' || c == ',' || c == '\r' || c == '\t' || c == '\n') {
      if (c == '\n') ++reader.line;
      ++reader.at;
      continue;
    }
    // A number: "%" marks one too wide for its field, "+" is allowed.
    std::size_t start = reader.at;
    // Only start moves past the mark; reader.at stays on it, so that a refusal quotes the number
    // as the file has it.
    if (c == '%' || c == '+') ++start;
    float value = 0;
    const char* const textEnd = text.data() + text.size();
    const char* end = plainDigits(text.data() + start, textEnd, value);
    if (end == nullptr) {
      const auto [parsedEnd, error] = std::from_chars(text.data() + start, textEnd, value);
      // std::from_chars also accepts "-inf", which gets past the letter test above by its sign;
      // the finite test refuses it before it reaches any coordinate.
      if (error != std::errc{} || !std::isfinite(value)) notHpgl(reader, reader.at);
      end = parsedEnd;
    }
    reader.values.push_back(value);
    reader.at = static_cast<std::size_t>(end - text.data());
  }
}

// Ends at ";" alone, unlike readValues, because nothing is known of an unknown command's
// parameters and letters may be among them.
void skipParameters(Reader& reader, std::string_view command) {
  while (reader.at < reader.text.size() && reader.text[reader.at] != ';') {
    if (reader.text[reader.at] == '\n') ++reader.line;
    ++reader.at;
  }
  if (reader.at >= reader.text.size()) cutShort(reader, command);
  ++reader.at;
}

// --- what the pen does --------------------------------------------------------

void note(Reader& reader, PlotPoint p) {
  // The comparisons are strict, so of several commands that reach the same extreme the first keeps
  // its line.
  Extremes& e = reader.extremes;
  if (p.x < e.least.x) e.least.x = p.x, e.leastXLine = reader.commandLine;
  if (p.x > e.most.x) e.most.x = p.x, e.mostXLine = reader.commandLine;
  if (p.y < e.least.y) e.least.y = p.y, e.leastYLine = reader.commandLine;
  if (p.y > e.most.y) e.most.y = p.y, e.mostYLine = reader.commandLine;
}

// Needs at least one run: readPlot adds one before the first command, and the handlers only add
// more.
PenRun& currentRun(Reader& reader) { return reader.drawing.runs.back(); }

void startLine(Reader& reader) {
  PenRun& run = currentRun(reader);
  // The index is taken before the push, so it is that of the line's own first point.
  run.lineStarts.push_back(run.points.size());
  run.points.push_back(reader.pen.at);
  reader.lineOpen = true;
}

// Adds no point to the run; the position is stored only if something is then drawn from it.
void moveTo(Reader& reader, PlotPoint p) {
  note(reader, p);
  reader.pen.at = p;
  reader.lineOpen = false;
}

void drawTo(Reader& reader, PlotPoint p) {
  // Without a pen in the holder nothing is inked, but the position must still follow the plot.
  if (reader.pen.stall == 0) return moveTo(reader, p);
  note(reader, p);
  if (!reader.lineOpen) startLine(reader);
  currentRun(reader).points.push_back(p);
  reader.pen.at = p;
}

void penTo(Reader& reader, PlotPoint p) {
  if (reader.pen.down) {
    drawTo(reader, p);
  } else {
    moveTo(reader, p);
  }
}

// Run before the handlers step through the values in pairs, so that reading values[i + 1] stays
// inside the buffer. No values at all is an even count and passes when atLeast is 0.
void pointsOfValues(Reader& reader, std::size_t atLeast) {
  if (reader.values.size() % 2 != 0 || reader.values.size() < atLeast) {
    throw PlotFileError("line " + std::to_string(reader.commandLine) + ": not HP-GL (a point needs two coordinates)");
  }
}

// A stall beyond the pen list gives 0, which inkOf draws black.
int colourOfStall(const Reader& reader, int stall) {
  const auto index = static_cast<std::size_t>(reader.groupStart + stall - 1);
  return index < reader.drawing.penList.size() ? reader.drawing.penList[index] : 0;
}

// --- the commands ---------------------------------------------------------------

void initialise(Reader& reader) {
  // Puts back the default character size, empty holder, raised pen and origin; the pen list, the
  // groups and what is drawn so far stay.
  reader.pen = Pen{};
  reader.lineOpen = false;
}

// Replaces the whole list. Runs already begun keep their colour, since selectPen looks it up once,
// so the list has to come before the pens that use it.
void penList(Reader& reader) {
  reader.drawing.penList.clear();
  for (const float value : reader.values) reader.drawing.penList.push_back(wholeNumber(value));
}

void selectPen(Reader& reader) {
  // A bare "sp" parks the pen like "sp0", and so does a negative stall.
  const int stall = reader.values.empty() ? 0 : wholeNumber(reader.values[0]);
  reader.pen.stall = std::max(stall, 0);
  reader.lineOpen = false;
  if (reader.pen.stall == 0) {
    // Parking the pen closes a group; the next one numbers its stalls from 1.
    reader.groupStart += reader.highestStallInGroup;
    // Cleared so that a second parking in a row adds 0 to groupStart.
    reader.highestStallInGroup = 0;
    return;
  }
  // The highest stall counts, not how many were used: stalls 1 and 3 alone still move the next
  // group on by 3.
  reader.highestStallInGroup = std::max(reader.highestStallInGroup, reader.pen.stall);
  auto& runs = reader.drawing.runs;
  // A last run with nothing in it is taken over, so a pen chosen but not used leaves no run
  // behind, and the first pen takes the one readPlot made.
  if (runs.empty() || !runs.back().points.empty() || !runs.back().labels.empty()) runs.emplace_back();
  runs.back().colourNumber = colourOfStall(reader, reader.pen.stall);
}

void penUp(Reader& reader) {
  pointsOfValues(reader, 0);
  reader.pen.down = false;
  reader.lineOpen = false;
  for (std::size_t i = 0; i < reader.values.size(); i += 2) moveTo(reader, {reader.values[i], reader.values[i + 1]});
}

void penDown(Reader& reader) {
  pointsOfValues(reader, 0);
  reader.pen.down = true;
  // The pen touches the paper where it stands: a dot, unless a line follows.
  if (reader.pen.stall > 0 && !reader.lineOpen) startLine(reader);
  // The first drawTo carries on the line opened above, so the starting point is not stored twice.
  for (std::size_t i = 0; i < reader.values.size(); i += 2) drawTo(reader, {reader.values[i], reader.values[i + 1]});
}

void plotAbsolute(Reader& reader) {
  pointsOfValues(reader, 0);
  for (std::size_t i = 0; i < reader.values.size(); i += 2) penTo(reader, {reader.values[i], reader.values[i + 1]});
}

// Drawn whether the pen is up or down, and pen.at stays at the centre.
void circle(Reader& reader) {
  if (reader.values.empty() || reader.pen.stall == 0) return;
  const float radius = reader.values[0];
  const float chord = reader.values.size() > 1 && reader.values[1] > 0 ? reader.values[1] : kDefaultChordDegrees;
  // Rounded up so that no chord spans more than was asked, within the limits: 7 degrees gives
  // 51.4, so 52 chords.
  const int chords = static_cast<int>(std::clamp(std::ceil(360 / chord), static_cast<float>(kFewestChords),
                                                  static_cast<float>(kMostChords)));
  const PlotPoint centre = reader.pen.at;
  // The two opposite corners of the square round the circle cover its reach on all four sides.
  note(reader, {centre.x - radius, centre.y - radius});
  note(reader, {centre.x + radius, centre.y + radius});
  PenRun& run = currentRun(reader);
  run.lineStarts.push_back(run.points.size());
  // Runs up to and including chords, so the last point falls on the first and closes the circle.
  for (int i = 0; i <= chords; ++i) {
    const double angle = 2 * std::numbers::pi * i / chords;
    run.points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                          centre.y + radius * static_cast<float>(std::sin(angle))});
  }
  // The run now ends on the rim while the pen is at the centre, so the next line has to store its
  // own start.
  reader.lineOpen = false;
}

void characterSize(Reader& reader) {
  if (reader.values.size() < 2) return;
  reader.pen.charWidthCm = reader.values[0];
  reader.pen.charHeightCm = reader.values[1];
}

void characterPlot(Reader& reader) {
  if (reader.values.size() < 2) return;
  const Pen& pen = reader.pen;
  // At the default size one cell across is 0.19 * 400 * 1.5 = 114 units and one cell up is 0.27 *
  // 400 * 2 = 216. With the pen down the move draws.
  penTo(reader, {pen.at.x + reader.values[0] * pen.charWidthCm * kUnitsPerCm * kCellWidths,
                 pen.at.y + reader.values[1] * pen.charHeightCm * kUnitsPerCm * kCellHeights});
}

// Gives a command a place in the table, so that its numbers are still checked and it is not
// counted as unknown.
void noEffect(Reader&) {}

void paper(Reader& reader) {
  if (reader.values.empty()) return;
  // The last size of 3 or 4 wins; other sizes leave the model as it was.
  const int size = wholeNumber(reader.values[0]);
  if (size == 4) reader.paperModel = 1;
  if (size == 3) reader.paperModel = 2;
}

// lb: the text up to character 3; the pen ends after its last cell.
void label(Reader& reader) {
  const std::size_t end = reader.text.find(kEndOfText, reader.at);
  if (end == std::string_view::npos) cutShort(reader, "lb");
  const std::string_view text = reader.text.substr(reader.at, end - reader.at);
  // The newlines inside a label pass by skipBetweenCommands, so they are counted here to keep
  // later line numbers right.
  reader.line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  reader.at = end + 1;
  const float width = reader.pen.charWidthCm * kUnitsPerCm, height = reader.pen.charHeightCm * kUnitsPerCm;
  if (reader.pen.stall > 0 && !text.empty()) {
    currentRun(reader).labels.push_back({reader.pen.at, width, height, std::string(text)});
  }
  // Moves on even with no pen in the holder. At the default size "AB" takes 2 * 76 * 1.5 = 228
  // units.
  reader.pen.at.x += static_cast<float>(text.size()) * width * kCellWidths;
  note(reader, {reader.pen.at.x, reader.pen.at.y + height});
  reader.lineOpen = false;
}

struct Command {
  std::string_view name;
  void (*run)(Reader&);
};
constexpr std::array<Command, 11> kCommands{{
    {"in", initialise},
    {"pn", penList},
    {"sp", selectPen},
    {"pu", penUp},
    {"pd", penDown},
    {"pa", plotAbsolute},
    {"ci", circle},
    {"si", characterSize},
    {"cp", characterPlot},
    {"vs", noEffect},
    {"ps", paper},
}};

// Counts each occurrence but lists a name once, in order of first appearance.
void countUnknown(Reader& reader, const std::string& name) {
  auto& drawing = reader.drawing;
  ++drawing.unknownCommands;
  if (std::find(drawing.unknownNames.begin(), drawing.unknownNames.end(), name) == drawing.unknownNames.end()) {
    drawing.unknownNames.push_back(name);
  }
}

void readCommand(Reader& reader) {
  const std::size_t start = reader.at;
  if (reader.at + 1 >= reader.text.size() || !isLetter(reader.text[reader.at]) || !isLetter(reader.text[reader.at + 1])) {
    notHpgl(reader, start);
  }
  const std::string name{lower(reader.text[reader.at]), lower(reader.text[reader.at + 1])};
  reader.at += 2;
  // Set before the parameters are read, as they may run over several lines.
  reader.commandLine = reader.line;
  // Kept out of the table because readValues would take the label's text for numbers.
  if (name == "lb") return label(reader);
  const auto known = std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& c) { return c.name == name; });
  if (known == kCommands.end()) {
    countUnknown(reader, name);
    return skipParameters(reader, name);
  }
  readValues(reader, name);
  known->run(reader);
}

PlotSheet sheetOf(int model) {
  const output::PlotPage page = output::plotPage(model, model == 0, output::PenStallTable{});
  return {model, page.widthUnits + page.shiftXUnits, page.heightUnits + page.shiftYUnits};
}

std::string units(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

void checkOnPage(const Extremes& e, const PlotSheet& page) {
  // Beyond the page by more than the page's own width or height.
  const auto far = [&](float value, float pageSize) { return value < -pageSize || value > 2 * pageSize; };
  std::optional<int> line;
  if (far(e.least.x, page.widthUnits)) line = e.leastXLine;
  if (far(e.most.x, page.widthUnits)) line = e.mostXLine;
  if (far(e.least.y, page.heightUnits)) line = e.leastYLine;
  if (far(e.most.y, page.heightUnits)) line = e.mostYLine;
  if (!line) return;
  throw PlotFileError("line " + std::to_string(*line) + ": coordinates far off the page (0 to " + units(page.widthUnits) +
                      " by 0 to " + units(page.heightUnits) + " plotter units of model " + std::to_string(page.model) +
                      ")");
}

}  // namespace

PlotDrawing readPlot(std::string_view hpgl, std::optional<int> model) {
  Reader reader;
  reader.text = hpgl;
  skipBetweenCommands(reader);
  if (reader.at >= hpgl.size()) throw PlotFileError("empty: not HP-GL");
  // Checked ahead of the loop, so that a file of another kind is refused at once and not read as a
  // string of unknown commands.
  if (hpgl.size() - reader.at < 2 || lower(hpgl[reader.at]) != 'i' || lower(hpgl[reader.at + 1]) != 'n') {
    throw PlotFileError("not HP-GL: it does not begin with \"in;\" (\"" + excerpt(hpgl, reader.at) + "\")");
  }
  reader.drawing.runs.emplace_back();
  while (true) {
    skipBetweenCommands(reader);
    if (reader.at >= hpgl.size()) break;
    readCommand(reader);
  }
  const Pen& pen = reader.pen;
  // Exact comparison with 0 works because "pa0,0" stores the parsed zeros unchanged.
  if (pen.stall != 0 || pen.down || pen.at.x != 0 || pen.at.y != 0) {
    throw PlotFileError("cut short: it ends before the pen is parked (\"pu;sp0;pa0,0;\", the end of a whole plot)");
  }
  // The caller's model goes before the paper command, and model 0 is used when neither names one.
  reader.drawing.page = sheetOf(model.value_or(reader.paperModel.value_or(0)));
  checkOnPage(reader.extremes, reader.drawing.page);
  auto& runs = reader.drawing.runs;
  // Drops the starting run if no pen took it, and a last pen that drew nothing.
  std::erase_if(runs, [](const PenRun& run) { return run.points.empty() && run.labels.empty(); });
  // A member is not moved implicitly on return; without std::move all the points would be copied.
  return std::move(reader.drawing);
}

}  // namespace korvo::plotfile
