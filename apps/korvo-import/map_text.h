#pragma once
// The texts of the files the import tool writes, with the program's line
// ends (CR LF).
//
// ASCII map file: per region its name in double quotes and its count on one
// line, then one line "X,Y" per point (Y as read: north positive).
// List file: one map file name per line.
// Format file: one item per line, the region name's text field first (its
// item holds "$", which makes it a text field), then the numeric fields.
// Data file: one record per line and region, in global region order: the
// name in double quotes, then the figures; a missing figure is the no-data
// value 1E+36.
#include <optional>
#include <string>
#include <vector>

#include "region_layout.h"

namespace korvo::importer {

inline constexpr const char* kLineEnd = "\r\n";
inline constexpr const char* kNoDataText = "1E+36";

struct NamedLayout {
  std::string name;
  const RegionLayout* layout = nullptr;
};

std::string asciiMapText(const std::vector<NamedLayout>& regions);
std::string listFileText(const std::vector<std::string>& mapFileNames);
std::string formatFileText(const std::string& nameItem, const std::vector<std::string>& fieldItems);

struct DataRecord {
  std::string name;
  std::vector<std::optional<double>> values;
};
std::string dataFileText(const std::vector<DataRecord>& records);

// A figure as the data file holds it: the free number format of a single
// real; nothing, a value that no single real holds, or NaN is the no-data value.
std::string figureText(const std::optional<double>& value);

}  // namespace korvo::importer
