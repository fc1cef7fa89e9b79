// korvo-import on the other formats a user brings (a Shapefile, a GeoPackage
// of several layers), written by the test through GDAL, and the options that
// choose what is read: --layer, --where, --simplify.
#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "import/tool_run.h"

namespace korvo::importer::testing {
namespace {

namespace fs = std::filesystem;

// The struct borrows its text: a string whose c_str() goes into name or wkt must stay alive and
// unchanged until writeDataset has returned.
struct Place {
  const char* name;
  int pop;
  const char* wkt;
};

// One layer of places: a string field NAME and an integer field POP.
void writeLayer(GDALDataset& dataset, const char* layerName, const std::vector<Place>& places) {
  OGRSpatialReference lonLat;
  lonLat.importFromEPSG(4326);
  OGRLayer* layer = dataset.CreateLayer(layerName, &lonLat, wkbPolygon, nullptr);
  ASSERT_NE(layer, nullptr);
  OGRFieldDefn name("NAME", OFTString);
  OGRFieldDefn pop("POP", OFTInteger);
  ASSERT_EQ(layer->CreateField(&name), OGRERR_NONE);
  ASSERT_EQ(layer->CreateField(&pop), OGRERR_NONE);
  for (const Place& place : places) {
    // The layer's CreateFeature does not take the feature over; the unique pointer frees it each
    // round, also when an assertion returns early.
    OGRFeatureUniquePtr feature(OGRFeature::CreateFeature(layer->GetLayerDefn()));
    feature->SetField("NAME", place.name);
    feature->SetField("POP", place.pop);
    OGRGeometry* geometry = nullptr;
    ASSERT_EQ(OGRGeometryFactory::createFromWkt(place.wkt, nullptr, &geometry), OGRERR_NONE);
    // The geometry allocated by createFromWkt passes to the feature here, so it must not be freed
    // separately.
    feature->SetGeometryDirectly(geometry);
    ASSERT_EQ(layer->CreateFeature(feature.get()), OGRERR_NONE);
  }
}

// Creates one file with the layers in the order given. The dataset closes when its unique pointer
// goes out of scope, which completes the file on disk, so this has to return before runImport
// reads it.
void writeDataset(const fs::path& path, const char* driverName,
                  const std::vector<std::pair<const char*, std::vector<Place>>>& layers) {
  // Drivers can be looked up only after this call; repeating it for each dataset does no harm.
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
  ASSERT_NE(driver, nullptr) << driverName;
  GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  ASSERT_NE(dataset, nullptr) << path;
  for (const auto& [name, places] : layers) writeLayer(*dataset, name, places);
}

// Squares of side 4 that do not touch. Alpha's 100 sits exactly on the limit of the filter test
// below, and Gamma's 40 falls under it.
const std::vector<Place> kTowns = {
    {"Alpha", 100, "POLYGON ((0 0,4 0,4 4,0 4,0 0))"},
    {"Beta", 2500, "POLYGON ((5 0,9 0,9 4,5 4,5 0))"},
    {"Gamma", 40, "POLYGON ((0 5,4 5,4 9,0 9,0 5))"},
};
const std::vector<Place> kLakes = {{"Deep", 0, "POLYGON ((1 1,2 1,2 2,1 2,1 1))"}};

TEST(ImportFormats, GivenAShapefileWhenImportedThenItsPolygonsAndFiguresReadBack) {
  const fs::path dir = scratchDir("Shapefile");
  writeDataset(dir / "in" / "towns.shp", "ESRI Shapefile", {{"towns", kTowns}});
  const ToolRun run = runImport({"in/towns.shp", "TOWNS", "--name", "NAME", "--fields", "POP", "--dir", "out"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const auto store = readMapFile(dir / "out", "TOWNS.MAA");
  ASSERT_EQ(store->regionCount, 3);
  // Region names come back padded with spaces, so only the start is compared; the text in the data
  // record is compared whole.
  EXPECT_EQ(store->regions[1].name.substr(0, 4), "Beta");
  // The WKT ring has five pairs, but the repeated closing point is not counted.
  EXPECT_EQ(store->regions[1].pointCount, 4);
  const auto records = readRecords(dir / "out", "TOWNS.Dat", 2, 1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].texts[0], "Beta");
  EXPECT_FLOAT_EQ(records[1].numbers[0], 2500);
  EXPECT_EQ(readTextItems(dir / "out", "TOWNS.Fmt"), (std::vector<std::string>{"NAME$", "POP"}));
}

TEST(ImportFormats, GivenAGeoPackageOfTwoLayersWhenImportedThenTheFirstIsReadUnlessOneIsNamed) {
  const fs::path dir = scratchDir("GeoPackage");
  writeDataset(dir / "in" / "places.gpkg", "GPKG", {{"towns", kTowns}, {"lakes", kLakes}});
  const ToolRun first = runImport({"in/places.gpkg", "FIRST", "--dir", "out"}, dir);
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  EXPECT_NE(first.out.find("Layer \"towns\" of in/places.gpkg (the first of 2; --layer chooses another)"),
            std::string::npos)
      << first.out;
  // The region count tells which layer was read: three towns or one lake.
  EXPECT_EQ(readMapFile(dir / "out", "FIRST.MAA")->regionCount, 3);
  const ToolRun lakes = runImport({"in/places.gpkg", "LAKES", "--layer", "lakes", "--name", "NAME", "--dir", "out"}, dir);
  ASSERT_EQ(lakes.exitStatus, 0) << lakes.err;
  const auto store = readMapFile(dir / "out", "LAKES.MAA");
  ASSERT_EQ(store->regionCount, 1);
  EXPECT_EQ(store->regions[0].name.substr(0, 4), "Deep");
}

TEST(ImportFormats, GivenAFilterOrAToleranceWhenImportedThenOnlyTheChosenFeaturesAndFewerPointsAreWritten) {
  const fs::path dir = scratchDir("FilterAndSimplify");
  // A circle of radius 5 around (20, 0), clear of the towns. The loop leaves a trailing comma, and
  // the point added after it repeats the one at angle 0, (25, 0), to close the ring.
  std::string ring = "POLYGON ((";
  for (int i = 0; i < 400; ++i) {
    const double angle = 2 * M_PI * i / 400;
    ring += std::to_string(20 + 5 * std::cos(angle)) + " " + std::to_string(5 * std::sin(angle)) + ",";
  }
  ring += std::to_string(25.0) + " 0))";
  std::vector<Place> places = kTowns;
  places.push_back({"Round", 7, ring.c_str()});
  writeDataset(dir / "in" / "all.gpkg", "GPKG", {{"all", places}});

  // Alpha stays because 100 meets the >=, Gamma drops out with 40, and Round, with 7, fails both
  // conditions.
  const ToolRun filtered =
      runImport({"in/all.gpkg", "BIG", "--name", "NAME", "--where", "POP >= 100 AND NAME <> 'Round'", "--dir", "out"}, dir);
  ASSERT_EQ(filtered.exitStatus, 0) << filtered.err;
  const auto big = readMapFile(dir / "out", "BIG.MAA");
  ASSERT_EQ(big->regionCount, 2);
  EXPECT_EQ(big->regions[0].name.substr(0, 5), "Alpha");
  EXPECT_EQ(big->regions[1].name.substr(0, 4), "Beta");

  const ToolRun plain = runImport({"in/all.gpkg", "ROUND", "--where", "NAME = 'Round'", "--dir", "out"}, dir);
  ASSERT_EQ(plain.exitStatus, 0) << plain.err;
  // The unsimplified count to compare with: 400 points, below the 1100 at which a feature is
  // simplified without being asked.
  EXPECT_EQ(readMapFile(dir / "out", "ROUND.MAA")->regions[0].pointCount, 400);
  const ToolRun simple =
      runImport({"in/all.gpkg", "ROUNDISH", "--where", "NAME = 'Round'", "--simplify", "0.5", "--dir", "out"}, dir);
  ASSERT_EQ(simple.exitStatus, 0) << simple.err;
  EXPECT_NE(simple.out.find("(after --simplify on all)"), std::string::npos) << simple.out;
  // A chord that strays at most 0.5 from a circle of radius 5 spans about 52 degrees, so some
  // seven or eight points are enough. The bound of 40 is loose on purpose, and 3 is the least that
  // makes a ring.
  const int kept = readMapFile(dir / "out", "ROUNDISH.MAA")->regions[0].pointCount;
  EXPECT_LT(kept, 40);
  EXPECT_GE(kept, 3);

  // The directory already holds the maps of the runs above, so the check is for BAD.MAA alone and
  // not for an empty directory.
  const ToolRun badSql = runImport({"in/all.gpkg", "BAD", "--where", "POP >>> 1", "--dir", "out"}, dir);
  EXPECT_EQ(badSql.exitStatus, 1);
  EXPECT_TRUE(badSql.err.starts_with("korvo-import: --where \"POP >>> 1\": ")) << badSql.err;
  EXPECT_FALSE(fs::exists(dir / "out" / "BAD.MAA"));
}

}  // namespace
}  // namespace korvo::importer::testing
