// korvo_charttool: renders the pattern charts "KorvoIBM.Pic" (the plain
// four-colour card) and "KorvoPCI.Pic" with its companion "KorvoPCI.Pid" (the
// two-plane colour card) from the generated pattern and layout tables, with
// the program's own hatch fill, so that the chart shows exactly what the
// shading draws.
//
//   korvo_charttool <KorvoBin.Hat> <korvobin.ibm> <output directory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "output/pattern_chart.h"

namespace {

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: korvo_charttool <KorvoBin.Hat> <korvobin.ibm> <output directory>\n");
    return 2;
  }
  const auto patterns = readBytes(argv[1]);
  const auto layout = readBytes(argv[2]);
  if (!patterns || !layout) {
    std::fprintf(stderr, "korvo_charttool: cannot read %s\n", !patterns ? argv[1] : argv[2]);
    return 1;
  }
  std::string error;
  if (!korvo::output::writePatternCharts(*patterns, *layout, argv[3], error)) {
    std::fprintf(stderr, "korvo_charttool: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
