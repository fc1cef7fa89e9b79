// korvo-pic2png: turns a picture file saved by F4 (and its companion of the
// second colour plane, when there is one) into a PNG image in the colours the
// screen showed.
//   korvo-pic2png PICTURE [OUTPUT]
// PICTURE is the ".pic" file (the extension may be left out); OUTPUT defaults
// to the picture's name with ".png". Exit status 0 when the image is written,
// 1 with a one-line reason otherwise, 2 for a command line that cannot be run.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "picture_png.h"
#include "platform/display.h"
#include "platform/png_writer.h"

namespace {

namespace fs = std::filesystem;
using korvo::pictures::PictureError;

constexpr const char* kUsage =
    "Usage: korvo-pic2png PICTURE [OUTPUT]\n"
    "Turns a picture file saved by F4 (NAME.pic, with NAME.pid of the second colour plane\n"
    "when there is one) into a PNG image in the colours the screen showed.\n"
    "OUTPUT defaults to the picture's name with .png.\n";

// The file in its directory, found without regard to letter case as the
// program finds its files; nothing when there is none.
std::optional<fs::path> findFile(const fs::path& path) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) return path;
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string wanted = path.filename().string();
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == wanted.size() && strncasecmp(name.c_str(), wanted.c_str(), name.size()) == 0 &&
        entry.is_regular_file(error)) {
      return entry.path();
    }
  }
  return std::nullopt;
}

std::vector<std::uint8_t> readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PictureError(path.string() + ": cannot be read: " + std::strerror(errno));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path pictureFile(const std::string& argument) {
  fs::path path(argument);
  if (auto found = findFile(path)) return *found;
  if (!path.has_extension()) {
    if (auto found = findFile(fs::path(argument + ".pic"))) return *found;
  }
  throw PictureError(argument + ": no such file");
}

fs::path companionOf(const fs::path& picture) {
  std::string name = picture.string();
  name.back() = 'd';
  return name;
}

void convert(const fs::path& picture, const fs::path& output) {
  const auto first = korvo::pictures::pictureMemory(readWhole(picture), picture.string());
  std::optional<std::vector<std::uint8_t>> second;
  const fs::path companionName = companionOf(picture);
  if (companionName != picture) {
    if (auto companion = findFile(companionName)) {
      second = korvo::pictures::pictureMemory(readWhole(*companion), companion->string());
    }
  }
  const auto pixels = korvo::pictures::picturePixels(first, second);
  // Written beside its place and renamed, so a failure leaves no half image.
  fs::path temporary = output;
  temporary += ".korvo-pic2png-" + std::to_string(::getpid());
  if (!korvo::platform::writePng(temporary.string(), korvo::platform::kScreenWidth,
                                 korvo::platform::kScreenHeight, pixels)) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw PictureError(output.string() + ": cannot be written");
  }
  std::error_code error;
  fs::rename(temporary, output, error);
  if (error) {
    fs::remove(temporary, error);
    throw PictureError(output.string() + ": cannot be written");
  }
  std::cout << "Wrote " << output.string() << " (320 x 200, "
            << (second ? "16 colours with " + companionName.filename().string() : std::string("4 colours"))
            << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  for (const std::string& argument : arguments) {
    if (argument.size() > 1 && argument[0] == '-') {
      std::cerr << "korvo-pic2png: unknown option \"" << argument << "\"\n";
      return 2;
    }
  }
  if (arguments.empty() || arguments.size() > 2) {
    std::cerr << "korvo-pic2png: needs PICTURE and at most one OUTPUT (korvo-pic2png --help shows how)\n";
    return 2;
  }
  try {
    const fs::path picture = pictureFile(arguments[0]);
    fs::path output = arguments.size() == 2 ? fs::path(arguments[1]) : picture;
    if (arguments.size() == 1) output.replace_extension(".png");
    convert(picture, output);
    return 0;
  } catch (const PictureError& error) {
    std::cerr << "korvo-pic2png: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "korvo-pic2png: " << error.what() << '\n';
  }
  return 1;
}
