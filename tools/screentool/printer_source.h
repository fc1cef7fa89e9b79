#pragma once
// "KORVOPRN.DRV", the printer settings of the graphics screen dump: a quoted
// printer driver name, then the printer parameters, one integer per line, each
// line ended by CR LF. The source (data/tables/printer.txt) has the same items
// with '#' comments: the quoted name first, then the integers (at most 325).
#include <string>

#include "screentool/source_lines.h"

namespace korvo::screentool {

inline constexpr int kPrinterParameterLimit = 325;

std::string buildPrinterDriverFile(const SourceFile& source);

}  // namespace korvo::screentool
