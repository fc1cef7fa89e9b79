#pragma once
// The command line of korvo-import:
//   korvo-import INPUT NAME [--layer L] [--name FIELD] [--fields a,b,c]
//                [--group FIELD] [--where SQL] [--simplify TOLERANCE]
//                [--keep-crs] [--keep-longitudes] [--dir DIR]
//   korvo-import --info INPUT
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "import_model.h"

namespace korvo::importer {

// A command line that cannot be run: the one-line reason.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImportOptions {
  LayerRequest source;   // INPUT and what is read of it
  std::string baseName;  // NAME: 1 to 8 letters or digits, kept as typed
  std::string directory = ".";
  bool keepLongitudes = false;  // no shift of a layer across the 180th meridian
  bool info = false;            // --info: describe INPUT's layers, write nothing
  bool help = false;
};

inline constexpr std::size_t kMaxBaseNameLetters = 8;
// The format file holds 24 items: the name and at most 23 figures, all of
// which the variable list can show.
inline constexpr std::size_t kMaxFields = 23;

// Throws UsageError.
ImportOptions parseImportOptions(const std::vector<std::string>& arguments);
std::string importUsageText();

}  // namespace korvo::importer
