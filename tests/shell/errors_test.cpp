#include "shell/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "shell/error_messages.h"
#include "shell/screens.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::shell {
namespace {

TEST(ErrorMessages, GivenEachErrorNumberThenTheHandlerChoosesItsMessageAndFollowUp) {
  struct Case {
    int number;
    std::string message;
    ErrorFollowUp followUp;
    bool resetsPlot;
  };
  const std::vector<Case> cases{
      {61, "Disk Full.", ErrorFollowUp::PressEnter, true},
      {71, "Disk Not Ready.", ErrorFollowUp::RetryOrAbort, false},
      {72, "Disk Media Error.", ErrorFollowUp::RetryOrAbort, false},
      {70, "Disk Write Protected.", ErrorFollowUp::RetryOrAbort, false},
      {64, "Bad File Name:MAP.DAT", ErrorFollowUp::PressEnter, false},
      {52, "Bad File Name:MAP.DAT", ErrorFollowUp::PressEnter, false},
      {62, "File Bad:MAP.DAT", ErrorFollowUp::PressEnter, false},
      {54, "File Bad:MAP.DAT", ErrorFollowUp::PressEnter, false},
      {53, "Not Found:MAP.DAT", ErrorFollowUp::PressEnter, false},
      {68, "Plotter not available!", ErrorFollowUp::PressEnter, false},
      {25, "Is Plotter on?", ErrorFollowUp::PressEnter, true},
      {57, "Is Plotter on?", ErrorFollowUp::PressEnter, true},
      {24, "Is Plotter on?", ErrorFollowUp::PressEnter, true},
      {27, "Is Plotter on?", ErrorFollowUp::PressEnter, true},
      {67, "Too Many Files.", ErrorFollowUp::PressEnter, false},
      {5, "", ErrorFollowUp::Fatal, false},
      {0, "", ErrorFollowUp::Fatal, false},
  };
  for (const auto& c : cases) {
    const ErrorReaction reaction = errorReactionFor(c.number, "MAP.DAT");
    EXPECT_EQ(reaction.message, c.message) << c.number;
    EXPECT_EQ(reaction.followUp, c.followUp) << c.number;
    EXPECT_EQ(reaction.resetsPlotOutput, c.resetsPlot) << c.number;
  }
  EXPECT_EQ(fatalErrorText(99, 1234), "Error  99 at line # 1234");
}

TEST(Probe, GivenAMissingFileWhenProbedSilentlyThenNothingIsShownAndErrorCodeIs53) {
  testing::FakeSession fake("probe_silent");
  const auto trace = testing::openTrace(fake);
  EXPECT_FALSE(probeSilently(fake.session, "GONE.DAT"));
  EXPECT_EQ(fake.session.shell.errors.errorCode, 53);
  EXPECT_EQ(fake.session.shell.errors.probeSilently, 0);
  EXPECT_EQ(testing::countLines(testing::traceLines(trace), "prompt: Not Found:GONE.DAT Press Enter"), 0);
}

TEST(Probe, GivenAMissingFileWhenProbedThenNotFoundIsAskedWithThreeBeeps) {
  testing::FakeSession fake("probe_loud");
  const auto trace = testing::openTrace(fake);
  fake.host.typeKeys("\r");
  EXPECT_FALSE(probe(fake.session, "GONE.DAT"));
  EXPECT_EQ(fake.session.shell.errors.errorCode, 53);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Not Found:GONE.DAT Press Enter"), 1);
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 3);
  EXPECT_EQ(testing::countLines(lines, "error: 53"), 1);
}

TEST(Probe, GivenAnExistingFileWhenProbedThenErrorCodeIsZero) {
  testing::FakeSession fake("probe_found");
  std::ofstream(fake.machine.files.options().workingDir / "HERE.DAT") << "1\r\n";
  fake.session.shell.errors.errorCode = 53;
  EXPECT_TRUE(probe(fake.session, "here.dat"));
  EXPECT_EQ(fake.session.shell.errors.errorCode, 0);
}

TEST(Probe, GivenAnUnmappedDriveWhenRetriedThenTheProbeRunsAgainUntilAbort) {
  testing::FakeSession fake("probe_retry");
  const auto trace = testing::openTrace(fake);
  fake.host.typeKeys("xrRa");  // a wrong key, two retries (upper and lower case), then Abort
  EXPECT_FALSE(probe(fake.session, "A:STATES"));
  EXPECT_EQ(fake.session.shell.errors.errorCode, 71);
  EXPECT_EQ(fake.session.shell.currentFileName, "A:STATES");
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Disk Not Ready. Retry or Abort?"), 4);
  EXPECT_EQ(testing::countLines(lines, "error: 71"), 3);
  EXPECT_TRUE(fake.host.keys.empty());
}

// A fake host that runs a change of the disk when a given key is polled.
class ChangingHost : public testing::FakeHost {
 public:
  std::size_t changeWhenKeysLeft = 0;
  std::function<void()> change;
  std::optional<platform::Key> pollKey() override {
    if (change && keys.size() == changeWhenKeysLeft) std::exchange(change, nullptr)();
    return FakeHost::pollKey();
  }
};

TEST(RunRoutine, GivenAWriteProtectedSaveWhenRetriedThenTheSaveRunsAgainAndFailingAgainAsksAgain) {
  struct Case {
    const char* what;
    const char* keys;
    bool causeGoesAtRetry;
    int prompts;
    bool written;
  };
  const Case cases[] = {
      {"the cause gone at Retry", "R", true, 1, true},
      {"the cause still there", "RA", false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChangingHost host;
    platform::Machine machine(host, testing::testFileOptions(std::string("retry_") + c.what[4]));
    Session session(machine);
    installServiceHooks(session);
    const std::filesystem::path dir = machine.files.options().workingDir;
    const std::filesystem::path tracePath = dir / "trace.txt";
    machine.trace.open(tracePath.string());
    // A directory where the file goes: the disk is write-protected for it.
    std::filesystem::create_directory(dir / "VIEW.Zoo");
    host.typeKeys(c.keys);
    if (c.causeGoesAtRetry) host.change = [&] { std::filesystem::remove(dir / "VIEW.Zoo"); };
    host.changeWhenKeysLeft = 1;  // when the first answer is polled
    int runs = 0;
    const std::vector<std::uint8_t> bytes{'1', '\r', '\n'};
    runRoutine(session, [&] {
      ++runs;
      session.shell.currentFileName = "VIEW.Zoo";
      machine.files.writeFile("VIEW.Zoo", bytes);
    });
    EXPECT_EQ(runs, c.prompts + (c.written ? 1 : 0));
    const auto lines = testing::traceLines(tracePath);
    EXPECT_EQ(testing::countLines(lines, "prompt: Disk Write Protected. Retry or Abort?"), c.prompts);
    EXPECT_EQ(std::filesystem::is_regular_file(dir / "VIEW.Zoo"), c.written);
    EXPECT_TRUE(host.keys.empty());
  }
}

TEST(RunRoutine, GivenNestedRoutinesWhenTheInnerOneFailsThenOnlyItIsAbandoned) {
  testing::FakeSession fake("abandon_innermost");
  fake.host.typeKeys("\r");
  bool innerFinished = false;
  bool outerFinished = false;
  runRoutine(fake.session, [&] {
    runRoutine(fake.session, [&] {
      fake.session.shell.currentFileName = "MAP.DAT";
      throw common::IoError(common::kInputPastEnd);
      innerFinished = true;
    });
    outerFinished = true;
  });
  EXPECT_FALSE(innerFinished);
  EXPECT_TRUE(outerFinished);
  EXPECT_EQ(fake.session.shell.errors.errorCode, 62);
}

TEST(RunRoutine, GivenAnErrorWithoutMessageWhenHandledThenTheProgramEndsAfterTheFatalText) {
  testing::FakeSession fake("fatal_branch");
  fake.host.typeKeys("\r");
  try {
    runRoutine(fake.session, [&] { throw common::IoError(99); });
    FAIL() << "the fatal branch returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  std::string row;
  for (int column = 1; column <= 20; ++column) row += static_cast<char>(platform::textCharAt(fake.machine.display, 1, column));
  EXPECT_EQ(row.substr(0, 20), "Error  99 at line # ");
}

TEST(RunRoutine, GivenTheMapScreenWhenTheFatalBranchWaitsForALineThenTheLineEndsAtColumn40) {
  testing::FakeSession fake("fatal_map_screen");
  const auto trace = testing::openTrace(fake);
  showMapScreen(fake.session);
  fake.host.typeKeys(std::string(40, 'w') + "\r");
  EXPECT_THROW(runRoutine(fake.session, [&] { throw common::IoError(99); }), ProgramEnd);
  // "Error  99 at line # S" takes at least 21 of the 40 columns: at least 21
  // of the 40 typed characters find no room and beep, besides the three warnings.
  const int beeps = testing::countLines(testing::traceLines(trace), "beep (silent)");
  EXPECT_GE(beeps - 3, 21);
}

}  // namespace
}  // namespace korvo::shell
