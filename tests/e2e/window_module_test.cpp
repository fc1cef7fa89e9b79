// The window front end is a module loaded only for a window: a headless run
// does not bring in the video and sound libraries, a window run loads the
// module beside the executable, and a missing module is a start error that
// names it. On a virtual X display (Xvfb, no window manager) the real window
// opens at the size that fits the screen, takes the keys typed into it
// (xdotool), goes full screen and back with Alt+Enter, draws its picture
// between black bars at every size it is given (read back with xwd), and
// ends with F10 as a user ends it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "support/scratch_directory.h"

extern char** environ;

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs korvo in a window with the given environment added; returns its pid.
pid_t startInWindow(const fs::path& binary, const fs::path& dir, const std::vector<std::string>& environment,
                    const fs::path& output, const std::vector<std::string>& options = {}) {
  std::vector<std::string> arguments{binary.string(), "--dir", dir.string(), "--data", KORVO_DATA,
                                     "--trace", (dir / "trace.txt").string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  // Under the address sanitizer the X and D-Bus libraries under SDL keep
  // allocations until exit that the leak check reports but cannot name (SDL
  // has unloaded them by then); the program's own leaks are checked by every
  // headless run, so the window runs leave the leak check out.
  std::string sanitizer = "ASAN_OPTIONS=";
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string v = *e;
    if (v.starts_with("ASAN_OPTIONS=")) {
      sanitizer = v + ":";
    } else if (!v.starts_with("SDL_") && !v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=")) {
      variables.push_back(v);
    }
  }
  variables.push_back(sanitizer + "detect_leaks=0");
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status, or -1 when the run has not ended within the time.
int waitForEnd(pid_t pid, std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      return -1;
    }
    std::this_thread::sleep_for(10ms);
  }
}

// Whether the condition comes true within the time (the window and the
// program answer in their own time, slower under the sanitizers).
template <typename Condition>
bool comesTrue(Condition condition, std::chrono::milliseconds within = 5s) {
  const auto until = std::chrono::steady_clock::now() + within;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

bool fileHolds(const fs::path& file, const std::string& part) { return readFile(file).find(part) != std::string::npos; }

// How many lines of the file are the text.
int linesOf(const fs::path& file, const std::string& text) {
  std::istringstream lines(readFile(file));
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line == text ? 1 : 0;
  return count;
}

bool waitUntilHolds(const fs::path& file, const std::string& part, std::chrono::milliseconds within = 5s) {
  return comesTrue([&] { return fileHolds(file, part); }, within);
}

bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Standard output of a shell command, text or bytes.
std::string commandOutput(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[65536];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    ::pclose(pipe);
  }
  return output;
}

// What a window shows, as xwd dumps it: its header of big-endian 32-bit
// fields, a colour map, then the rows of pixels in the server's byte order.
// Only the 32-bit pixels of a 24-bit screen are read.
class WindowPicture {
 public:
  explicit WindowPicture(std::string dump) : dump_(std::move(dump)) {
    if (field(kHeaderSize) < 100 || field(kBitsPerPixel) != 32) return;
    pixelsAt_ = field(kHeaderSize) + field(kColourCount) * kColourBytes;
    width_ = field(kWidth);
    height_ = field(kHeight);
    if (pixelsAt_ + static_cast<std::size_t>(height_) * field(kBytesPerLine) > dump_.size()) width_ = height_ = 0;
  }
  // 0xRRGGBB, or kNone outside the picture (xwd leaves out what is off the screen).
  std::uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNone;
    const std::size_t offset = pixelsAt_ + static_cast<std::size_t>(y) * field(kBytesPerLine) + 4 * x;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int shift = field(kByteOrder) == kLeastFirst ? 8 * i : 8 * (3 - i);
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(dump_[offset + i])) << shift;
    }
    return channel(value, field(kRedMask)) << 16 | channel(value, field(kGreenMask)) << 8 |
           channel(value, field(kBlueMask));
  }
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

 private:
  enum Field {
    kHeaderSize = 0, kWidth = 4, kHeight = 5, kByteOrder = 7, kBitsPerPixel = 11, kBytesPerLine = 12,
    kRedMask = 14, kGreenMask = 15, kBlueMask = 16, kColourCount = 19
  };
  static constexpr int kLeastFirst = 0;
  static constexpr std::size_t kColourBytes = 12;
  std::size_t field(Field f) const {
    const std::size_t at = 4 * static_cast<std::size_t>(f);
    if (at + 4 > dump_.size()) return 0;
    std::size_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(dump_[at + i]);
    return value;
  }
  static std::uint32_t channel(std::uint32_t value, std::size_t mask) {
    if (mask == 0) return 0;
    std::uint32_t bits = value & static_cast<std::uint32_t>(mask);
    for (std::size_t m = mask; (m & 1) == 0; m >>= 1) bits >>= 1;
    return bits & 0xFF;
  }
  std::string dump_;
  std::size_t pixelsAt_ = 0;
  int width_ = 0;
  int height_ = 0;
};

// A virtual X display of the given size on a free display number, for the
// life of the object.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& size) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string screen = size + "x24";
    std::vector<std::string> arguments{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& name() const { return name_; }

  // xdotool on this display.
  std::string xdotool(const std::string& arguments) const {
    return commandOutput("DISPLAY=" + name_ + " timeout 10 xdotool " + arguments + " 2>/dev/null");
  }
  std::string korvoWindow() const {
    const std::string found = xdotool("search --sync --onlyvisible --name '^Korvo$'");
    return found.substr(0, found.find('\n'));
  }
  // "WIDTHxHEIGHT" of a window.
  std::string windowSize(const std::string& window) const { return geometryLine(window, "Geometry: "); }
  // "X,Y" of a window on the screen.
  std::string windowPosition(const std::string& window) const {
    const std::string line = geometryLine(window, "Position: ");
    return line.substr(0, line.find(' '));
  }
  WindowPicture picture(const std::string& window) const {
    return WindowPicture(commandOutput("DISPLAY=" + name_ + " timeout 10 xwd -silent -id " + window + " 2>/dev/null"));
  }

 private:
  std::string geometryLine(const std::string& window, const std::string& label) const {
    const std::string geometry = xdotool("getwindowgeometry " + window);
    const auto at = geometry.find(label);
    if (at == std::string::npos) return "";
    return geometry.substr(at + label.size(), geometry.find('\n', at) - at - label.size());
  }

  pid_t pid_ = -1;
  std::string name_;
};

fs::path sampleWorkspace(const std::string& name) {
  const fs::path dir = testing::scratchDirectory(name);
  for (const auto& entry : fs::directory_iterator(KORVO_SAMPLE)) {
    if (entry.path().filename() != "settings.txt") fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  fs::copy_file(fs::path(KORVO_DATA) / "sample" / "korvobin.win", dir / "korvobin.win");
  return dir;
}

#define SKIP_WITHOUT_XVFB()                                                 \
  if (!onPath("Xvfb") || !onPath("xdotool") || !onPath("xwd"))              \
  GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed (make deps installs them)"

TEST(WindowModule, GivenTheExecutableThenItNeedsNoneOfTheWindowLibraries) {
  const std::string binary = readFile(KORVO_BINARY);
  ASSERT_FALSE(binary.empty());
  EXPECT_EQ(binary.find("libSDL2"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(fs::path(KORVO_BINARY).parent_path() / "korvo-window.so"));
}

// Ends a window run as a desktop's log-out does: a TERM signal asks the quit
// question (the title screen, which waits for Enter only, asks none), and a
// second one while it is asked switches the machine off. The second waits
// until the first has been taken, or a while at the title screen.
void endByTwoSignals(pid_t pid, const fs::path& trace) {
  ::kill(pid, SIGTERM);
  waitUntilHolds(trace, "prompt: Quit Korvo : Yes or No?", 300ms);
  ::kill(pid, SIGTERM);
}

// SDL's drivers that draw nowhere stand for a display when asked for by name.
TEST(WindowModule, GivenADisplayWhenKorvoStartsWithoutHeadlessThenTheModuleOpensTheWindowAndClosingEndsTheRun) {
  const fs::path dir = testing::scratchDirectory("window-module");
  const pid_t pid = startInWindow(KORVO_BINARY, dir, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                                  dir / "output.txt");
  ASSERT_GT(pid, 0);
  const fs::path trace = dir / "trace.txt";
  for (int i = 0; i < 500 && !fileHolds(trace, "screen: "); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(fileHolds(trace, "screen: ")) << readFile(dir / "output.txt");
  endByTwoSignals(pid, trace);
  EXPECT_EQ(waitForEnd(pid, 10s), 0) << readFile(dir / "output.txt");
  EXPECT_TRUE(fileHolds(trace, "exit: 0"));
}

TEST(WindowModule, GivenNoModuleBesideTheExecutableWhenAWindowIsAskedForThenTheStartFailsNamingIt) {
  const fs::path dir = testing::scratchDirectory("window-module");
  const fs::path alone = dir / "korvo";
  fs::copy_file(KORVO_BINARY, alone);
  const pid_t pid = startInWindow(alone, dir, {"SDL_VIDEODRIVER=dummy"}, dir / "output.txt");
  ASSERT_GT(pid, 0);
  const int status = waitForEnd(pid, 10s);
  const std::string output = readFile(dir / "output.txt");
  if (status == 0 || output.find("no display") != std::string::npos) {
    GTEST_SKIP() << "a window module is installed on this machine";
  }
  EXPECT_EQ(status, 2) << output;
  EXPECT_NE(output.find("cannot load the window front end korvo-window.so"), std::string::npos) << output;
  EXPECT_NE(output.find((dir / "korvo-window.so").string()), std::string::npos) << output;
}

// Where the window is and how large: "WIDTHxHEIGHT" and "X,Y".
struct Placement {
  const char* size;
  const char* position;
};

struct FitCase {
  const char* screen;
  std::vector<std::string> options;
  Placement opened;         // without options the largest 8:5 window that fits with a title bar, centred
  Placement afterAltEnter;  // full screen, or back from it
};

// No window manager runs on these screens: full screen is the window laid
// over the whole screen.
TEST(WindowOnXvfb, GivenAScreenWhenKorvoOpensThenTheWindowIsTheLargestThatFitsAndAltEnterFillsTheScreen) {
  SKIP_WITHOUT_XVFB();
  const FitCase cases[] = {
      {"1920x1080", {}, {"1664x1040", "128,20"}, {"1920x1080", "0,0"}},
      {"1366x768", {}, {"1164x728", "101,20"}, {"1366x768", "0,0"}},
      {"2560x1600", {}, {"2496x1560", "32,20"}, {"2560x1600", "0,0"}},
      {"1366x768", {"--fullscreen"}, {"1366x768", "0,0"}, {"1164x728", "101,20"}},
      // Whole steps only: the largest whole step of 640 x 400 that fits.
      {"1920x1080", {"--integer-scale"}, {"1280x800", "320,140"}, {"1920x1080", "0,0"}},
      {"1366x768", {"--integer-scale"}, {"640x400", "363,184"}, {"1366x768", "0,0"}},
  };
  for (const FitCase& c : cases) {
    const std::string name = std::string(c.screen) + (c.options.empty() ? "" : " " + c.options.front());
    VirtualDisplay display(c.screen);
    ASSERT_FALSE(display.name().empty()) << "Xvfb gave no display";
    const fs::path dir = sampleWorkspace("window-fit");
    const pid_t pid = startInWindow(KORVO_BINARY, dir, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                                    dir / "output.txt", c.options);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitUntilHolds(dir / "trace.txt", "screen: ")) << name << ": " << readFile(dir / "output.txt");
    const std::string window = display.korvoWindow();
    EXPECT_EQ(display.windowSize(window), c.opened.size) << name;
    EXPECT_EQ(display.windowPosition(window), c.opened.position) << name;
    display.xdotool("windowfocus --sync " + window);
    display.xdotool("key alt+Return");
    EXPECT_TRUE(comesTrue([&] { return display.windowSize(window) == c.afterAltEnter.size; }))
        << name << ": " << display.windowSize(window);
    EXPECT_EQ(display.windowPosition(window), c.afterAltEnter.position) << name;
    endByTwoSignals(pid, dir / "trace.txt");
    EXPECT_EQ(waitForEnd(pid, 10s), 0) << name;
  }
}

// Help screen 1 is drawn on the card's blue.
constexpr std::uint32_t kHelpScreenBlue = 0x0000AA;
constexpr std::uint32_t kBarBlack = 0x000000;

// A window's size and where the picture's top left corner lies in it.
struct Framing {
  int width;
  int height;
  int pictureX;
  int pictureY;
  std::string size() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// What is wrong with the window's picture of help screen 1 (nothing: ""):
// the picture's corner and the window's centre in its blue, the pixels left
// of and above the corner in the black bars.
std::string framingFault(const WindowPicture& picture, const Framing& framing) {
  struct Spot {
    const char* name;
    int x;
    int y;
    std::uint32_t colour;
  };
  const Spot spots[] = {{"picture corner", framing.pictureX, framing.pictureY, kHelpScreenBlue},
                        {"window centre", framing.width / 2, framing.height / 2, kHelpScreenBlue},
                        {"bar left", framing.pictureX - 1, framing.pictureY, kBarBlack},
                        {"bar above", framing.pictureX, framing.pictureY - 1, kBarBlack}};
  std::string fault;
  for (const Spot& spot : spots) {
    if (spot.x < 0 || spot.y < 0) continue;  // the picture reaches that edge: no bar there
    const std::uint32_t found = picture.at(spot.x, spot.y);
    if (found == spot.colour) continue;
    char line[96];
    std::snprintf(line, sizeof line, "%s (%d, %d) is %06X, not %06X; ", spot.name, spot.x, spot.y, found,
                  spot.colour);
    fault += line;
  }
  return fault;
}

// The first steps of the README in the window: Enter at the title screen,
// F9 L and the map's name typed, Y; on the way the window is resized and
// Alt+Enter pressed twice, and at each size it shows help screen 1 as large
// as the window allows between black bars; F10 Y keeps the workspace and ends.
TEST(WindowOnXvfb, GivenTheWindowWhenTheReadmesFirstStepsAreTypedThenTheMapLoadsAndF10Ends) {
  SKIP_WITHOUT_XVFB();
  VirtualDisplay display("1920x1080");
  ASSERT_FALSE(display.name().empty()) << "Xvfb gave no display";
  const fs::path dir = sampleWorkspace("window-keys");
  fs::remove(dir / "Korvo.txt");
  const fs::path trace = dir / "trace.txt";
  const pid_t pid = startInWindow(KORVO_BINARY, dir, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                                  dir / "output.txt");
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(waitUntilHolds(trace, "screen: ")) << readFile(dir / "output.txt");
  const std::string window = display.korvoWindow();
  ASSERT_FALSE(window.empty());
  display.xdotool("windowfocus --sync " + window);
  auto type = [&](const std::string& keys) { display.xdotool("key --delay 20 " + keys); };
  auto expectFraming = [&](const Framing& framing) {
    EXPECT_TRUE(comesTrue([&] { return display.windowSize(window) == framing.size(); }))
        << display.windowSize(window) << ", not " << framing.size();
    std::string fault;
    EXPECT_TRUE(comesTrue([&] { return (fault = framingFault(display.picture(window), framing)).empty(); }))
        << framing.size() << ": " << fault;
  };
  const Framing resized{1000, 700, 0, 37};        // 1000 x 625, as wide as the window
  const Framing fullScreen{1920, 1080, 96, 0};     // 1728 x 1080, as high as the screen
  type("Return");
  EXPECT_TRUE(waitUntilHolds(trace, "file: read korvohp1.Men"));
  display.xdotool("windowsize --sync " + window + " 1000 700");
  expectFraming(resized);
  type("alt+Return");
  expectFraming(fullScreen);
  EXPECT_EQ(display.windowPosition(window), "0,0");
  type("alt+Return");
  expectFraming(resized);
  type("F9");
  EXPECT_TRUE(waitUntilHolds(trace, "prompt: Map File : Load or Save?"));
  display.xdotool("type --delay 20 LSAMPLE.MAA");
  type("Return");
  EXPECT_TRUE(waitUntilHolds(trace, "prompt: Is this a Lat-Long Map File : Yes or No?"));
  display.xdotool("type --delay 20 Y");
  EXPECT_TRUE(waitUntilHolds(trace, "screen: map"));
  type("F10");
  EXPECT_TRUE(waitUntilHolds(trace, "prompt: Quit Korvo : Yes or No?"));
  display.xdotool("type --delay 20 Y");
  EXPECT_EQ(waitForEnd(pid, 10s), 0) << readFile(dir / "output.txt");
  EXPECT_TRUE(fs::exists(dir / "Korvo.txt"));
}

// Closing does not throw the session away unasked: the window's close button,
// SIGTERM and SIGINT ask the program's own quit question; N goes on, Y keeps
// the workspace, and a second close while it is asked ends at once without
// saving.
TEST(WindowOnXvfb, GivenAMapLoadedWhenTheWindowIsClosedOrSignalledThenTheQuitQuestionIsAskedFirst) {
  SKIP_WITHOUT_XVFB();
#ifndef KORVO_CLOSE_WINDOW
  GTEST_SKIP() << "built without X11";
#else
  enum class Close { Button, Term, Interrupt };
  struct Case {
    const char* name;
    Close first;
    std::string answer;  // typed at the question; empty: closed again instead
    bool saved;
  };
  const Case cases[] = {
      {"ButtonThenNo", Close::Button, "N", true},
      {"TermThenCloseAgain", Close::Term, "", false},
      {"InterruptThenYes", Close::Interrupt, "Y", true},
  };
  VirtualDisplay display("1366x768");
  ASSERT_FALSE(display.name().empty()) << "Xvfb gave no display";
  for (const Case& c : cases) {
    const fs::path dir = sampleWorkspace(std::string("window-close-") + c.name);
    fs::remove(dir / "Korvo.txt");
    const fs::path trace = dir / "trace.txt";
    const pid_t pid = startInWindow(KORVO_BINARY, dir, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                                    dir / "output.txt");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitUntilHolds(trace, "screen: ")) << readFile(dir / "output.txt");
    const std::string window = display.korvoWindow();
    ASSERT_FALSE(window.empty());
    display.xdotool("windowfocus --sync " + window);
    display.xdotool("key --delay 20 Return F9");
    ASSERT_TRUE(waitUntilHolds(trace, "prompt: Map File : Load or Save?")) << c.name;
    display.xdotool("type --delay 20 LSAMPLE.MAA");
    display.xdotool("key --delay 20 Return");
    ASSERT_TRUE(waitUntilHolds(trace, "prompt: Is this a Lat-Long Map File : Yes or No?")) << c.name;
    // The start shows the map screen too: the map's own comes after the question.
    const int mapScreensBefore = linesOf(trace, "screen: map");
    display.xdotool("type --delay 20 Y");
    ASSERT_TRUE(comesTrue([&] { return linesOf(trace, "screen: map") > mapScreensBefore; })) << c.name;
    auto closeButton = [&] {
      EXPECT_EQ(std::system(("'" + std::string(KORVO_CLOSE_WINDOW) + "' " + display.name() + " " + window).c_str()), 0);
    };
    if (c.first == Close::Button) closeButton();
    if (c.first == Close::Term) ::kill(pid, SIGTERM);
    if (c.first == Close::Interrupt) ::kill(pid, SIGINT);
    EXPECT_TRUE(waitUntilHolds(trace, "prompt: Quit Korvo : Yes or No?")) << c.name;
    if (c.answer.empty()) {
      closeButton();
    } else {
      display.xdotool("type --delay 20 " + c.answer);
    }
    if (c.answer == "N") {
      // The session goes on; closed again, the question comes again.
      display.xdotool("key --delay 20 F1");
      EXPECT_TRUE(waitUntilHolds(trace, "prompt: Help : Screens or on Files?")) << c.name;
      display.xdotool("key --delay 20 Escape");
      closeButton();
      EXPECT_TRUE(comesTrue([&] { return linesOf(trace, "prompt: Quit Korvo : Yes or No?") == 2; })) << c.name;
      display.xdotool("type --delay 20 Y");
    }
    EXPECT_EQ(waitForEnd(pid, 10s), 0) << c.name << ": " << readFile(dir / "output.txt");
    EXPECT_EQ(fs::exists(dir / "Korvo.txt"), c.saved) << c.name;
  }
#endif
}

// The visible bell: with the sound off (as korvo starts) a beep is not heard,
// so the window's edges flash light grey for it; --no-visual-bell keeps them
// as they are. A wrong key at a question beeps and asks again.
TEST(WindowOnXvfb, GivenABeepNotHeardWhenAWrongKeyIsTypedThenTheWindowsEdgesFlashUnlessTurnedOff) {
  SKIP_WITHOUT_XVFB();
  constexpr std::uint32_t kFlashGrey = 0xAAAAAA;
  VirtualDisplay display("1366x768");
  ASSERT_FALSE(display.name().empty()) << "Xvfb gave no display";
  for (const bool visualBell : {true, false}) {
    const std::string name = visualBell ? "flash" : "no-visual-bell";
    const fs::path dir = sampleWorkspace("window-bell-" + name);
    const fs::path trace = dir / "trace.txt";
    const std::vector<std::string> options =
        visualBell ? std::vector<std::string>{} : std::vector<std::string>{"--no-visual-bell"};
    const pid_t pid = startInWindow(KORVO_BINARY, dir, {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"},
                                    dir / "output.txt", options);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitUntilHolds(trace, "screen: ")) << readFile(dir / "output.txt");
    const std::string window = display.korvoWindow();
    ASSERT_FALSE(window.empty());
    display.xdotool("windowfocus --sync " + window);
    display.xdotool("key --delay 20 Return F1");
    ASSERT_TRUE(waitUntilHolds(trace, "prompt: Help : Screens or on Files?")) << name;
    // The edge of help screen 1, blue until a beep flashes it.
    auto edgeFlashes = [&] { return display.picture(window).at(2, 364) == kFlashGrey; };
    // The beeps of the start have flashed by.
    EXPECT_TRUE(comesTrue([&] { return !edgeFlashes(); }, 1s)) << name;
    bool flashed = false;
    for (int attempt = 0; attempt < 8 && !flashed; ++attempt) {
      display.xdotool("type X");
      flashed = comesTrue(edgeFlashes, 250ms);
    }
    EXPECT_EQ(flashed, visualBell) << name;
    EXPECT_GE(linesOf(trace, "beep (silent)"), 2) << name;
    display.xdotool("key --delay 20 Escape F10");
    ASSERT_TRUE(waitUntilHolds(trace, "prompt: Quit Korvo : Yes or No?")) << name;
    display.xdotool("type --delay 20 Y");
    EXPECT_EQ(waitForEnd(pid, 10s), 0) << name;
  }
}

}  // namespace
}  // namespace korvo::e2e
