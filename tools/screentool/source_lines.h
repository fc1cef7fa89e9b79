#pragma once
// Reading the readable data sources: whole lines with their numbers, tokens
// split at blanks with "double-quoted" texts kept whole, and errors that name
// the source file and line so a wrong edit is found at once.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::screentool {

struct SourceLine {
  int number = 0;    // 1-based line number in the file
  std::string text;  // without the line end (CR LF or LF)
};

struct SourceFile {
  std::string name;  // as given on the command line, for messages
  std::vector<SourceLine> lines;
};

// A source error: "file:line: message".
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void failAt(const SourceFile& file, int lineNumber, const std::string& message);

SourceFile readSourceFile(const std::string& path);

// The line without a '#' comment (a '#' inside double quotes is text).
std::string_view withoutComment(std::string_view line);

// Blank-separated tokens; a token that starts with '"' runs to the next '"'
// and is returned without the quotes (quoted is set for it).
struct Token {
  std::string text;
  bool quoted = false;
};
std::vector<Token> splitTokens(const SourceFile& file, const SourceLine& line);

// Whole numbers: decimal, or hexadecimal with a 0x prefix; anything else is an
// error at the given line.
long parseInteger(const SourceFile& file, int lineNumber, std::string_view token);
float parseReal(const SourceFile& file, int lineNumber, std::string_view token);

// Writes bytes to a file, throwing std::runtime_error when it cannot.
void writeBinaryFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace korvo::screentool
