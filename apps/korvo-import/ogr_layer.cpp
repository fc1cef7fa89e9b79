/*
 * Opens a vector input through GDAL and either describes its layers as text or reads one layer
 * into features ready for map files. Reading resolves the requested fields, sets the filter and
 * chooses how coordinates are turned, then alternates between two steps: features are read one
 * after another on the calling thread into a batch, and the batch is fitted on several threads.
 * The fitted results are gathered in reading order, counting those left out and stopping at the
 * first failure. Layers belong to the open dataset, so it stays open until the contents have been
 * copied out.
 */
#include "ogr_layer.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "coordinate_search.h"
#include "fitted_geometry.h"
#include "program_text.h"
#include "region_layout.h"
#include "side_by_side.h"

namespace korvo::importer {

namespace {

// Progress is reported at 250, 500 and so on, and once more at the end of the layer.
constexpr long long kProgressEvery = 250;

std::string inQuotes(const std::string& text) { return '"' + text + '"'; }

// Reduces GDAL's last message to one line that can sit inside a longer error text. Trailing full
// stops and newlines go first, then everything from the first remaining newline on. The message
// must be fetched before another CPLErrorReset clears it.
std::string lastGdalMessage() {
  std::string message = CPLGetLastErrorMsg();
  while (!message.empty() && (message.back() == '\n' || message.back() == '.')) message.pop_back();
  const auto lineEnd = message.find('\n');
  return lineEnd == std::string::npos ? message : message.substr(0, lineEnd);
}

GDALDatasetUniquePtr openInput(const std::string& input) {
  GDALAllRegister();
  // GDAL's default handler prints to standard error; the quiet one only keeps the message, which
  // lastGdalMessage then puts into the one-line reason.
  CPLSetErrorHandler(CPLQuietErrorHandler);
  // Paths beginning with /vsi name GDAL's virtual file systems, such as the inside of an archive,
  // which std::filesystem cannot look up.
  if (!input.starts_with("/vsi")) {
    // A FIFO or a device would be read without end, or wait for a writer:
    // only a file or a directory (of a Shapefile set, say) is opened.
    std::error_code error;
    const auto status = std::filesystem::status(input, error);
    if (!std::filesystem::exists(status)) throw ImportError(input + ": no such file");
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status)) {
      throw ImportError(input + ": not a regular file or directory");
    }
  }
  // Clears older errors so that a message found after a failed open belongs to this open.
  CPLErrorReset();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(input.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (!dataset) {
    const std::string why = lastGdalMessage();
    throw ImportError(input + ": not a vector layer that GDAL reads" + (why.empty() ? "" : " (" + why + ")"));
  }
  if (dataset->GetLayerCount() == 0) throw ImportError(input + ": holds no vector layer");
  return dataset;
}

std::string layerNames(GDALDataset& dataset) {
  std::string names;
  for (OGRLayer* layer : dataset.GetLayers()) names += (names.empty() ? "" : ", ") + std::string(layer->GetName());
  return names;
}

// Takes the first layer when none is named. The reference points into the dataset and must not
// outlive it.
OGRLayer& chosenLayer(GDALDataset& dataset, const LayerRequest& request) {
  if (!request.layer) return *dataset.GetLayer(0);
  OGRLayer* layer = dataset.GetLayerByName(request.layer->c_str());
  if (!layer) {
    throw ImportError("no layer " + inQuotes(*request.layer) + " in " + request.input + " (layers: " +
                      layerNames(dataset) + ")");
  }
  return *layer;
}

std::string fieldNames(OGRFeatureDefn& definition) {
  std::string names;
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    names += (names.empty() ? "" : ", ") + std::string(definition.GetFieldDefn(i)->GetNameRef());
  }
  return names.empty() ? "none" : names;
}

// Finds a field's index or fails with a message that lists the layer's fields. The option text is
// there only to say which command line option named the field. GDAL ignores case in this lookup,
// so callers take the spelling from the layer's definition instead of the request.
int fieldIndex(OGRLayer& layer, const std::string& name, const std::string& option) {
  OGRFeatureDefn& definition = *layer.GetLayerDefn();
  const int index = definition.GetFieldIndex(name.c_str());
  if (index < 0) {
    throw ImportError(option + ": no field " + inQuotes(name) + " in layer " + inQuotes(layer.GetName()) +
                      " (fields: " + fieldNames(definition) + ")");
  }
  return index;
}

bool isNumeric(OGRFieldType type) { return type == OFTInteger || type == OFTInteger64 || type == OFTReal; }

// Field indexes looked up once, before the first feature is read. The figures keep the order of
// the request, which is also the order of contents.fieldItems, so a feature's values line up with
// the format file's items.
struct FieldPlan {
  std::optional<int> name;
  std::optional<int> group;
  std::vector<int> figures;
};

// Checks the requested fields and fills both the plan and the format file items, so a wrong or
// non-numeric field stops the import before features are read.
FieldPlan planFields(OGRLayer& layer, const LayerRequest& request, LayerContents& contents) {
  FieldPlan plan;
  if (request.nameField) plan.name = fieldIndex(layer, *request.nameField, "--name");
  if (request.groupField) plan.group = fieldIndex(layer, *request.groupField, "--group");
  OGRFeatureDefn& definition = *layer.GetLayerDefn();
  for (const std::string& field : request.fields) {
    const int index = fieldIndex(layer, field, "--fields");
    const OGRFieldDefn& defn = *definition.GetFieldDefn(index);
    if (!isNumeric(defn.GetType())) {
      throw ImportError("--fields: field " + inQuotes(field) + " is not numeric (it holds " +
                        OGRFieldDefn::GetFieldTypeName(defn.GetType()) + ")");
    }
    plan.figures.push_back(index);
    contents.fieldItems.push_back(formatItemName(defn.GetNameRef()));
  }
  const std::string nameItem =
      plan.name ? formatItemName(definition.GetFieldDefn(*plan.name)->GetNameRef()) : std::string("NAME");
  contents.nameItem = nameItem + "$";
  return plan;
}

// Has to run before the features are counted, so that the progress total covers only those the
// filter lets through.
void applyFilter(OGRLayer& layer, const LayerRequest& request) {
  if (!request.where) return;
  CPLErrorReset();
  if (layer.SetAttributeFilter(request.where->c_str()) != OGRERR_NONE) {
    throw ImportError("--where " + inQuotes(*request.where) + ": " + lastGdalMessage());
  }
}

// Turns the layer's coordinates into longitude (X) and latitude (Y): the
// way is looked for while the features are read (coordinate_search.h).
std::unique_ptr<CoordinateSearch> reprojection(OGRLayer& layer, const LayerRequest& request,
                                               LayerContents& contents) {
  const OGRSpatialReference* layerCrs = layer.GetSpatialRef();
  if (request.keepCrs || !layerCrs) {
    // A layer with a coordinate system kept as is counts as lat-long only if that system is
    // geographic. Without one, the coordinates are taken as longitude and latitude unless the
    // request says to keep the layer's own.
    contents.latLong = layerCrs ? layerCrs->IsGeographic() != 0 : !request.keepCrs;
    contents.coordinates = !layerCrs ? "the layer's own (it names no coordinate system)"
                                     : std::string("the layer's own (") + layerCrs->GetName() + ")";
    return nullptr;
  }
  contents.latLong = true;
  contents.coordinates = std::string("longitude and latitude (from ") + layerCrs->GetName() + ")";
  // The layer owns its reference, so the search is given a clone that it can own itself.
  return std::make_unique<CoordinateSearch>(std::unique_ptr<OGRSpatialReference>(layerCrs->Clone()));
}

std::string featureLabel(long long featureId, const std::string& name) {
  return "feature " + std::to_string(featureId) + (name.empty() ? "" : " (" + name + ")");
}

// An unset or null field must stay missing: GetFieldAsDouble would return 0 for it, which looks
// like a real figure.
std::optional<double> figureOf(const OGRFeature& feature, int index) {
  if (!feature.IsFieldSetAndNotNull(index)) return std::nullopt;
  return feature.GetFieldAsDouble(index);
}

// A feature as read, before its geometry is turned and fitted.
struct ReadFeature {
  ImportedFeature imported;
  std::unique_ptr<OGRGeometry> geometry;  // nothing: the feature has none
};

// Copies out what the import needs from a feature, which may be destroyed afterwards. Without a
// name field the feature's ID serves as its name. A missing or empty geometry leaves the pointer
// null, and the feature is later counted as without geometry.
ReadFeature readFeature(OGRFeature& feature, const FieldPlan& plan) {
  ReadFeature read;
  ImportedFeature& imported = read.imported;
  imported.featureId = feature.GetFID();
  imported.name = plan.name ? regionName(feature.GetFieldAsString(*plan.name)) : std::to_string(feature.GetFID());
  if (plan.group) imported.group = toProgramText(feature.GetFieldAsString(*plan.group));
  for (int index : plan.figures) imported.values.push_back(figureOf(feature, index));
  const OGRGeometry* source = feature.GetGeometryRef();
  if (!source || source->IsEmpty()) return read;
  read.geometry.reset(feature.StealGeometry());  // the feature is not used after this
  read.geometry->assignSpatialReference(nullptr);  // the layer's, which stays with this thread
  return read;
}

// What became of one feature read: fitted, left out and why, or the reason
// the import cannot go on.
struct FittedFeature {
  std::optional<ImportedFeature> imported;
  CoordinateCheck coordinates = CoordinateCheck::Usable;
  std::optional<std::string> failure;
};

// Runs on a worker thread and touches only its own feature. A transformation failure or an
// ImportError is stored in the result instead of thrown, so keepFitted reports the earliest one in
// layer order, whichever thread finished first. A null transform means the coordinates stay as
// they are.
FittedFeature fitFeature(ReadFeature& read, const LayerRequest& request, OGRCoordinateTransformation* transform) {
  FittedFeature result;
  if (!read.geometry) return result;
  const std::unique_ptr<OGRGeometry> geometry = std::move(read.geometry);  // dropped on this thread
  ImportedFeature& imported = read.imported;
  const std::string label = featureLabel(imported.featureId, imported.name);
  // Heights are dropped before the transformation, so they take no part in it.
  geometry->flattenTo2D();
  // GDAL keeps its error state per thread, so this clears the worker's own and the message below
  // belongs to this feature.
  CPLErrorReset();
  if (transform && geometry->transform(transform) != OGRERR_NONE) {
    result.failure = label + " cannot be turned into longitude and latitude: " + lastGdalMessage();
    return result;
  }
  try {
    FittedParts fitted = fitGeometry(*geometry, request.simplifyTolerance, label);
    result.coordinates = fitted.coordinates;
    // Returns without imported set; keepFitted counts the feature by its coordinate check.
    if (result.coordinates != CoordinateCheck::Usable) return result;
    imported.parts = std::move(fitted.parts);
    imported.layouts = std::move(fitted.layouts);
    imported.simplifiedToFit = fitted.simplifiedToFit;
    result.imported = std::move(imported);
  } catch (const ImportError& error) {
    result.failure = error.what();
  }
  return result;
}

// Features read before they are turned and fitted, side by side on a few
// threads; the first batch is read while the way to longitude and latitude
// is looked for.
constexpr std::size_t kFeaturesPerBatch = 4096;

// Fits a batch and returns the results in the batch's order. The geometries are moved out of the
// batch, so it can only be cleared afterwards.
std::vector<FittedFeature> fitBatch(std::vector<ReadFeature>& batch, const LayerRequest& request,
                                    CoordinateSearch* search, const std::string& crsName) {
  // Asked for before the threads start, so that a failure surfaces here, where the coordinate
  // system's name can be added to the reason.
  if (search) {
    try {
      search->transformation();
    } catch (const ImportError& error) {
      throw ImportError("cannot turn the layer's coordinates (" + crsName + ") into longitude and latitude: " +
                        error.what());
    }
  }
  std::vector<FittedFeature> fitted(batch.size());
  std::atomic<std::size_t> next{0};
  // Small batches do not pay for many threads: 63 features use one lane, 64 two and 130 three, up
  // to kSideBySideThreads.
  const std::size_t lanes = std::min(kSideBySideThreads, batch.size() / 64 + 1);
  runSideBySide(lanes, [&](std::size_t) {
    // A GDAL transformation object must not be used by two threads at once, so each lane works
    // with its own copy.
    const std::unique_ptr<OGRCoordinateTransformation> transform(search ? search->copyForThisThread() : nullptr);
    // The atomic counter gives each index to exactly one lane, so no two lanes write the same slot
    // and no lock is needed. A lane held up by a large feature simply takes fewer of them.
    for (std::size_t i = next++; i < batch.size(); i = next++) fitted[i] = fitFeature(batch[i], request, transform.get());
  });
  return fitted;
}

// Moves the usable features into the contents and counts the others by reason. The coordinate
// checks come before the test for a missing result, because a feature with unusable coordinates
// has no result either and would otherwise be counted as without geometry.
void keepFitted(std::vector<FittedFeature>& fitted, LayerContents& contents) {
  for (FittedFeature& feature : fitted) {
    if (feature.failure) throw ImportError(*feature.failure);
    if (feature.coordinates == CoordinateCheck::NotNumbers) {
      ++contents.notNumbers;
    } else if (feature.coordinates == CoordinateCheck::OutOfRange) {
      ++contents.outOfRange;
    } else if (!feature.imported || feature.imported->layouts.empty()) {
      ++contents.withoutGeometry;
    } else {
      contents.simplifiedToFit += feature.imported->simplifiedToFit ? 1 : 0;
      contents.features.push_back(std::move(*feature.imported));
    }
  }
}

// Features looked at for the sample values of the fields.
constexpr long long kSampleFeatures = 10000;

std::string coordinateSystemName(const OGRSpatialReference* crs) {
  if (!crs) return "none named";
  std::string name = crs->GetName() ? crs->GetName() : "unnamed";
  const char* authority = crs->GetAuthorityName(nullptr);
  const char* code = crs->GetAuthorityCode(nullptr);
  // The code is added only when both parts are known, giving for example "(EPSG:4326)".
  if (authority && code) name += std::string(" (") + authority + ":" + code + ")";
  if (crs->IsGeographic()) name += ", longitude and latitude";
  return name;
}

// Ten significant digits without trailing zeros: 12.500000 becomes "12.5".
std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// TRUE lets GDAL scan the whole layer when the extent is not stored.
std::string extentText(OGRLayer& layer) {
  OGREnvelope envelope;
  if (layer.GetExtent(&envelope, TRUE) != OGRERR_NONE) return "none (no geometry)";
  return "x " + numberText(envelope.MinX) + " to " + numberText(envelope.MaxX) + ", y " +
         numberText(envelope.MinY) + " to " + numberText(envelope.MaxY);
}

// The first value set in each field, as text (texts in quotes).
std::vector<std::optional<std::string>> sampleValues(OGRLayer& layer) {
  OGRFeatureDefn& definition = *layer.GetLayerDefn();
  std::vector<std::optional<std::string>> samples(static_cast<std::size_t>(definition.GetFieldCount()));
  // Counts the fields still without a sample, so reading stops as soon as it reaches zero.
  std::size_t missing = samples.size();
  // Starts from the first feature, since counting or measuring the layer may have moved its
  // reading position.
  layer.ResetReading();
  for (long long seen = 0; missing > 0 && seen < kSampleFeatures; ++seen) {
    OGRFeatureUniquePtr feature(layer.GetNextFeature());
    if (!feature) break;
    for (int i = 0; i < definition.GetFieldCount(); ++i) {
      auto& sample = samples[static_cast<std::size_t>(i)];
      if (sample || !feature->IsFieldSetAndNotNull(i)) continue;
      const OGRFieldType type = definition.GetFieldDefn(i)->GetType();
      if (type == OFTString) {
        sample = inQuotes(feature->GetFieldAsString(i));
      } else if (type == OFTReal) {
        sample = numberText(feature->GetFieldAsDouble(i));  // without the field's padding zeros
      } else {
        sample = feature->GetFieldAsString(i);
      }
      --missing;
    }
  }
  return samples;
}

std::string layerDescription(OGRLayer& layer) {
  OGRFeatureDefn& definition = *layer.GetLayerDefn();
  const long long count = layer.GetFeatureCount(TRUE);
  std::string text = "Layer " + inQuotes(layer.GetName()) + ": " + OGRGeometryTypeToName(layer.GetGeomType()) +
                     ", " + std::to_string(count) + (count == 1 ? " feature" : " features") + "\n";
  text += "  extent: " + extentText(layer) + "\n";
  text += "  coordinate system: " + coordinateSystemName(layer.GetSpatialRef()) + "\n";
  if (definition.GetFieldCount() == 0) return text + "  fields: none\n";
  text += "  fields (name, type, a sample value; numeric ones can go to --fields):\n";
  const auto samples = sampleValues(layer);
  // The columns are gathered first because the padding depends on the widest entry: with names
  // "ID" and "STATE" the width is 5, and "ID" is followed by 5 spaces.
  std::vector<std::string> names, types;
  std::size_t nameWidth = 0, typeWidth = 0;
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    const OGRFieldDefn& field = *definition.GetFieldDefn(i);
    names.emplace_back(field.GetNameRef());
    types.push_back(std::string(OGRFieldDefn::GetFieldTypeName(field.GetType())) +
                    (isNumeric(field.GetType()) ? " (numeric)" : ""));
    nameWidth = std::max(nameWidth, names.back().size());
    typeWidth = std::max(typeWidth, types.back().size());
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += "    " + names[i] + std::string(nameWidth - names[i].size() + 2, ' ') + types[i] +
            std::string(typeWidth - types[i].size() + 2, ' ') + samples[i].value_or("(no value set)") + "\n";
  }
  return text;
}

std::string featuresLeftOut(int count, const std::string& why) {
  return std::to_string(count) + (count == 1 ? " feature " : " features ") + why + " left out";
}

}  // namespace

std::string leftOutText(const LayerContents& contents) {
  std::string text;
  // Reasons with a count of zero are skipped, and a semicolon goes only between reasons that are
  // present.
  auto add = [&text](int count, const std::string& why) {
    if (count) text += (text.empty() ? "" : "; ") + featuresLeftOut(count, why);
  };
  add(contents.withoutGeometry, "without geometry");
  add(contents.notNumbers, "with coordinates that are not numbers (NaN or infinite)");
  add(contents.outOfRange, "with coordinates out of range (beyond 1.701412E+38)");
  return text;
}

std::string layerInfo(const std::string& input) {
  GDALDatasetUniquePtr dataset = openInput(input);
  const int layers = dataset->GetLayerCount();
  std::string text = input + ": " + std::to_string(layers) + (layers == 1 ? " layer" : " layers") + " (" +
                     dataset->GetDriver()->GetDescription() + ")\n";
  for (OGRLayer* layer : dataset->GetLayers()) text += layerDescription(*layer);
  return text;
}

// Reads the chosen layer from start to end and returns contents that no longer depend on the
// dataset. The progress callback may be empty.
LayerContents readLayer(const LayerRequest& request, const ReadProgress& progress) {
  GDALDatasetUniquePtr dataset = openInput(request.input);
  OGRLayer& layer = chosenLayer(*dataset, request);
  LayerContents contents;
  contents.layerName = layer.GetName();
  contents.layerCount = dataset->GetLayerCount();
  const FieldPlan plan = planFields(layer, request, contents);
  applyFilter(layer, request);
  const std::string crsName = layer.GetSpatialRef() ? layer.GetSpatialRef()->GetName() : "";
  const std::unique_ptr<CoordinateSearch> search = reprojection(layer, request, contents);
  const long long total = layer.GetFeatureCount(TRUE);
  long long done = 0;
  std::vector<ReadFeature> batch;
  // Fits what has been read and empties the batch for the next round. At most kFeaturesPerBatch
  // geometries therefore wait unfitted at a time.
  auto fitRead = [&] {
    std::vector<FittedFeature> fitted = fitBatch(batch, request, search.get(), crsName);
    batch.clear();
    keepFitted(fitted, contents);
  };
  layer.ResetReading();
  CPLErrorReset();
  while (true) {
    OGRFeatureUniquePtr feature(layer.GetNextFeature());
    if (!feature) {
      // A null feature means either the end of the layer or a failed read; only GDAL's error state
      // tells them apart.
      if (CPLGetLastErrorType() >= CE_Failure) {
        // Some drivers only try the filter when the first feature is read.
        if (request.where && done == 0) throw ImportError("--where " + inQuotes(*request.where) + ": " + lastGdalMessage());
        throw ImportError("reading layer " + inQuotes(contents.layerName) + " failed: " + lastGdalMessage());
      }
      break;
    }
    batch.push_back(readFeature(*feature, plan));
    if (batch.size() == kFeaturesPerBatch) fitRead();
    // The increment stands first in the condition, so features are counted even without a
    // callback.
    if (++done % kProgressEvery == 0 && progress) progress(done, total);
    // Drops errors left by reading or fitting this feature, which would otherwise be taken for a
    // failed read when the layer ends.
    CPLErrorReset();
  }
  // The last batch is seldom full: 10000 features make two batches of 4096 and one of 1808.
  if (!batch.empty()) fitRead();
  if (progress) progress(done, total);
  // Nothing read at all is reported apart from features that were read but all left out, which the
  // next check covers.
  if (done == 0) {
    throw ImportError(request.where ? "no feature of layer " + inQuotes(contents.layerName) + " matches --where " +
                                          inQuotes(*request.where)
                                    : "layer " + inQuotes(contents.layerName) + " has no features");
  }
  if (contents.features.empty()) {
    throw ImportError("no feature of layer " + inQuotes(contents.layerName) + " has a geometry to map" +
                      (contents.notNumbers || contents.outOfRange ? ": " + leftOutText(contents) : std::string()));
  }
  return contents;
}

}  // namespace korvo::importer
