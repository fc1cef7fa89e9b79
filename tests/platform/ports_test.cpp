// The printer and serial ports over plain files, FIFOs and ptys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "common/io_error.h"
#include "platform/files.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

using korvo::testing::ioErrorOf;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The far side of a pty: the test reads what the program sends.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) slavePath_ = ::ptsname(master_);
  }
  ~PseudoTerminal() {
    if (master_ >= 0) ::close(master_);
  }
  bool ok() const { return !slavePath_.empty(); }
  const std::string& slavePath() const { return slavePath_; }
  std::string readAvailable(std::size_t expected) {
    std::string received;
    char buffer[4096];
    pollfd waitFor{master_, POLLIN, 0};
    while (received.size() < expected && ::poll(&waitFor, 1, 2000) > 0) {
      const ssize_t count = ::read(master_, buffer, sizeof buffer);
      if (count <= 0) break;
      received.append(buffer, static_cast<std::size_t>(count));
    }
    return received;
  }
  termios slaveSettings() const {
    termios settings{};
    const int fd = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ::tcgetattr(fd, &settings);
    ::close(fd);
    return settings;
  }

 private:
  int master_ = -1;
  std::string slavePath_;
};

class Ports : public ::testing::Test {
 protected:
  void SetUp() override {
    root = korvo::testing::scratchDirectory("ports");
    options.workingDir = root;
    options.devices.lpt1 = (root / "printer1.out").string();
    options.devices.lpt2 = (root / "printer2.out").string();
    options.devices.printerTimeoutMs = 200;
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  FileSystemOptions options;
  Trace trace;
};

TEST_F(Ports, GivenPrinterOnPlainFileWhenProbedAndWrittenThenBytesArrive) {
  FileSystem files(options, trace);
  files.open(1, "lpt1:", FileMode::Random);  // the printer probe
  files.close(1);
  files.open(1, "LPT1:", FileMode::Output);
  files.print(1, "in;\r\n");
  files.print(1, "pu;sp1;\r\n");
  files.close(1);
  const std::string page = "page\f";
  files.writeFile("LPT2:", std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  EXPECT_EQ(contents(options.devices.lpt1), "in;\r\npu;sp1;\r\n");
  EXPECT_EQ(contents(options.devices.lpt2), "page\f");
  EXPECT_EQ(ioErrorOf([&] { files.open(2, "LPT1:", FileMode::Input); }), common::kBadFileMode);
}

TEST_F(Ports, GivenFifoWithoutReaderWhenOpenedThenDeviceUnavailable) {
  ASSERT_EQ(::mkfifo(options.devices.lpt1.c_str(), 0600), 0);
  options.devices.com2 = options.devices.lpt1;
  options.devices.lpt2 = "/dev/korvo-no-such-printer";
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "LPT1:", FileMode::Random); }), common::kDeviceUnavailable);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "COM2: 9600,e,7,,rs,cs200,ds,cd", FileMode::Output); }),
            common::kDeviceUnavailable);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "LPT2:", FileMode::Output); }), common::kDeviceUnavailable);
  EXPECT_FALSE(files.isOpen(1));
}

TEST_F(Ports, GivenFifoWhoseReaderNeverReadsWhenWritingThenDeviceTimeout) {
  ASSERT_EQ(::mkfifo(options.devices.lpt1.c_str(), 0600), 0);
  const int reader = ::open(options.devices.lpt1.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileSystem files(options, trace);
  files.open(1, "LPT1:", FileMode::Output);
  EXPECT_EQ(ioErrorOf([&] { files.print(1, std::string(1 << 20, 'x')); }), common::kDeviceTimeout);
  ::close(reader);
  // The reader has gone: a broken pipe is a device error, not the end of the program.
  EXPECT_EQ(ioErrorOf([&] { files.print(1, "x"); }), common::kDeviceIoError);
}

TEST_F(Ports, GivenSerialPortOnPtyWhenPlottingThenLineIsSetAndBytesArrive) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  options.devices.com1 = pty.slavePath();
  FileSystem files(options, trace);
  files.open(1, "COM1: 9600,e,7,,rs,cs200,ds,cd", FileMode::Output);
  files.close(1);
  files.open(1, "COM1: 9600,e,7,,rs,cs65000,ds,cd", FileMode::Output);
  files.print(1, "in;\r\n");
  files.print(1, "pu;pa  100,  200;\r\n");
  const termios settings = pty.slaveSettings();
  EXPECT_EQ(pty.readAvailable(24), "in;\r\npu;pa  100,  200;\r\n");
  // A pty keeps the rate and the raw output (character size and parity it
  // does not model; applyLineSettings is tested on its own).
  EXPECT_EQ(::cfgetospeed(&settings), static_cast<speed_t>(B9600));
  EXPECT_TRUE(settings.c_cflag & CLOCAL);
  EXPECT_FALSE(settings.c_oflag & OPOST);
  EXPECT_FALSE(settings.c_lflag & ECHO);
}

TEST_F(Ports, GivenPtyNobodyReadsWhenWritingThenDeviceTimeoutAfterClearToSendWait) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  options.devices.com1 = pty.slavePath();
  FileSystem files(options, trace);
  files.open(1, "COM1: 9600,e,7,,rs,cs200,ds,cd", FileMode::Output);
  EXPECT_EQ(ioErrorOf([&] { files.print(1, std::string(1 << 20, 'x')); }), common::kDeviceTimeout);
}

// Clear-to-send falls in the middle of a plot (through the modem-line seam: a
// pty has no modem lines). It is looked at before every 64 bytes: the bytes
// before the fall are sent, and the rest wait for it; back within the
// time-out, the plot goes on; down longer, a device timeout, and nothing
// more is sent.
TEST_F(Ports, GivenClearToSendFallingMidPlotThenTheRestWaitsAndTimesOutOnlyWhenItStaysDown) {
  struct Case {
    const char* name;
    const char* port;
    int downAsks;  // asks that find it down (5 ms apart)
    int error;
    std::size_t sent;
  };
  constexpr int kUpAsks = 4;  // the open's, and those of the first three pieces of 64 bytes
  std::string plot;
  for (int i = 0; plot.size() < 640; ++i) {
    plot += "pa " + std::to_string(1000 + i) + ", " + std::to_string(2000 + i) + ";\r\n";
  }
  const Case cases[] = {
      {"back after 15 ms", "COM1: 9600,e,7,,rs,cs2000,ds,cd", 3, 0, plot.size()},
      {"down for good", "COM1: 9600,e,7,,rs,cs100,ds,cd", 1 << 30, common::kDeviceTimeout, 3 * 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    options.devices.com1 = (root / ("com1 " + std::string(c.name))).string();
    int asks = 0;
    options.devices.modemLines = [&asks, &c](const std::string&) -> std::optional<int> {
      const int ask = asks++;
      const bool down = ask >= kUpAsks && ask - kUpAsks < c.downAsks;
      return down ? 0 : 1 | 2 | 4;
    };
    FileSystem files(options, trace);
    files.open(1, c.port, FileMode::Output);
    EXPECT_EQ(ioErrorOf([&] { files.print(1, plot); }), c.error);
    files.close(1);
    EXPECT_EQ(contents(options.devices.com1), plot.substr(0, c.sent));
  }
}

TEST_F(Ports, GivenMalformedSerialOptionsOrMissingPortThenBadNameOrUnavailable) {
  options.devices.com1 = "/dev/korvo-no-such-port";
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "COM1: 9601,e,7", FileMode::Output); }), common::kBadFileName);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "COM1: 9600,e,7,,rs,cs200,ds,cd", FileMode::Output); }),
            common::kDeviceUnavailable);
}

}  // namespace
}  // namespace korvo::platform
