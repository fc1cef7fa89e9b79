/*
 * Normalises map file names, tells their kind from the last letter and derives the names of
 * companion files. Names have to pass normalMapFileName first, as mapFileKind matches capital
 * letters only. The padding helpers bring a text to a fixed width.
 */
#include "map/map_names.h"

#include "common/text.h"

namespace korvo::map {

std::string normalMapFileName(std::string_view typed) { return common::upperCased(common::withoutTrailingBlanks(typed)); }

std::optional<MapFileKind> mapFileKind(std::string_view name) {
  // A name with a dot is not empty, which back() below needs.
  if (name.find('.') == std::string_view::npos) return std::nullopt;
  switch (name.back()) {
    case 'A': return MapFileKind::Ascii;
    case 'B': return MapFileKind::Binary;
    case 'L': return MapFileKind::List;
    default: return std::nullopt;
  }
}

DerivedNames derivedNames(std::string_view name) {
  // Three characters go wherever the dot is, so MAP.XA gives MAPfmt.
  const std::string_view lessThree = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0);
  const std::string_view lessOne = name.substr(0, name.empty() ? 0 : name.size() - 1);
  return {std::string(lessThree) + "fmt", std::string(lessThree) + "dat", std::string(lessOne) + "b"};
}

void setDerivedNames(MapSet& mapSet, std::string_view name) {
  DerivedNames names = derivedNames(name);
  mapSet.formatFileName = std::move(names.formatFileName);
  mapSet.dataFileName = std::move(names.dataFileName);
  mapSet.binaryFileName = std::move(names.binaryFileName);
}

std::string padOrCut(std::string_view text, std::size_t width) {
  std::string out;
  padOrCutInto(out, text, width);
  return out;
}

void padOrCutInto(std::string& out, std::string_view text, std::size_t width) {
  out.assign(text.substr(0, std::min(width, text.size())));
  // With width 5, OHIO gains one blank and ALABAMA becomes ALABA.
  out.resize(width, ' ');
}

}  // namespace korvo::map
