// The range files, "Korvo.ran" among them, written at Quit and read at start-up.
#include "thematic/range_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/settings_words.h"
#include "support/fake_session.h"

namespace korvo {
namespace {

using shell::RangeMethod;

// Taken from the session's own file options, so a test reads and writes its files where the save
// and load routines look for them.
std::filesystem::path workDir(testing::FakeSession& fake) { return fake.machine.files.options().workingDir; }

TEST(RangeFile, GivenARangeTableWhenSavedAndLoadedThenItComesBackAndTheMethodIsEnteredByTheUser) {
  testing::FakeSession fake("range_round_trip");
  auto& ranges = fake.session.thematic.ranges;
  ranges.rangeCount = 3;
  ranges.bounds[0] = 100;
  ranges.bounds[1] = 12.5f;
  ranges.bounds[2] = -0.5f;
  ranges.bounds[3] = -40;
  thematic::saveRangesToGivenName(fake.session, "Korvo.ran");
  std::ifstream in(workDir(fake) / "Korvo.ran", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // R(0), the top, comes first. A positive number has a blank in the sign position, a fraction
  // below 1 has no leading zero, and a blank precedes each CR LF. The stream is opened in binary
  // so that the CR bytes reach this comparison.
  EXPECT_EQ(text, " 100 \r\n 12.5 \r\n-.5 \r\n-40 \r\n");

  // Resetting the table means the values checked below can only come from the file. The load is
  // given the bare name and still finds Korvo.ran.
  ranges = thematic::RangeTable{};
  thematic::loadRangesFromGivenName(fake.session, "Korvo");
  EXPECT_EQ(ranges.rangeCount, 3);
  EXPECT_EQ(ranges.bounds[2], -0.5f);
  EXPECT_EQ(ranges.hi, 100);
  EXPECT_EQ(ranges.lo, -40);
  EXPECT_EQ(shell::rangeMethod(fake.session), RangeMethod::EnteredByUser);
}

TEST(RangeFile, GivenMoreThan21NumbersWhenLoadedThenOnly20RangesAreTaken) {
  testing::FakeSession fake("range_too_many");
  std::ofstream out(workDir(fake) / "BIG.ran", std::ios::binary);
  // Thirty boundaries, 30 down to 1. Twenty ranges need 21 of them, so the last one taken is 30 -
  // 20 = 10, which becomes the bottom.
  for (int i = 30; i > 0; --i) out << i << "\r\n";
  out.close();
  thematic::loadRangesFromGivenName(fake.session, "BIG");
  EXPECT_EQ(fake.session.thematic.ranges.rangeCount, 20);
  EXPECT_EQ(fake.session.thematic.ranges.lo, 10);
}

TEST(RangeFile, GivenFewerBoundariesThanTheTableWhenLoadedThenOnlyThoseAreReplaced) {
  testing::FakeSession fake("range_fewer");
  auto& ranges = fake.session.thematic.ranges;
  ranges.rangeCount = 5;
  // Boundaries 50, 40, 30, 20, 10, 0. The file replaces the first three, so index 3 still holds 20
  // afterwards.
  for (std::size_t k = 0; k < 6; ++k) ranges.bounds[k] = static_cast<float>(50 - 10 * static_cast<int>(k));
  // The unnamed stream is destroyed at the end of this statement, which closes the file before it
  // is loaded.
  std::ofstream(workDir(fake) / "FEW.ran", std::ios::binary) << " 3 \r\n 2 \r\n 1 \r\n";
  thematic::loadRangesFromGivenName(fake.session, "FEW");
  EXPECT_EQ(ranges.rangeCount, 2);
  EXPECT_EQ(ranges.bounds[2], 1);
  EXPECT_EQ(ranges.bounds[3], 20);  // below R(n) the old boundaries stay
  EXPECT_EQ(ranges.bounds[5], 0);
}

TEST(RangeFile, GivenAMissingFileWhenLoadedThenTheNameIsAskedAndAnEmptyAnswerSkips) {
  testing::FakeSession fake("range_missing");
  // The keys are queued first because the load call itself consumes them. An empty queue
  // afterwards shows that both the message and the name prompt appeared.
  fake.host.typeKeys("\r\r");  // the Not Found message, then an empty answer
  thematic::loadRangesFromGivenName(fake.session, "Korvo");
  EXPECT_EQ(fake.session.thematic.ranges.rangeCount, 1);
  EXPECT_TRUE(fake.host.keys.empty());
}

}  // namespace
}  // namespace korvo
