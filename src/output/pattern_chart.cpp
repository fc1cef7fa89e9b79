/*
 * Draws every hatch pattern into its cell of a grid and, with no user present, saves the grids as
 * picture files. writePatternCharts unpacks both tables, then builds one machine over a host
 * without a keyboard and runs writeChart on it twice, first with one screen bank and then with
 * two. Each run starts a new Session, so only the machine carries over from the first chart to the
 * second.
 */
#include "output/pattern_chart.h"

#include <algorithm>

#include "common/memory_block.h"
#include "map/screen_image.h"
#include "output/legend.h"
#include "output/pattern_editor.h"
#include "platform/machine.h"
#include "shell/screens.h"
#include "shell/workspace.h"

namespace korvo::output {

namespace {

constexpr int kChartPatterns = kChartColumns * kChartRows;

// A machine without a keyboard: the charts are drawn without a user.
class OfflineHost : public platform::Host {
 public:
  // A read of the keyboard ends the run by exception; an empty answer could leave a caller that
  // waits for a key polling forever.
  std::optional<platform::Key> pollKey() override { throw platform::SwitchedOff{}; }
  bool keyWaiting() override { return false; }
  void discardWaitingEnterKeys() override {}
  void tone(int, int) override {}
  void bell() override {}
};

// The header must be readable and the block must fill the destination exactly, so a shorter block
// is refused even when its header is good.
bool blockInto(std::span<const std::uint8_t> file, std::span<std::uint8_t> destination) {
  return common::readMemoryBlockHeader(file) && common::copyMemoryBlock(file, destination) == destination.size();
}

void writeChart(platform::Machine& machine, std::span<const std::uint8_t, kPatternTableBytes> table,
                std::span<const std::uint8_t, shell::kLayoutTableBytes> layout, bool twoPlanes, const char* name) {
  Session session(machine);
  shell::takeLayoutTables(session, layout);
  session.output.patternTable = decodePatternTable(table);
  // Display and session each hold their own flag for the second bank. Both get the same value
  // before the clearing and the drawing.
  machine.display.secondBankFitted = twoPlanes;
  shell::setSecondBankPresent(session, twoPlanes);
  platform::setMode(machine.display, platform::VideoMode::Graphics);
  shell::inEveryBank(session, [&](bool) { platform::clearScreen(machine.display); });
  drawPatternChart(session);
  map::savePicture(session, name);
}

}  // namespace

void drawPatternChart(Session& session) {
  for (int p = 0; p < kChartPatterns; ++p) {
    const ChartCell cell = chartCell(p);
    // Pattern 21 has its cell at x 16, y 18, so its box runs from 17, 19 to 31, 30, and the next
    // cell's box starts at x 33.
    const LegendBox box{cell.x + 1, cell.y + 1, cell.x + kChartCellWidth - 1, cell.y + kChartCellHeight - 1, 0, p};
    drawLegendBox(session, box, 0, false);
  }
}

bool writePatternCharts(std::span<const std::uint8_t> patternFile, std::span<const std::uint8_t> layoutFile,
                        const std::filesystem::path& directory, std::string& error) {
  std::array<std::uint8_t, kPatternTableBytes> table{};
  std::array<std::uint8_t, shell::kLayoutTableBytes> layout{};
  if (!blockInto(patternFile, table)) {
    error = "the pattern table is not a memory-block file of 1230 bytes";
    return false;
  }
  if (!blockInto(layoutFile, layout)) {
    error = "the layout table is not a memory-block file of 2278 bytes";
    return false;
  }
  // Both tables have passed by now, so an unusable input leaves no chart behind.
  OfflineHost host;
  platform::FileSystemOptions options;
  options.workingDir = directory;
  platform::Machine machine(host, options);
  writeChart(machine, table, layout, false, "KorvoIBM.Pic");
  writeChart(machine, table, layout, true, "KorvoPCI.Pic");
  return true;
}

}  // namespace korvo::output
