#include "thematic/range_file.h"

#include <algorithm>
#include <vector>

#include "common/number_format.h"
#include "shell/errors.h"
#include "shell/prompt.h"

namespace korvo::thematic {

namespace {

constexpr int kFile = 1;
constexpr int kRangeMethodWord = 25;  // ranges menu field 1
constexpr std::int16_t kEnteredByUser = 2;
constexpr std::string_view kExtension = ".ran";

// Seam for the statistics screen: once it is built, a load while it is shown
// (RangeMenu or RangeValues) redraws its separator line, the range values
// without counts, the blanked count columns, n and the range method there.
void refreshStatisticsScreen(Session&) {}

// Seam for the statistics screen: once it is built, a save while it is shown
// first reads and checks its typed range-value fields and writes nothing when
// they fail. No other screen holds typed fields.
bool typedFieldsPassCheck(Session&) { return true; }

std::vector<float> readBoundaries(Session& session, const std::string& name) {
  auto& files = session.machine.files;
  std::vector<float> bounds;
  files.open(kFile, name, platform::FileMode::Input);
  while (!files.atEnd(kFile) && static_cast<int>(bounds.size()) < kMaxFileBoundaries) {
    bounds.push_back(files.readNumber(kFile));
  }
  files.closeAll();
  return bounds;
}

void takeBoundaries(RangeTable& ranges, const std::vector<float>& bounds) {
  if (bounds.size() < 2) return;
  // Only R(0) to R(n) are read; the boundaries below keep their values.
  std::copy(bounds.begin(), bounds.end(), ranges.bounds.begin());
  ranges.rangeCount = static_cast<int>(bounds.size()) - 1;
  ranges.hi = bounds.front();
  ranges.lo = bounds.back();
}

}  // namespace

void loadRangesFromGivenName(Session& session) {
  auto& settings = session.shell.workspace.settingsBlock;
  for (;;) {
    settings[kRangeMethodWord] = kEnteredByUser;
    const std::string name = session.shell.currentFileName + std::string(kExtension);
    if (shell::probe(session, name)) break;
    if (shell::askLine(session, "Load Data Ranges from : ").empty()) return;
  }
  const std::string name = session.shell.currentFileName;
  shell::runRoutine(session, [&] { takeBoundaries(session.thematic.ranges, readBoundaries(session, name)); });
  refreshStatisticsScreen(session);
}

std::string rangeFileText(const RangeTable& ranges) {
  std::string text;
  for (int k = 0; k <= ranges.rangeCount && k < kRangeBoundStorage; ++k) {
    text += common::printedNumber(ranges.bounds[static_cast<std::size_t>(k)]) + "\r\n";
  }
  return text;
}

void saveRangesToGivenName(Session& session) {
  if (!typedFieldsPassCheck(session)) return;
  const std::string name = session.shell.currentFileName;
  auto& files = session.machine.files;
  shell::runRoutine(session, [&] {
    files.close(kFile);
    files.open(kFile, name, platform::FileMode::Output);
    files.print(kFile, rangeFileText(session.thematic.ranges));
    files.close(kFile);
  });
}

}  // namespace korvo::thematic
