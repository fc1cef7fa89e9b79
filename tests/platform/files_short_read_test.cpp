// Short reads: the disk may hand back fewer bytes than asked for at any read,
// and a read may fail after some bytes came. The file model's readers must
// take what comes, lose nothing, and report a failing read as its number.
//
// The reads are cut short by the stand-ins of short_reads.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "platform/files.h"
#include "platform/short_reads.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;
using korvo::testing::ioErrorOf;
using korvo::testing::shortReads;

class ShortRead : public ::testing::Test {
 protected:
  void SetUp() override { options.workingDir = korvo::testing::scratchDirectory("files-short-read"); }
  void TearDown() override {
    shortReads = {};
    fs::remove_all(options.workingDir);
  }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(options.workingDir / name, std::ios::binary) << bytes;
  }
  static void cutReadsTo(std::size_t mostBytes, long callsBeforeFailure = -1) {
    shortReads = {mostBytes, callsBeforeFailure, 0};
  }
  // Every item of a map-like text file, as the readers see it.
  static std::vector<std::string> itemsOf(FileSystem& files, const char* name) {
    std::vector<std::string> items;
    files.open(1, name, FileMode::Input);
    while (!files.atEnd(1)) {
      items.push_back(files.readItem(1));
      items.push_back(std::to_string(files.readNumber(1)));
      items.push_back(files.readLine(1));
    }
    files.close(1);
    return items;
  }
  FileSystemOptions options;
  Trace trace;
};

std::string mapText() {
  std::string text;
  for (int r = 0; r < 300; ++r) {
    text += "\"Region, " + std::to_string(r) + "\"," + std::to_string(r % 7) + "\r\n";
    text += std::to_string(r) + ".25,  " + std::to_string(r * 3) + ".5\r\n";
  }
  return text + "   \r\n\r\n";
}

std::string blockBytes() {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += static_cast<char>((i * 7919) % 251);
  return bytes;
}

TEST_F(ShortRead, GivenReadsOfAFewBytesThenWholeFilesComeBackUnchanged) {
  const std::string bytes = blockBytes();
  put("Block.bin", bytes);
  FileSystem files(options, trace);
  for (const std::size_t most : {1u, 3u, 4095u}) {
    SCOPED_TRACE(most);
    cutReadsTo(most);
    const auto read = files.readFile("block.bin");
    const long cut = shortReads.cutCalls;
    shortReads = {};
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    EXPECT_GE(cut, static_cast<long>(bytes.size() / most));  // the reads were cut indeed
  }
}

TEST_F(ShortRead, GivenReadsOfAFewBytesThenTextItemsAndLinesAreTheSame) {
  put("Text.MAA", mapText());
  FileSystem files(options, trace);
  const std::vector<std::string> whole = itemsOf(files, "text.maa");
  ASSERT_EQ(whole.size(), 3u * 300u);
  for (const std::size_t most : {1u, 2u, 5u}) {
    SCOPED_TRACE(most);
    cutReadsTo(most);
    const std::vector<std::string> cut = itemsOf(files, "text.maa");
    EXPECT_GT(shortReads.cutCalls, 0);
    shortReads = {};
    EXPECT_EQ(cut, whole);
  }
}

// Some bytes come, then the disk fails: the failure's number, not a file cut
// short taken as whole; the file itself stays as it was.
TEST_F(ShortRead, GivenAReadFailingAfterShortReadsThenTheMediaErrorAndTheFileUnchanged) {
  const std::string bytes = blockBytes();
  put("Block.bin", bytes);
  put("Text.MAA", mapText());
  FileSystem files(options, trace);

  cutReadsTo(100, 20);
  EXPECT_EQ(ioErrorOf([&] { files.readFile("block.bin"); }), common::kDiskMediaError);
  int readError = 0;
  cutReadsTo(100, 20);
  files.readFile("block.bin", readError);
  EXPECT_EQ(readError, common::kDiskMediaError);

  cutReadsTo(3, 40);
  EXPECT_EQ(ioErrorOf([&] { itemsOf(files, "text.maa"); }), common::kDiskMediaError);
  shortReads = {};
  files.closeAll();

  const auto again = files.readFile("block.bin");
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(std::string(again->begin(), again->end()), bytes);
  EXPECT_EQ(itemsOf(files, "text.maa").size(), 3u * 300u);
}

}  // namespace
}  // namespace korvo::platform
