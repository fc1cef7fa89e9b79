// The plot command over a real file model: a serial plotter that never
// signals clear-to-send (through the port layer's modem-line seam, since a
// pty carries no modem lines), one that does, and Escape during a plot.
#include "output/output_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/memory_block.h"
#include "map/map_loader.h"
#include "output/plot_run.h"
#include "platform/machine.h"
#include "support/fake_session.h"
#include "support/hp2xx.h"
#include "shell/settings_words.h"

namespace korvo::output {
namespace {

namespace fs = std::filesystem;
using shell::SettingsWord;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct SerialPlot {
  explicit SerialPlot(const std::string& name, int modemLines) : dir(testing::scratchDirectory(name)) {
    options.workingDir = dir;
    options.devices.com1 = (dir / "com1.out").string();
    options.devices.modemLines = [modemLines, this](const std::string& path) -> std::optional<int> {
      askedPaths.push_back(path);
      return modemLines;
    };
    machine = std::make_unique<platform::Machine>(host, options);
    machine->trace.open((dir / "trace.txt").string());
    session = std::make_unique<Session>(*machine);
    fs::copy_file(fs::path(KORVO_FIXTURES) / "maps" / "PLOT.MAA", dir / "PLOT.MAA");
    auto& block = session->shell.workspace.settingsBlock;
    block[shell::wordIndex(SettingsWord::OutlineColour)] = 2;
    block[shell::wordIndex(SettingsWord::PlotterPort)] = 0;      // COM1
    block[shell::wordIndex(SettingsWord::BaudRate)] = 5;
    block[shell::wordIndex(SettingsWord::PlotDestination)] = 0;  // the port
    auto& layout = session->shell.workspace.layoutTables;
    common::writeWord(&layout[shell::layout::kPenStalls], 8);
    common::writeWord(&layout[shell::layout::kSerialSpeeds + 10], 9600);
    session->map.colours.outlineColour = 2;
    EXPECT_TRUE(map::loadMap(*session, "PLOT.MAA", map::MapFileKind::Ascii));
  }
  std::string trace() {
    machine->trace = platform::Trace{};
    return fileText(dir / "trace.txt");
  }
  fs::path dir;
  platform::FileSystemOptions options;
  testing::FakeHost host;
  std::unique_ptr<platform::Machine> machine;
  std::unique_ptr<Session> session;
  std::vector<std::string> askedPaths;
};

TEST(SerialPlot, GivenAPlotterThatNeverSignalsClearToSendThenIsPlotterOnAndNothingIsWritten) {
  SerialPlot plot("never_cts", 0);
  plot.host.typeKeys("P\r");  // Plotit; Enter for the message
  plotCommand(*plot.session);
  EXPECT_FALSE(plot.session->map.plotting);
  EXPECT_FALSE(plot.askedPaths.empty());
  const std::string trace = plot.trace();
  EXPECT_NE(trace.find("error: 24"), std::string::npos) << trace;
  EXPECT_NE(trace.find("prompt: Is Plotter on? Press Enter"), std::string::npos) << trace;
  EXPECT_EQ(fileText(plot.dir / "com1.out").find("pu;sp0;pa0,0;"), std::string::npos);
}

TEST(SerialPlot, GivenAPlotterThatSignalsClearToSendThenThePenIsLoadedAndThePlotEndsParked) {
  SerialPlot plot("cts", 1 | 2 | 4);
  plot.host.typeKeys("P\r");  // Plotit; Enter on the reload screen
  plotCommand(*plot.session);
  const std::string sent = fileText(plot.dir / "com1.out");
  EXPECT_TRUE(sent.starts_with("in;\r\npu;sp0;\r\nvs;\r\npu;sp 1 ;\r\npu;pa")) << sent;
  EXPECT_TRUE(sent.ends_with("pu;\r\npu;sp0;pa0,0;\r\n")) << sent;
  EXPECT_FALSE(plot.session->map.plotting);
  if (!testing::toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  testing::expectHp2xxDraws(plot.dir / "com1.out");
}

// A printer port whose reader takes nothing: the plot fills the pipe and the
// next write times out in the middle of the plot.
TEST(PrinterPlot, GivenAPrinterThatStopsTakingBytesMidPlotThenIsPlotterOnAndNoFinalPark) {
  const fs::path dir = testing::scratchDirectory("stalled_printer");
  platform::FileSystemOptions options;
  options.workingDir = dir;
  options.devices.lpt1 = (dir / "lpt1").string();
  options.devices.printerTimeoutMs = 100;
  ASSERT_EQ(::mkfifo(options.devices.lpt1.c_str(), 0600), 0);
  const int reader = ::open(options.devices.lpt1.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ::fcntl(reader, F_SETPIPE_SZ, 4096);  // the smallest pipe the host allows
  // Every key after the reload screen's is Enter: the plot reads the keys
  // typed during it (looking for Escape), and the message takes one.
  testing::FakeHost host(testing::WhenKeysRunOut::AnswerEnter);
  platform::Machine machine(host, options);
  machine.trace.open((dir / "trace.txt").string());
  Session session(machine);
  // 15 regions of 200 points, the most a map file holds: some 3000 lines,
  // far more than the pipe holds.
  std::ofstream map(dir / "BIG.MAA", std::ios::binary);
  for (int r = 0; r < 15; ++r) {
    map << "\"R" << r << "\",201\r\n";
    for (int p = 0; p <= 200; ++p) {
      const double t = 6.2831853 * (p % 200) / 200;
      map << (r % 5) * 10 + 5 + 4 * std::cos(t) << "," << (r / 5) * 10 + 5 + 4 * std::sin(t) << "\r\n";
    }
  }
  map.close();
  auto& block = session.shell.workspace.settingsBlock;
  block[shell::wordIndex(SettingsWord::OutlineColour)] = 2;
  block[shell::wordIndex(SettingsWord::PlotterPort)] = 2;  // LPT1
  block[shell::wordIndex(SettingsWord::PlotDestination)] = 0;
  common::writeWord(&session.shell.workspace.layoutTables[shell::layout::kPenStalls], 8);
  session.map.colours.outlineColour = 2;
  ASSERT_TRUE(map::loadMap(session, "BIG.MAA", map::MapFileKind::Ascii));
  host.typeKeys("P\r");  // Plotit; Enter on the reload screen
  plotCommand(session);
  EXPECT_FALSE(session.map.plotting);
  std::string sent;
  char buffer[65536];
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) sent.append(buffer, static_cast<std::size_t>(n));
  ::close(reader);
  EXPECT_GT(sent.size(), 1000u);  // as much as the pipe took
  EXPECT_TRUE(sent.starts_with("in;\r\npu;sp0;\r\nvs;\r\n")) << sent.substr(0, 40);
  EXPECT_EQ(sent.find("pu;sp0;pa0,0;"), std::string::npos);
  machine.trace = platform::Trace{};
  const std::string trace = fileText(dir / "trace.txt");
  EXPECT_NE(trace.find("error: 24"), std::string::npos) << trace;
  EXPECT_NE(trace.find("prompt: Is Plotter on? Press Enter"), std::string::npos) << trace;
  // What the printer took, up to its last whole line (the pipe was full in
  // the middle of a command), is HP-GL all the same.
  if (!testing::toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  std::ofstream(dir / "lpt1.out", std::ios::binary) << sent.substr(0, sent.rfind("\r\n") + 2);
  testing::expectHp2xxDraws(dir / "lpt1.out");
}

}  // namespace
}  // namespace korvo::output
