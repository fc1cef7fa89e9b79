/*
 * Writes a set of files in two passes: first each content goes to a temporary in the target
 * directory, then the temporaries are renamed to their final names. The renaming starts only when
 * the first pass has succeeded for the whole set, and an exception in either pass removes the
 * temporaries that remain.
 */
#include "output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <fstream>

#include "import_model.h"

namespace korvo::importer {

namespace fs = std::filesystem;

namespace {

// The same directory keeps the rename within one file system, and the process id keeps two running
// imports apart: map.txt becomes .map.txt.korvo-import-4711 in process 4711.
fs::path temporaryFor(const fs::path& directory, const std::string& name) {
  return directory / ("." + name + ".korvo-import-" + std::to_string(::getpid()));
}

void writeComplete(const fs::path& path, const std::string& content, const std::string& name) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw ImportError("cannot write " + name + ": " + std::strerror(errno));
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  const int writeErrno = errno;
  // The content is forced to disk before the caller renames the file into place.
  const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    throw ImportError("cannot write " + name + ": " + std::strerror(written ? errno : writeErrno));
  }
}

// The program finds a file in any letter case, and a new file keeps the case
// given: a file that stands under the name in another case is replaced, so
// that no two files differ only in case.
std::string placeFor(const fs::path& directory, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::string existing = entry.path().filename().string();
    // Equal lengths are required because strncasecmp compares only the first name.size()
    // characters; map.txt would otherwise match map.txt2.
    if (existing.size() == name.size() && strncasecmp(existing.c_str(), name.c_str(), name.size()) == 0) {
      return existing;
    }
  }
  return name;
}

void removeQuietly(const std::vector<fs::path>& paths) {
  std::error_code ignored;
  for (const fs::path& path : paths) fs::remove(path, ignored);
}

}  // namespace

void writeAllOrNothing(const fs::path& directory, const std::vector<OutputFile>& files) {
  std::vector<fs::path> temporaries;
  try {
    for (const OutputFile& file : files) {
      // Noted before the writing starts, so that a partly written temporary is removed too.
      temporaries.push_back(temporaryFor(directory, file.name));
      writeComplete(temporaries.back(), file.content, file.name);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::error_code error;
      fs::rename(temporaries[i], directory / placeFor(directory, files[i].name), error);
      if (error) throw ImportError("cannot write " + files[i].name + ": " + error.message());
    }
  } catch (...) {
    removeQuietly(temporaries);
    throw;
  }
}

}  // namespace korvo::importer
