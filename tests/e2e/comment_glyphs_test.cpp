// Comments as the map shows them, through the real program: a comment typed
// on the map stays there as F6 C D draws the same comment, and one Draw is
// whole (a second one changes nothing), in each label size.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/plot_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadGrid = "<F9>LGRID.MAA<Enter>N\n";
// The small box in the middle, away from the comment at the top left.
const std::string kBoxAside = "<CtrlPgUp>\n";

struct SizeCase {
  const char* name;
  const char* sizeKeys;  // from the medium size a start gives
};

const SizeCase kSizes[] = {{"Large", "<CtrlHome>"}, {"Medium", "<CtrlHome><CtrlEnd>"}, {"Small", "<CtrlEnd>"}};

std::vector<std::uint32_t> pixelsOf(const RunResult& result, const std::string& dump) {
  int width = 0, height = 0;
  const auto pixels = readPngPixels(result.dumpDir / (dump + ".png"), width, height);
  EXPECT_TRUE(pixels.has_value()) << dump;
  return pixels.value_or(std::vector<std::uint32_t>{});
}

int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i] ? 1 : 0;
  return count;
}

class CommentGlyphs : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CommentGlyphs, GivenHelloTypedAtTheTopLeftThenItStandsAsTheCommentDrawIsWhole) {
  const SizeCase& c = GetParam();
  RunOptions options;
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA"};
  options.keys = kStart + kLoadGrid + kBoxAside + "<dump plain>\n" + c.sizeKeys + "HELLO\n" + kBoxAside +
                 "<dump typed>\n<F6>CSHELLO<Enter>\n<F3>RC\n<F6>CLHELLO<Enter>\n<F6>CD\n" + kBoxAside +
                 "<dump drawn>\n<F6>CD\n" + kBoxAside + "<dump twice>\n";
  const RunResult result = runKorvo(std::string("CommentGlyphs") + c.name, options);
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto plain = pixelsOf(result, "plain");
  const auto typed = pixelsOf(result, "typed");
  const auto drawn = pixelsOf(result, "drawn");
  const auto twice = pixelsOf(result, "twice");
  EXPECT_GT(differing(plain, drawn), 20) << "the comment stands on the map";
  EXPECT_EQ(differing(typed, drawn), 0) << "the typed comment as Draw draws it";
  EXPECT_EQ(differing(drawn, twice), 0) << "one Draw is whole";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CommentGlyphs, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvo::e2e
