// The command line: the window's options and what a wrong value is told.
#include "korvo/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo::app {
namespace {

TEST(CommandLine, GivenNoWindowOptionsWhenParsedThenTheWindowFitsTheDisplayInTheWideShapeWith8x16Glyphs) {
  const Options options = parseOptions({});
  // An absent scale stands for fitting the display, so it must stay distinct from every number
  // that --scale can give.
  EXPECT_FALSE(options.scale.has_value());
  EXPECT_EQ(options.aspect, Aspect::Wide8x5);
  EXPECT_FALSE(options.fullScreen);
  EXPECT_EQ(options.textFont, platform::TextFont::Glyphs8x16);
  EXPECT_FALSE(options.windowPictures);
  EXPECT_FALSE(options.integerScale);
  EXPECT_TRUE(options.visualBell);
}

TEST(CommandLine, GivenEachWindowOptionWhenParsedThenItIsTaken) {
  const Options options =
      parseOptions({"--scale", "3", "--aspect", "4:3", "--fullscreen", "--text-font", "8x8", "--integer-scale",
                    "--no-visual-bell"});
  EXPECT_EQ(options.scale, 3);
  EXPECT_EQ(options.aspect, Aspect::Monitor4x3);
  EXPECT_TRUE(options.fullScreen);
  EXPECT_EQ(options.textFont, platform::TextFont::Glyphs8x8);
  EXPECT_TRUE(options.integerScale);
  EXPECT_FALSE(options.visualBell);
  // The values given here are also the defaults, so these two lines show that naming a default is
  // accepted, not that it changes anything.
  EXPECT_EQ(parseOptions({"--aspect", "8:5"}).aspect, Aspect::Wide8x5);
  EXPECT_EQ(parseOptions({"--text-font", "8x16"}).textFont, platform::TextFont::Glyphs8x16);
  // The upper end of the range is still taken; 9, the first value above it, is refused in the next
  // test.
  EXPECT_EQ(parseOptions({"--scale", "8"}).scale, 8);
  // The picture option is given along with --headless because it is refused alone, as the last
  // wrong case shows.
  EXPECT_TRUE(parseOptions({"--headless", "--keys", "k.txt", "--dump-png"}).windowPictures);
}

// One refused command line. At least one argument is needed, since the failure report takes the
// first.
struct WrongCase {
  std::vector<std::string> arguments;
  std::vector<std::string> named;  // what the message must mention
};

TEST(CommandLine, GivenAWrongWindowValueWhenParsedThenTheMessageNamesTheOptionAndTheGoodValues) {
  const std::vector<WrongCase> cases{
      {{"--scale", "9"}, {"--scale", "1 to 8", "\"9\""}},
      {{"--scale", "2x"}, {"--scale", "\"2x\""}},
      {{"--aspect", "16:9"}, {"--aspect", "8:5", "4:3", "\"16:9\""}},
      {{"--aspect"}, {"--aspect", "needs a value"}},
      {{"--text-font", "8x14"}, {"--text-font", "8x16", "8x8", "\"8x14\""}},
      {{"--dump-png"}, {"--dump-png", "--headless"}},
  };
  for (const WrongCase& c : cases) {
    try {
      parseOptions(c.arguments);
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << c.arguments.front() << " was taken";
    } catch (const UsageError& error) {
      const std::string message = error.what();
      // Each part is sought by itself, so the message may be reworded or reordered as long as it
      // still names the option, the good values and the quoted wrong one.
      for (const std::string& part : c.named) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
  }
}

TEST(CommandLine, GivenTheUsageTextThenEveryWindowOptionIsExplainedWithinEightyColumns) {
  const std::string text = usageText();
  for (const char* option : {"--scale", "--integer-scale", "--aspect", "--fullscreen", "Alt+Enter", "--no-visual-bell",
                             "--text-font", "--dump-png"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // The last line may lack its line feed, and then ends with the text. For "ab\ncd" the first
    // line runs from 0 to 2; the second starts at 3, finds no line feed and is measured as 5 - 3 =
    // 2 columns.
    EXPECT_LE((end == std::string::npos ? text.size() : end) - start, 80u) << text.substr(start, end - start);
    // Going one past the size ends the loop after a last line without a line feed; stopping at
    // npos itself would wrap round in the next sum.
    start = end == std::string::npos ? text.size() : end + 1;
  }
}

}  // namespace
}  // namespace korvo::app
