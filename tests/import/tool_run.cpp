/*
 * Runs the command-line tools for the tests, builds their GeoJSON input and reads their output
 * back. A test makes a scratch directory, writes input there, runs a program through the shell and
 * gets its exit status and both output streams. The readers then open the results through the file
 * layer and map reader of korvo itself, so a file passes only if that code can read it. Each
 * reader builds its own file system object, so no state is shared between calls.
 */
#include "import/tool_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "e2e/e2e_support.h"
#include "map/ascii_map_reader.h"
#include "platform/files.h"
#include "support/scratch_directory.h"

namespace korvo::importer::testing {

namespace fs = std::filesystem;

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: a'b becomes 'a'\''b'.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Members are built in the order they are declared, and files is built with trace, so trace must
// stay first.
struct ReadingFiles {
  platform::Trace trace;
  platform::FileSystem files;
  explicit ReadingFiles(const fs::path& directory) : files({directory, {}, {}, {}}, trace) {}
};

}  // namespace

fs::path scratchDir(const std::string& testName) {
  const fs::path dir = korvo::testing::scratchDirectory("import-" + testName);
  fs::create_directories(dir / "in");
  fs::create_directories(dir / "out");
  return dir;
}

ToolRun runTool(const std::string& program, const std::vector<std::string>& arguments, const fs::path& directory) {
  const fs::path out = directory / "tool-stdout.txt";
  const fs::path err = directory / "tool-stderr.txt";
  // The redirections take effect after the cd, so the directory must be an absolute path; a
  // relative one would be resolved a second time from inside itself.
  std::string command = "cd " + shellQuoted(directory.string()) + " && " + shellQuoted(program);
  for (const auto& argument : arguments) command += " " + shellQuoted(argument);
  // Empty standard input gives a program that tries to read an end of file instead of letting the
  // test hang.
  command += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string()) + " </dev/null";
  const int status = std::system(command.c_str());
  ToolRun run;
  // std::system returns a wait status, not an exit code: exit code 2 has to be unpacked with
  // WEXITSTATUS. -1 means that the shell did not end normally.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = e2e::readFile(out);
  run.err = e2e::readFile(err);
  // Removed so that a later listing of the directory shows only what the test and the program put
  // there.
  fs::remove(out);
  fs::remove(err);
  return run;
}

std::string featureCollection(const std::vector<std::string>& features, const std::string& crs) {
  std::string text = "{\"type\":\"FeatureCollection\",";
  if (!crs.empty()) text += "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"" + crs + "\"}},";
  text += "\"features\":[";
  for (std::size_t i = 0; i < features.size(); ++i) text += (i ? ",\n" : "\n") + features[i];
  return text + "\n]}\n";
}

// The properties are the inside of the object, without braces, while the geometry is a complete
// JSON value.
std::string feature(const std::string& properties, const std::string& geometry) {
  return "{\"type\":\"Feature\",\"properties\":{" + properties + "},\"geometry\":" + geometry + "}";
}

// Adds the closing point itself, so callers pass each corner once: (0,0), (1,0), (1,1) gives
// [[0,0],[1,0],[1,1],[0,0]]. The list must not be empty, since front() is then undefined.
std::string ringJson(const std::vector<std::pair<double, double>>& points) {
  std::ostringstream text;
  text << std::setprecision(12) << '[';
  for (const auto& [x, y] : points) text << '[' << x << ',' << y << "],";
  text << '[' << points.front().first << ',' << points.front().second << "]]";
  return text.str();
}

std::unique_ptr<map::RegionStore> readMapFile(const fs::path& directory, const std::string& name) {
  ReadingFiles reading(directory);
  auto store = std::make_unique<map::RegionStore>();
  map::readAsciiMap(reading.files, name, *store);
  return store;
}

// With 5 items and 1 text item, a record gets one text and four numbers. The end of the file is
// tested only between records, so the file must hold whole records, and itemsPerRecord must be
// above 0 or the loop never advances.
std::vector<ReadRecord> readRecords(const fs::path& directory, const std::string& name, int itemsPerRecord,
                                    int textItems) {
  ReadingFiles reading(directory);
  reading.files.open(2, name, platform::FileMode::Input);
  std::vector<ReadRecord> records;
  while (!reading.files.atEnd(2)) {
    ReadRecord record;
    for (int j = 0; j < itemsPerRecord; ++j) {
      if (j < textItems) {
        record.texts.push_back(reading.files.readItem(2));
      } else {
        record.numbers.push_back(reading.files.readNumber(2));
      }
    }
    records.push_back(std::move(record));
  }
  reading.files.close(2);
  return records;
}

std::vector<std::string> readTextItems(const fs::path& directory, const std::string& name) {
  ReadingFiles reading(directory);
  reading.files.open(2, name, platform::FileMode::Input);
  std::vector<std::string> items;
  while (!reading.files.atEnd(2)) items.push_back(reading.files.readItem(2));
  reading.files.close(2);
  return items;
}

std::map<std::string, std::string> filesIn(const fs::path& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    files[entry.path().filename().string()] = e2e::readFile(entry.path());
  }
  return files;
}

std::vector<std::string> fileNames(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted to be comparable. The order
  // is by character code, capitals first, and subdirectories are included.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace korvo::importer::testing
