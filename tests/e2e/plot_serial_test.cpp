// A real serial link: a pty pair made by socat stands for the plotter on COM1.
// The program sets the line (rate of the Device screen's rate table, parity)
// and the plot's bytes arrive at the far end as the program wrote them.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <thread>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"
#include "support/scratch_directory.h"

extern char** environ;

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

class SocatPair {
 public:
  explicit SocatPair(const fs::path& dir) : plotter_(dir / "com1"), peer_(dir / "peer") {
    fs::remove(plotter_);
    fs::remove(peer_);
    const std::string a = "pty,raw,echo=0,link=" + plotter_.string();
    const std::string b = "pty,raw,echo=0,link=" + peer_.string();
    char* argv[] = {const_cast<char*>("socat"), const_cast<char*>(a.c_str()), const_cast<char*>(b.c_str()), nullptr};
    if (posix_spawnp(&pid_, "socat", nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    for (int i = 0; i < 200 && !(fs::exists(plotter_) && fs::exists(peer_)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fs::exists(peer_)) peerFd_ = ::open(peer_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  }
  ~SocatPair() {
    if (peerFd_ >= 0) ::close(peerFd_);
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  SocatPair(const SocatPair&) = delete;
  SocatPair& operator=(const SocatPair&) = delete;
  bool ok() const { return pid_ > 0 && peerFd_ >= 0; }
  // The plotter switched off: socat ends, both pty pairs lose their far
  // side, and writing to the plotter's end fails.
  void goAway() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  const fs::path& plotterPath() const { return plotter_; }
  // What arrived at the far end, until nothing more comes for a while.
  std::string received() {
    std::string bytes;
    for (;;) {
      pollfd wait{peerFd_, POLLIN, 0};
      if (::poll(&wait, 1, 300) <= 0) return bytes;
      char buffer[4096];
      const ssize_t n = ::read(peerFd_, buffer, sizeof buffer);
      if (n <= 0) return bytes;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // The first bytes of a plot: reads until at least `bytes` have come (or
  // `patience` has passed), and then no more.
  std::string receivedFirst(std::size_t bytes, std::chrono::milliseconds patience) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (received.size() < bytes && std::chrono::steady_clock::now() < deadline) {
      pollfd wait{peerFd_, POLLIN, 0};
      if (::poll(&wait, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(peerFd_, buffer, sizeof buffer);
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
    }
    return received;
  }
  termios plotterSettings() const {
    termios settings{};
    const int fd = ::open(plotter_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ::tcgetattr(fd, &settings);
    ::close(fd);
    return settings;
  }

 private:
  fs::path plotter_, peer_;
  pid_t pid_ = -1;
  int peerFd_ = -1;
};

// Short paths under the tests' temporary directory, for socat's ptys.
fs::path scratch(const std::string& name) {
  const fs::path dir = testing::testTemporaryRoot() / "plot-serial" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

RunOptions serialPlot(const std::map<int, int>& settings, std::vector<std::string> arguments) {
  RunOptions options;
  options.keys = kStart + "<F9>LPLOT.MAA<Enter>N\n<F2>P<Enter>\n";  // Enter on the reload screen
  options.copyFixtures = {"maps/PLOT.MAA"};
  options.files = {{"korvobin.win", settingsBlockFile(settings)}};
  options.extraArguments = std::move(arguments);
  return options;
}

TEST(PlotSerial, GivenASocatPtyPairAsThePlotterThenTheLineIsSetAndThePlotArrivesByteForByte) {
  if (!toolInstalled("socat")) GTEST_SKIP() << "socat is not installed (make deps installs it)";
  const fs::path dir = scratch("pair");
  SocatPair pair(dir);
  ASSERT_TRUE(pair.ok()) << "socat made no pty pair";
  auto settings = sampleSettings();
  settings[word(SettingsWord::PlotterPort)] = 0;  // COM1
  settings[word(SettingsWord::BaudRate)] = 5;  // the sixth rate of the table: 9600
  settings[word(SettingsWord::Parity)] = 0;  // odd parity
  settings[word(SettingsWord::PlotDestination)] = 0;  // to the port
  const RunResult result = runKorvo("PlotSerialPair", serialPlot(settings, {"--com1", pair.plotterPath().string()}));
  EXPECT_TRUE(traced(result, "file: write COM1: 9600,o,7,,rs,cs200,ds,cd"));
  EXPECT_TRUE(traced(result, "file: write COM1: 9600,o,7,,rs,cs65000,ds,cd"));
  const std::string arrived = pair.received();

  // The same plot to a printer port caught in a file: the bytes the program writes.
  const fs::path printer = dir / "lpt1.out";
  settings[word(SettingsWord::PlotterPort)] = 2;
  runKorvo("PlotSerialPairReference", serialPlot(settings, {"--lpt1", printer.string()}));
  const std::string written = readFile(printer);
  ASSERT_GT(written.size(), 100u);
  EXPECT_EQ(arrived, written);
  EXPECT_TRUE(arrived.ends_with("pu;sp0;pa0,0;\r\n"));

  // A pty keeps the rate and the parity's sense; it always reports 8 data
  // bits without parity, so the 7 bits and the parity bit are checked on the
  // line settings of the same option string (output tests, PlotSerialLine).
  const termios line = pair.plotterSettings();
  EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B9600));
  EXPECT_TRUE(line.c_cflag & PARODD);
  EXPECT_FALSE(line.c_cflag & CRTSCTS);
  EXPECT_TRUE(line.c_cflag & CLOCAL);
  if (!toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  expectHp2xxDraws(printer);
}


// A map list of `files` map files of 15 circles of 200 points each (3000
// points, about the most a map file holds); the files lie side by side.
std::map<std::string, std::string> manyPointMap(int files) {
  std::map<std::string, std::string> result;
  std::string list;
  for (int f = 0; f < files; ++f) {
    std::ostringstream text;
    for (int r = 0; r < 15; ++r) {
      text << "\"R" << f << "-" << r << "\",201\r\n";
      for (int p = 0; p <= 200; ++p) {
        const double t = 6.2831853 * (p % 200) / 200;
        text << (f % 4) * 50 + (r % 5) * 10 + 5 + 4 * std::cos(t) << ","
             << (f / 4) * 30 + (r / 5) * 10 + 5 + 4 * std::sin(t) << "\r\n";
      }
    }
    const std::string name = "M" + std::to_string(f) + ".MAA";
    result[name] = text.str();
    list += name + "\r\n";
  }
  result["BIG.MAL"] = list;
  return result;
}

// The plotter takes the start of a plot and then stops reading: the plot
// fills the pty pair and socat's buffer (some tens of KB) and the program
// waits, as it may for a long time (65 s) while a plotter's buffer is full.
// Then the plotter goes away (socat ends, the plotter's pty loses its far
// side): the waiting write fails at once and the user is told "Is Plotter
// on?"; the plot stops there and the program goes on as before.
TEST(PlotSerial, GivenAPlotterThatStopsReadingAndThenGoesAwayMidPlotThenIsPlotterOnAtOnceAndTheProgramGoesOn) {
  if (!toolInstalled("socat")) GTEST_SKIP() << "socat is not installed (make deps installs it)";
  const fs::path dir = scratch("gone");
  SocatPair pair(dir);
  ASSERT_TRUE(pair.ok()) << "socat made no pty pair";
  auto settings = sampleSettings();
  settings[word(SettingsWord::PlotterPort)] = 0;  // COM1
  settings[word(SettingsWord::BaudRate)] = 5;  // 9600
  settings[word(SettingsWord::Parity)] = 0;  // odd parity
  settings[word(SettingsWord::PlotDestination)] = 0;  // to the port
  RunOptions options;
  // Enter on the reload screen; after the plot (which reads the keys typed
  // meanwhile, looking for Escape) Enter for the message; Zoom Out draws the
  // map again; Quit writes the workspace files.
  options.keys =
      kStart + "<F9>LBIG.MAL<Enter>N\n<dump loaded><F2>P<Enter><wait>\n<Enter>\n<F3>O\n<dump after><F10>Y\n";
  options.files = manyPointMap(10);
  options.files["korvobin.win"] = settingsBlockFile(settings);
  options.extraArguments = {"--com1", pair.plotterPath().string()};
  options.timeLimitSeconds = 15;  // a hung write would wait 65 s

  std::string firstBytes;
  std::chrono::steady_clock::time_point goneAt;
  std::thread plotter([&] {
    firstBytes = pair.receivedFirst(4096, std::chrono::seconds(10));
    std::this_thread::sleep_for(std::chrono::seconds(1));  // stalled
    goneAt = std::chrono::steady_clock::now();
    pair.goAway();
  });
  const RunResult result = runKorvo("PlotSerialGone", options);
  const auto endedAt = std::chrono::steady_clock::now();
  plotter.join();
  ASSERT_FALSE(result.timedOut) << "the program hung after the plotter went away\n" << result.trace;

  // The plot had begun, and was held by the stalled plotter until it went
  // away; then it failed at once, not after the long time-out.
  ASSERT_GE(firstBytes.size(), 4096u) << "the plot never reached the plotter";
  EXPECT_TRUE(firstBytes.starts_with("in;\r\npu;sp0;\r\nvs;\r\npu;sp 1 ;\r\n")) << firstBytes.substr(0, 60);
  EXPECT_GT(endedAt, goneAt) << "the run ended before the plotter went away";
  EXPECT_LT(endedAt - goneAt, std::chrono::seconds(5));

  // One device failure, shown once with the handler's message (no retry),
  // and no other error after the plot began.
  EXPECT_TRUE(traced(result, "file: write COM1: 9600,o,7,,rs,cs65000,ds,cd"));
  const auto plotStart = std::find(result.traceLines.begin(), result.traceLines.end(),
                                   "file: write COM1: 9600,o,7,,rs,cs65000,ds,cd");
  std::vector<std::string> errors;
  std::vector<std::string> prompts;
  for (auto line = plotStart; line != result.traceLines.end(); ++line) {
    if (line->starts_with("error: ")) errors.push_back(*line);
    if (line->starts_with("prompt: ")) prompts.push_back(*line);
  }
  EXPECT_EQ(errors, std::vector<std::string>{"error: 25"}) << result.trace;
  EXPECT_EQ(prompts, (std::vector<std::string>{"prompt: Is Plotter on? Press Enter",
                                                "prompt: Zoom : In, Out, Restore, Load or Save?",
                                                "prompt: Quit Korvo : Yes or No?"}))
      << result.trace;

  // The plotting flag was cleared: Zoom Out clears the map screen and draws
  // the map again, the same map as before the plot.
  const auto zoom = std::find(plotStart, result.traceLines.end(), "prompt: Zoom : In, Out, Restore, Load or Save?");
  ASSERT_TRUE(zoom != result.traceLines.end()) << result.trace;
  EXPECT_EQ(std::next(zoom) == result.traceLines.end() ? "" : *std::next(zoom), "screen: map");
  EXPECT_EQ(readBytes(result.dumpDir / "after.png"), readBytes(result.dumpDir / "loaded.png"));

  // Quit wrote the workspace with the plotter settings as they were.
  EXPECT_EQ(result.exitStatus, 0);
  for (const char* name : {"korvobin.win", "Korvo.txt", "Korvo.ran", "Korvo.key"}) {
    EXPECT_TRUE(traced(result, std::string("file: write ") + name)) << name;
    EXPECT_TRUE(fs::exists(result.workDir / name)) << name;
  }
  for (const auto& [settingsWord, value] : {std::pair{SettingsWord::PlotterPort, 0}, {SettingsWord::BaudRate, 5},
                                             {SettingsWord::Parity, 0}, {SettingsWord::PlotDestination, 0}}) {
    EXPECT_EQ(settingsWordOf(result.workDir / "korvobin.win", word(settingsWord)), value)
        << "settings word " << word(settingsWord);
  }

  // What the plotter took is the start of the plot as the program writes it
  // (the same plot to a printer port caught in a file), which is far more
  // than the link holds.
  settings[word(SettingsWord::PlotterPort)] = 2;  // LPT1
  const fs::path printer = dir / "lpt1.out";
  options.keys = kStart + "<F9>LBIG.MAL<Enter>N\n<F2>P<Enter>\n";
  options.files["korvobin.win"] = settingsBlockFile(settings);
  options.extraArguments = {"--lpt1", printer.string()};
  runKorvo("PlotSerialGoneReference", options);
  const std::string written = readFile(printer);
  EXPECT_GT(written.size(), 256u * 1024);
  EXPECT_TRUE(written.starts_with(firstBytes));
  EXPECT_TRUE(written.ends_with("pu;sp0;pa0,0;\r\n"));
  if (!toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  expectHp2xxDraws(printer);
}

}  // namespace
}  // namespace korvo::e2e
