// korvo_screentool: writes the supplied data files from their readable
// sources at build time.
//
//   korvo_screentool screen <source> <screen file>
//   korvo_screentool layout <korvobin.ibm> <table source> <menu screen source>...
//   korvo_screentool patterns <pattern source> <KorvoBin.Hat>
//   korvo_screentool printer <printer source> <KORVOPRN.DRV>
//   korvo_screentool settings <settings source> <korvobin.win>
//   korvo_screentool key|ranges|texts <source> <Korvo.key|Korvo.ran|Korvo.txt>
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
#include "screentool/workspace_source.h"

namespace {

using namespace korvo::screentool;
using Arguments = std::vector<std::string>;

constexpr std::uint16_t kTextScreenSegment = 0xB800;  // where a text screen lives

// Wraps the data as a memory block before writing; the segment is recorded with it, and only the
// screen command passes one other than 0.
void writeBlock(const std::string& path, const std::vector<std::uint8_t>& data, std::uint16_t segment) {
  writeBinaryFile(path, korvo::common::makeMemoryBlock(data, segment, 0));
}

void screenCommand(const Arguments& a) {
  const ScreenSource screen = parseScreenSource(readSourceFile(a.at(0)));
  writeBlock(a.at(1), std::vector<std::uint8_t>(screen.cells.begin(), screen.cells.end()), kTextScreenSegment);
}

// The output comes first here, unlike in the other commands, because the list of menu screens
// after the table source is open-ended. The file is written only once the whole image is built, so
// a refused source leaves an earlier output untouched.
void layoutCommand(const Arguments& a) {
  std::vector<ScreenSource> menus;
  for (std::size_t i = 2; i < a.size(); ++i) menus.push_back(parseScreenSource(readSourceFile(a[i])));
  writeBlock(a.at(0), buildLayoutImage(readSourceFile(a.at(1)), menus), 0);
}

void patternsCommand(const Arguments& a) { writeBlock(a.at(1), buildPatternTable(readSourceFile(a.at(0))), 0); }

// For outputs that are plain text: the bytes go out as they are, without the memory block that
// writeBlock adds.
void writeText(const std::string& path, const std::string& text) {
  writeBinaryFile(path, std::vector<unsigned char>(text.begin(), text.end()));
}

void printerCommand(const Arguments& a) { writeText(a.at(1), buildPrinterDriverFile(readSourceFile(a.at(0)))); }

void settingsCommand(const Arguments& a) { writeBlock(a.at(1), buildSettingsBlock(readSourceFile(a.at(0))), 0); }

void keyCommand(const Arguments& a) { writeText(a.at(1), buildClassKeyFile(readSourceFile(a.at(0)))); }
void rangesCommand(const Arguments& a) { writeText(a.at(1), buildRangeFile(readSourceFile(a.at(0)))); }
void textsCommand(const Arguments& a) { writeText(a.at(1), buildLegendTextsFile(readSourceFile(a.at(0)))); }

// leastArguments counts the arguments after the command's name. It is a lower bound only: the
// layout command reads any further ones as menu screens, the others ignore them.
struct Command {
  std::size_t leastArguments;
  std::function<void(const Arguments&)> run;
};

// Two arguments are enough to start the layout command, but with no menu screens buildLayoutImage
// refuses the result, since all four menus must be placed.
const std::map<std::string, Command> kCommands = {
    {"screen", {2, screenCommand}},
    {"layout", {2, layoutCommand}},
    {"patterns", {2, patternsCommand}},
    {"printer", {2, printerCommand}},
    {"settings", {2, settingsCommand}},
    {"key", {2, keyCommand}},
    {"ranges", {2, rangesCommand}},
    {"texts", {2, textsCommand}},
};

}  // namespace

int main(int argc, char** argv) {
  const Arguments all(argv + 1, argv + argc);
  const auto command = all.empty() ? kCommands.end() : kCommands.find(all[0]);
  // The order matters: an empty command line gives end(), so the first test stops before the size
  // is reduced below zero or the entry is read.
  if (command == kCommands.end() || all.size() - 1 < command->second.leastArguments) {
    std::fprintf(stderr, "usage: korvo_screentool screen|layout|patterns|printer|settings|key|ranges|texts <arguments>\n");
    // Status 2 means the command line was wrong, 1 that the command itself failed.
    return 2;
  }
  try {
    // The command's name is dropped, so index 0 in the command functions is the first argument
    // after it.
    command->second.run(Arguments(all.begin() + 1, all.end()));
  } catch (const std::exception& error) {
    // Every command reports trouble by throwing; turning that into a message and a nonzero status
    // here is what lets a build stop on a wrong source.
    std::fprintf(stderr, "korvo_screentool: %s\n", error.what());
    return 1;
  }
  return 0;
}
