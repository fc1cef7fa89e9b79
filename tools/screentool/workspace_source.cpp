/*
 * Checks the readable sources of three workspace files and returns each file's contents as a
 * string, leaving the writing to the caller. The three builders are independent and keep no state
 * between calls. Each reads its source through splitTokens and refuses bad input with an error, so
 * no partial file comes back.
 */
#include "screentool/workspace_source.h"

#include <array>
#include <map>
#include <optional>

#include "common/number_format.h"

namespace korvo::screentool {

namespace {

constexpr long kLeastBarRows = 1;
constexpr long kMostBarRows = 22;
// The same highest number as in the pattern source, whose 301 patterns count from 0.
constexpr long kHighestPattern = 300;

// The legend texts are written in double quotes without an escape, so a text
// may hold no quote of its own (the source's quotes end it anyway).
std::string quotedText(const SourceFile& source, const SourceLine& line, const Token& token) {
  // The quoted flag is tested rather than the text, so an empty text "" is accepted.
  if (!token.quoted) failAt(source, line.number, "a text is written in double quotes");
  return "\"" + token.text + "\"";
}

}  // namespace

std::string buildClassKeyFile(const SourceFile& source) {
  // An empty optional means not yet named, which keeps a class set to pattern 0 distinct from one
  // left out; naming either twice can then be caught.
  std::array<std::optional<long>, kClassKeyEntries> patterns{};
  for (const SourceLine& line : source.lines) {
    const auto tokens = splitTokens(source, line);
    if (tokens.empty()) continue;
    if (tokens.size() != 2) failAt(source, line.number, "use: <class> <pattern>");
    const long entry = parseInteger(source, line.number, tokens[0].text);
    const long pattern = parseInteger(source, line.number, tokens[1].text);
    if (entry < 0 || entry >= kClassKeyEntries) failAt(source, line.number, "the key has classes 0 to 22");
    if (pattern < 0 || pattern > kHighestPattern) failAt(source, line.number, "patterns are 0 to 300");
    if (patterns[static_cast<std::size_t>(entry)]) failAt(source, line.number, "the class is named twice");
    patterns[static_cast<std::size_t>(entry)] = pattern;
  }
  std::string out;
  // The output is in class order whatever the order of the source, and a class not named is
  // written as pattern 0.
  for (const auto& pattern : patterns) out += common::freeNumber(static_cast<float>(pattern.value_or(0))) + "\r\n";
  return out;
}

std::string buildRangeFile(const SourceFile& source) {
  std::string out;
  int bounds = 0;
  std::optional<float> above;
  for (const SourceLine& line : source.lines) {
    // The bounds are counted by token, so several on one line are read from left to right.
    for (const Token& token : splitTokens(source, line)) {
      const float bound = parseReal(source, line.number, token.text);
      if (++bounds > kMostRangeBounds) failAt(source, line.number, "more than 21 bounds (20 ranges)");
      // Equal neighbours pass; only a rise is refused. 50, 20, 20 is accepted, while 50, 20, 30
      // fails at 30.
      if (above && bound > *above) failAt(source, line.number, "the bounds go from the top down");
      above = bound;
      out += common::printedNumber(bound) + "\r\n";
    }
  }
  // Ranges lie between neighbouring bounds, so n bounds make n - 1 ranges. No bounds at all is
  // allowed and gives an empty file.
  if (bounds == 1) throw SourceError(source.name + ": one bound makes no range");
  return out;
}

std::string buildLegendTextsFile(const SourceFile& source) {
  // Holds each item already in its output form, under its source name.
  std::map<std::string, std::string> items;
  for (const SourceLine& line : source.lines) {
    const auto tokens = splitTokens(source, line);
    if (tokens.empty()) continue;
    if (tokens.size() != 2) failAt(source, line.number, "use: bars <rows>, or title, subtitle or heading \"text\"");
    const std::string& what = tokens[0].text;
    if (items.contains(what)) failAt(source, line.number, what + " is given twice");
    if (what == "bars") {
      const long rows = parseInteger(source, line.number, tokens[1].text);
      if (rows < kLeastBarRows || rows > kMostBarRows) failAt(source, line.number, "a legend bar has 1 to 22 rows");
      items[what] = std::to_string(rows);
    } else if (what == "title" || what == "subtitle" || what == "heading") {
      items[what] = quotedText(source, line, tokens[1]);
    } else {
      failAt(source, line.number, "unknown item " + what);
    }
  }
  // All four items are required, since the output line tells them apart by position alone.
  for (const char* what : {"bars", "title", "subtitle", "heading"}) {
    if (!items.contains(what)) throw SourceError(source.name + ": no " + what + " line");
  }
  return items["bars"] + "," + items["title"] + "," + items["subtitle"] + "," + items["heading"] + "\r\n";
}

}  // namespace korvo::screentool
