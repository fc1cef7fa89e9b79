#pragma once
// The workspace files of a new workspace, supplied in the data directory for
// a working directory that holds none of its own:
//   "Korvo.key"  from a source of "<class> <pattern>" lines (classes 0 to 22,
//                 those not named 0), written as 23 lines " 41" CR LF;
//   "Korvo.ran"  from a source of bounds, one number per line from the top
//                 down (none at all is an empty range file), each written as a
//                 printed number and CR LF;
//   "Korvo.txt"  from "bars <rows>", "title", "subtitle" and "heading" lines
//                 (the texts double-quoted), written as the one line
//                 2,"title","subtitle","heading" CR LF.
// Sources take '#' comments; settings.txt is the settings source of
// settings_source.h.
#include <string>

#include "screentool/source_lines.h"

namespace korvo::screentool {

inline constexpr int kClassKeyEntries = 23;
inline constexpr int kMostRangeBounds = 21;

std::string buildClassKeyFile(const SourceFile& source);
std::string buildRangeFile(const SourceFile& source);
std::string buildLegendTextsFile(const SourceFile& source);

}  // namespace korvo::screentool
