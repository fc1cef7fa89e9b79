#pragma once
// Helpers of the plot and screen-dump sessions: a settings block of chosen
// words, written, read back and patched, plot files line by line, pictures read back (the screen dumps'
// PNG, hp2xx's PBM), and the outside consumers hp2xx and ghostscript.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/settings_words.h"

namespace korvo::e2e {

using shell::SettingsWord;
// A settings word's number: the key of the settings maps below.
constexpr int word(SettingsWord settingsWord) { return static_cast<int>(settingsWord); }

// "korvobin.win" with the given settings words (all others 0).
std::string settingsBlockFile(const std::map<int, int>& words);
// The sample workspace's settings with some words changed.
std::map<int, int> sampleSettings();
// A word of a "korvobin.win" file; -1 when the file is too short to hold it.
int settingsWordOf(const std::filesystem::path& file, int word);
// Sets the given words of an existing "korvobin.win", its other bytes kept.
void patchSettingsWords(const std::filesystem::path& file, const std::map<int, int>& words);

// A file's lines, each without its CR LF.
std::vector<std::string> plotLines(const std::filesystem::path& path);
// A file that a printer port is caught in: NAME.out in the "printers" folder
// of the tests' temporary directory, made afresh (name it for the test).
std::filesystem::path printerFile(const std::string& name);

// Compares a plot file with a golden one line by line (the first differing
// line is named), and exactly (expectMatchesGolden).
void expectPlotMatchesGolden(const std::filesystem::path& actual, const std::string& goldenName);

// A picture: width x height cells, true where something is drawn.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<bool> lit;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && lit[static_cast<std::size_t>(y) * width + x]; }
};
// A PNG's pixels that are not black (the screen's background).
std::optional<Picture> readPngPicture(const std::filesystem::path& path);
// The RGB pixels of a PNG, 0xRRGGBB.
std::optional<std::vector<std::uint32_t>> readPngPixels(const std::filesystem::path& path, int& width, int& height);

// True when the tool is installed (hp2xx, gs, socat).
bool toolInstalled(const std::string& tool);
// Renders a plot file with hp2xx into a PBM picture (black = drawn); the
// command's status and diagnostics come back in `status` and `diagnostics`.
std::optional<Picture> renderWithHp2xx(const std::filesystem::path& plotFile, int& status, std::string& diagnostics);
// Expects hp2xx to draw the plot file without a complaint and to draw
// something; the drawing comes back.
std::optional<Picture> expectHp2xxDraws(const std::filesystem::path& plotFile);
// Runs a command; its exit status, output in `output`.
int runCommand(const std::string& command, std::string& output);

}  // namespace korvo::e2e
