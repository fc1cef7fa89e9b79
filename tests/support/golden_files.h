#pragma once
// Comparing what a test made with a golden file under tests/fixtures/golden,
// byte for byte. On a mismatch the actual file is written beside the golden
// one as NAME-ACTUAL.EXT (map_sample.png: map_sample-ACTUAL.png), so that a
// person can look at both, and the test fails. With KORVO_UPDATE_GOLDEN=1 the
// golden file is written instead.
#include <filesystem>
#include <string>

#include "platform/display.h"

namespace korvo::testing {

// goldenName is relative to tests/fixtures/golden ("output/legend.png"); a
// whole path names a golden file elsewhere.
void expectMatchesGolden(const std::filesystem::path& actual, const std::string& goldenName);

// The map screen as shown (320 x 200, the colours of the card), as a PNG
// picture, against a golden picture.
void expectPictureMatchesGolden(const platform::Display& display, const std::string& goldenName);

// Where a mismatch writes the actual file of a golden one.
std::filesystem::path actualBesideGolden(const std::filesystem::path& golden);

}  // namespace korvo::testing
