/*
 * Checks how applyOptions turns words of the settings block into the working options: some are
 * copied, while side and arrangement together give one legend code. It is applied twice to one
 * session, so the second pass also shows that earlier results are replaced.
 */
#include "output/plot_options.h"

#include <gtest/gtest.h>

#include "shell/settings_words.h"
#include "support/fake_session.h"

namespace korvo {
namespace {

using shell::kPlotOptionsAFirstWord;
using shell::SettingsWord;
using shell::wordIndex;

TEST(ApplyOptions, GivenOptionsChoicesThenTheWorkingValuesFollow) {
  testing::FakeSession fake("apply_options");
  auto& block = fake.session.shell.workspace.settingsBlock;
  for (std::size_t word = kPlotOptionsAFirstWord; word <= wordIndex(SettingsWord::PlotLayout); ++word) {
    // A different value in each word shows up a read from a neighbouring word.
    block[word] = static_cast<std::int16_t>(word + 1);
  }
  block[wordIndex(SettingsWord::LegendSide)] = 0;         // left
  block[wordIndex(SettingsWord::LegendArrangement)] = 0;  // vertical
  block[wordIndex(SettingsWord::LegendSpacing)] = 1;      // spread over the page
  block[wordIndex(SettingsWord::TitleSize)] = 1;          // large
  output::applyOptions(fake.session);
  const auto& o = fake.session.output.options;
  EXPECT_EQ(o.frameColour, 1);
  EXPECT_EQ(o.legendColour, 9);
  EXPECT_EQ(o.plotLayout, 10);
  EXPECT_EQ(o.legendCode, 3);
  EXPECT_EQ(o.legendSpacing, 1);
  EXPECT_EQ(o.titleSize, 2);
  block[wordIndex(SettingsWord::LegendSide)] = 1;
  block[wordIndex(SettingsWord::LegendArrangement)] = 1;  // horizontal bar on the right
  block[wordIndex(SettingsWord::TitleSize)] = 0;
  output::applyOptions(fake.session);
  EXPECT_EQ(o.legendCode, 4);
  // The block still asks for spreading, but a horizontal bar gets 0.
  EXPECT_EQ(o.legendSpacing, 0);
  EXPECT_EQ(o.titleSize, 1);
}

}  // namespace
}  // namespace korvo
