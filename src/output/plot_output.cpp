/*
 * Turns the Device settings into the file or port a plot is written to and the page it is laid out
 * on. choosePlotTarget settles the names, or gives no target when the user backs out;
 * openPlotTarget then opens that target under kPlotFileNumber. devicePage needs neither of them,
 * just the settings and the plot-file flag.
 */
#include "output/plot_output.h"

#include <array>

#include "common/number_format.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::output {

namespace {

using shell::settingsWord;
using shell::SettingsWord;

constexpr int kFirstParallelPort = 2;  // port choices: COM1, COM2, LPT1, LPT2
constexpr int kRateChoices = 6;
constexpr std::array<std::string_view, 2> kParallelPorts{"LPT1:", "LPT2:"};
constexpr std::array<std::string_view, 3> kParities{",o", ",e", ",s"};
constexpr std::string_view kPlotExtension = ".Plt";

int baudRateOf(const Session& session, int rateChoice) {
  // A choice outside 0 to 5 takes the first rate, which keeps the read below inside the table;
  // choice 3 is read at kSerialSpeeds + 6.
  if (rateChoice < 0 || rateChoice >= kRateChoices) rateChoice = 0;
  return shell::layoutWord(session, shell::layout::kSerialSpeeds + 2 * rateChoice);
}

PenStallTable penStalls(const Session& session) {
  return {shell::layoutWord(session, shell::layout::kPenStalls),
          shell::layoutWord(session, shell::layout::kPenStalls + 2)};
}

}  // namespace

std::string serialPortName(int port, int baudRate, int parityChoice, int ctsTimeoutMs) {
  // A parity choice outside 0 to 2 falls back to ",o".
  const auto parity = kParities[parityChoice >= 0 && parityChoice < 3 ? static_cast<std::size_t>(parityChoice) : 0u];
  return std::string(port == 1 ? "COM2:" : "COM1:") + common::freeNumber(static_cast<float>(baudRate)) +
         std::string(parity) + ",7,,rs,cs" + std::to_string(ctsTimeoutMs) + ",ds,cd";
}

std::optional<PlotTarget> choosePlotTarget(Session& session) {
  PlotTarget target;
  if (settingsWord(session, SettingsWord::PlotDestination) == 1) {
    const std::string answer = shell::askLine(session, "Enter Name to send plot to :");
    if (answer.empty()) return std::nullopt;
    target.plotFile = true;
    // The extension goes on before the overwrite check, so that the check sees the name that will
    // be opened.
    target.name = answer + std::string(kPlotExtension);
    if (!shell::checkOverwrite(session, target.name)) return std::nullopt;
    return target;
  }
  const int port = settingsWord(session, SettingsWord::PlotterPort);
  // Port 3 is LPT2 and any other number from 2 up is LPT1; testName stays empty, as a parallel
  // port is opened just once.
  if (port >= kFirstParallelPort) {
    target.name = std::string(kParallelPorts[port == 3 ? 1 : 0]);
    return target;
  }
  const int rate = baudRateOf(session, settingsWord(session, SettingsWord::BaudRate));
  const int parity = settingsWord(session, SettingsWord::Parity);
  target.serial = true;
  target.testName = serialPortName(port, rate, parity, kAvailabilityTimeoutMs);
  target.name = serialPortName(port, rate, parity, kPlotTimeoutMs);
  return target;
}

void openPlotTarget(platform::FileSystem& files, const PlotTarget& target) {
  if (target.serial) {
    // The 200 ms name comes first so that a silent plotter fails here and not after 65 seconds;
    // the close frees the file number for the real open.
    files.open(kPlotFileNumber, target.testName, platform::FileMode::Output);
    files.close(kPlotFileNumber);
  }
  files.open(kPlotFileNumber, target.name, platform::FileMode::Output);
}

PlotPage devicePage(const Session& session, bool plotFile) {
  return plotPage(settingsWord(session, SettingsWord::PlotterModel), plotFile, penStalls(session));
}

}  // namespace korvo::output
