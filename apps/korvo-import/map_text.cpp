/*
 * Builds the contents of the map, list, format and data files as strings in memory, without
 * opening a file. Coordinates arrive already written as text and are only joined here, whereas
 * figures are turned into text by figureText, which dataFileText calls for each value.
 */
#include "map_text.h"

#include <cfloat>
#include <cmath>

#include "common/number_format.h"

namespace korvo::importer {

namespace {

std::string inQuotes(const std::string& text) { return '"' + text + '"'; }

}  // namespace

std::string asciiMapText(const std::vector<NamedLayout>& regions) {
  std::size_t length = 0;
  for (const NamedLayout& region : regions) {
    // The 16 covers two quotes, the comma, the line end and up to 11 characters of count; the 3
    // per point below covers its comma and line end.
    length += region.name.size() + 16;
    for (const WrittenPoint& point : region.layout->points) length += point.x.size() + point.y.size() + 3;
  }
  std::string text;
  text.reserve(length);
  for (const NamedLayout& region : regions) {
    text.append(inQuotes(region.name)).append(1, ',').append(std::to_string(region.layout->countItem()));
    text.append(kLineEnd);
    for (const WrittenPoint& point : region.layout->points) {
      text.append(point.x).append(1, ',').append(point.y).append(kLineEnd);
    }
  }
  return text;
}

std::string listFileText(const std::vector<std::string>& mapFileNames) {
  std::string text;
  for (const std::string& name : mapFileNames) text += name + kLineEnd;
  return text;
}

std::string formatFileText(const std::string& nameItem, const std::vector<std::string>& fieldItems) {
  std::string text = nameItem + kLineEnd;
  for (const std::string& item : fieldItems) text += item + kLineEnd;
  return text;
}

std::string figureText(const std::optional<double>& value) {
  // The range is checked before the cast below, because converting a double beyond float's range
  // is undefined in C++.
  if (!value || !std::isfinite(*value) || std::fabs(*value) > FLT_MAX) return kNoDataText;
  std::string text = common::freeNumber(static_cast<float>(*value));
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string dataFileText(const std::vector<DataRecord>& records) {
  std::string text;
  for (const DataRecord& record : records) {
    text += inQuotes(record.name);
    for (const auto& value : record.values) text += ',' + figureText(value);
    text += kLineEnd;
  }
  return text;
}

}  // namespace korvo::importer
