#include "support/hp2xx.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>

namespace korvo::testing {

namespace fs = std::filesystem;

namespace {

// Binary PBM ("P4"): the header, then rows of bits, 1 = black.
std::optional<Picture> readPbm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  Picture picture;
  in >> magic >> picture.width >> picture.height;
  if (magic != "P4" || picture.width <= 0 || picture.height <= 0) return std::nullopt;
  in.get();
  const int rowBytes = (picture.width + 7) / 8;
  std::vector<char> row(static_cast<std::size_t>(rowBytes));
  for (int y = 0; y < picture.height; ++y) {
    if (!in.read(row.data(), rowBytes)) return std::nullopt;
    for (int x = 0; x < picture.width; ++x) {
      picture.lit.push_back((static_cast<unsigned char>(row[static_cast<std::size_t>(x / 8)]) >> (7 - x % 8)) & 1);
    }
  }
  return picture;
}

}  // namespace

bool toolInstalled(const std::string& tool) {
  std::string output;
  return runCommand("command -v " + tool, output) == 0;
}

int runCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<Picture> renderWithHp2xx(const fs::path& plotFile, int& status, std::string& diagnostics) {
  const fs::path file = fs::absolute(plotFile);
  const std::string name = file.filename().string();
  // The page of a plot file: the screen's corners lie at (0, 300) and (10290, 7950).
  // It runs beside the file, so that its diagnostics name the file alone
  // and not the folders above it.
  status = runCommand("cd '" + file.parent_path().string() +
                          "' && hp2xx -m pbm -d 75 -w 120 -h 90 -x 0 -X 10290 -y 300 -Y 7950 -f '" + name + ".pbm' '" +
                          name + "'",
                      diagnostics);
  if (status != 0) return std::nullopt;
  fs::path pbm = plotFile;
  pbm += ".pbm";
  return readPbm(pbm);
}

std::vector<std::string> hp2xxErrors(const std::string& diagnostics) {
  // hp2xx writes its progress without line ends, so a message may stand in
  // the middle of a line: the messages are found wherever they stand.
  static const std::regex kError(
      "[^\\n]*(error|illegal|invalid|unknown|fatal|unexpected (end|eof)|unexpected event\\(s\\): *[1-9]"
      "|\\b(?!pn:)[a-z]{2}: ignored)[^\\n]*",
      std::regex::icase);
  std::vector<std::string> errors;
  for (auto match = std::sregex_iterator(diagnostics.begin(), diagnostics.end(), kError);
       match != std::sregex_iterator(); ++match) {
    errors.push_back(match->str());
  }
  return errors;
}

std::optional<Picture> expectHp2xxDraws(const fs::path& plotFile) {
  int status = 0;
  std::string diagnostics;
  auto picture = renderWithHp2xx(plotFile, status, diagnostics);
  EXPECT_EQ(status, 0) << diagnostics;
  EXPECT_EQ(hp2xxErrors(diagnostics), std::vector<std::string>{}) << plotFile << "\n" << diagnostics;
  EXPECT_TRUE(picture.has_value()) << plotFile;
  if (picture) {
    EXPECT_GT(std::count(picture->lit.begin(), picture->lit.end(), true), 0) << "hp2xx drew nothing";
  }
  return picture;
}

}  // namespace korvo::testing
