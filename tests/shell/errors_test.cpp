/*
 * Checks how a numbered error turns into a message, a prompt and a result for the caller. The
 * first test reads the table behind errorReactionFor directly; the others make probeFile, probe or
 * runRoutine fail and count the prompts, errors and beeps that reach the trace. The trace must be
 * open and the answers queued before the call, because the prompts take their keys from the fake
 * host while the call is running. File names set with onFile inside a routine decide which name
 * the message quotes.
 */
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
  // The name is quoted only for the bad name, bad file and not found errors. Plot output is reset
  // for a full disk (61) and for the four numbers that ask whether the plotter is on, but not for
  // 68, although that message is about the plotter too. The last two numbers have no message,
  // which makes them fatal.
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
  // The error number has two spaces before it and the line number one. The test of the fatal
  // branch looks for the same spacing on the screen.
  EXPECT_EQ(fatalErrorText(99, 1234), "Error  99 at line # 1234");
}

TEST(Probe, GivenAMissingFileWhenProbedSilentlyThenNothingIsShownAndTheNumberIs53) {
  testing::FakeSession fake("probe_silent");
  const auto trace = testing::openTrace(fake);
  EXPECT_EQ(probeFile(fake.session, "GONE.DAT", ProbeMode::Silent), 53);
  // probe is the yes-or-no form of probeFile: false for 53 here, true for 0 when the file exists.
  EXPECT_FALSE(probe(fake.session, "GONE.DAT", ProbeMode::Silent));
  EXPECT_EQ(testing::countLines(testing::traceLines(trace), "prompt: Not Found:GONE.DAT Press Enter"), 0);
}

TEST(Probe, GivenAMissingFileWhenProbedThenNotFoundIsAskedWithThreeBeeps) {
  testing::FakeSession fake("probe_loud");
  const auto trace = testing::openTrace(fake);
  // This Enter answers the one prompt. A second prompt would find no key, and the fake machine
  // would switch off.
  fake.host.typeKeys("\r");
  EXPECT_EQ(probeFile(fake.session, "GONE.DAT"), 53);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Not Found:GONE.DAT Press Enter"), 1);
  EXPECT_EQ(testing::countLines(lines, "beep (silent)"), 3);
  EXPECT_EQ(testing::countLines(lines, "error: 53"), 1);
}

TEST(Probe, GivenAnExistingFileWhenProbedThenTheNumberIsZero) {
  testing::FakeSession fake("probe_found");
  // Written in upper case and probed in lower case, so the test also needs the lookup to ignore
  // case. The unnamed stream closes at the end of the statement, before the probe.
  std::ofstream(fake.machine.files.options().workingDir / "HERE.DAT") << "1\r\n";
  EXPECT_EQ(probeFile(fake.session, "here.dat"), 0);
  EXPECT_TRUE(probe(fake.session, "here.dat"));
}

TEST(Probe, GivenAnUnmappedDriveWhenRetriedThenTheProbeRunsAgainUntilAbort) {
  testing::FakeSession fake("probe_retry");
  const auto trace = testing::openTrace(fake);
  fake.host.typeKeys("xrRa");  // a wrong key, two retries (upper and lower case), then Abort
  EXPECT_EQ(probeFile(fake.session, "A:STATES"), 71);
  const auto lines = testing::traceLines(trace);
  // There is one prompt more than there are errors. The wrong key repeats the question without a
  // new probe, while r and R each probe again and fail again: three probes, and 1 + 3 prompts.
  EXPECT_EQ(testing::countLines(lines, "prompt: Disk Not Ready. Retry or Abort?"), 4);
  EXPECT_EQ(testing::countLines(lines, "error: 71"), 3);
  EXPECT_TRUE(fake.host.keys.empty());
}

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
    testing::ChangingHost host;
    platform::Machine machine(host, testing::testFileOptions(std::string("retry_") + c.what[4]));
    Session session(machine);
    // The session is built by hand because it needs a host that can change the disk in the middle
    // of a prompt, so the hooks have to be installed here too.
    program::installServiceHooks(session);
    const std::filesystem::path dir = machine.files.options().workingDir;
    const std::filesystem::path tracePath = dir / "trace.txt";
    machine.trace.open(tracePath.string());
    // A directory where the file goes: the disk is write-protected for it.
    std::filesystem::create_directory(dir / "VIEW.Zoo");
    host.typeKeys(c.keys);
    if (c.causeGoesAtRetry) host.change = [&] { std::filesystem::remove(dir / "VIEW.Zoo"); };
    // With "R" queued, one key is left at the first prompt, so the directory goes after the first
    // failure and before the second run. With "RA" no change is set and the second run meets the
    // same directory.
    host.changeWhenKeysLeft = 1;  // when the first answer is polled
    int runs = 0;
    const std::vector<std::uint8_t> bytes{'1', '\r', '\n'};
    const bool ran = runRoutine(session, "VIEW.Zoo", [&] {
      ++runs;
      machine.files.writeFile("VIEW.Zoo", bytes);
    });
    EXPECT_EQ(ran, c.written);
    // Each prompt follows a failed run, and a successful run adds one without a prompt: 1 + 1 = 2
    // runs when the cause goes, 2 + 0 = 2 when it stays.
    EXPECT_EQ(runs, c.prompts + (c.written ? 1 : 0));
    const auto lines = testing::traceLines(tracePath);
    EXPECT_EQ(testing::countLines(lines, "prompt: Disk Write Protected. Retry or Abort?"), c.prompts);
    // Testing for mere existence would not do, since the directory of that name is still there in
    // the second case.
    EXPECT_EQ(std::filesystem::is_regular_file(dir / "VIEW.Zoo"), c.written);
    EXPECT_TRUE(host.keys.empty());
  }
}

TEST(RunRoutine, GivenNestedRoutinesWhenTheInnerOneFailsThenOnlyItIsAbandoned) {
  testing::FakeSession fake("abandon_innermost");
  const auto trace = testing::openTrace(fake);
  fake.host.typeKeys("\r");
  bool innerFinished = false;
  bool innerRan = true;
  // The inner call deals with the error itself and returns false instead of passing it on, so the
  // outer work reaches its end and the outer call returns true.
  const bool outerRan = runRoutine(fake.session, "OUTER.DAT", [&] {
    innerRan = runRoutine(fake.session, "MAP.DAT", [&] {
      throw common::IoError(common::kInputPastEnd);
      innerFinished = true;
    });
  });
  EXPECT_FALSE(innerFinished);
  EXPECT_FALSE(innerRan);
  EXPECT_TRUE(outerRan);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "error: 62"), 1);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Bad:MAP.DAT Press Enter"), 1);
}

TEST(RunRoutine, GivenWorkOnFilesWhenItFailsThenTheInnermostFileIsQuoted) {
  struct Case {
    const char* what;
    void (*work)();
    std::string prompt;
  };
  // A name given to onFile counts only while its work runs, and the innermost one wins. It also
  // has to outlast the throw: INNER is still quoted after the error has left both onFile calls.
  const std::vector<Case> cases{
      {"the routine's own", [] { throw common::IoError(common::kFileNotFound); }, "prompt: Not Found:ROUTINE Press Enter"},
      {"one file", [] { onFile("ONE.DAT", [] { throw common::IoError(common::kFileNotFound); }); },
       "prompt: Not Found:ONE.DAT Press Enter"},
      {"a file within a file",
       [] { onFile("OUTER", [] { onFile("INNER", [] { throw common::IoError(common::kFileNotFound); }); }); },
       "prompt: Not Found:INNER Press Enter"},
      {"after a file's work",
       [] {
         // This work has ended before the throw, so the quoted name is the routine's again.
         onFile("DONE", [] {});
         throw common::IoError(common::kFileNotFound);
       },
       "prompt: Not Found:ROUTINE Press Enter"},
  };
  for (const auto& c : cases) {
    testing::FakeSession fake("quoted_file");
    const auto trace = testing::openTrace(fake);
    fake.host.typeKeys("\r");
    EXPECT_FALSE(runRoutine(fake.session, "ROUTINE", c.work)) << c.what;
    EXPECT_EQ(testing::countLines(testing::traceLines(trace), c.prompt), 1) << c.what;
  }
}

TEST(RunRoutine, GivenAnErrorWithoutMessageWhenHandledThenTheProgramEndsAfterTheFatalText) {
  testing::FakeSession fake("fatal_branch");
  fake.host.typeKeys("\r");
  // Caught by hand rather than with EXPECT_THROW, because the status carried by ProgramEnd is
  // checked as well.
  try {
    runRoutine(fake.session, "MAP.DAT", [&] { throw common::IoError(99); });
    FAIL() << "the fatal branch returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  std::string row;
  for (int column = 1; column <= 20; ++column) row += static_cast<char>(platform::textCharAt(fake.machine.display, 1, column));
  // The text before the line number is exactly 20 characters long, so the number, from column 21
  // on, stays out of the comparison.
  EXPECT_EQ(row.substr(0, 20), "Error  99 at line # ");
}

TEST(RunRoutine, GivenTheMapScreenWhenTheFatalBranchWaitsForALineThenTheLineEndsAtColumn40) {
  testing::FakeSession fake("fatal_map_screen");
  const auto trace = testing::openTrace(fake);
  showMapScreen(fake.session);
  fake.host.typeKeys(std::string(40, 'w') + "\r");
  EXPECT_THROW(runRoutine(fake.session, "MAP.DAT", [&] { throw common::IoError(99); }), ProgramEnd);
  // "Error  99 at line # S" takes at least 21 of the 40 columns: at least 21
  // of the 40 typed characters find no room and beep, besides the three warnings.
  const int beeps = testing::countLines(testing::traceLines(trace), "beep (silent)");
  // At most 40 - 21 = 19 typed characters fit, which leaves 21 without room. If the line ended at
  // column 80 instead, all 40 would fit and only the three warnings would beep. It is a lower
  // bound because a longer line number leaves less room.
  EXPECT_GE(beeps - 3, 21);
}

}  // namespace
}  // namespace korvo::shell
