// Each reader of outside input with the keys that make the program read it
// and then use what it read (draw it, zoom it, write it back).
#include <array>
#include <stdexcept>

#include "fuzz_session.h"

namespace korvo::fuzz {

namespace {

// Past the start-up questions and the title screen to the main loop.
const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
// Zooms in on a quarter, out again, and to the smallest box and back.
const std::string kZooms = "<CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><F3>I\n<F3>O\n<CtrlPgUp><F3>I\n<F3>RC\n";
// Walks the map cursor and marks a region.
const std::string kCursor = "<Right><Right><Down><Tab><Right><Enter><Esc>\n";
// Shows the field menus of the plot options and devices, and a help screen.
const std::string kMenus = "<F2>C<Down><Right><Enter><PgDn><Right><Esc>\n<F1>S1\n";
const std::string kSampleSettings = "data/sample/korvobin.win";

std::vector<SessionTarget> makeTargets() {
  return {
      {"ascii_map", {"FUZZ.MAA"},
       kStart + "<F9>LFUZZ.MAA<Enter>Y\n" + kZooms + kCursor + "<F9>S<Enter>\n<F9>LFUZZ.MAB<Enter>N\n" + kZooms,
       {kSampleSettings}},
      {"binary_map", {"FUZZ.MAB"},
       kStart + "<F9>LFUZZ.MAB<Enter>Y\n" + kZooms + kCursor + "<F9>S<Enter>\n",
       {kSampleSettings}},
      {"list_file", {"FUZZ.MAL"},
       kStart + "<F9>LFUZZ.MAL<Enter>Y\n" + kZooms + "<F9>S<Enter>\n",
       {kSampleSettings, "fixtures/maps/NORTH.MAA", "fixtures/maps/SOUTH.MAA", "fixtures/maps/SAMPLE.MAA",
        "fixtures/maps/SAMPLE.MAb"}},
      {"zoom_file", {"FUZZ.Zoo"},
       kStart + "<F9>LSAMPLE.MAA<Enter>Y\n<F3>LFUZZ<Enter>\n<Enter>\n" + kZooms + "<F3>SOUT<Enter>\n",
       {kSampleSettings, "fixtures/maps/SAMPLE.MAA"}},
      {"picture", {"FUZZ.pic", "FUZZ.pid"},
       kStart + "<F4>LFUZZ<Enter>\n<Enter>\n<F4>SOUT<Enter>\n",
       {kSampleSettings}},
      {"picture_second_bank", {"FUZZ.pic", "FUZZ.pid"},
       kStart + "<F4>LFUZZ<Enter>\n<Enter>\n<F4>SOUT<Enter>\n",
       {kSampleSettings}, false, true},
      // The workspace files, read at start-up and written back by Quit.
      {"settings_block", {"korvobin.win"},
       kStart + "<F9>LSAMPLE.MAA<Enter>Y\n" + kMenus + kZooms + "<F10>Y\n",
       {"fixtures/maps/SAMPLE.MAA"}},
      {"legend_texts", {"Korvo.txt"}, kStart + kMenus + "<F10>Y\n", {kSampleSettings}},
      {"range_file", {"Korvo.ran"}, kStart + kMenus + "<F10>Y\n", {kSampleSettings}},
      {"class_key", {"Korvo.key"}, kStart + "<F10>Y\n", {kSampleSettings}},
      // A data variable: the format file and the data file (split at the
      // first NUL), loaded, a variable chosen, assigned, labelled and shaded,
      // then the second variable of the list.
      {"variable_files", {"GRID.Fmt", "GRID.Dat"},
       kStart + "<F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n<Enter>\n<F5>RA\n<Enter>\n<F3>RC\n<F6>DM\n<F7>HC\n" +
           "<F5>V\n<Down><Enter>\n<Enter>\n<F5>RA\n<Enter>\n<F3>RC\n<F6>DS\n<F10>Y\n",
       {kSampleSettings, "fixtures/shell/Korvo.ran", "fixtures/shell/Korvo.key", "fixtures/symbols/GRID.MAA"},
       false, false, true},
      // The comment file, loaded through the comment dialogue, drawn, saved.
      {"comment_file", {"FUZZ.cmt"},
       kStart + "<F9>LGRID.MAA<Enter>N\n<F6>CLFUZZ<Enter>\n<F6>CD\n<F6>CSOUT<Enter>\n<F6>CLOUT<Enter>\n<F6>CD\n",
       {kSampleSettings, "fixtures/symbols/GRID.MAA"}},
      // The supplied files: tables and screens.
      {"layout_tables", {"korvobin.ibm"},
       kStart + "<F9>LSAMPLE.MAA<Enter>Y\n" + kCursor + kMenus + kZooms + "<F10>Y\n",
       {kSampleSettings, "fixtures/maps/SAMPLE.MAA"}},
      {"pattern_table", {"KorvoBin.Hat"},
       kStart + "<F9>LSAMPLE.MAA<Enter>Y\n<F7>H\n<F8>D\n<F10>Y\n",
       {kSampleSettings, "fixtures/maps/SAMPLE.MAA"}},
      {"screen_files", {"KORVOENT.MEN", "KorvoOps.Men", "KorvoDev.Men", "KorvoRan.Men", "KORVOTXT.MEN", "korvohp1.Men"},
       kStart + kMenus + "<F5>R\n<Esc>\n<F1>FTFUZZ.TXT<Enter>\n",
       {kSampleSettings}},
      {"printer_driver", {"KORVOPRN.DRV"},
       kStart + "<F9>LSAMPLE.MAA<Enter>Y\n<F2>S\n<Enter>\n<F1>S1\n<F2>S\n",
       {kSampleSettings, "fixtures/maps/SAMPLE.MAA"}},
      {"typed_file", {"FUZZ.TXT"},
       kStart + "<F1>FTFUZZ.TXT<Enter><Enter>\n<Enter><Enter><Enter>\n<F1>FTFUZZ.TXT<Enter>A<Enter>\n",
       {kSampleSettings}},
      // The key script itself, on the sample workspace.
      {"key_script", {}, "",
       {kSampleSettings, "fixtures/shell/Korvo.txt", "fixtures/shell/Korvo.ran", "fixtures/shell/Korvo.key",
        "fixtures/maps/SAMPLE.MAA", "fixtures/maps/SAMPLE.MAb", "fixtures/maps/NORVANIA.MAL",
        "fixtures/maps/NORTH.MAA", "fixtures/maps/SOUTH.MAA"},
       true},
  };
}

}  // namespace

const SessionTarget& targetNamed(std::string_view name) {
  static const std::vector<SessionTarget> targets = makeTargets();
  for (const SessionTarget& target : targets) {
    if (target.name == name) return target;
  }
  throw std::logic_error("no fuzz target named " + std::string(name));
}

}  // namespace korvo::fuzz
