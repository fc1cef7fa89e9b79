/*
 * Writes the shown screen to files for a headless run. writeHeadlessDump makes the directory, then
 * chooses the writers by video mode and options; each adds its own extension to one shared base
 * path. Text and attributes are read straight from bank B, while pictures are rendered into a
 * pixel buffer and handed to the PNG writer. A directory or file that cannot be written ends the
 * dump with DumpError, and files already written stay.
 */
#include "platform/headless_dump.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/png_writer.h"

namespace korvo::platform {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Rows and columns count from 1; offset 0 is the character, 1 its attribute. Row 2, column 3
// starts at 160 + 4 = 164.
std::uint8_t shownByte(const Display& display, int row, int column, int offset) {
  return display.bankB[static_cast<std::size_t>(160 * (row - 1) + 2 * (column - 1) + offset)];
}

void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a write that fails only now is caught by the test
  // below.
  out.close();
  if (!out) throw DumpError("cannot write the screen dump " + path.string());
}

void writeTextDumps(const Display& display, const std::filesystem::path& base) {
  // The += below changes a path in place, so each file needs its own copy of base.
  std::filesystem::path text = base;
  std::filesystem::path attributes = base;
  writeText(text += ".txt", textDump(display));
  writeText(attributes += ".attr", attributeDump(display));
}

void writePicture(const std::filesystem::path& base, int width, int height, const std::vector<std::uint32_t>& rgb) {
  std::filesystem::path png = base;
  // Appending keeps a dot in the dump's name: "a.b" gives "a.b.png", where replacing the extension
  // would give "a.png".
  png += ".png";
  if (!writePng(png.string(), width, height, rgb)) throw DumpError("cannot write the screen dump " + png.string());
}

void writeGraphicsDump(const Display& display, const std::filesystem::path& base) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(kScreenWidth * kScreenHeight));
  renderGraphics(display, rgb);
  writePicture(base, kScreenWidth, kScreenHeight, rgb);
}

// The screen as a window shows it, steady: blinking characters and the cursor
// in their visible phase.
void writeWindowPicture(const Display& display, const std::filesystem::path& base) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 400;
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(kWidth * kHeight));
  renderScreen(display, true, rgb);
  writePicture(base, kWidth, kHeight, rgb);
}

}  // namespace

std::string textDump(const Display& display) {
  std::string dump;
  for (int row = 1; row <= kTextRows; ++row) {
    std::string cells;
    for (int column = 1; column <= kTextColumns; ++column) {
      cells.push_back(static_cast<char>(shownByte(display, row, column, 0)));
    }
    dump += cp437ToUtf8(cells);
    dump += '\n';
  }
  return dump;
}

std::string attributeDump(const Display& display) {
  std::string dump;
  dump.reserve(static_cast<std::size_t>(kTextRows * (2 * kTextColumns + 1)));
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const std::uint8_t attribute = shownByte(display, row, column, 1);
      // High half first: attribute 0x1F becomes "1F".
      dump.push_back(kHexDigits[attribute >> 4]);
      dump.push_back(kHexDigits[attribute & 0x0F]);
    }
    dump += '\n';
  }
  return dump;
}

void writeHeadlessDump(const Display& display, const std::filesystem::path& directory, const std::string& name,
                     DumpOptions options) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw DumpError("cannot make the dump directory " + directory.string() + ": " + error.message());
  const std::filesystem::path base = directory / name;
  if (display.mode == VideoMode::Text) writeTextDumps(display, base);
  if (options.windowPictures) {
    writeWindowPicture(display, base);
  } else if (display.mode == VideoMode::Graphics) {
    writeGraphicsDump(display, base);
  }
}

}  // namespace korvo::platform
