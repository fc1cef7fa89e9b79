#pragma once
// The outside consumers the tests hand their files to: hp2xx draws a plot
// file into a picture, and any command runs with its output caught.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvo::testing {

// A picture: width x height cells, true where something is drawn.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<bool> lit;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && lit[static_cast<std::size_t>(y) * width + x]; }
};

// True when the tool is installed (hp2xx, gs, socat).
bool toolInstalled(const std::string& tool);
// Runs a command; its exit status, output in `output`.
int runCommand(const std::string& command, std::string& output);

// Renders a plot file with hp2xx into a PBM picture (black = drawn); the
// command's status and diagnostics come back in `status` and `diagnostics`.
std::optional<Picture> renderWithHp2xx(const std::filesystem::path& plotFile, int& status, std::string& diagnostics);
// The errors in hp2xx's diagnostics: a command it could not read, an illegal
// pen or line type, an unknown escape, a command it ignored (but "pn", the
// pen list of a plot file, which it does not know), an unexpected event or
// end. Its warnings ("Zero line segment length -- skipped") are not errors.
std::vector<std::string> hp2xxErrors(const std::string& diagnostics);
// Expects hp2xx to draw the plot file without an error and to draw
// something; the drawing comes back.
std::optional<Picture> expectHp2xxDraws(const std::filesystem::path& plotFile);

}  // namespace korvo::testing
