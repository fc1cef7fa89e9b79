#pragma once
// Map file names. A map file name must contain "." and its last character
// tells the kind: "A" an ASCII map, "B" a binary map, "L" a list file. Three
// names are derived from it: the default format and data file names (the name
// less its last 3 characters plus "fmt" and "dat") and the binary map name
// written by Save (the name less its last character plus "b"), so STATES.MAA
// gives STATES.fmt, STATES.dat and STATES.MAb.
#include <optional>
#include <string>
#include <string_view>

#include "map/map_state.h"

namespace korvo::map {

// The name in capitals without trailing blanks.
std::string normalMapFileName(std::string_view typed);
// The kind of a normalised name; nothing for a name error.
std::optional<MapFileKind> mapFileKind(std::string_view name);

struct DerivedNames {
  std::string formatFileName;
  std::string dataFileName;
  std::string binaryFileName;
};
DerivedNames derivedNames(std::string_view name);
void setDerivedNames(MapSet& mapSet, std::string_view name);

// A text blank-padded or cut to a width (names of regions and map files).
std::string padOrCut(std::string_view text, std::size_t width);
// The same written into `out`, whose room is used again (a region's name at
// every read of its map file).
void padOrCutInto(std::string& out, std::string_view text, std::size_t width);

inline constexpr std::size_t kMapFileNameWidth = 14;
inline constexpr std::size_t kRegionNameWidth = 16;

}  // namespace korvo::map
