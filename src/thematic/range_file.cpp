#include "thematic/range_file.h"

#include <algorithm>
#include <vector>

#include "common/number_format.h"
#include "shell/errors.h"
#include "shell/prompt.h"
#include "shell/settings_words.h"
#include "thematic/range_file_screen.h"
#include "thematic/range_screen.h"

namespace korvo::thematic {

namespace {

constexpr int kFile = 1;
constexpr std::string_view kExtension = ".ran";

// The numbers of a range file, at most kMaxFileBoundaries of them.
std::vector<float> readNumbersOf(platform::FileSystem& files, const std::string& name) {
  std::vector<float> bounds;
  files.open(kFile, name, platform::FileMode::Input);
  files.limitLines(kFile, platform::FileSystem::kMaxLineLength);
  while (!files.atEnd(kFile) && static_cast<int>(bounds.size()) < kMaxFileBoundaries) {
    bounds.push_back(files.readNumber(kFile));
  }
  files.closeAll();
  return bounds;
}

std::vector<float> readBoundaries(platform::FileSystem& files, const std::string& name) {
  std::vector<float> bounds = readNumbersOf(files, name);
  // One number is no range: the file is bad, and the table stays as it was.
  if (bounds.size() < 2) throw common::IoError(common::kInputPastEnd);
  return bounds;
}

void takeBoundaries(RangeTable& ranges, const std::vector<float>& bounds) {
  // Only R(0) to R(n) are read; the boundaries below keep their values.
  std::copy(bounds.begin(), bounds.end(), ranges.bounds.begin());
  ranges.rangeCount = static_cast<int>(bounds.size()) - 1;
  ranges.hi = bounds.front();
  ranges.lo = bounds.back();
}

}  // namespace

bool loadRangesFromGivenName(Session& session, std::string_view baseName) {
  std::string name;
  for (std::string base(baseName);;) {
    shell::setRangeMethod(session, shell::RangeMethod::EnteredByUser);
    name = base + std::string(kExtension);
    if (shell::probe(session, name)) break;
    base = shell::askLine(session, "Load Data Ranges from : ");
    if (base.empty()) {
      recolourRangeFields(session);  // the method is typed all the same
      return false;
    }
  }
  const bool loaded = shell::runRoutine(
      session, name, [&] { takeBoundaries(session.thematic.ranges, readBoundaries(session.machine.files, name)); });
  // A bad file leaves the table and its counts; the method is typed all the same.
  if (loaded) refreshStatisticsScreenAfterLoad(session);
  else recolourRangeFields(session);
  return loaded;
}

void loadRangesAtStartUp(Session& session, std::string_view baseName) {
  const std::string name = std::string(baseName) + std::string(kExtension);
  if (!session.machine.files.isSupplied(name)) {
    loadRangesFromGivenName(session, baseName);
    return;
  }
  // The supplied file of a new workspace holds no ranges the user typed: the
  // first Assign makes them by the settings' method, and as many as the
  // settings' count says while the file gives none. Its having no table is
  // no fault of the user's, so nothing is said of it.
  bool taken = false;
  shell::runRoutine(session, name, [&] {
    const std::vector<float> bounds = readNumbersOf(session.machine.files, name);
    if (bounds.size() < 2) return;
    takeBoundaries(session.thematic.ranges, bounds);
    taken = true;
  });
  const int count = shell::settingsWord(session, shell::SettingsWord::RangeCount);
  if (!taken && count >= 1 && count <= kMaxRanges) setRangeCount(session.thematic.ranges, count);
}

std::string rangeFileText(const RangeTable& ranges) {
  std::string text;
  for (int k = 0; k <= ranges.rangeCount && k < kRangeBoundStorage; ++k) {
    text += common::printedNumber(ranges.bounds[static_cast<std::size_t>(k)]) + "\r\n";
  }
  return text;
}

void saveRangesToGivenName(Session& session, std::string_view name) {
  if (!typedRangeFieldsPassCheck(session)) return;
  auto& files = session.machine.files;
  shell::runRoutineOnFile(session, kFile, name, platform::FileMode::Output,
                          [&] { files.print(kFile, rangeFileText(session.thematic.ranges)); });
}

}  // namespace korvo::thematic
