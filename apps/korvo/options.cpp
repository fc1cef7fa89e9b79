/*
 * Turns the command line into an Options value by looking up each option in a table whose rows
 * carry the code that stores it. Parsing starts from the default data directory and applies the
 * rows in the order given, so a later option replaces what an earlier one stored in the same
 * field. Rules between options are checked after the last argument, which lets them come in any
 * order. A bad argument ends the parse with a UsageError, and no partly filled Options reaches the
 * caller.
 */
#include "options.h"

#include "install_places.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

namespace korvo::app {

namespace {

using Setter = std::function<void(Options&, const std::string&)>;

// One row of the option table. When takesValue is true, set gets the argument after the option;
// otherwise it gets an empty string, which the flag rows ignore.
struct OptionRule {
  std::string_view name;
  bool takesValue;
  Setter set;
};

int scaleOf(const std::string& value) {
  int scale = 0;
  const auto* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, scale);
  // from_chars stops at the first character that is no digit and still reports success, so "2x"
  // reads as 2 and only the test of stop against end refuses it. A number too large for int comes
  // back as an error, and "0" or "-1" fails the range.
  if (value.empty() || error != std::errc{} || stop != end || scale < 1 || scale > kLargestScale) {
    throw UsageError("--scale needs a whole number from 1 to " + std::to_string(kLargestScale) + ", not \"" +
                     value + "\"");
  }
  return scale;
}

// One of a few named values, or a UsageError naming them.
template <class Value, std::size_t N>
Value namedValue(const char* option, const std::array<std::pair<std::string_view, Value>, N>& names,
                 const std::string& value) {
  // Collects the names passed over, so that when none matches the list for the message is
  // complete: "8:5 or 4:3" for --aspect. The match is exact, letter case included.
  std::string known;
  for (const auto& [name, named] : names) {
    if (name == value) return named;
    known += known.empty() ? std::string(name) : " or " + std::string(name);
  }
  throw UsageError(std::string(option) + " needs " + known + ", not \"" + value + "\"");
}

Aspect aspectOf(const std::string& value) {
  static constexpr std::array<std::pair<std::string_view, Aspect>, 2> kNames{
      {{"8:5", Aspect::Wide8x5}, {"4:3", Aspect::Monitor4x3}}};
  return namedValue("--aspect", kNames, value);
}

platform::TextFont textFontOf(const std::string& value) {
  static constexpr std::array<std::pair<std::string_view, platform::TextFont>, 2> kNames{
      {{"8x16", platform::TextFont::Glyphs8x16}, {"8x8", platform::TextFont::Glyphs8x8}}};
  return namedValue("--text-font", kNames, value);
}

// "b=/tmp/x" stores "/tmp/x" under 'B'. The size test comes before value[1] is read and also
// refuses "B=", which names no directory. A malformed value leaves letter at 0, below 'A', so the
// one range test catches both a bad form and a bad letter.
void addDrive(Options& options, const std::string& value) {
  const bool wellFormed = value.size() > 2 && value[1] == '=';
  const char letter = wellFormed ? static_cast<char>(std::toupper(static_cast<unsigned char>(value[0]))) : 0;
  if (letter < 'A' || letter > 'D') {
    throw UsageError("--drive needs X=DIR with X one of A to D, not \"" + value + "\"");
  }
  // A drive given twice keeps the later directory; different letters add up.
  options.files.drives[letter] = value.substr(2);
}

// Names are matched whole, so the order of the rows doesn't matter. A new option needs a row here
// and its lines in usageText, which is written by hand and not built from this table.
const std::array kRules{
    OptionRule{"--help", false, [](Options& o, const std::string&) { o.help = true; }},
    OptionRule{"--version", false, [](Options& o, const std::string&) { o.version = true; }},
    OptionRule{"--headless", false, [](Options& o, const std::string&) { o.headless = true; }},
    OptionRule{"--keys", true, [](Options& o, const std::string& v) { o.keysFile = v; }},
    OptionRule{"--dump-dir", true, [](Options& o, const std::string& v) { o.dumpDir = v; }},
    OptionRule{"--trace", true, [](Options& o, const std::string& v) { o.traceFile = v; }},
    OptionRule{"--dir", true,
               [](Options& o, const std::string& v) {
                 o.files.workingDir = v;
                 // Kept apart from the path because the path alone can't tell "--dir ." from no
                 // --dir at all. When this is set, main.cpp leaves the directory alone and doesn't
                 // look for or make a workspace.
                 o.workingDirGiven = true;
               }},
    OptionRule{"--data", true, [](Options& o, const std::string& v) { o.files.dataDir = v; }},
    OptionRule{"--com1", true, [](Options& o, const std::string& v) { o.files.devices.com1 = v; }},
    OptionRule{"--com2", true, [](Options& o, const std::string& v) { o.files.devices.com2 = v; }},
    OptionRule{"--lpt1", true, [](Options& o, const std::string& v) { o.files.devices.lpt1 = v; }},
    OptionRule{"--lpt2", true, [](Options& o, const std::string& v) { o.files.devices.lpt2 = v; }},
    OptionRule{"--drive", true, addDrive},
    OptionRule{"--second-bank", false, [](Options& o, const std::string&) { o.secondBank = true; }},
    OptionRule{"--scale", true, [](Options& o, const std::string& v) { o.scale = scaleOf(v); }},
    OptionRule{"--aspect", true, [](Options& o, const std::string& v) { o.aspect = aspectOf(v); }},
    OptionRule{"--fullscreen", false, [](Options& o, const std::string&) { o.fullScreen = true; }},
    OptionRule{"--integer-scale", false, [](Options& o, const std::string&) { o.integerScale = true; }},
    OptionRule{"--no-visual-bell", false, [](Options& o, const std::string&) { o.visualBell = false; }},
    OptionRule{"--text-font", true, [](Options& o, const std::string& v) { o.textFont = textFontOf(v); }},
    OptionRule{"--dump-png", false, [](Options& o, const std::string&) { o.windowPictures = true; }},
};

// The reference points into kRules, which lasts as long as the program, so the caller may hold it.
// Values are separate arguments: "--scale=2" matches no row and is reported as an unknown option.
const OptionRule& ruleFor(const std::string& argument) {
  const auto found = std::find_if(kRules.begin(), kRules.end(),
                                  [&](const OptionRule& rule) { return rule.name == argument; });
  if (found != kRules.end()) return *found;
  if (argument.starts_with("-")) throw UsageError("unknown option " + argument + " (see --help)");
  throw UsageError("unexpected argument \"" + argument + "\" (see --help)");
}

void checkCombination(const Options& options) {
  // Help and version start no run, so "--headless --help" passes without --keys. A bad value or an
  // unknown option still fails beside --help, because it throws earlier, while the arguments are
  // being read.
  if (options.help || options.version) return;
  if (options.headless && options.keysFile.empty()) throw UsageError("--headless needs --keys FILE");
  if (!options.headless && !options.keysFile.empty()) throw UsageError("--keys is only for --headless runs");
  if (!options.headless && options.windowPictures) throw UsageError("--dump-png is only for --headless runs");
}

}  // namespace

// Tries the installed share directory first, then the build tree's data if that directory exists
// on this machine, and last the share path set when the program was built. An installed copy thus
// uses its own files even where a build tree is present.
std::filesystem::path defaultDataDir() {
  if (auto share = installedShareDir()) return *share;
  std::error_code error;
  if (std::filesystem::is_directory(KORVO_BUILD_DATA_DIR, error)) return KORVO_BUILD_DATA_DIR;
  return KORVO_SHARE_DIR;
}

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  // Set before the loop so that --data can replace it.
  options.files.dataDir = defaultDataDir();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const OptionRule& rule = ruleFor(arguments[i]);
    std::string value;
    if (rule.takesValue) {
      if (i + 1 == arguments.size()) throw UsageError("option " + arguments[i] + " needs a value");
      // The next argument is taken whatever it looks like: "--trace --help" writes the trace to a
      // file named "--help" and shows no help. Moving i on keeps the value from being read as an
      // option itself.
      value = arguments[++i];
    }
    rule.set(options, value);
  }
  checkCombination(options);
  return options;
}

// The range of --scale is written out in this text while scaleOf checks against kLargestScale, so
// a change of that limit has to be made here as well. The same goes for the defaults named here,
// which are set elsewhere.
std::string usageText() {
  return "Usage: korvo [options]\n"
         "       korvo --headless --keys FILE [options]\n"
         "\n"
         "Starts the program in a window, or headless driven by a key script.\n"
         "\n"
         "  --dir DIR          working directory (default: the current one; an installed\n"
         "                     korvo started where there are no Korvo files works in\n"
         "                     ~/Korvo, made from the world sample the first time)\n"
         "  --data DIR         where the supplied files are looked up after the working\n"
         "                     directory (default: an installed korvo's share/korvo,\n"
         "                     else the build tree's data)\n"
         "  --com1 PATH        host device of the serial port COM1 (also --com2)\n"
         "  --lpt1 PATH        host device or file of the printer port LPT1 (also --lpt2)\n"
         "  --drive X=DIR      the directory drive X: (A to D) stands for; repeatable\n"
         "  --second-bank      the graphics card carries the second 16 KB bank\n"
         "  --scale N          window scale, the picture 640x400 times N, 1 to 8\n"
         "                     (default: as large as fits the screen)\n"
         "  --integer-scale    the picture only in whole steps of 640x400 (default: as\n"
         "                     large as the window allows, each pixel repeated a whole\n"
         "                     number of times and smoothed for the rest)\n"
         "  --aspect A         the picture's shape: 8:5 (default) or 4:3, the old\n"
         "                     monitor's, with taller rows\n"
         "  --fullscreen       start in full screen (Alt+Enter switches)\n"
         "  --no-visual-bell   no flash of the window's border for a beep not heard\n"
         "  --text-font F      text screen glyphs: 8x16 (default) or 8x8, the colour\n"
         "                     card's own with every row doubled\n"
         "  --headless         no window and no sound; keys from --keys\n"
         "  --keys FILE        the key script of a headless run\n"
         "  --dump-dir DIR     where screen dumps go (default: the working directory)\n"
         "  --dump-png         every dump writes NAME.png, the screen at 640x400 as the\n"
         "                     window shows it (text screens too)\n"
         "  --trace FILE       write the event trace to FILE\n"
         "  --version          show the version\n"
         "  --help             show this text\n";
}

}  // namespace korvo::app
