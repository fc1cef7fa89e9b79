/*
 * Checks that a set of output files is written as a whole or not at all. Each test writes into a
 * scratch directory of its own, then compares the names found there and the bytes of a file. Two
 * of them write twice, so that the second call meets a file already in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/e2e_support.h"
#include "import/tool_run.h"
#include "import_model.h"
#include "output_files.h"

namespace korvo::importer {
namespace {

namespace fs = std::filesystem;

TEST(OutputFiles, GivenCompleteFilesWhenWrittenThenEachStandsUnderItsNameAndNoTemporaryIsLeft) {
  const fs::path dir = testing::scratchDir("OutputComplete") / "out";
  writeAllOrNothing(dir, {{"A.MAA", "one\r\n"}, {"A.Fmt", "two\r\n"}});
  EXPECT_EQ(testing::fileNames(dir), (std::vector<std::string>{"A.Fmt", "A.MAA"}));
  EXPECT_EQ(e2e::readFile(dir / "A.MAA"), "one\r\n");
}

TEST(OutputFiles, GivenAFileThatCannotBeWrittenWhenWrittenThenNoneIsWrittenAndEarlierFilesStay) {
  const fs::path dir = testing::scratchDir("OutputFails") / "out";
  writeAllOrNothing(dir, {{"A.MAA", "earlier"}});
  const std::string tooLong(300, 'X');  // no file system takes a name this long
  try {
    // The writable file stands first: a writer that replaced files one by one would have lost the
    // earlier A.MAA before the long name failed.
    writeAllOrNothing(dir, {{"A.MAA", "later"}, {tooLong, "never"}});
    FAIL() << "a file that cannot be written was reported written";
  } catch (const ImportError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("cannot write XXX")) << error.what();
  }
  EXPECT_EQ(testing::fileNames(dir), std::vector<std::string>{"A.MAA"});
  EXPECT_EQ(e2e::readFile(dir / "A.MAA"), "earlier");
}

TEST(OutputFiles, GivenAFileOfTheNameInAnotherCaseWhenWrittenThenThatFileIsReplaced) {
  const fs::path dir = testing::scratchDir("OutputCase") / "out";
  writeAllOrNothing(dir, {{"world.maa", "old"}});
  writeAllOrNothing(dir, {{"WORLD.MAA", "new"}});
  // The old spelling stays. Where the file system tells case apart, a plain write would leave two
  // files here.
  EXPECT_EQ(testing::fileNames(dir), std::vector<std::string>{"world.maa"});
  EXPECT_EQ(e2e::readFile(dir / "world.maa"), "new");
}

}  // namespace
}  // namespace korvo::importer
