/*
 * Builds the inputs of plot sessions and reads back their outputs. Settings go from a map of word
 * number to value into a block of bytes, and the reading and patching functions find a word in
 * such a block through the same offset rule. Plot files are split into lines so that a mismatch
 * can be named before the exact comparison runs. Screen dumps are decoded to RGB and then reduced
 * to lit or black pixels.
 */
#include "e2e/plot_support.h"

#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/e2e_support.h"
#include "support/scratch_directory.h"

namespace korvo::e2e {

namespace fs = std::filesystem;

namespace {

// "korvobin.win" is a memory block: a header of 7 bytes, then the words, low byte first.
constexpr std::size_t kBlockHeaderBytes = 7;

// Word 0 starts at byte 7 and word 5 at 7 + 2 * 5 = 17.
std::size_t settingsWordOffset(int word) { return kBlockHeaderBytes + 2 * static_cast<std::size_t>(word); }

}  // namespace

std::string settingsBlockFile(const std::map<int, int>& words) {
  constexpr int kWords = 36;
  // These seven bytes must stay as many as kBlockHeaderBytes, or every word read back shifts. The
  // sixth holds the size of the words, 2 * 36 = 72.
  std::string bytes = {'\xFD', 0, 0, 0, 0, static_cast<char>(2 * kWords), 0};
  for (int index = 0; index < kWords; ++index) {
    // Keys outside 0 to 35 are never looked up, so they are dropped silently.
    const auto it = words.find(index);
    const int value = it == words.end() ? 0 : it->second;
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
  }
  return bytes;
}

std::map<int, int> sampleSettings() {
  // data/sample/settings.txt
  return {{word(SettingsWord::FrameColour), 7},
          {word(SettingsWord::OutlineColour), 15},
          {word(SettingsWord::LineColour), 12},
          {word(SettingsWord::CircleColour), 11},
          {word(SettingsWord::PointColour), 14},
          {word(SettingsWord::SecondColour), 9},
          {word(SettingsWord::LabelColour), 15},
          {word(SettingsWord::TitleColour), 14},
          {word(SettingsWord::LegendColour), 15},
          {word(SettingsWord::PlotLayout), 1},
          {word(SettingsWord::PlotHatchDensity), 0},
          {word(SettingsWord::LegendArrangement), 0},
          {word(SettingsWord::PlotterModel), 0},
          {word(SettingsWord::PlotterPort), 0},
          {word(SettingsWord::BaudRate), 5},
          {word(SettingsWord::PlotDestination), 1}};
}

int settingsWordOf(const fs::path& file, int word) {
  const std::string bytes = readFile(file);
  const std::size_t at = settingsWordOffset(word);
  // Both bytes must be there. A stored word reads as 0 to 65535, so -1 cannot be mistaken for one.
  if (bytes.size() < at + 2) return -1;
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void patchSettingsWords(const fs::path& file, const std::map<int, int>& words) {
  std::vector<std::uint8_t> bytes = readBytes(file);
  for (const auto& [word, value] : words) {
    // A word beyond the end makes at() throw before the file is opened for writing, which leaves
    // it as it was.
    bytes.at(settingsWordOffset(word)) = static_cast<std::uint8_t>(value & 0xFF);
    bytes.at(settingsWordOffset(word) + 1) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

fs::path printerFile(const std::string& name) {
  const fs::path dir = testing::testTemporaryRoot() / "printers";
  fs::create_directories(dir);
  const fs::path file = dir / (name + ".out");
  // Output left by an earlier run must not pass for this one's; a file that does not exist is no
  // error here.
  fs::remove(file);
  return file;
}

std::vector<std::string> plotLines(const fs::path& path) {
  std::vector<std::string> lines;
  const std::string text = readFile(path);
  std::size_t at = 0;
  while (at < text.size()) {
    auto end = text.find("\r\n", at);
    // A last line without CR LF is kept, while a closing CR LF adds no empty line: "a\r\nb" and
    // "a\r\nb\r\n" both give two lines.
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

void expectPlotMatchesGolden(const fs::path& actual, const std::string& goldenName) {
  const auto golden = fixturePath("golden") / goldenName;
  if (fs::exists(golden)) {
    const auto got = plotLines(actual);
    const auto want = plotLines(golden);
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
      if (got[i] != want[i]) {
        ADD_FAILURE() << goldenName << " line " << i + 1 << ": got \"" << got[i] << "\", expected \"" << want[i]
                      << "\"";
        break;
      }
    }
    EXPECT_EQ(got.size(), want.size()) << goldenName << ": number of lines";
  }
  // Still needed when all lines agree, since the split hides whether the last line ends in CR LF.
  expectMatchesGolden(actual, goldenName);
}

std::optional<std::vector<std::uint32_t>> readPngPixels(const fs::path& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return std::nullopt;
  // Set between the two read calls: the buffer size below and the decoded layout, three bytes a
  // pixel, both follow from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Bytes 0x12, 0x34, 0x56 become 0x123456.
    pixels[i] = (static_cast<std::uint32_t>(bytes[3 * i]) << 16) | (static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8) |
                bytes[3 * i + 2];
  }
  return pixels;
}

std::optional<Picture> readPngPicture(const fs::path& path) {
  Picture picture;
  const auto pixels = readPngPixels(path, picture.width, picture.height);
  if (!pixels) return std::nullopt;
  for (const auto rgb : *pixels) picture.lit.push_back(rgb != 0);
  return picture;
}

// Leaves the keys to the caller. Two areas share the value 90.
RunOptions sampleMapRun() {
  RunOptions options;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.copyData = {"sample/korvobin.win"};
  options.files = {
      {"SAMPLE.Fmt", "\"NAME$\",\"VALUE\"\r\n"},
      {"SAMPLE.Dat", "\"Westmark\",10\r\n\"Ostheim\",30\r\n\"Sudland\",50\r\n\"Kapstadt\",70\r\n"
                     "\"Lake Mirn\",90\r\n\"Grand Canal\",90\r\n"},
  };
  return options;
}

}  // namespace korvo::e2e
