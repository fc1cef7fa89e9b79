#include <algorithm>
#include <string>

#include "platform/files_detail.h"
#include "platform/files_names.h"

// The old directory matching, for names of any length: a name is seen as its
// name part and its extension, each padded with blanks to the old width (8
// and 3 characters) at least; the name pattern becomes the same two fields,
// "*" filling the rest of its field with "?". Every position must be equal or
// "?" in the name pattern, so a "?" also matches a blank: one character, or
// nothing at the end of the part. A part longer than its pattern field
// matches only when the field runs on: it holds a "*" or ends in "?" (as
// "????????" does). So every name a pattern matches is one the pattern's
// kind can hold, and "ABCDEFGH.pic" lists no "ABCDEFGHIJ.pic", which that
// name would not open.
namespace korvo::platform {

namespace {

constexpr std::size_t kNamePartWidth = 8;
constexpr std::size_t kExtensionWidth = 3;

struct NameParts {
  std::string_view name;
  std::string_view extension;
};

NameParts splitAtDot(std::string_view text) {
  const auto dot = text.find('.');
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// One part of a name pattern: its positions, at least the old width long,
// and whether it matches a longer part too.
struct PatternField {
  std::string positions;  // upper case, "?" for any character
  bool runsOn = false;
};

PatternField patternField(std::string_view part, std::size_t width) {
  const auto star = part.find('*');
  const std::string_view fixed = part.substr(0, star);
  std::string positions(std::max(width, fixed.size()), ' ');
  positions.replace(0, fixed.size(), fixed);
  if (star != std::string_view::npos) {
    std::fill(positions.begin() + static_cast<std::ptrdiff_t>(fixed.size()), positions.end(), '?');
  }
  const bool runsOn = star != std::string_view::npos || positions.back() == '?';
  return {files_detail::upperCase(positions), runsOn};
}

bool fieldMatches(const PatternField& pattern, std::string_view part) {
  if (part.size() > pattern.positions.size() && !pattern.runsOn) return false;
  const std::string name = files_detail::upperCase(part);
  for (std::size_t i = 0; i < pattern.positions.size(); ++i) {
    const char c = i < name.size() ? name[i] : ' ';
    if (pattern.positions[i] != '?' && pattern.positions[i] != c) return false;
  }
  return true;
}

}  // namespace

bool matchesFileSpec(std::string_view pattern, std::string_view hostName) {
  if (!files_detail::isValidFileName(hostName, false)) return false;
  const NameParts patternParts = splitAtDot(pattern);
  const NameParts nameParts = splitAtDot(hostName);
  return fieldMatches(patternField(patternParts.name, kNamePartWidth), nameParts.name) &&
         fieldMatches(patternField(patternParts.extension, kExtensionWidth), nameParts.extension);
}

}  // namespace korvo::platform
