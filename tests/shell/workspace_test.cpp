/*
 * Saves the legend texts and the settings block from the session, checks the bytes on disk, and
 * loads them again after clearing the fields they came from. The other tests load with the file
 * absent, short or in a foreign format, and check which fields change.
 */
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/errors.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::shell {
namespace {

std::filesystem::path workDir(testing::FakeSession& fake) { return fake.machine.files.options().workingDir; }

// A file that cannot be opened gives an empty vector, so a failed save shows as a mismatch.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LegendTexts, GivenTextsWithCommasAndQuotesWhenWrittenAndReadThenTheyComeBackAsFourItems) {
  testing::FakeSession fake("legend_texts_round_trip");
  auto& workspace = fake.session.shell.workspace;
  workspace.legendBarRows = 12;
  workspace.titleLine1 = "Income, 1990, by county";
  // Double quotes enclose an item in the file, so those inside a text are written as single quotes
  // and come back that way.
  workspace.titleLine2 = "The \"rich\" and the poor";
  workspace.variableName = "INCOME,PER CAP";
  saveLegendTexts(fake.session);

  const auto bytes = bytesOf(workDir(fake) / "Korvo.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "12,\"Income, 1990, by county\",\"The 'rich' and the poor\",\"INCOME,PER CAP\"\r\n");

  // Refers to the same workspace as above; the reset makes sure that the values below come from
  // the file.
  Workspace& read = fake.session.shell.workspace;
  read = Workspace{};
  loadLegendTexts(fake.session);
  EXPECT_EQ(read.legendBarRows, 12);
  EXPECT_EQ(read.titleLine1, "Income, 1990, by county");
  EXPECT_EQ(read.titleLine2, "The 'rich' and the poor");
  EXPECT_EQ(read.variableName, "INCOME,PER CAP");
}

TEST(LegendTexts, GivenNoFileWhenLoadedThenTextsAreEmptyAndNoMessageIsShown) {
  testing::FakeSession fake("legend_texts_missing");
  auto& workspace = fake.session.shell.workspace;
  workspace.titleLine1 = "old";
  workspace.legendBarRows = 5;
  const auto trace = testing::openTrace(fake);
  loadLegendTexts(fake.session);  // an empty key queue: any question would switch the machine off
  EXPECT_EQ(workspace.titleLine1, "");
  EXPECT_EQ(workspace.legendBarRows, 0);
  EXPECT_EQ(testing::lastHandledError(testing::traceLines(trace)), 0);
}

TEST(SettingsFile, GivenASettingsBlockWhenSavedThenTheFileIs79BytesAndReadsBack) {
  testing::FakeSession fake("settings_round_trip");
  auto& block = fake.session.shell.workspace.settingsBlock;
  // 36 words from -20 to 85, so negative values are covered; their 72 bytes after a 7 byte header
  // make 79.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::int16_t>(i * 3 - 20);
  const auto saved = block;
  saveSettingsBlock(fake.session);
  const auto bytes = bytesOf(workDir(fake) / "korvobin.win");
  ASSERT_EQ(bytes.size(), 79u);
  EXPECT_EQ(bytes[0], 0xFD);
  EXPECT_EQ(bytes[5], 72);
  EXPECT_EQ(bytes[6], 0);
  EXPECT_EQ(bytes[7], 0xEC);  // word 0 = -20, little-endian
  EXPECT_EQ(bytes[8], 0xFF);
  block.fill(0);
  loadSettingsBlock(fake.session);
  EXPECT_EQ(block, saved);
}

TEST(SettingsFile, GivenAShortOrForeignFileWhenLoadedThenOnlyItsValidWordsChange) {
  testing::FakeSession fake("settings_short");
  auto& block = fake.session.shell.workspace.settingsBlock;
  // 7 marks the words a load does not reach: the 11 byte file has 7 of header and two words, so
  // words 2 to 35 must keep it.
  block.fill(7);
  // Header says 72 bytes, but only two words follow.
  std::ofstream(workDir(fake) / "korvobin.win", std::ios::binary)
      << std::string("\xFD\0\0\0\0\x48\0\x01\0\x02\0", 11);
  loadSettingsBlock(fake.session);
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(block[1], 2);
  EXPECT_EQ(block[2], 7);
  EXPECT_EQ(block[35], 7);

  std::ofstream(workDir(fake) / "korvobin.win", std::ios::binary | std::ios::trunc) << "not a block file";
  loadSettingsBlock(fake.session);
  // Still the 1 from the load before: text that lacks the leading 0xFD byte must leave the block
  // as it was.
  EXPECT_EQ(block[0], 1);
}

}  // namespace
}  // namespace korvo::shell
