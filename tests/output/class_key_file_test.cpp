// The class key files, "Korvo.key" among them, written at Quit and read at start-up.
#include <gtest/gtest.h>

#include <fstream>

#include "common/io_error.h"
#include "output/hatch_files.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo {
namespace {

// Tests put their hand-written key files here, so that loadClassKey finds them by bare name.
std::filesystem::path workDir(testing::FakeSession& fake) { return fake.machine.files.options().workingDir; }

TEST(ClassKeyFile, GivenPatternNumbersWhenSavedAndLoadedThenTheyRoundTripNegativesIncluded) {
  testing::FakeSession fake("class_key_round_trip");
  auto& key = fake.session.output.classKey.patterns;
  // Runs from -50 in steps of 13: entries 0 to 3 are negative (entry 3 is -11), entry 4 is 2, and
  // none equals the 9 filled in below.
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::int16_t>(i * 13 - 50);
  const auto saved = key;
  output::saveClassKey(fake.session, "Korvo.key");
  key.fill(9);
  // The case differs from the saved name on purpose: the load must still find the file.
  output::loadClassKey(fake.session, "korvo.key");
  EXPECT_EQ(key, saved);
}

TEST(ClassKeyFile, GivenAShortFileWhenLoadedThenTheRemainingEntriesAreZero) {
  testing::FakeSession fake("class_key_short");
  // Line ends, a comma and a blank all separate numbers here, giving entries 0 to 3. The temporary
  // stream closes at the end of the statement, so the file is complete before the load.
  std::ofstream(workDir(fake) / "SHORT.key", std::ios::binary) << " 37\r\n 5, 6 7\r\n";
  // Nonzero beforehand, so a zero afterwards proves that the load wrote it.
  fake.session.output.classKey.patterns.fill(9);
  output::loadClassKey(fake.session, "SHORT.key");
  const auto& key = fake.session.output.classKey.patterns;
  EXPECT_EQ(key[0], 37);
  EXPECT_EQ(key[3], 7);
  EXPECT_EQ(key[4], 0);
  EXPECT_EQ(key[22], 0);
}

TEST(ClassKeyFile, GivenAFileWithABadItemMidwayWhenLoadedThenTheNumbersBeforeItAreKeptAndTheRestAreZero) {
  // No keys are typed, so the Enter that the error prompt waits for comes from this setting.
  testing::FakeSession fake("class_key_bad_item", testing::WhenKeysRunOut::AnswerEnter);
  std::ofstream(workDir(fake) / "BAD.key", std::ios::binary) << " 37\r\n 5\r\n x\r\n 8\r\n";
  fake.session.output.classKey.patterns.fill(9);
  const auto trace = testing::openTrace(fake);
  output::loadClassKey(fake.session, "BAD.key");
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::lastHandledError(lines), common::kInputPastEnd);
  EXPECT_EQ(testing::countLines(lines, "prompt: File Bad:BAD.key Press Enter"), 1);
  const auto& key = fake.session.output.classKey.patterns;
  EXPECT_EQ(key[0], 37);
  EXPECT_EQ(key[1], 5);
  // Entry 3 matters most: the 8 after the bad item would land there if reading went on.
  for (std::size_t entry = 2; entry < key.size(); ++entry) EXPECT_EQ(key[entry], 0) << entry;
}

}  // namespace
}  // namespace korvo
