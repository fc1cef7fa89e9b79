/*
 * Turns the command-line words into an ImportOptions, or throws UsageError with one line to show.
 * parseImportOptions walks the words once: flags are set directly, options with a value go through
 * the table in valueOptions(), and the rest are collected as positional words. How many of those
 * are needed depends on --info, so they are judged only after the walk, when the order of flags
 * and names no longer matters.
 */
#include "import_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace korvo::importer {

namespace {

bool validBaseName(const std::string& name) {
  // The unsigned char matters: isalnum is undefined for the negative values a plain char can hold.
  return !name.empty() && name.size() <= kMaxBaseNameLetters &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::vector<std::string> splitFields(const std::string& list) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    // For "a,,b" the pieces are a, an empty one and b; an empty list or a comma at the end leaves
    // an empty piece too, so all three are refused below.
    const std::size_t comma = list.find(',', start);
    fields.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) {
    throw UsageError("--fields \"" + list + "\" has an empty field name");
  }
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    // Looks only at the names before this one; the comparison is exact, so "pop" and "POP" count
    // as two fields.
    if (std::find(fields.begin(), it, *it) != it) throw UsageError("--fields names \"" + *it + "\" twice");
  }
  if (fields.size() > kMaxFields) {
    throw UsageError("--fields names " + std::to_string(fields.size()) + " fields, at most " +
                     std::to_string(kMaxFields) + " fit in a format file");
  }
  return fields;
}

double parseTolerance(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "0.5deg" stops early and fails. from_chars takes no leading
  // plus or blank and ignores the locale, and it does read "inf" and "nan", which isfinite then
  // refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
    throw UsageError("--simplify needs a tolerance above 0, not \"" + text + "\"");
  }
  return value;
}

using ValueSetter = std::function<void(ImportOptions&, const std::string&)>;

const std::map<std::string, ValueSetter>& valueOptions() {
  // Built once, on the first call. A new option with a value needs an entry here and a line in
  // importUsageText().
  static const std::map<std::string, ValueSetter> options{
      {"--layer", [](ImportOptions& o, const std::string& v) { o.source.layer = v; }},
      {"--name", [](ImportOptions& o, const std::string& v) { o.source.nameField = v; }},
      {"--fields", [](ImportOptions& o, const std::string& v) { o.source.fields = splitFields(v); }},
      {"--group", [](ImportOptions& o, const std::string& v) { o.source.groupField = v; }},
      {"--where", [](ImportOptions& o, const std::string& v) { o.source.where = v; }},
      {"--simplify", [](ImportOptions& o, const std::string& v) { o.source.simplifyTolerance = parseTolerance(v); }},
      {"--dir", [](ImportOptions& o, const std::string& v) { o.directory = v; }},
  };
  return options;
}

}  // namespace

ImportOptions parseImportOptions(const std::vector<std::string>& arguments) {
  ImportOptions options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Ends the parse at once: later words are not looked at, but a mistake before it has already
    // thrown.
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      return options;
    }
    if (argument == "--keep-crs") {
      options.source.keepCrs = true;
      continue;
    }
    if (argument == "--keep-longitudes") {
      options.keepLongitudes = true;
      continue;
    }
    if (argument == "--info") {
      options.info = true;
      continue;
    }
    const auto option = valueOptions().find(argument);
    if (option != valueOptions().end()) {
      if (i + 1 == arguments.size()) throw UsageError(argument + " needs a value");
      // The next word is taken whatever it looks like, so "--layer --info" reads a layer named
      // --info. An option given twice keeps its last value.
      option->second(options, arguments[++i]);
      continue;
    }
    // A lone "-" passes as a positional word.
    if (argument.size() > 1 && argument[0] == '-') throw UsageError("unknown option \"" + argument + "\"");
    positional.push_back(argument);
  }
  // Returns before NAME is checked, so baseName stays empty with --info.
  if (options.info) {
    if (positional.size() != 1) throw UsageError("--info needs one INPUT and nothing else to write");
    options.source.input = positional[0];
    return options;
  }
  if (positional.size() < 2) throw UsageError("needs INPUT and NAME (korvo-import --help shows how)");
  if (positional.size() > 2) throw UsageError("one INPUT and one NAME only, not also \"" + positional[2] + "\"");
  options.source.input = positional[0];
  options.baseName = positional[1];
  if (!validBaseName(options.baseName)) {
    throw UsageError("NAME \"" + options.baseName + "\" must be 1 to 8 letters or digits");
  }
  return options;
}

std::string importUsageText() {
  // The limits 8 and 23 stand here as plain text and do not follow kMaxBaseNameLetters and
  // kMaxFields.
  return "Usage: korvo-import INPUT NAME [options]\n"
         "       korvo-import --info INPUT\n"
         "Converts a vector layer that GDAL reads (Shapefile, GeoJSON, GeoPackage, ...) into\n"
         "korvo's map files: NAME.MAA, or NAME.MAL with the map files it names when the layer\n"
         "must be split, and NAME.Fmt with NAME.Dat for --fields.\n"
         "NAME is 1 to 8 letters or digits (F5 takes it as the base name of the data).\n"
         "\n"
         "  --layer L             the layer to read (default: the first)\n"
         "  --name FIELD          the region names (cut to 16 characters; default: the feature number)\n"
         "  --fields a,b,c        numeric fields written to NAME.Fmt and NAME.Dat (at most 23)\n"
         "  --group FIELD         keeps regions of one value of FIELD in one map file when split\n"
         "  --where SQL           reads only the features the attribute filter selects\n"
         "  --simplify TOLERANCE  simplifies every feature first (map units: degrees unless --keep-crs)\n"
         "  --keep-crs            keeps the layer's coordinates instead of longitude and latitude\n"
         "  --keep-longitudes     keeps the longitudes of a layer across the 180th meridian as they are\n"
         "                        (without it they are shifted by 360 west of Greenwich when that makes\n"
         "                        the map much narrower: a Pacific-centred map)\n"
         "  --dir DIR             where the files are written (default: the current directory; a new\n"
         "                        directory is made, in one that exists)\n"
         "  --info                lists INPUT's layers: geometry type, feature count, extent,\n"
         "                        coordinate system, and every field with its type and a sample value\n"
         "  --help                prints this text\n";
}

}  // namespace korvo::importer
