// Quit: the workspace files written in order, and what a failed save leaves.
#include "program/quit_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/errors.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::program {
namespace {

// The shell's services used here.
using shell::ProgramEnd;

std::filesystem::path workDir(testing::FakeSession& fake) { return fake.machine.files.options().workingDir; }

TEST(Quit, GivenKorvoTxtThatCannotBeOpenedWhenQuittingThenTheWriteReportsBadFileNameAndTheProgramGoesOn) {
  testing::FakeSession fake("quit_txt_fails");
  const auto trace = testing::openTrace(fake);
  std::filesystem::create_directory(workDir(fake) / "Korvo.txt");  // opening it for writing is refused
  fake.host.typeKeys("ya\r");  // Yes, Abort the open, then the write's message
  quitCommand(fake.session);  // returns: the program keeps running
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Disk Write Protected. Retry or Abort?"), 1);
  EXPECT_EQ(testing::countLines(lines, "prompt: Bad File Name:Korvo.txt Press Enter"), 1);
  EXPECT_EQ(testing::lastHandledError(lines), 52);
  EXPECT_TRUE(std::filesystem::exists(workDir(fake) / "korvobin.win"));
  EXPECT_FALSE(std::filesystem::exists(workDir(fake) / "Korvo.ran"));
  EXPECT_FALSE(std::filesystem::exists(workDir(fake) / "Korvo.key"));
  EXPECT_TRUE(fake.host.keys.empty());
}

TEST(Quit, GivenASaveOfTheRangesThatFailsWhenQuittingThenTheKeyIsStillWrittenAndTheProgramEnds) {
  testing::FakeSession fake("quit_ran_fails");
  std::filesystem::create_directory(workDir(fake) / "Korvo.ran");
  fake.host.typeKeys("ya");  // Yes, then Abort the range save
  EXPECT_THROW(quitCommand(fake.session), ProgramEnd);
  EXPECT_TRUE(std::filesystem::is_regular_file(workDir(fake) / "Korvo.txt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(workDir(fake) / "Korvo.key"));
}

}  // namespace
}  // namespace korvo::program
