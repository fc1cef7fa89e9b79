// korvo-import run as a program on GeoJSON layers the tests write: the files
// it writes read back with korvo's own readers and load in korvo headless.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <filesystem>

#include "e2e/e2e_support.h"
#include "import/tool_run.h"

namespace korvo::importer::testing {
namespace {

namespace fs = std::filesystem;
using Points = std::vector<std::pair<double, double>>;

// These keys go ahead of the F9 that expectDrawnInKorvo sends. The newline at the end closes their
// line of the key script, so the load command starts on a line of its own.
const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

// The corners run counterclockwise from the south-west one, and the first is not repeated at the
// end: square(0, 40, 10) gives (0,40), (10,40), (10,50), (0,50). Point counts expected in the
// tests build on these four corners.
Points square(double x, double y, double size) { return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}; }

// In GeoJSON the first ring of a polygon is its outline and the later ones are holes, so the order
// of the rings matters. The comma goes before each ring but the first, which keeps the array valid
// for one ring as well as for several.
std::string polygon(const std::vector<Points>& rings) {
  std::string text = "{\"type\":\"Polygon\",\"coordinates\":[";
  for (std::size_t i = 0; i < rings.size(); ++i) text += (i ? "," : "") + ringJson(rings[i]);
  return text + "]}";
}

// Here each ring is wrapped in a bracket pair of its own and so becomes a separate polygon without
// holes. The same rings passed to polygon() would be one outline with holes in it.
std::string multiPolygon(const std::vector<Points>& outerRings) {
  std::string text = "{\"type\":\"MultiPolygon\",\"coordinates\":[";
  for (std::size_t i = 0; i < outerRings.size(); ++i) text += (i ? ",[" : "[") + ringJson(outerRings[i]) + "]";
  return text + "]}";
}

// No error was reported once the map file was asked for.
bool noErrorAfterLoading(const e2e::RunResult& result) {
  // The search starts at the file name prompt, so error lines traced before the map was asked for
  // do not count against the load.
  const auto asked = std::find_if(result.traceLines.begin(), result.traceLines.end(),
                                  [](const std::string& line) { return line.starts_with("prompt: Enter File Name"); });
  // The test against end() must stay: none_of over an empty range is true, so a run that never
  // reached the prompt would otherwise pass as a load without errors.
  return asked != result.traceLines.end() &&
         std::none_of(asked, result.traceLines.end(), [](const std::string& line) { return line.starts_with("error:"); });
}

// Loads the written map in korvo headless (F9, lat-long) and compares the
// drawn map with its golden picture.
void expectDrawnInKorvo(const std::string& test, const fs::path& written, const std::string& mapName,
                        const std::string& lastFileRead, const std::string& golden) {
  // The name typed and the last file read are separate parameters because a list file draws in
  // further map files: for GRID.MAL the trace must show GRID3.MAA, the last one listed. For a
  // single map file both are the same name.
  e2e::RunOptions options;
  // For MIXED.MAA this types F9, L, the name, Enter and Y, the answer for a map in longitude and
  // latitude, and only then dumps the screen. The dump has to come last, since it is the picture
  // compared below.
  options.keys = kStart + "<F9>L" + mapName + "<Enter>Y\n<dump map>\n";
  options.files = filesIn(written);
  options.sampleWorkspace = true;  // its settings give the map its colours
  const e2e::RunResult result = e2e::runKorvo(test, options);
  // These checks are EXPECT and not ASSERT, so the picture is still compared when the trace is not
  // as expected, and one run reports all that differs.
  EXPECT_TRUE(e2e::traced(result, "file: read " + lastFileRead)) << test;
  EXPECT_TRUE(noErrorAfterLoading(result)) << test;
  e2e::expectMatchesGolden(result.dumpDir / "map.png", golden);
}

// Binary mode keeps the \r\n of prepared map files byte for byte, which later comparisons rely on.
// The stream is a temporary that closes at the end of the statement, so the file is complete
// before the tool starts. The directory must exist already, as a stream makes none.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A polygon with a hole, a multipolygon, a point, a line; one figure is null.
std::string mixedLayer() {
  // Several tests share this layer and depend on its exact values: the extent of x 0 to 20 and y
  // 37 to 50, the order of the features and fields, the first feature as the source of sample
  // values, and the golden picture. A change here has to be carried through to all of them.
  return featureCollection({
      feature(R"("name":"Lakeland","pop":1200,"area":55.5)", polygon({square(0, 40, 10), square(3, 43, 4)})),
      feature(R"("name":"Two Isles","pop":null,"area":7)", multiPolygon({square(14, 40, 3), square(14, 46, 4)})),
      feature(R"("name":"Harbour","pop":300,"area":0.25)", R"({"type":"Point","coordinates":[12,45]})"),
      feature(R"("name":"Long River","pop":0,"area":1)",
              R"({"type":"LineString","coordinates":[[0,38],[8,37],[20,38.5]]})"),
  });
}

// Covers the way from a layer to the three written files and back through korvo's readers: the map
// with its outlines, the list of column names and the data records. The later checks index into
// what the earlier ones have measured, which is why the counts are ASSERTs.
TEST(ImportTool, GivenEveryKindOfGeometryWhenImportedThenTheMapAndDataReadBackAsWritten) {
  const fs::path dir = scratchDir("MixedKinds");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  const ToolRun run = runImport({"in/mixed.geojson", "MIXED", "--name", "name", "--fields", "pop,area", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  // Four regions fit one map file, so no .MAL list is expected. The .Dat and .Fmt files are there
  // because --fields was given; the runs without it leave map files only.
  EXPECT_EQ(fileNames(dir / "out"), (std::vector<std::string>{"MIXED.Dat", "MIXED.Fmt", "MIXED.MAA"}));
  // The 24 points are 10 for Lakeland, 10 for Two Isles, 1 for Harbour and 3 for Long River.
  EXPECT_NE(run.out.find("MIXED.MAA: 4 regions, 24 points"), std::string::npos) << run.out;

  const auto store = readMapFile(dir / "out", "MIXED.MAA");
  // The loop below reads four regions by index, so a wrong count has to end the test here.
  ASSERT_EQ(store->regionCount, 4);
  struct Expected {
    // The name is given without padding; the loop adds the blanks. It must not be longer than 16
    // characters, or the unsigned subtraction there would wrap round.
    const char* name;
    // The sign carries the kind of figure: the three points of the open line are stored as -3,
    // while outlines and the single point have positive counts.
    std::int16_t pointCount;
  };
  // Square and hole: 4 + 1 (back to the start) + 4 + 1 (closing the hole) + 1 (back) - the closing point.
  const Expected expected[] = {{"Lakeland", 10}, {"Two Isles", 10}, {"Harbour", 1}, {"Long River", -3}};
  for (int i = 0; i < 4; ++i) {
    // Region names are held at a fixed width of 16, filled with blanks on the right: "Lakeland"
    // has 8 letters and so 8 blanks after it.
    EXPECT_EQ(store->regions[static_cast<std::size_t>(i)].name, std::string(expected[i].name) +
                                                                     std::string(16 - std::strlen(expected[i].name), ' '));
    EXPECT_EQ(store->regions[static_cast<std::size_t>(i)].pointCount, expected[i].pointCount) << expected[i].name;
  }
  // The hole starts after the first ring returned to the first point (0, 40; Y stored negated).
  const auto& slots = store->slots;
  // Slots hold X and Y in turn, so point n starts at slot 2n. Points 0 to 3 are the corners of the
  // square; slot 8 is point 4, the return to the start, and slot 10 is point 5, the first corner
  // of the hole.
  EXPECT_FLOAT_EQ(slots[8], 0);
  EXPECT_FLOAT_EQ(slots[9], -40);
  EXPECT_FLOAT_EQ(slots[10], 3);
  EXPECT_FLOAT_EQ(slots[11], -43);

  // The text column is marked by a $ after its name, the numeric ones are bare, and they stand in
  // the order given to --fields.
  EXPECT_EQ(readTextItems(dir / "out", "MIXED.Fmt"), (std::vector<std::string>{"name$", "pop", "area"}));
  // Three columns of which one is text: the name goes to texts[0], pop and area to numbers[0] and
  // numbers[1].
  const auto records = readRecords(dir / "out", "MIXED.Dat", 3, 1);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].texts[0], "Lakeland");
  EXPECT_FLOAT_EQ(records[0].numbers[0], 1200);
  EXPECT_FLOAT_EQ(records[0].numbers[1], 55.5f);
  // A null must stay distinct from a real zero such as Long River's pop, hence a marker value far
  // outside the data.
  EXPECT_FLOAT_EQ(records[1].numbers[0], 1e36f);  // the null
  // The last record belongs to the last region: the records keep the order of the map's regions,
  // which is what ties a figure to its region.
  EXPECT_EQ(records[3].texts[0], "Long River");
}

// The readers used above are korvo's own code called from the test; this one sends the file
// through the whole program, from the file prompt to the drawn screen. No fields are imported,
// since drawing the outlines needs the map file alone.
TEST(ImportTool, GivenTheImportedMapWhenLoadedInKorvoThenItIsDrawn) {
  const fs::path dir = scratchDir("MixedInKorvo");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  // An ASSERT, because without a written map the run of korvo would only add misleading failures.
  ASSERT_EQ(runImport({"in/mixed.geojson", "MIXED", "--name", "name", "--dir", "out"}, dir).exitStatus, 0);
  expectDrawnInKorvo("ImportMixedInKorvo", dir / "out", "MIXED.MAA", "MIXED.MAA", "import/mixed.png");
}

// Feeds an outline several times larger than a region can hold. The tool has to thin it out and
// say so, without losing the shape altogether.
TEST(ImportTool, GivenAFeatureOf5000PointsWhenImportedThenItIsSimplifiedToFitOneRegion) {
  const fs::path dir = scratchDir("LongOutline");
  Points ring;
  // The angle stops one step short of the full circle, so all 5000 points are distinct and the
  // ring does not repeat its first point.
  for (int i = 0; i < 5000; ++i) {
    const double angle = 2 * M_PI * i / 5000.0;
    // The radius swings between 9.5 and 10.5 in 40 waves of 125 points each. The bends give the
    // simplification detail to weigh, and the centre at latitude 30 keeps the whole ring within
    // valid latitudes.
    const double radius = 10 + 0.5 * std::sin(angle * 40);  // a wavy coast
    ring.push_back({radius * std::cos(angle), 30 + radius * std::sin(angle)});
  }
  writeText(dir / "in" / "coast.geojson", featureCollection({feature(R"("name":"Coast")", polygon({ring}))}));
  const ToolRun run = runImport({"in/coast.geojson", "COAST", "--name", "name", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.out.find("1 feature simplified to fit 1100 points"), std::string::npos) << run.out;
  const auto store = readMapFile(dir / "out", "COAST.MAA");
  ASSERT_EQ(store->regionCount, 1);
  // The stored count may reach 1099, one less than the 1100 in the message, as the closing point
  // of a ring is not part of it.
  EXPECT_LE(store->regions[0].pointCount, 1099);
  EXPECT_GT(store->regions[0].pointCount, 100);  // still a coast, not a triangle
}

// 450 squares in a grid; the group of each is its third of the grid, listed
// interleaved so that the tool must gather them.
std::string groupedLayer() {
  // The names are in alphabetical order and differ in their first letter. The test relies on both:
  // the files are expected in this order, and the initial of a region's name tells its group.
  const char* groups[] = {"East", "North", "South"};
  std::vector<std::string> features;
  for (int i = 0; i < 450; ++i) {
    // Feature i belongs to group i % 3 and is number i / 3 within it, so neighbours in the layer
    // are never of the same group. Feature 4 is number 1 of group 1, named "N1" with n = 4.
    const int g = i % 3;
    const int k = i / 3;
    // Each group fills 15 columns of squares 0.9 wide and the next starts 16 further east, which
    // leaves a gap between the groups in the drawn picture.
    const double x = g * 16 + (k % 15);
    // The integer division is intended: k from 0 to 14 lies in the row at 40, k = 15 starts the
    // next one at 41.2. With 150 squares a group has ten rows.
    const double y = 40 + (k / 15) * 1.2;
    features.push_back(feature("\"id\":\"" + std::string(1, groups[g][0]) + std::to_string(k) + "\",\"grp\":\"" +
                                   groups[g] + "\",\"n\":" + std::to_string(i),
                               polygon({square(x, y, 0.9)})));
  }
  return featureCollection(features);
}

// Follows the grouping through all that depends on it: the number of map files, the list that
// names them, the regions in each, and the order of the data records, which has to match the
// regions across the files.
TEST(ImportTool, GivenALayerOf450FeaturesInThreeGroupsWhenImportedThenEachGroupHasItsMapFile) {
  const fs::path dir = scratchDir("Grouped");
  writeText(dir / "in" / "grid.geojson", groupedLayer());
  const ToolRun run =
      runImport({"in/grid.geojson", "GRID", "--name", "id", "--group", "grp", "--fields", "n", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(fileNames(dir / "out"),
            (std::vector<std::string>{"GRID.Dat", "GRID.Fmt", "GRID.MAL", "GRID1.MAA", "GRID2.MAA", "GRID3.MAA"}));
  // The list fixes the order in which the map files are taken, and with it the global region order
  // that the data records are checked against below.
  EXPECT_EQ(readTextItems(dir / "out", "GRID.MAL"), (std::vector<std::string>{"GRID1.MAA", "GRID2.MAA", "GRID3.MAA"}));
  const char initials[] = {'E', 'N', 'S'};
  for (int f = 0; f < 3; ++f) {
    // The files are numbered from 1, the loop from 0.
    const auto store = readMapFile(dir / "out", "GRID" + std::to_string(f + 1) + ".MAA");
    ASSERT_EQ(store->regionCount, 150);
    // The ids begin with the initial of their group, so this one letter shows that no feature went
    // into the file of another group.
    for (int r = 0; r < 150; ++r) EXPECT_EQ(store->regions[static_cast<std::size_t>(r)].name[0], initials[f]);
  }
  // The data records follow the global region order: the groups one after another.
  const auto records = readRecords(dir / "out", "GRID.Dat", 2, 1);
  ASSERT_EQ(records.size(), 450u);
  EXPECT_EQ(records[0].texts[0], "E0");
  EXPECT_EQ(records[150].texts[0], "N0");
  // Records 0 to 149 are East's, so 150 is N0 and 151 is N1. Its figure 4 is its place in the
  // layer, which shows that the figures moved along with their regions when the groups were
  // gathered.
  EXPECT_FLOAT_EQ(records[151].numbers[0], 4);  // N1 was the fifth feature

  expectDrawnInKorvo("ImportGroupedInKorvo", dir / "out", "GRID.MAL", "GRID3.MAA", "import/grid.png");
}

// The west and south edges of each region of a map file as written, by name.
std::vector<std::pair<std::string, std::pair<double, double>>> southWestCorners(const fs::path& file) {
  // Reads the text itself and not through readMapFile, so names come without padding and Y is not
  // negated. A region is a line with its quoted name followed by one "x,y" line for each point.
  std::vector<std::pair<std::string, std::pair<double, double>>> corners;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // getline removes the \n only; the \r of the line ending would otherwise stay, and a blank
    // line would not be seen as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('"')) {
      // For the line "Old",1 the second quote is at index 4, so the three characters from index 1
      // are the name. The corner starts at 1e9, above any coordinate in degrees, so the first
      // point replaces it.
      corners.push_back({line.substr(1, line.find('"', 1) - 1), {1e9, 1e9}});
    } else if (!corners.empty() && !line.empty()) {
      // A point belongs to the region named last. Lines before the first name have no region to go
      // to and are passed over.
      auto& corner = corners.back().second;
      // The minimum is taken for X and Y separately, so the result is the corner of the bounding
      // box, whatever point the outline starts with.
      corner.first = std::min(corner.first, std::stod(line.substr(0, line.find(','))));
      corner.second = std::min(corner.second, std::stod(line.substr(line.find(',') + 1)));
    }
  }
  return corners;
}

// Hundreds of features are turned and fitted side by side: every region
// still lies where its own feature does, in the layer's order.
TEST(ImportTool, GivenManyFeaturesInAProjectedCrsWhenImportedThenEachRegionLiesWhereItsFeatureDoesInOrder) {
  const fs::path dir = scratchDir("ProjectedMany");
  constexpr double kRadius = 6378137;  // Web Mercator's sphere
  constexpr double kPi = 3.14159265358979323846;
  // The forward formula of spherical Mercator turns degrees into the metres the layer is written
  // in, so the test knows the degrees that must come back: longitude 10 becomes about 1113194.9.
  auto metres = [&](double lon, double lat) {
    return std::pair{kRadius * lon * kPi / 180, kRadius * std::log(std::tan(kPi / 4 + lat * kPi / 360))};
  };
  constexpr int kFeatures = 600;
  // Thirty columns 4 degrees apart and twenty rows 3 degrees apart: feature 31 lies at (-56, -27).
  // No two features share a corner, and the tool's result is checked against the same function
  // that made the input.
  auto cornerOf = [](int i) { return std::pair{-60.0 + (i % 30) * 4, -30.0 + (i / 30) * 3}; };
  std::vector<std::string> features;
  for (int i = 0; i < kFeatures; ++i) {
    const auto [lon, lat] = cornerOf(i);
    const Points ring = {metres(lon, lat), metres(lon + 1, lat), metres(lon + 1, lat + 1), metres(lon, lat + 1)};
    // The raw strings open and close the quotes round the name, so feature 7 gets "name":"S7".
    features.push_back(feature(R"("name":"S)" + std::to_string(i) + R"(")", polygon({ring})));
  }
  // The layer has to name its coordinate system; GeoJSON without one is taken as longitude and
  // latitude, as the --info test shows.
  writeText(dir / "in" / "many.geojson", featureCollection(features, "urn:ogc:def:crs:EPSG::3857"));
  const ToolRun run = runImport({"in/many.geojson", "MANY", "--name", "name", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::pair<std::string, std::pair<double, double>>> regions;
  // The map is spread over several files. Reading them in the order of the list and joining their
  // regions restores the global order, which must be that of the layer.
  for (const std::string& file : readTextItems(dir / "out", "MANY.MAL")) {
    const auto corners = southWestCorners(dir / "out" / file);
    regions.insert(regions.end(), corners.begin(), corners.end());
  }
  // Must hold before the loop, which reads the regions by the index of their feature.
  ASSERT_EQ(regions.size(), static_cast<std::size_t>(kFeatures));
  for (int i = 0; i < kFeatures; ++i) {
    const auto& [name, corner] = regions[static_cast<std::size_t>(i)];
    EXPECT_EQ(name, "S" + std::to_string(i));
    // The squares are at least 3 degrees apart and the tolerance is 1e-4, so a region that got the
    // outline of another feature cannot pass.
    EXPECT_NEAR(corner.first, cornerOf(i).first, 1e-4) << name;
    EXPECT_NEAR(corner.second, cornerOf(i).second, 1e-4) << name;
  }
}

TEST(ImportTool, GivenALayerInAProjectedCrsWhenImportedThenItIsInLongitudeAndLatitudeUnlessKept) {
  const fs::path dir = scratchDir("Projected");
  // Web Mercator metres of the square from 10 E 0 N to 20 E 10 N (a little inside).
  const Points metres = {{1113194.9, 0}, {2226389.8, 0}, {2226389.8, 1118889.97}, {1113194.9, 1118889.97}};
  writeText(dir / "in" / "merc.geojson",
            featureCollection({feature(R"("name":"Block")", polygon({metres}))}, "urn:ogc:def:crs:EPSG::3857"));
  const ToolRun run = runImport({"in/merc.geojson", "MERC", "--name", "name", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.out.find("coordinates: longitude and latitude"), std::string::npos) << run.out;
  // The summary gives the map file with the answer to korvo's lat-long question: Y here, N for the
  // map kept in metres further down.
  EXPECT_NE(run.out.find("MERC.MAA, Y"), std::string::npos) << run.out;
  auto store = readMapFile(dir / "out", "MERC.MAA");
  EXPECT_NEAR(store->xmin, 10, 1e-3);
  EXPECT_NEAR(store->xmax, 20, 1e-3);
  EXPECT_NEAR(-store->ymin, 10, 1e-3);  // internal Y is negated: ymin is the north edge
  EXPECT_NEAR(-store->ymax, 0, 1e-3);

  // A second name keeps this map apart from the converted one. Without --name the regions are
  // named after the feature numbers, which start at 0.
  const ToolRun kept = runImport({"in/merc.geojson", "MERCKEPT", "--keep-crs", "--dir", "out"}, dir);
  ASSERT_EQ(kept.exitStatus, 0) << kept.err;
  EXPECT_NE(kept.out.find("MERCKEPT.MAA, N (not a lat-long map)"), std::string::npos) << kept.out;
  store = readMapFile(dir / "out", "MERCKEPT.MAA");
  // A single real holds about seven digits, so metres in the millions are compared to within 1 and
  // not to a thousandth as the degrees are.
  EXPECT_NEAR(store->xmax, 2226389.8, 1);
  EXPECT_EQ(store->regions[0].name, "0               ");  // no --name: the feature number
}

// Runs all failures against one output directory. Exit status 1 stands for input that cannot be
// converted, 2 for a command line that cannot be used.
TEST(ImportTool, GivenBadInputWhenImportedThenOneLineSaysWhyAndNothingIsWritten) {
  const fs::path dir = scratchDir("BadInput");
  writeText(dir / "in" / "empty.geojson", featureCollection({}));
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  writeText(dir / "in" / "notjson.geojson", "this is no layer\n");
  ASSERT_EQ(::mkfifo((dir / "in" / "pipe.geojson").c_str(), 0644), 0);  // would wait for a writer
  // 1e300 is a finite double, so the reader takes it without complaint; it is the single real of a
  // map file that cannot hold it.
  writeText(dir / "in" / "far.geojson",
            featureCollection({feature("", polygon({square(1e300, 1e300, 1e299)}))}));
  std::vector<std::string> many;
  // One more than the 5000 regions a map holds. The points lie on a grid of x 0 to 99 and y 0 to
  // 50, all valid coordinates, so the count alone is the reason for the refusal.
  for (int i = 0; i < 5001; ++i) {
    many.push_back(feature("", "{\"type\":\"Point\",\"coordinates\":[" + std::to_string(i % 100) + "," +
                                   std::to_string(i / 100) + "]}"));
  }
  writeText(dir / "in" / "many.geojson", featureCollection(many));
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    // Only the beginning of the error line is compared, so a message may go on after this text.
    std::string message;
  };
  const Case cases[] = {
      {"missing file", {"in/none.geojson", "NONE"}, 1, "korvo-import: in/none.geojson: no such file"},
      {"no features", {"in/empty.geojson", "EMPTY"}, 1, "korvo-import: layer \"empty\" has no features"},
      {"unknown field", {"in/mixed.geojson", "MIXED", "--fields", "pop,colour"}, 1,
       "korvo-import: --fields: no field \"colour\" in layer \"mixed\" (fields: name, pop, area)"},
      {"text field as figure", {"in/mixed.geojson", "MIXED", "--fields", "name"}, 1,
       "korvo-import: --fields: field \"name\" is not numeric (it holds String)"},
      {"unknown layer", {"in/mixed.geojson", "MIXED", "--layer", "roads"}, 1,
       "korvo-import: no layer \"roads\" in in/mixed.geojson (layers: mixed)"},
      {"nothing matches", {"in/mixed.geojson", "MIXED", "--where", "pop > 99999"}, 1,
       "korvo-import: no feature of layer \"mixed\" matches --where \"pop > 99999\""},
      {"not a layer", {"in/notjson.geojson", "BAD"}, 1, "korvo-import: in/notjson.geojson: not a vector layer"},
      {"fifo", {"in/pipe.geojson", "PIPE"}, 1, "korvo-import: in/pipe.geojson: not a regular file or directory"},
      {"far beyond a single real", {"in/far.geojson", "FAR"}, 1,
       "korvo-import: no feature of layer \"far\" has a geometry to map: 1 feature with coordinates out of range "
       "(beyond 1.701412E+38) left out"},
      {"too many regions", {"in/many.geojson", "MANY"}, 1,
       "korvo-import: the layer makes 5001 regions and a map holds at most 5000: filter it with --where SQL"},
      {"unknown option", {"in/mixed.geojson", "MIXED", "--colour"}, 2, "korvo-import: unknown option \"--colour\""},
      {"bad name", {"in/mixed.geojson", "MIXED.MAA"}, 2,
       "korvo-import: NAME \"MIXED.MAA\" must be 1 to 8 letters or digits"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    // The directory is appended for each case, so the cases list only what makes them fail.
    arguments.insert(arguments.end(), {"--dir", "out"});
    const ToolRun run = runImport(arguments, dir);
    EXPECT_EQ(run.exitStatus, c.status) << c.what;
    EXPECT_TRUE(run.err.starts_with(c.message)) << c.what << ": " << run.err;
    // A single newline means that the tool's own message is all there is; a further line from a
    // library would be counted too.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.what;
    // The directory is not emptied between cases, so a file left by one of them would fail this
    // check for the following ones as well.
    EXPECT_TRUE(fileNames(dir / "out").empty()) << c.what;
  }
}

// The mixed layer makes a single .MAA, while the directory holds a .MAL list of the same name from
// a grouped import. The tool leaves the list alone, so its summary has to say which of the two is
// the new map.
TEST(ImportTool, GivenAnEarlierMapOfTheOtherKindWhenImportedThenTheSummarySaysWhichToLoad) {
  const fs::path dir = scratchDir("EarlierKind");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  writeText(dir / "out" / "MIXED.MAL", "MIXED1.MAA\r\nMIXED2.MAA\r\n");
  const ToolRun run = runImport({"in/mixed.geojson", "MIXED", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.out.find("Note: MIXED.MAL of an earlier import is still there; this map is MIXED.MAA."),
            std::string::npos)
      << run.out;
}

// The unknown field makes the import fail after a map of the same name exists. The directory
// listing shows that nothing was added, the comparison of the bytes that nothing was rewritten.
TEST(ImportTool, GivenAFailingImportWhenFilesOfAnEarlierOneStandThenTheyAreKept) {
  const fs::path dir = scratchDir("KeepsEarlier");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  writeText(dir / "out" / "MIXED.MAA", "\"Old\",1\r\n1,2\r\n");
  const ToolRun run = runImport({"in/mixed.geojson", "MIXED", "--fields", "colour", "--dir", "out"}, dir);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(fileNames(dir / "out"), std::vector<std::string>{"MIXED.MAA"});
  EXPECT_EQ(e2e::readFile(dir / "out" / "MIXED.MAA"), "\"Old\",1\r\n1,2\r\n");
}

// With --fields three files have to be replaced together. One that cannot be replaced must leave
// the other two untouched, or an old map would stand beside new data.
TEST(ImportTool, GivenATargetThatCannotBeReplacedWhenImportedThenEveryEarlierFileStaysAsItWas) {
  const fs::path dir = scratchDir("NoneReplaced");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  writeText(dir / "out" / "EX.MAA", "\"Old\",1\r\n1,2\r\n");
  writeText(dir / "out" / "EX.Fmt", "OLD$\r\n");
  // A directory in the place of the data file is a target that no file can replace, whatever
  // rights the user running the test has.
  fs::create_directory(dir / "out" / "EX.Dat");
  const ToolRun run = runImport({"in/mixed.geojson", "EX", "--fields", "pop", "--dir", "out"}, dir);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "korvo-import: cannot write EX.Dat: Is a directory\n");
  // The listing also shows that no half-finished or temporary file is left after the failure.
  EXPECT_EQ(fileNames(dir / "out"), (std::vector<std::string>{"EX.Dat", "EX.Fmt", "EX.MAA"}));
  EXPECT_EQ(e2e::readFile(dir / "out" / "EX.MAA"), "\"Old\",1\r\n1,2\r\n");
  EXPECT_EQ(e2e::readFile(dir / "out" / "EX.Fmt"), "OLD$\r\n");
}

// NaN and infinite coordinates, and coordinates beyond what a single real
// holds, are never written: such a feature is left out and counted.
TEST(ImportTool, GivenFeaturesWithCoordinatesNoMapFileHoldsWhenImportedThenTheyAreLeftOutAndCounted) {
  const fs::path dir = scratchDir("BadCoordinates");
  // One good feature among four bad ones, two for each reason. NaN and Infinity count as not a
  // number, while 1E300 is a finite double and counts as out of range.
  writeText(dir / "in" / "odd.geojson",
            featureCollection({
                feature(R"("name":"Fine")", polygon({square(0, 40, 10)})),
                feature(R"("name":"NaN ring")", R"({"type":"Polygon","coordinates":[[[0,0],[NaN,0],[1,1],[0,0]]]})"),
                feature(R"("name":"Endless")", R"({"type":"Point","coordinates":[Infinity,1]})"),
                feature(R"("name":"Far point")", R"({"type":"Point","coordinates":[1E300,1]})"),
                feature(R"("name":"Far ring")", polygon({square(1e300, 0, 1e299)})),
            }));
  const ToolRun run = runImport({"in/odd.geojson", "ODD", "--name", "name", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  // Four points are those of the one good square, without its closing point. The two reasons are
  // counted apart from each other.
  EXPECT_NE(run.out.find("In all 1 region of 1 feature, 4 points; 0 features simplified to fit 1100 points; "
                         "2 features with coordinates that are not numbers (NaN or infinite) left out; "
                         "2 features with coordinates out of range (beyond 1.701412E+38) left out."),
            std::string::npos)
      << run.out;
  const auto store = readMapFile(dir / "out", "ODD.MAA");
  ASSERT_EQ(store->regionCount, 1);
  EXPECT_EQ(store->regions[0].name, "Fine            ");
  // An exponent of E+38 in the text would mean that a coordinate had been cut down to the largest
  // single real and written, instead of its feature being left out.
  EXPECT_EQ(e2e::readFile(dir / "out" / "ODD.MAA").find("E+38"), std::string::npos);
}

// The United States with the Aleutians on both sides of the 180th meridian
// and Guam: shifted into one piece unless the longitudes are kept.
std::string acrossTheMeridian() {
  // As written the layer runs from -179.9 to 179.9. With 360 added to the western longitudes it
  // runs from Guam at 144.8 over the Aleutians (172 to 190) to the mainland (235 to 275), which is
  // 130.2 degrees.
  return featureCollection({
      feature(R"("name":"Mainland")", polygon({square(-125, 30, 40)})),
      feature(R"("name":"Aleutians W")", polygon({{{172, 52}, {179.9, 52}, {179.9, 53}, {172, 53}}})),
      feature(R"("name":"Aleutians E")", polygon({{{-179.9, 51}, {-170, 51}, {-170, 53}, {-179.9, 53}}})),
      feature(R"("name":"Guam")", R"({"type":"Point","coordinates":[144.8,13.4]})"),
  });
}

// Covers the three cases of the rule: a layer on both sides of the meridian is shifted, the same
// layer is left as it is with --keep-longitudes, and one that lies west of Greenwich only stays
// negative.
TEST(ImportTool, GivenALayerAcrossThe180thMeridianWhenImportedThenItsWestIsShiftedUnlessKept) {
  const fs::path dir = scratchDir("Meridian");
  writeText(dir / "in" / "us.geojson", acrossTheMeridian());
  const ToolRun shifted = runImport({"in/us.geojson", "US", "--name", "name", "--dir", "out"}, dir);
  ASSERT_EQ(shifted.exitStatus, 0) << shifted.err;
  EXPECT_NE(shifted.out.find("The layer crosses the 180th meridian: its longitudes west of Greenwich are shifted by "
                             "360, so that it spans 130 degrees instead of 360 (a Pacific-centred map; "
                             "--keep-longitudes keeps them)."),
            std::string::npos)
      << shifted.out;
  auto store = readMapFile(dir / "out", "US.MAA");
  EXPECT_NEAR(store->xmin, 144.8, 1e-4);
  EXPECT_NEAR(store->xmax, 275, 1e-4);  // the mainland's east edge, -85 + 360
  // Writes to the same name as the run before, so the map has to be read again before its edges
  // are checked.
  const ToolRun kept = runImport({"in/us.geojson", "US", "--keep-longitudes", "--dir", "out"}, dir);
  ASSERT_EQ(kept.exitStatus, 0) << kept.err;
  EXPECT_EQ(kept.out.find("180th meridian"), std::string::npos) << kept.out;
  store = readMapFile(dir / "out", "US.MAA");
  EXPECT_NEAR(store->xmin, -179.9, 1e-4);
  EXPECT_NEAR(store->xmax, 179.9, 1e-4);
  // A layer on one side of the meridian only is never shifted.
  writeText(dir / "in" / "west.geojson", featureCollection({feature("", polygon({square(-125, 30, 40)}))}));
  const ToolRun west = runImport({"in/west.geojson", "WEST", "--dir", "out"}, dir);
  ASSERT_EQ(west.exitStatus, 0) << west.err;
  // Shifted, the west edge would be at 235.
  EXPECT_NEAR(readMapFile(dir / "out", "WEST.MAA")->xmin, -125, 1e-4);
}

// Goes through four kinds of target: a directory the tool makes, one it must not leave behind
// after a failure, one whose parent is missing, and one that is a korvo workspace already.
TEST(ImportTool, GivenANewDirectoryWhenImportedThenItIsMadeAndTheSummarySaysHowToStartKorvoThere) {
  const fs::path dir = scratchDir("NewWorkspace");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  // The blank in the name is there to show that the command suggested at the end of the summary
  // quotes it, so that it can be pasted into a shell.
  const ToolRun fresh = runImport({"in/mixed.geojson", "MIXED", "--dir", "my maps"}, dir);  // made by the tool
  ASSERT_EQ(fresh.exitStatus, 0) << fresh.err;
  EXPECT_TRUE(fresh.out.starts_with("Made the directory my maps.\n")) << fresh.out;
  EXPECT_TRUE(fresh.out.ends_with("No korvo workspace in my maps yet: start korvo there with  korvo --dir 'my maps'\n"))
      << fresh.out;
  EXPECT_EQ(fileNames(dir / "my maps"), std::vector<std::string>{"MIXED.MAA"});
  // A layer that cannot be converted leaves no new directory behind; one
  // that would go into a directory that does not exist either is refused.
  const ToolRun failed = runImport({"in/mixed.geojson", "MIXED", "--fields", "name", "--dir", "other"}, dir);
  EXPECT_EQ(failed.exitStatus, 1);
  EXPECT_FALSE(fs::exists(dir / "other"));
  // Only the last part of a path is made. Here its parent "none" is missing too, so the tool
  // refuses.
  const ToolRun deep = runImport({"in/mixed.geojson", "MIXED", "--dir", "none/deeper"}, dir);
  EXPECT_EQ(deep.exitStatus, 1);
  EXPECT_EQ(deep.err, "korvo-import: --dir none/deeper: no such directory, nor none to make it in\n");
  // The mere presence of this file marks the directory as a workspace, so an empty one is enough
  // to silence the hint.
  writeText(dir / "out" / "KORVOBIN.WIN", "");
  const ToolRun workspace = runImport({"in/mixed.geojson", "MIXED", "--dir", "out"}, dir);
  ASSERT_EQ(workspace.exitStatus, 0) << workspace.err;
  EXPECT_EQ(workspace.out.find("workspace"), std::string::npos) << workspace.out;
}

TEST(ImportTool, GivenInfoWhenRunThenEveryLayerIsDescribedWithItsFieldsAndNothingIsWritten) {
  const fs::path dir = scratchDir("Info");
  writeText(dir / "in" / "mixed.geojson", mixedLayer());
  const ToolRun run = runImport({"--info", "in/mixed.geojson"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  // The whole output is compared, column widths included. The extent joins Long River (x 0 to 20,
  // y from 37) with the squares that reach y 50, and the sample values are those of the first
  // feature.
  EXPECT_EQ(run.out,
            "in/mixed.geojson: 1 layer (GeoJSON)\n"
            "Layer \"mixed\": Unknown (any), 4 features\n"
            "  extent: x 0 to 20, y 37 to 50\n"
            "  coordinate system: WGS 84 (EPSG:4326), longitude and latitude\n"
            "  fields (name, type, a sample value; numeric ones can go to --fields):\n"
            "    name  String             \"Lakeland\"\n"
            "    pop   Integer (numeric)  1200\n"
            "    area  Real (numeric)     55.5\n");
  // Only the two directories that scratchDir made are there, so describing a layer leaves no file
  // beside it or in the target.
  EXPECT_EQ(fileNames(dir), (std::vector<std::string>{"in", "out"}));
  EXPECT_TRUE(fileNames(dir / "out").empty());
}

}  // namespace
}  // namespace korvo::importer::testing
