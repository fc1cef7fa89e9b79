// F2 "Plot : Configure, Plotit or Screen dump?" and the plot itself.
#include <algorithm>
#include <array>
#include <string>

#include "common/number_format.h"
#include "output/output_commands.h"
#include "output/plot_command.h"
#include "output/plot_configuration.h"
#include "output/plot_output.h"
#include "output/plot_pen_pass.h"
#include "output/plot_pens.h"
#include "output/plot_run.h"
#include "output/screen_dump_command.h"
#include "platform/key.h"
#include "shell/beep.h"
#include "shell/colour_names.h"
#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/help_command.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"
#include "shell/settings_words.h"

namespace korvo::output {

namespace {

using shell::settingsWord;
using shell::SettingsWord;

constexpr int kHomeHelpScreen = 1;
constexpr int kEndBeeps = 2;
constexpr int kPenListRow = 6, kPenListColumn = 15;
constexpr std::string_view kReloadMessage =
    "Please Re-Load the Plotter Pens as shown  Press ENTER to Plot, ESCAPE to exit.";

bool isKey(const platform::Key& key, std::uint8_t code) { return key == platform::Key::typed(code); }

PlotPlacement placementOf(const Session& session) {
  const auto& w = session.shell.workspace;
  return {w.plotOriginX, w.plotOriginY, w.plotSizeWidth, w.plotSizeHeight};
}

// The pen reload screen of a port plot: false when the user pressed Escape.
bool reloadPens(Session& session, std::span<const int> group) {
  auto& display = session.machine.display;
  shell::clearBothBanks(session);
  shell::beep(session);
  platform::locate(display, 1, 1);
  platform::printText(display, kReloadMessage);
  int row = kPenListRow;
  // The stalls count from 1 in each group, in the order of the group; plotGroups selects the pens
  // with the same count, so the two must stay in step.
  int stall = 1;
  for (const int pen : group) {
    platform::locate(display, row++, kPenListColumn);
    platform::printText(display, common::printedInteger(stall++) + "= " + std::string(shell::colourName(pen)));
  }
  // Keys other than Enter and Escape are ignored, so the plot cannot go on by a stray key while
  // pens are being changed.
  for (;;) {
    const platform::Key key = platform::waitKey(session.machine.host);
    if (isKey(key, platform::chr::kEnter)) return true;
    if (isKey(key, platform::chr::kEsc)) return false;
  }
}

// Plots the pens in groups of as many as the plotter has stalls. With 10 pens and 4 stalls the
// groups start at pens 0, 4 and 8, and the last holds two. The step is page.stalls, which must be
// above zero for the loop to advance.
void plotGroups(Session& session, PlotRun& run, std::span<const int> pens, bool waitsForPens) {
  const PlotPage& page = run.geometry.page;
  for (std::size_t first = 0; first < pens.size() && plotting(session, run); first += static_cast<std::size_t>(page.stalls)) {
    const auto group = penGroup(pens, first, page.stalls);
    shell::showMapScreen(session);
    hpglParkForGroup(run.writer);
    if (waitsForPens) {
      flushHpgl(run.writer);  // the plotter finishes the last group meanwhile
      if (!reloadPens(session, group)) {
        // The flag outlives this function: plotTo reads it at its end to choose the help screen.
        run.stopped = true;
        return;
      }
      // The reload screen has cleared both banks, so the map screen is brought back before the
      // passes go on.
      shell::showMapScreen(session);
    }
    // Speed and paper are sent again for each group, after the reload wait and before its first
    // pen is selected.
    hpglSpeed(run.writer, settingsWord(session, SettingsWord::PenSpeed));
    hpglPaper(run.writer, page);
    int stall = 1;
    for (const int pen : group) {
      // Tested before each pen, so a plot stopped in one pass selects no further pen.
      if (!plotting(session, run)) return;
      hpglPenSelect(run.writer, stall++);
      runPenPass(session, run, pen);
    }
  }
}

void plotit(Session& session) {
  if (session.map.mapSet.mapFileCount == 0) {
    shell::requireMap(session);
    return;
  }
  // The plot file number is closed first, so that nothing left open under it meets the new target.
  session.machine.files.close(kPlotFileNumber);
  // The plotting flag is already on while the target is being chosen, so the way out without a
  // target has to clear it again. With a target, plotTo clears it at its end.
  map::setPlotting(session.map, true);
  const auto target = choosePlotTarget(session);
  if (!target) {
    map::setPlotting(session.map, false);
    return;
  }
  plotTo(session, *target);
}

constexpr std::array<shell::MenuChoice, 3> kPlotChoices{{{'C', configureCommand}, {'P', plotit}, {'S', screenDumpCommand}}};

}  // namespace

void plotTo(Session& session, const PlotTarget& target) {
  auto& files = session.machine.files;
  // The run lives outside the routine because its stopped flag is still needed after the routine
  // has ended.
  PlotRun run;
  const bool finished = shell::runRoutine(session, target.name, [&] {
    // A retry plots again from the start.
    run = PlotRun{};
    map::setPlotting(session.map, true);
    const bool legendLeft = settingsWord(session, SettingsWord::LegendSide) == 0;
    run.geometry = plotGeometry(devicePage(session, target.plotFile), placementOf(session),
                                session.output.options.plotLayout, legendLeft);
    // The reset above also empties the writer, so both callbacks are set on each try. They refer
    // to this run and to the open files and must not be used after plotTo returns.
    run.writer.output = [&](std::string_view lines) { files.print(kPlotFileNumber, lines); };
    run.writer.enabled = [&] { return plotting(session, run); };
    openPlotTarget(files, target);
    hpglInitialise(run.writer);
    shell::resetMapCursor(session);
    const std::vector<int> pens = penList(session);
    // A plot file gets the list of its pens at the start, since nobody is asked to load them; a
    // port plot gets no list and waits at each group instead.
    if (target.plotFile) hpglPenList(run.writer, pens);
    plotGroups(session, run, pens, !target.plotFile);
    // A stopped plot skips the final park, but what the writer still holds is flushed either way,
    // and before the file is closed.
    if (plotting(session, run)) hpglParkAtEnd(run.writer);
    flushHpgl(run.writer);
    // The plot file takes the old one's place only now; a failure here is a
    // failed write like any other.
    files.close(kPlotFileNumber);
  });
  // A plot given up by an error leaves the old plot file as it was.
  if (!finished) files.discard(kPlotFileNumber);
  shell::beepTimes(session, kEndBeeps);
  map::setPlotting(session.map, false);
  // Shown only after the flag is cleared and the beeps are done, and only for a stopped plot; one
  // given up by an error alone does not come here.
  if (run.stopped) shell::showHelpScreen(session, kHomeHelpScreen);
}

void plotCommand(Session& session) {
  shell::askMenuChoice(session, "Plot : Configure, Plotit or Screen dump?", kPlotChoices);
}

}  // namespace korvo::output
