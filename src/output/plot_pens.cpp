/*
 * Collects the pen colours a plot needs from the shading patterns and the option rows, then cuts
 * that list into groups for the plotter. Every colour goes through addPen, which drops repeats and
 * values outside 1 to 15, so callers can offer settings unchecked. shadingPens leaves its colours
 * in the order found; penList adds to them and sorts.
 */
#include "output/plot_pens.h"

#include <algorithm>

#include "shell/settings_words.h"

namespace korvo::output {

namespace {

using shell::SettingsWord;

constexpr int kPenRowsWithLegend = 9;  // frame .. legend
constexpr int kPenRowsMapOnly = 7;     // frame .. labels
constexpr int kHighestPen = 15;

void addPen(std::vector<int>& pens, int colour) {
  if (colour < 1 || colour > kHighestPen) return;
  if (std::find(pens.begin(), pens.end(), colour) == pens.end()) pens.push_back(colour);
}

void addPatternPens(const Session& session, std::vector<int>& pens, int entry) {
  const int pattern = session.output.classKey.patterns[static_cast<std::size_t>(entry)];
  const HatchPattern families = decodePattern(session.output.patternTable, pattern);
  addPen(pens, families.family1.colour);
  addPen(pens, families.family2.colour);
}

}  // namespace

std::vector<int> shadingPens(const Session& session) {
  std::vector<int> pens;
  if (session.output.shaded) {
    const int classes = session.thematic.ranges.rangeCount;
    // Key entries above 20 are not visited; with 3 ranges the loop takes entries 3, 2, 1.
    for (int j = std::min(classes, 20); j >= 1; --j) addPatternPens(session, pens, j);
    if (shell::allOthersShaded(session)) addPatternPens(session, pens, kAllOthersEntry);
    if (shell::noDataShaded(session)) addPatternPens(session, pens, kNoDataEntry);
  }
  return pens;
}

std::vector<int> penList(const Session& session) {
  std::vector<int> pens = shadingPens(session);
  const int rows = session.output.options.plotLayout == 0 ? kPenRowsMapOnly : kPenRowsWithLegend;
  // The row number is cast straight to SettingsWord, so the first nine values there must stay
  // these colour rows.
  for (int row = 0; row < rows; ++row) addPen(pens, shell::settingsWord(session, static_cast<SettingsWord>(row)));
  std::sort(pens.begin(), pens.end());
  return pens;
}

std::span<const int> penGroup(std::span<const int> pens, std::size_t first, int stalls) {
  if (first >= pens.size()) return {};
  // With 5 pens, first 4 and 4 stalls, one pen is left; a stall count below 1 counts as 1, so the
  // group is not empty.
  const std::size_t count = std::min(pens.size() - first, static_cast<std::size_t>(std::max(stalls, 1)));
  return pens.subspan(first, count);
}

}  // namespace korvo::output
