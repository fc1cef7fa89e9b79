/*
 * Carries out one import, from reading the layer to the closing summary. runImport checks the
 * target directory, reads the layer, has planImport build the files' texts and the summary lines
 * in memory, and only then writes, so a layer that fails earlier leaves nothing on disk. Within
 * planImport the features are sorted and shifted before regionsOf turns them into a flat list of
 * regions; that one list, in its order, feeds the map files, the data file and the totals. The
 * regions point back to their features, which must stay in place from then on.
 */
#include "import_run.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <optional>
#include <ostream>

#include <strings.h>

#include "longitude_shift.h"
#include "map_packing.h"
#include "map_text.h"
#include "output_files.h"
#include "region_layout.h"
#include "side_by_side.h"

namespace korvo::importer {

namespace {

// One region to write: its feature's texts and figures and one layout.
struct PlannedRegion {
  // Points into the feature vector, so that vector must not be sorted or resized while regions are
  // in use.
  const ImportedFeature* feature = nullptr;
  RegionLayout layout;
};

// Layouts made at reading time are moved out of the features; a feature without them is laid out
// from its parts. splitFeatures is an output that counts features making more than one region: a
// feature of three lines counts once here and gives three regions.
std::vector<PlannedRegion> regionsOf(std::vector<ImportedFeature>& features, int& splitFeatures) {
  std::vector<PlannedRegion> regions;
  splitFeatures = 0;
  for (ImportedFeature& feature : features) {
    std::vector<RegionLayout> layouts =
        feature.layouts.empty() ? featureLayouts(feature.parts) : std::move(feature.layouts);
    // A moved-from vector has no promised content; clearing it keeps the rule that empty means not
    // laid out.
    feature.layouts.clear();
    if (layouts.size() > 1) ++splitFeatures;
    for (RegionLayout& layout : layouts) regions.push_back({&feature, std::move(layout)});
  }
  return regions;
}

std::string mapFileText(const std::vector<PlannedRegion>& regions, const PackedMapFile& file) {
  std::vector<NamedLayout> named;
  // A map file is an unbroken run of the region list: firstRegion 10 with regionCount 5 takes
  // regions 10 to 14.
  for (int i = file.firstRegion; i < file.firstRegion + file.regionCount; ++i) {
    const PlannedRegion& region = regions[static_cast<std::size_t>(i)];
    named.push_back({region.feature->name, &region.layout});
  }
  return asciiMapText(named);
}

std::string joined(const std::vector<std::string>& items, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < most; ++i) {
    // Items a, b and c with most at 2 give "a, b, ..."; an empty item shows as (none).
    text += (i ? ", " : "") + (items[i].empty() ? std::string("(none)") : items[i]);
  }
  if (items.size() > most) text += ", ...";
  return text;
}

std::string plural(int count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

void addMapFiles(const ImportOptions& options, const std::vector<PlannedRegion>& regions, PlannedImport& plan,
                 std::string& mapName) {
  std::vector<PackingRegion> packing;
  // packing[i] stands for regions[i]: the ranges that packMapFiles returns are used as indexes
  // into regions.
  for (const PlannedRegion& region : regions) packing.push_back({region.layout.storedPoints(), region.feature->group});
  const std::vector<PackedMapFile> files = packMapFiles(packing);
  if (files.size() == 1) {
    mapName = options.baseName + ".MAA";
    plan.files.push_back({mapName, mapFileText(regions, files[0])});
    plan.summaryLines.push_back("  " + mapName + ": " + plural(files[0].regionCount, "region") + ", " +
                                plural(files[0].storedPoints, "point"));
    return;
  }
  const std::vector<std::string> names = mapFileNames(options.baseName, static_cast<int>(files.size()));
  std::vector<std::string> texts(files.size());  // the map files are written out side by side
  // Each job writes only its own slot of a vector sized beforehand, so the slots need no lock; the
  // loop below moves the texts out and so relies on all jobs having ended.
  runSideBySide(files.size(), [&](std::size_t i) { texts[i] = mapFileText(regions, files[i]); });
  for (std::size_t i = 0; i < files.size(); ++i) {
    plan.files.push_back({names[i], std::move(texts[i])});
    std::string line = "  " + names[i] + ": " + plural(files[i].regionCount, "region") + ", " +
                       plural(files[i].storedPoints, "point");
    if (options.source.groupField) line += " (" + joined(files[i].groups, 4) + ")";
    plan.summaryLines.push_back(line);
  }
  // mapName is the file the user is told to load: the list here, the single map file in the branch
  // above.
  mapName = options.baseName + ".MAL";
  plan.files.push_back({mapName, listFileText(names)});
  plan.summaryLines.push_back("  " + mapName + ": the list of the " + std::to_string(files.size()) + " map files");
}

void addDataFiles(const ImportOptions& options, const LayerContents& contents,
                  const std::vector<PlannedRegion>& regions, PlannedImport& plan) {
  if (options.source.fields.empty()) return;
  std::vector<DataRecord> records;
  int missing = 0;
  // One record per region, in the order of the map's regions: a feature of three lines has its
  // figures written three times, and one missing value in it counts as three.
  for (const PlannedRegion& region : regions) {
    records.push_back({region.feature->name, region.feature->values});
    // Compares the text as written, so it counts whatever figureText turns into the no-data mark,
    // be it a null or not.
    for (const auto& value : region.feature->values) missing += figureText(value) == kNoDataText ? 1 : 0;
  }
  const std::string formatName = options.baseName + ".Fmt";
  const std::string dataName = options.baseName + ".Dat";
  plan.files.push_back({formatName, formatFileText(contents.nameItem, contents.fieldItems)});
  plan.files.push_back({dataName, dataFileText(records)});
  plan.summaryLines.push_back("  " + formatName + ": " + contents.nameItem + " and " +
                              plural(static_cast<int>(contents.fieldItems.size()), "figure") + " (" +
                              joined(contents.fieldItems, kMaxFields) + ")");
  plan.summaryLines.push_back("  " + dataName + ": " + plural(static_cast<int>(records.size()), "record") +
                              (missing ? ", " + plural(missing, "missing figure") + " written as no data (1E+36)"
                                       : std::string()));
}

// The southern edge of the map: the lat-long answer narrows a map by the
// cosine of its latitude, so a map that reaches a pole is better taken flat.
double southernEdge(const std::vector<ImportedFeature>& features) {
  // The start value is also the answer for features without points, which latLongAnswer then
  // treats as beyond its limit.
  double south = 90;
  auto lower = [&south](const MapPoint& p) { south = std::min(south, p.y); };
  for (const ImportedFeature& feature : features) {
    for (const PointList& ring : feature.parts.rings) std::for_each(ring.begin(), ring.end(), lower);
    for (const PointList& line : feature.parts.lines) std::for_each(line.begin(), line.end(), lower);
    std::for_each(feature.parts.points.begin(), feature.parts.points.end(), lower);
  }
  return south;
}

std::string latLongAnswer(const LayerContents& contents) {
  constexpr double kFlatBeyondLatitude = 75;
  if (!contents.latLong) return "N (not a lat-long map)";
  const double south = southernEdge(contents.features);
  // An edge at 35 or exactly 75 gives Y; 78 or -90 gives N. Only the southern edge counts, so a
  // map from 40 to 85 still gives Y.
  if (std::fabs(south) > kFlatBeyondLatitude) {
    return "N (a lat-long map, but one that reaches latitude " + std::to_string(static_cast<int>(std::lround(south))) +
           ", which Yes would narrow to a sliver)";
  }
  return "Y (a lat-long map)";
}

void addTotals(const ImportOptions& options, const LayerContents& contents,
               const std::vector<PlannedRegion>& regions, int splitFeatures, const std::string& mapName,
               PlannedImport& plan) {
  const int points = std::accumulate(regions.begin(), regions.end(), 0,
                                     [](int sum, const PlannedRegion& r) { return sum + r.layout.storedPoints(); });
  std::string totals = "In all " + plural(static_cast<int>(regions.size()), "region") + " of " +
                       plural(static_cast<int>(contents.features.size()), "feature") + ", " +
                       plural(points, "point") + "; " + plural(contents.simplifiedToFit, "feature") +
                       " simplified to fit " + std::to_string(kMaxStoredPointsPerRegion) + " points";
  if (options.source.simplifyTolerance) totals += " (after --simplify on all)";
  if (splitFeatures) totals += "; " + plural(splitFeatures, "feature") + " of several lines or points, one region each";
  if (const std::string leftOut = leftOutText(contents); !leftOut.empty()) totals += "; " + leftOut;
  plan.summaryLines.push_back(totals + ".");
  std::string howTo = "In korvo: F9, L, " + mapName + ", " + latLongAnswer(contents);
  if (!options.source.fields.empty()) howTo += "; F5, F, " + options.baseName + " for the figures";
  plan.summaryLines.push_back(howTo + ".");
}

std::string layerLine(const ImportOptions& options, const LayerContents& contents) {
  std::string line = "Layer \"" + contents.layerName + "\" of " + options.source.input;
  if (contents.layerCount > 1 && !options.source.layer) {
    line += " (the first of " + std::to_string(contents.layerCount) + "; --layer chooses another)";
  }
  return line + "; coordinates: " + contents.coordinates + ".";
}

void orderByGroup(const ImportOptions& options, std::vector<ImportedFeature>& features) {
  if (!options.source.groupField) return;
  // Brings the features of one group next to each other, which a map file's unbroken range of
  // regions needs to hold them together; the stable sort keeps the reading order within a group.
  std::stable_sort(features.begin(), features.end(),
                   [](const ImportedFeature& a, const ImportedFeature& b) { return a.group < b.group; });
}

// A single map file written where a list stands from an earlier import, or
// the other way round: the user should load the one just written.
bool holdsFileNamed(const std::string& directory, const std::string& wanted) {
  std::error_code error;
  // With the error code, a directory that cannot be opened gives an empty range, so the answer is
  // false.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    // The sizes must be equal because strncasecmp compares only as many characters as the found
    // name has: a file named "korvo" would otherwise match "korvobin.win".
    if (name.size() == wanted.size() && strncasecmp(name.c_str(), wanted.c_str(), name.size()) == 0) return true;
  }
  return false;
}

std::string shellWord(const std::string& text) {
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || std::strchr("/._-+,:@%", c) != nullptr;
  });
  if (plain) return text;
  std::string quoted = "'";
  // Inside single quotes only the quote itself needs care: it closes the quoting, adds an escaped
  // quote and opens again, so it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A directory without the workspace's settings file has not been a korvo
// workspace yet: the user is told how to start korvo in it.
std::optional<std::string> newWorkspaceHint(const ImportOptions& options) {
  if (holdsFileNamed(options.directory, "korvobin.win")) return std::nullopt;
  return options.directory == "."
             ? std::string("This directory is no korvo workspace yet: start korvo here with  korvo")
             : "No korvo workspace in " + options.directory + " yet: start korvo there with  korvo --dir " +
                   shellWord(options.directory);
}

std::optional<std::string> earlierMapOfTheOtherKind(const ImportOptions& options, const PlannedImport& plan) {
  // The .MAL file is planned only when the map was split, so its presence tells which kind was
  // just written.
  const bool wroteList = std::any_of(plan.files.begin(), plan.files.end(),
                                     [](const OutputFile& f) { return f.name.ends_with(".MAL"); });
  // The name is built from baseName and returned in that spelling, even when the file found
  // differs in case.
  const std::string other = options.baseName + (wroteList ? ".MAA" : ".MAL");
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(options.directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == other.size() && strncasecmp(name.c_str(), other.c_str(), name.size()) == 0) return other;
  }
  return std::nullopt;
}

// A layer across the 180th meridian made one piece again (longitude_shift.h).
std::optional<std::string> shiftAcrossTheMeridian(const ImportOptions& options, LayerContents& contents) {
  if (!contents.latLong || options.keepLongitudes) return std::nullopt;
  const auto spans = pacificShiftSpans(contents.features);
  if (!spans) return std::nullopt;
  // Changes the parts in place: a longitude of -170 becomes 190.
  shiftWestLongitudes(contents.features);
  // Layouts hold coordinates as text from before the shift; if they were kept, regionsOf would use
  // them instead of the shifted parts.
  for (ImportedFeature& feature : contents.features) feature.layouts.clear();  // laid out again
  return "The layer crosses the 180th meridian: its longitudes west of Greenwich are shifted by 360, so that it "
         "spans " + std::to_string(std::lround(spans->shifted)) + " degrees instead of " +
         std::to_string(std::lround(spans->asRead)) + " (a Pacific-centred map; --keep-longitudes keeps them).";
}

}  // namespace

PlannedImport planImport(const ImportOptions& options, LayerContents contents) {
  // Sorting and shifting come before regionsOf: it stores pointers to the features, which a later
  // sort would leave pointing at others, and it consumes the layouts that the shift has to drop.
  orderByGroup(options, contents.features);
  const std::optional<std::string> shifted = shiftAcrossTheMeridian(options, contents);
  int splitFeatures = 0;
  const std::vector<PlannedRegion> regions = regionsOf(contents.features, splitFeatures);
  PlannedImport plan;
  plan.summaryLines.push_back(layerLine(options, contents));
  if (shifted) plan.summaryLines.push_back(*shifted);
  plan.summaryLines.push_back("Wrote into " + options.directory + ":");
  std::string mapName;
  // Sets mapName, which addTotals needs for its loading hint. These calls also append the summary
  // lines in the order they are printed.
  addMapFiles(options, regions, plan, mapName);
  addDataFiles(options, contents, regions, plan);
  addTotals(options, contents, regions, splitFeatures, mapName, plan);
  return plan;
}

void runImport(const ImportOptions& options, ImportStreams streams) {
  if (options.info) {
    streams.summary << layerInfo(options.source.input);
    return;
  }
  // A new directory is made (in one that exists) once the layer is read, so
  // that a layer that cannot be converted leaves none behind.
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(options.directory, error);
  const bool madeHere = !fs::exists(status);
  if (!madeHere && !fs::is_directory(status)) throw ImportError("--dir " + options.directory + ": not a directory");
  // Empty for a bare name such as "out", which is made in the current directory; "maps/asia" needs
  // maps to exist.
  const fs::path parent = fs::path(options.directory).parent_path();
  if (madeHere && !parent.empty() && !fs::is_directory(parent, error)) {
    throw ImportError("--dir " + options.directory + ": no such directory, nor " + parent.string() + " to make it in");
  }
  bool progressShown = false;
  const ReadProgress progress = [&](long long done, long long total) {
    if (!streams.showProgress) return;
    // The carriage return puts each count over the last one, which is why a line break is due
    // after reading.
    streams.progress << "\rReading features: " << done;
    if (total > 0) streams.progress << " of " << total;
    streams.progress.flush();
    progressShown = true;
  };
  LayerContents contents = readLayer(options.source, progress);
  if (progressShown) streams.progress << '\n';
  const PlannedImport plan = planImport(options, std::move(contents));
  // create_directory also returns false when the directory has appeared meanwhile; that sets no
  // error, and the import goes on.
  if (madeHere && !fs::create_directory(options.directory, error) && error) {
    throw ImportError("--dir " + options.directory + ": cannot be made: " + error.message());
  }
  try {
    writeAllOrNothing(options.directory, plan.files);
  } catch (const ImportError&) {
    // With the error code, a failed removal cannot replace the exception passed on below.
    if (madeHere) fs::remove(options.directory, error);  // only when still empty
    throw;
  }
  if (madeHere) streams.summary << "Made the directory " << options.directory << ".\n";
  for (const std::string& line : plan.summaryLines) streams.summary << line << '\n';
  if (const auto hint = newWorkspaceHint(options)) streams.summary << *hint << "\n";
  if (const auto other = earlierMapOfTheOtherKind(options, plan)) {
    streams.summary << "Note: " << *other << " of an earlier import is still there; this map is "
                    << (other->ends_with(".MAA") ? options.baseName + ".MAL" : options.baseName + ".MAA") << ".\n";
  }
}

}  // namespace korvo::importer
