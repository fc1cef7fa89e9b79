// A long random session: 100 000 keys from a fixed seed on the sample
// workspace (function keys, answers, cursor keys, typed names, hidden codes),
// then Quit. The run must end by itself with status 0 within its time, and
// every file it wrote must read back in a second run without a bad-file
// message; the screen dumps it printed must be whole PNG pictures.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kRandomKeys = 100000;
constexpr std::uint32_t kSeed = 19860412;

// What a user types, weighted by how often it comes.
struct KeyGroup {
  int weight;
  std::vector<std::string> keys;
};

std::vector<KeyGroup> keyGroups() {
  return {
      {10, {"<F1>", "<F2>", "<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>", "<F9>"}},
      {4, {"<F10>N", "<F10><Esc>"}},  // Quit asked, not taken: the session goes on
      {14, {"<Enter>", "<Esc>"}},
      {22, {"Y", "N", "L", "S", "I", "O", "R", "C", "A", "B", "T", "D", "F", "P", "H", "M", "V", "E", "Z", "K"}},
      {8, {"0", "1", "2", "3", "5", "9", "-", "."}},
      {20, {"<Up>", "<Down>", "<Left>", "<Right>", "<Home>", "<End>", "<PgUp>", "<PgDn>", "<CtrlLeft>",
            "<CtrlRight>", "<CtrlPgUp>", "<CtrlPgDn>", "<CtrlHome>", "<CtrlEnd>", "<Tab>", "<ShiftTab>", "<Bksp>",
            "<Del>"}},
      {8, {"SAMPLE.MAA<Enter>", "SAMPLE.MAB<Enter>", "NORVANIA.MAL<Enter>", "VIEW<Enter>", "PIC<Enter>",
           "SAMPLE<Enter>", "*.MAA<Enter>", "KORVO<Enter>", "A:X<Enter>", "NO SUCH<Enter>"}},
      {2, {"<#243>", "<#244>", "<#245>", "<#246>", "<#247>", "<#248>", "<#249>", "<#250>", "<#251>", "<#252>",
           "<#253>", "<#254>"}},
  };
}

std::string randomKeys(int count, std::uint32_t seed) {
  const std::vector<KeyGroup> groups = keyGroups();
  std::vector<int> weights;
  for (const KeyGroup& group : groups) weights.push_back(group.weight);
  std::mt19937 random(seed);
  std::discrete_distribution<std::size_t> pickGroup(weights.begin(), weights.end());
  std::string script;
  for (int i = 0; i < count; ++i) {
    const KeyGroup& group = groups[pickGroup(random)];
    script += group.keys[std::uniform_int_distribution<std::size_t>(0, group.keys.size() - 1)(random)];
    if (i % 40 == 39) script += '\n';
  }
  return script;
}

// Keys that make a second run read a file the session wrote.
std::string readBackKeys(const std::string& name) {
  const std::string stem = name.substr(0, name.rfind('.'));
  const std::string extension = name.substr(name.rfind('.') + 1);
  if (extension == "MAb" || extension == "MAB") return "<F9>L" + stem + ".MAB<Enter>Y\n";
  if (extension == "Zoo") return "<F9>LSAMPLE.MAA<Enter>Y\n<F3>L" + stem + "<Enter>\n";
  if (extension == "pic") return "<F9>LSAMPLE.MAA<Enter>Y\n<F4>L" + stem + "<Enter>\n";
  if (extension == "key") return "<F8>L" + stem + "<Enter>\n";
  if (extension == "ran") return "<F5>RL" + stem + "<Enter>\n";
  if (extension == "cmt") return "<F6>CL" + stem + "<Enter>\n";
  return "";  // the workspace files are read at every start
}

TEST(RandomSession, GivenAHundredThousandRandomKeysThenTheRunEndsByItselfAndWhatItWroteReadsBack) {
  RunOptions options;
  options.sampleWorkspace = true;
  options.keys = "<Enter><Enter><Enter><Enter><Enter><Enter>\n" + randomKeys(kRandomKeys, kSeed) +
                 "\n<Esc><Esc><Esc><Enter><Esc><F10>Y\n";
  options.timeLimitSeconds = 300;
  const RunResult session = runKorvo("RandomSession", options);
  ASSERT_FALSE(session.timedOut);
  EXPECT_EQ(session.exitStatus, 0) << session.output;
  EXPECT_EQ(session.traceLines.empty() ? "" : session.traceLines.back(), "exit: 0");

  std::set<std::string> written;
  for (const std::string& line : traceLinesStartingWith(session, "file: write ")) {
    const std::string name = line.substr(12);
    if (fs::exists(session.workDir / name)) written.insert(name);
  }
  for (const auto& entry : fs::directory_iterator(session.workDir)) {
    if (entry.path().extension() != ".Png") continue;
    SCOPED_TRACE(entry.path().filename().string());
    int width = 0;
    int height = 0;
    EXPECT_TRUE(readPngPixels(entry.path(), width, height).has_value());
  }
  RunOptions again;
  again.keys = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
  for (const std::string& name : written) again.keys += readBackKeys(name);
  again.timeLimitSeconds = 300;
  again.prepareWorkDir = [&](const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(session.workDir)) fs::copy(entry.path(), dir / entry.path().filename());
  };
  const RunResult readBack = runKorvo("RandomSessionReadBack", again);
  EXPECT_EQ(readBack.exitStatus, 0) << readBack.output;
  for (const char* bad : {"error: 62", "error: 54"}) EXPECT_FALSE(traced(readBack, bad)) << readBack.trace;
}

}  // namespace
}  // namespace korvo::e2e
