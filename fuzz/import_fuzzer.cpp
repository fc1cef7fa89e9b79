// The import tool's writer on fuzzed geometry: features of any rings, lines
// and points (coordinates of any size, NaN and infinity included), names and
// figures, planned into map, list, format and data files, which the program
// then loads, draws and zooms. Neither side may fail other than by its own
// messages (ImportError, the error handler).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"
#include "import_run.h"

namespace {

using namespace korvo::importer;

constexpr int kMostFeatures = 12;
constexpr int kMostParts = 4;
constexpr int kMostPoints = 40;

MapPoint pointFrom(FuzzedDataProvider& bytes) {
  if (bytes.ConsumeBool()) return {bytes.ConsumeFloatingPoint<double>(), bytes.ConsumeFloatingPoint<double>()};
  // Mostly coordinates a map has, so that the program draws something.
  return {bytes.ConsumeFloatingPointInRange<double>(-200, 200), bytes.ConsumeFloatingPointInRange<double>(-100, 100)};
}

PointList pointsFrom(FuzzedDataProvider& bytes) {
  PointList points(bytes.ConsumeIntegralInRange<std::size_t>(0, kMostPoints));
  for (MapPoint& point : points) point = pointFrom(bytes);
  return points;
}

ImportedFeature featureFrom(FuzzedDataProvider& bytes, long long id, std::size_t fields) {
  ImportedFeature feature;
  feature.featureId = id;
  feature.name = bytes.ConsumeRandomLengthString(20);
  feature.group = bytes.ConsumeBool() ? bytes.ConsumeRandomLengthString(6) : "";
  for (std::size_t i = 0; i < fields; ++i) {
    if (bytes.ConsumeBool()) {
      feature.values.push_back(bytes.ConsumeFloatingPoint<double>());
    } else {
      feature.values.push_back(std::nullopt);
    }
  }
  const int rings = bytes.ConsumeIntegralInRange(0, kMostParts);
  for (int i = 0; i < rings; ++i) feature.parts.rings.push_back(pointsFrom(bytes));
  const int lines = bytes.ConsumeIntegralInRange(0, kMostParts);
  for (int i = 0; i < lines; ++i) feature.parts.lines.push_back(pointsFrom(bytes));
  const int points = bytes.ConsumeIntegralInRange(0, kMostParts);
  for (int i = 0; i < points; ++i) feature.parts.points.push_back(pointFrom(bytes));
  return feature;
}

const korvo::fuzz::SessionTarget kProgram{"import_writer", {}, "", {"data/sample/korvobin.win"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider bytes(data, size);
  ImportOptions options;
  options.baseName = "FUZZ";
  LayerContents contents;
  contents.layerName = "fuzz";
  contents.latLong = bytes.ConsumeBool();
  contents.nameItem = "NAME";
  const std::size_t fields = bytes.ConsumeIntegralInRange<std::size_t>(0, 3);
  for (std::size_t i = 0; i < fields; ++i) contents.fieldItems.push_back("F" + std::to_string(i));
  const int features = bytes.ConsumeIntegralInRange(0, kMostFeatures);
  for (int i = 0; i < features; ++i) contents.features.push_back(featureFrom(bytes, i, fields));
  PlannedImport plan;
  try {
    plan = planImport(options, std::move(contents));
  } catch (const ImportError&) {
    return 0;
  }
  std::vector<korvo::fuzz::WorkspaceFile> files;
  std::string mapName;
  for (const OutputFile& file : plan.files) {
    files.push_back({file.name, file.content});
    const std::string kind = file.name.substr(file.name.rfind('.') + 1);
    if (kind == "MAL" || (kind == "MAA" && mapName.empty())) mapName = file.name;
  }
  if (mapName.empty()) return 0;
  korvo::fuzz::runSessionOn(kProgram, files,
                            "<Enter><Enter><Enter><Enter><Enter><Enter>\n<F9>L" + mapName +
                                "<Enter>Y\n<Enter>\n<CtrlPgUp><F3>I\n<F3>O\n<F3>RC\n<F9>S<Enter>\n");
  return 0;
}
