/*
 * Turns the source's tokens into the driver file's text, a quoted name and then checked integers,
 * each on its own line however the source spreads them.
 */
#include "screentool/printer_source.h"

namespace korvo::screentool {

std::string buildPrinterDriverFile(const SourceFile& source) {
  std::string out;
  bool haveName = false;
  int parameters = 0;
  for (const SourceLine& line : source.lines) {
    for (const Token& token : splitTokens(source, line)) {
      if (!haveName) {
        if (!token.quoted || token.text.empty() || token.text.find(',') != std::string::npos) {
          failAt(source, line.number, "the first item is the quoted driver name");
        }
        out += "\"" + token.text + "\"\r\n";
        haveName = true;
        continue;
      }
      const long value = parseInteger(source, line.number, token.text);
      if (value < -32768 || value > 32767) failAt(source, line.number, "a parameter is a 16-bit integer");
      // Counted before the test, so the 325th parameter passes and the 326th fails.
      if (++parameters > kPrinterParameterLimit) failAt(source, line.number, "more than 325 parameters");
      out += std::to_string(value) + "\r\n";
    }
  }
  // A name without parameters is accepted; a source without items is not.
  if (!haveName) throw SourceError(source.name + ": no driver name");
  return out;
}

}  // namespace korvo::screentool
