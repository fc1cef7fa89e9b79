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

#include <chrono>
#include <filesystem>
#include <thread>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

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

fs::path scratch(const std::string& name) {
  const char* tmp = std::getenv("KORVO_TEST_TMP");
  fs::path dir = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "plot-serial" / name;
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
  settings[32] = 0;  // COM1
  settings[33] = 5;  // the sixth rate of the table: 9600
  settings[34] = 0;  // odd parity
  settings[35] = 0;  // to the port
  const RunResult result = runKorvo("PlotSerialPair", serialPlot(settings, {"--com1", pair.plotterPath().string()}));
  EXPECT_TRUE(traced(result, "file: write COM1: 9600,o,7,,rs,cs200,ds,cd"));
  EXPECT_TRUE(traced(result, "file: write COM1: 9600,o,7,,rs,cs65000,ds,cd"));
  const std::string arrived = pair.received();

  // The same plot to a printer port caught in a file: the bytes the program writes.
  const fs::path printer = dir / "lpt1.out";
  settings[32] = 2;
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

}  // namespace
}  // namespace korvo::e2e
