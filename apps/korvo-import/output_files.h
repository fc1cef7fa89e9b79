#pragma once
// Writing the files of one import as a whole: every place is checked first
// (what stands there must be a plain file the tool may replace; a link is
// followed), every file is written to a temporary beside its place, and only
// when all of them are complete are they renamed into place. A failure at any
// step removes the temporaries and puts back every old file, so no
// half-written file is left behind and the files of an earlier import stay as
// they were. A file that stands under a name in another letter case is the
// one replaced, as the program would read it.
#include <filesystem>
#include <string>
#include <vector>

namespace korvo::importer {

struct OutputFile {
  std::string name;     // the file name in the output directory
  std::string content;
};

// Throws ImportError naming the file that could not be written.
void writeAllOrNothing(const std::filesystem::path& directory, const std::vector<OutputFile>& files);

}  // namespace korvo::importer
