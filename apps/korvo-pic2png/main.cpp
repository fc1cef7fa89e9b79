// korvo-pic2png: turns a picture file saved by F4 (and its companion of the
// second colour plane, when there is one) into a PNG image in the colours the
// screen showed.
//   korvo-pic2png PICTURE [OUTPUT] [--scale N] [--aspect 8:5|4:3]
// PICTURE is the ".pic" file (the extension may be left out); OUTPUT defaults
// to the picture's name with ".png". Exit status 0 when the image is written,
// 1 with a one-line reason otherwise, 2 for a command line that cannot be run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "picture_png.h"
#include "platform/png_writer.h"

namespace {

namespace fs = std::filesystem;
using korvo::pictures::Aspect;
using korvo::pictures::PictureError;

constexpr const char* kUsage =
    "Usage: korvo-pic2png PICTURE [OUTPUT] [options]\n"
    "Turns a picture file saved by F4 (NAME.pic, with NAME.pid of the second colour plane\n"
    "when there is one) into a PNG image in the colours the screen showed.\n"
    "OUTPUT defaults to the picture's name with .png; it must be a plain file (a link is\n"
    "followed) other than the picture and its companion.\n"
    "\n"
    "  --scale N    every pixel N times (1 to 8; default 1: 320 x 200)\n"
    "  --aspect A   the image's shape: 8:5 (default, square pixels) or 4:3, the old\n"
    "               monitor's as the window shows it (rows 1.2 times as tall: 320 x 240 per step)\n"
    "  --help       prints this text\n";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Request {
  std::string picture;
  std::optional<std::string> output;
  int scale = 1;
  Aspect aspect = Aspect::Wide8x5;
  bool help = false;
};

int scaleOf(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > korvo::pictures::kLargestScale) {
    throw UsageError("--scale needs a whole number from 1 to 8, not \"" + text + "\"");
  }
  return value;
}

Aspect aspectOf(const std::string& text) {
  if (text == "8:5") return Aspect::Wide8x5;
  if (text == "4:3") return Aspect::Monitor4x3;
  throw UsageError("--aspect needs 8:5 or 4:3, not \"" + text + "\"");
}

Request parseRequest(const std::vector<std::string>& arguments) {
  Request request;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      request.help = true;
      return request;
    }
    if (argument == "--scale" || argument == "--aspect") {
      if (i + 1 == arguments.size()) throw UsageError(argument + " needs a value");
      const std::string& value = arguments[++i];
      if (argument == "--scale") {
        request.scale = scaleOf(value);
      } else {
        request.aspect = aspectOf(value);
      }
      continue;
    }
    if (argument.size() > 1 && argument[0] == '-') throw UsageError("unknown option \"" + argument + "\"");
    positional.push_back(argument);
  }
  if (positional.empty() || positional.size() > 2) {
    throw UsageError("needs PICTURE and at most one OUTPUT (korvo-pic2png --help shows how)");
  }
  request.picture = positional[0];
  if (positional.size() == 2) request.output = positional[1];
  return request;
}

// The file in its directory, found without regard to letter case as the
// program finds its files; nothing when there is none.
std::optional<fs::path> findFile(const fs::path& path) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(path, error))) return path;
  const fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string wanted = path.filename().string();
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == wanted.size() && strncasecmp(name.c_str(), wanted.c_str(), name.size()) == 0) {
      return entry.path();
    }
  }
  return std::nullopt;
}

// At most what a picture can use of the file. Anything but a plain file (a
// FIFO, a device, a directory) is refused at once, without waiting on it.
std::vector<std::uint8_t> readPictureFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw PictureError(path.string() + ": cannot be read: " + std::strerror(errno));
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    throw PictureError(path.string() + ": not a regular file");
  }
  std::vector<std::uint8_t> bytes(korvo::pictures::largestPictureRead());
  std::size_t held = 0;
  while (held < bytes.size()) {
    const ssize_t count = ::read(fd, bytes.data() + held, bytes.size() - held);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = errno;
      ::close(fd);
      throw PictureError(path.string() + ": cannot be read: " + std::strerror(error));
    }
    if (count == 0) break;
    held += static_cast<std::size_t>(count);
  }
  ::close(fd);
  bytes.resize(held);
  return bytes;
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

bool sameFile(const struct stat& a, const fs::path& other) {
  struct stat status {};
  return ::stat(other.c_str(), &status) == 0 && status.st_dev == a.st_dev && status.st_ino == a.st_ino;
}

// Where the image goes: a link is followed, as korvo's saves follow it, so
// that the file it points at is replaced. What stands there must be a plain
// file, and neither the picture nor its companion.
fs::path checkedOutput(const fs::path& output, const fs::path& picture, const std::optional<fs::path>& companion) {
  fs::path place = output;
  std::error_code error;
  if (fs::is_symlink(place, error)) {
    const fs::path resolved = fs::canonical(place, error);
    if (!error) place = resolved;
  }
  struct stat status {};
  if (::stat(place.c_str(), &status) != 0) return place;
  if (!S_ISREG(status.st_mode)) throw PictureError(output.string() + ": not a regular file, not written over");
  if (sameFile(status, picture)) throw PictureError(output.string() + ": is the picture itself, not written over");
  if (companion && sameFile(status, *companion)) {
    throw PictureError(output.string() + ": is the picture's companion plane, not written over");
  }
  return place;
}

void writeImage(const fs::path& place, const fs::path& shownAs, const korvo::pictures::ScaledImage& image) {
  // Written beside its place and renamed, so a failure leaves no half image.
  fs::path temporary = place;
  temporary += ".korvo-pic2png-" + std::to_string(::getpid());
  if (!korvo::platform::writePng(temporary.string(), image.width, image.height, image.rgb)) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw PictureError(shownAs.string() + ": cannot be written");
  }
  std::error_code error;
  fs::rename(temporary, place, error);
  if (error) {
    fs::remove(temporary, error);
    throw PictureError(shownAs.string() + ": cannot be written");
  }
}

void convert(const Request& request) {
  const fs::path picture = pictureFile(request.picture);
  fs::path output = request.output ? fs::path(*request.output) : fs::path(picture).replace_extension(".png");
  const fs::path companionName = companionOf(picture);
  const std::optional<fs::path> companion =
      companionName != picture ? findFile(companionName) : std::optional<fs::path>();
  const fs::path place = checkedOutput(output, picture, companion);
  const auto first = korvo::pictures::pictureMemory(readPictureFile(picture), picture.string());
  std::optional<std::vector<std::uint8_t>> second;
  if (companion) second = korvo::pictures::pictureMemory(readPictureFile(*companion), companion->string());
  const auto image =
      korvo::pictures::scaledPicture(korvo::pictures::picturePixels(first, second), request.scale, request.aspect);
  writeImage(place, output, image);
  std::cout << "Wrote " << output.string() << " (" << image.width << " x " << image.height << ", "
            << (second ? "16 colours with " + companionName.filename().string() : std::string("4 colours"))
            << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  try {
    request = parseRequest(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << "korvo-pic2png: " << error.what() << '\n';
    return 2;
  }
  if (request.help) {
    std::cout << kUsage;
    return 0;
  }
  try {
    convert(request);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "korvo-pic2png: " << error.what() << '\n';
  }
  return 1;
}
