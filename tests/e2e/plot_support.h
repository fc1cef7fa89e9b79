#pragma once
// Helpers of the plot and screen-dump sessions: a settings block of chosen
// words, written, read back and patched, plot files line by line, the
// screen dumps' PNG read back; and the outside consumers (hp2xx,
// ghostscript) of tests/support/hp2xx.h.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/settings_words.h"
#include "support/hp2xx.h"

namespace korvo::e2e {

using shell::SettingsWord;
using testing::expectHp2xxDraws;
using testing::Picture;
using testing::renderWithHp2xx;
using testing::runCommand;
using testing::toolInstalled;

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

// A PNG's pixels that are not black (the screen's background).
std::optional<Picture> readPngPicture(const std::filesystem::path& path);
// The RGB pixels of a PNG, 0xRRGGBB.
std::optional<std::vector<std::uint32_t>> readPngPixels(const std::filesystem::path& path, int& width, int& height);

// The run of the SAMPLE map with its format and data files of six areas.
RunOptions sampleMapRun();

}  // namespace korvo::e2e
