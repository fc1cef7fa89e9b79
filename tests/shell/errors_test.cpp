/*
 * Checks how an error number becomes a message and a follow-up, how a file probe reports what it
 * finds, and how far an error thrown inside a routine unwinds. The first test calls the mapping
 * directly. The others run against a fake session, queue the keys that the prompts will consume
 * before making the call, and then read the outcome from the session's error state, the trace or
 * the text screen.
 */
#include "shell/errors.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/error_messages.h"
#include "shell/screens.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::shell {
namespace {

// Covers the mapping without a session, so nothing is shown and no key is needed.
TEST(ErrorMessages, GivenEachErrorNumberThenTheHandlerChoosesItsMessageAndFollowUp) {
  struct Case {
    int number;
    std::string message;
    ErrorFollowUp followUp;
    // Kept apart from the follow-up because the two vary independently: 61 and 68 both wait for
    // Enter, but only 61 resets the plot output.
    bool resetsPlot;
  };
  // Several numbers share one reaction, such as 24, 25, 27 and 57, so each is listed to keep the
  // groups complete. Numbers 5 and 0 have no message of their own and end as Fatal.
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
    // The same file name goes in for every number, which also shows that messages like "Disk
    // Full." leave it out.
    const ErrorReaction reaction = errorReactionFor(c.number, "MAP.DAT");
    EXPECT_EQ(reaction.message, c.message) << c.number;
    EXPECT_EQ(reaction.followUp, c.followUp) << c.number;
    EXPECT_EQ(reaction.resetsPlotOutput, c.resetsPlot) << c.number;
  }
  // The spacing is part of the text: two spaces before 99, one before 1234.
  EXPECT_EQ(fatalErrorText(99, 1234), "Error  99 at line # 1234");
}

TEST(Probe, GivenAMissingFileWhenProbedSilentlyThenNothingIsShownAndErrorCodeIs53) {
  testing::FakeSession fake("probe_silent");
  const auto trace = testing::openTrace(fake);
  // No key is queued here, so a prompt could not be answered.
  EXPECT_FALSE(probeSilently(fake.session, "GONE.DAT"));
  EXPECT_EQ(fake.session.shell.errors.errorCode, 53);
  // The flag must be back at 0 after the call, or the silence would carry over to later probes.
  EXPECT_EQ(fake.session.shell.errors.probeSilently, 0);
  EXPECT_EQ(testing::countLines(testing::traceLines(trace), "prompt: Not Found:GONE.DAT Press Enter"), 0);
}

TEST(Probe, GivenAMissingFileWhenProbedThenNotFoundIsAskedWithThreeBeeps) {
  testing::FakeSession fake("probe_loud");
  const auto trace = testing::openTrace(fake);
  // This single Enter answers the one prompt expected below.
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
  // A stale 53 is set first, so the zero below can only come from the successful probe.
  fake.session.shell.errors.errorCode = 53;
  // The lower-case name must find HERE.DAT, even where the host's file system tells the cases
  // apart.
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
  // The first probe prompts, "x" prompts again without probing, and "r" and "R" each probe and
  // prompt once more: four prompts but three errors. "a" answers the last prompt.
  EXPECT_EQ(testing::countLines(lines, "prompt: Disk Not Ready. Retry or Abort?"), 4);
  EXPECT_EQ(testing::countLines(lines, "error: 71"), 3);
  EXPECT_TRUE(fake.host.keys.empty());
}

// The inner runRoutine handles the error and returns normally, so the outer routine continues
// after the call.
TEST(RunRoutine, GivenNestedRoutinesWhenTheInnerOneFailsThenOnlyItIsAbandoned) {
  testing::FakeSession fake("abandon_innermost");
  fake.host.typeKeys("\r");
  bool innerFinished = false;
  bool outerFinished = false;
  runRoutine(fake.session, [&] {
    runRoutine(fake.session, [&] {
      // The message for error 62 names the current file, so one is set before the throw.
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
    // 99 has no message of its own, so it takes the fatal branch, which leaves by throwing
    // ProgramEnd instead of returning.
    runRoutine(fake.session, [&] { throw common::IoError(99); });
    FAIL() << "the fatal branch returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
  }
  std::string row;
  // Columns count from 1. The fixed text before the line number is exactly 20 characters long, so
  // the number itself is not compared.
  for (int column = 1; column <= 20; ++column) row += static_cast<char>(platform::textCharAt(fake.machine.display, 1, column));
  EXPECT_EQ(row.substr(0, 20), "Error  99 at line # ");
}

TEST(RunRoutine, GivenTheMapScreenWhenTheFatalBranchWaitsForALineThenTheLineEndsAtColumn40) {
  testing::FakeSession fake("fatal_map_screen");
  const auto trace = testing::openTrace(fake);
  showMapScreen(fake.session);
  // On an 80-column line these 40 characters would fit after the text and add no beeps, so the
  // beeps show where the line ends.
  fake.host.typeKeys(std::string(40, 'w') + "\r");
  EXPECT_THROW(runRoutine(fake.session, [&] { throw common::IoError(99); }), ProgramEnd);
  // "Error  99 at line # S" takes at least 21 of the 40 columns: at least 21
  // of the 40 typed characters find no room and beep, besides the three warnings.
  const int beeps = testing::countLines(testing::traceLines(trace), "beep (silent)");
  // A lower bound, because a longer line number leaves less room and causes more beeps.
  EXPECT_GE(beeps - 3, 21);
}

}  // namespace
}  // namespace korvo::shell
