// The kit's screen dump through the printer driver named by halo_set_printer:
//   "ESCP"  the Epson 8-dot bit image (screenDumpCommands) to the first
//           parallel port, for dot-matrix printers; the options are not used;
//   "PS"    a PostScript page with the screen in the colours shown to the
//           first parallel port (a printer, a pipe or a file a spooler takes);
//           option 1 is the picture's width in millimetres (default 180);
//   "PNG"   the screen in the colours shown as a PNG file "DumpNN.Png" in the
//           working directory (NN the first number 01 to 99 not yet taken;
//           99 is replaced once all are); option 1 is the scale, 1 to 8
//           (default 1: 320 x 200 pixels).
// Driver names are compared without regard to letter case. Any other name is
// a driver the kit does not have: not found (53).
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "platform/files.h"
#include "platform/graphics_kit.h"
#include "platform/png_writer.h"

namespace korvo::platform {

namespace {

constexpr int kPrinterFile = FileSystem::kMaxOpenFiles;  // a number the program leaves free
constexpr int kMaxPngScale = 8;
constexpr int kDumpNumbers = 99;

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int option(const GraphicsKit& kit, std::size_t index, int fallback) {
  return index < kit.printerOptions.size() ? kit.printerOptions[index] : fallback;
}

void sendToFirstPrinter(FileSystem& files, const std::string& bytes) {
  files.open(kPrinterFile, "LPT1:", FileMode::Output);
  try {
    files.print(kPrinterFile, bytes);
  } catch (...) {
    files.close(kPrinterFile);
    throw;
  }
  files.close(kPrinterFile);
}

std::vector<std::uint32_t> shownColours(const Display& display) {
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  renderGraphics(display, rgb);
  return rgb;
}

std::vector<std::uint32_t> scaledUp(const std::vector<std::uint32_t>& rgb, int scale) {
  const int width = kScreenWidth * scale;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * kScreenHeight * scale);
  for (int y = 0; y < kScreenHeight * scale; ++y) {
    for (int x = 0; x < width; ++x) {
      out[static_cast<std::size_t>(y) * width + x] = rgb[static_cast<std::size_t>(y / scale) * kScreenWidth + x / scale];
    }
  }
  return out;
}

std::string dumpName(FileSystem& files) {
  for (int n = 1; n <= kDumpNumbers; ++n) {
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "Dump%02d.Png", n);
    if (!files.exists(name.data())) return name.data();
  }
  return "Dump99.Png";
}

void printPng(const GraphicsKit& kit, const Display& display, FileSystem& files) {
  const int scale = std::clamp(option(kit, 0, 1), 1, kMaxPngScale);
  const auto rgb = scaledUp(shownColours(display), scale);
  const auto bytes = encodePng(kScreenWidth * scale, kScreenHeight * scale, rgb);
  files.writeFile(dumpName(files), bytes);
}

}  // namespace

void halo_print_screen(GraphicsKit& kit, const Display& display, FileSystem& files) {
  const std::string driver = upperCase(kit.printerDriver);
  if (driver == "ESCP") {
    sendToFirstPrinter(files, screenDumpCommands(display));
  } else if (driver == "PS") {
    sendToFirstPrinter(files, postScriptPage(display, option(kit, 0, kDefaultPostScriptWidthMm)));
  } else if (driver == "PNG") {
    printPng(kit, display, files);
  } else {
    throw common::IoError(common::kFileNotFound);
  }
}

}  // namespace korvo::platform
