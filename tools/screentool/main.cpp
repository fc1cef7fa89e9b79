// korvo_screentool: writes the supplied data files from their readable
// sources at build time.
//
//   korvo_screentool screen <source> <screen file>
//   korvo_screentool layout <korvobin.ibm> <table source> <menu screen source>...
//   korvo_screentool patterns <pattern source> <KorvoBin.Hat>
//   korvo_screentool printer <printer source> <KORVOPRN.DRV>
//   korvo_screentool settings <settings source> <korvobin.win>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/memory_block.h"
#include "screentool/layout_image.h"
#include "screentool/pattern_source.h"
#include "screentool/printer_source.h"
#include "screentool/screen_source.h"
#include "screentool/settings_source.h"

namespace {

using namespace korvo::screentool;
using Arguments = std::vector<std::string>;

constexpr std::uint16_t kTextScreenSegment = 0xB800;  // where a text screen lives

// The tables and screens are wrapped in a memory block before they are written; the source has
// been fully parsed by then, so a faulty one throws before the output file is touched.
void writeBlock(const std::string& path, const std::vector<std::uint8_t>& data, std::uint16_t segment) {
  writeBinaryFile(path, korvo::common::makeMemoryBlock(data, segment, 0));
}

void screenCommand(const Arguments& a) {
  const ScreenSource screen = parseScreenSource(readSourceFile(a.at(0)));
  writeBlock(a.at(1), std::vector<std::uint8_t>(screen.cells.begin(), screen.cells.end()), kTextScreenSegment);
}

// The output path comes first here and the table source second; everything from index 2 on is a
// menu screen.
void layoutCommand(const Arguments& a) {
  std::vector<ScreenSource> menus;
  for (std::size_t i = 2; i < a.size(); ++i) menus.push_back(parseScreenSource(readSourceFile(a[i])));
  writeBlock(a.at(0), buildLayoutImage(readSourceFile(a.at(1)), menus), 0);
}

void patternsCommand(const Arguments& a) { writeBlock(a.at(1), buildPatternTable(readSourceFile(a.at(0))), 0); }

// The driver file is plain text and is written without a memory block around it.
void printerCommand(const Arguments& a) {
  const std::string text = buildPrinterDriverFile(readSourceFile(a.at(0)));
  writeBinaryFile(a.at(1), std::vector<unsigned char>(text.begin(), text.end()));
}

void settingsCommand(const Arguments& a) { writeBlock(a.at(1), buildSettingsBlock(readSourceFile(a.at(0))), 0); }

struct Command {
  // A lower bound only. "layout" with no menu screens passes it, but buildLayoutImage then refuses
  // because menus are not placed.
  std::size_t leastArguments;
  std::function<void(const Arguments&)> run;
};

const std::map<std::string, Command> kCommands = {
    {"screen", {2, screenCommand}},
    {"layout", {2, layoutCommand}},
    {"patterns", {2, patternsCommand}},
    {"printer", {2, printerCommand}},
    {"settings", {2, settingsCommand}},
};

}  // namespace

int main(int argc, char** argv) {
  const Arguments all(argv + 1, argv + argc);
  // The empty test keeps all[0] from being read when no command is given.
  const auto command = all.empty() ? kCommands.end() : kCommands.find(all[0]);
  // The end test must come first: it guards the use of command->second and the subtraction, which
  // would wrap around for an empty list.
  if (command == kCommands.end() || all.size() - 1 < command->second.leastArguments) {
    std::fprintf(stderr, "usage: korvo_screentool screen|layout|patterns|printer|settings <arguments>\n");
    return 2;
  }
  try {
    // The command word is cut off, so a.at(0) is the first argument after it.
    command->second.run(Arguments(all.begin() + 1, all.end()));
  } catch (const std::exception& error) {
    // Errors in a source or its arguments end with status 1, wrong usage with 2, so a build step
    // stops on either.
    std::fprintf(stderr, "korvo_screentool: %s\n", error.what());
    return 1;
  }
  return 0;
}
