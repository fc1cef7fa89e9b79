#include <algorithm>
#include <string>

#include "platform/files_detail.h"

// The old directory matching: a name is seen as an 8-character name part and a
// 3-character extension, each padded with blanks; the name pattern becomes
// the same two fields, "*" filling the rest of its field with "?". Every
// position must be equal or "?" in the name pattern, so a "?" also matches a
// blank: one character, or nothing at the end of the part.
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

std::string specField(std::string_view part, std::size_t width) {
  std::string field(width, ' ');
  for (std::size_t i = 0; i < width && i < part.size(); ++i) {
    if (part[i] == '*') {
      field.replace(i, width - i, width - i, '?');
      break;
    }
    field[i] = part[i];
  }
  return files_detail::upperCase(field);
}

std::string nameField(std::string_view part, std::size_t width) {
  std::string field(width, ' ');
  field.replace(0, std::min(width, part.size()), part.substr(0, width));
  return files_detail::upperCase(field);
}

bool fieldMatches(const std::string& pattern, const std::string& name) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

}  // namespace

bool matchesFileSpec(std::string_view pattern, std::string_view hostName) {
  if (!files_detail::isValidFileName(hostName, false)) return false;
  const NameParts specParts = splitAtDot(pattern);
  const NameParts nameParts = splitAtDot(hostName);
  return fieldMatches(specField(specParts.name, kNamePartWidth), nameField(nameParts.name, kNamePartWidth)) &&
         fieldMatches(specField(specParts.extension, kExtensionWidth),
                      nameField(nameParts.extension, kExtensionWidth));
}

}  // namespace korvo::platform
