// Item, number and line input of numbered files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "platform/files.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

using korvo::testing::ioErrorOf;

namespace fs = std::filesystem;

fs::path freshDirectory() { return korvo::testing::scratchDirectory("files-items"); }

// Runs each case on a real file in a directory of its own. openWith may be called several times in
// one test: it rewrites the same file and starts a new FileSystem, so a reference from an earlier
// call is no longer valid.
class FileItems : public ::testing::Test {
 protected:
  void SetUp() override { options.workingDir = freshDirectory(); }
  void TearDown() override { fs::remove_all(options.workingDir); }

  // Writes the text to a file and opens it for input as #1.
  FileSystem& openWith(const std::string& text) {
    // Binary mode keeps line ends and Ctrl-Z as given. The unnamed stream is closed at the end of
    // the statement, so the text is in the file before it is opened below.
    std::ofstream(options.workingDir / "items.txt", std::ios::binary) << text;
    files = std::make_unique<FileSystem>(options, trace);
    files->open(1, "items.txt", FileMode::Input);
    return *files;
  }

  FileSystemOptions options;
  Trace trace;
  // Declared last, so it is destroyed before the options and trace it was built with.
  std::unique_ptr<FileSystem> files;
};

struct ItemCase {
  const char* what;
  std::string text;
  std::vector<std::string> items;  // then reading past the end gives 62
};

// 45 characters over the limit of 255. It must stand before the table below, which copies it while
// the globals are initialised in order.
const std::string kLong(300, 'x');

// A line end closes an item just as a comma does, so "a\r\n\r\nb" gives an empty item in the
// middle, but a line end after the last item adds none. Characters beyond 255 are dropped up to
// the separator, so the next item is still found. The literals are split after \x1A because a
// following c would be read as part of the hex escape.
const ItemCase kItemCases[] = {
    {"commas and CR LF", "abc,def\r\nghi", {"abc", "def", "ghi"}},
    {"quoted item holds commas", "\"a,b\",c", {"a,b", "c"}},
    {"leading blanks skipped, trailing kept", "  lead, trail  \r\n", {"lead", "trail  "}},
    {"bare LF and bare CR end lines", "a\nb\rc\n", {"a", "b", "c"}},
    {"empty items between commas", "a,,b", {"a", "", "b"}},
    {"empty line is an empty item", "a\r\n\r\nb", {"a", "", "b"}},
    {"blank inside a text item", "New York,x", {"New York", "x"}},
    {"blanks and separator after a quote", "\"q\"  ,r", {"q", "r"}},
    {"quote runs to the end of the file", "\"abc", {"abc"}},
    {"Ctrl-Z ends the file", "a,b\x1A" "c,d", {"a", "b"}},
    {"255 characters kept", kLong + ",next", {std::string(255, 'x'), "next"}},
    {"255 characters of a quoted item", "\"" + kLong + "\",z", {std::string(255, 'x'), "z"}},
};

TEST_F(FileItems, GivenTextFileWhenReadByItemsThenItemRulesApply) {
  for (const auto& testCase : kItemCases) {
    SCOPED_TRACE(testCase.what);
    FileSystem& fileSystem = openWith(testCase.text);
    for (const auto& expected : testCase.items) EXPECT_EQ(fileSystem.readItem(1), expected);
    EXPECT_TRUE(fileSystem.atEnd(1));
    // Having no more data is an error for the read, while atEnd reports it without one.
    EXPECT_EQ(ioErrorOf([&] { fileSystem.readItem(1); }), common::kInputPastEnd);
  }
}

struct NumberCase {
  const char* what;
  std::string text;
  std::vector<float> numbers;
};

// D marks an exponent as E does, so 1D2 is 100. A blank ends a number, but blanks followed by a
// comma make no extra empty item: "1  ,2" is two numbers. A value too large for a float is held at
// the largest one.
const NumberCase kNumberCases[] = {
    {"a blank ends a number", "1 2,3", {1, 2, 3}},
    {"blanks before the separator belong to the item", "1  ,2", {1, 2}},
    {"leading line ends skipped", "\r\n\r\n 4.5\r\n-6E2\n", {4.5f, -600}},
    {"old number forms", ".5,5.,+7,1D2,-.25e-1", {0.5f, 5, 7, 100, -0.025f}},
    {"empty item reads as 0", "1,,3", {1, 0, 3}},
    {"no-data marker", "1E+36", {1e36f}},
    {"overflow held at the largest real", "1E+39", {3.4028235e38f}},
    {"Ctrl-Z ends the file", "1\x1A" "2", {1}},
};

TEST_F(FileItems, GivenNumbersWhenReadByNumberThenValuesAndEndAreRight) {
  for (const auto& testCase : kNumberCases) {
    SCOPED_TRACE(testCase.what);
    FileSystem& fileSystem = openWith(testCase.text);
    for (float expected : testCase.numbers) EXPECT_FLOAT_EQ(fileSystem.readNumber(1), expected);
    EXPECT_TRUE(fileSystem.atEnd(1));
    EXPECT_EQ(ioErrorOf([&] { fileSystem.readNumber(1); }), common::kInputPastEnd);
  }
}

TEST_F(FileItems, GivenItemThatIsNoNumberWhenReadAsNumberThenBadFile) {
  // The quoted digit is refused too: quotes make the item text.
  for (const std::string text : {"12a", "\"7\"", "-", "1E", "1.2.3", "abc"}) {
    SCOPED_TRACE(text);
    // The extra item keeps the file from being at its end, so the error comes from the bad item,
    // although its number is the one for reading past the end.
    FileSystem& fileSystem = openWith(text + ",9");
    EXPECT_EQ(ioErrorOf([&] { fileSystem.readNumber(1); }), common::kInputPastEnd);
  }
}

TEST_F(FileItems, GivenMixedItemsWhenTextAndNumbersAlternateThenRecordsLineUp) {
  // The blanks around the comma and before the line end must be taken along with the items;
  // otherwise the next read would start on a leftover separator and return an empty item.
  FileSystem& fileSystem = openWith("\"Ada, County\" , 12.5 \r\nBerk,7\r\n");
  EXPECT_EQ(fileSystem.readItem(1), "Ada, County");
  EXPECT_FLOAT_EQ(fileSystem.readNumber(1), 12.5f);
  EXPECT_EQ(fileSystem.readItem(1), "Berk");
  EXPECT_FLOAT_EQ(fileSystem.readNumber(1), 7);
  EXPECT_TRUE(fileSystem.atEnd(1));
}

TEST_F(FileItems, GivenOnlyBlanksLineEndsAndCtrlZLeftThenAtEnd) {
  EXPECT_TRUE(openWith(" \r\n  \n\x1A" "junk").atEnd(1));
  EXPECT_TRUE(openWith("").atEnd(1));
  // The blanks and the line end are passed over, but the x behind them is still to be read.
  EXPECT_FALSE(openWith("  \r\n x").atEnd(1));
}

TEST_F(FileItems, GivenLinesWhenReadByLineThenLineEndsAreDropped) {
  // Commas and blanks stay part of a line, an empty line is returned as such, and what follows
  // Ctrl-Z is not read.
  FileSystem& fileSystem = openWith("one, two\r\nthree\n\r\nfour\rfive\x1A" "six");
  for (const char* expected : {"one, two", "three", "", "four", "five"}) EXPECT_EQ(fileSystem.readLine(1), expected);
  EXPECT_EQ(ioErrorOf([&] { fileSystem.readLine(1); }), common::kInputPastEnd);
}

TEST_F(FileItems, GivenDataFixtureWhenReadAsRecordsThenEveryFieldArrives) {
  // Works on a copy in the scratch directory. The name is opened in lower case below, so finding
  // it does not depend on case.
  fs::copy_file(fs::path(KORVO_FIXTURES) / "files" / "records.Dat", options.workingDir / "records.Dat");
  FileSystem fileSystem(options, trace);
  fileSystem.open(2, "records.dat", FileMode::Input);
  std::vector<std::string> names;
  std::vector<float> values;
  // Each record is one text and two numbers, so the four records give four names and eight values.
  // The last name is empty and still counts as an item.
  while (!fileSystem.atEnd(2)) {
    names.push_back(fileSystem.readItem(2));
    values.push_back(fileSystem.readNumber(2));
    values.push_back(fileSystem.readNumber(2));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ALPHA, NORTH", "BETA", "GAMMA", ""}));
  EXPECT_EQ(values, (std::vector<float>{1, 2.5f, -3, 1e36f, 0.75f, 4000, 5, 6}));
}

}  // namespace
}  // namespace korvo::platform
