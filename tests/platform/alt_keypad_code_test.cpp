// Typing a character code as Alt plus keypad digits.
#include "platform/alt_keypad_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvo::platform {
namespace {

struct Entry {
  std::vector<int> digits;
  std::optional<int> code;
};

TEST(AltKeypadCode, GivenDigitsWhenAltIsReleasedThenTheCodeIsTheNumberKeptInOneByte) {
  const std::vector<Entry> entries{
      {{2, 5, 1}, 251},     // the hidden code that switches the sound on
      {{0, 6, 5}, 65},      // leading zeros do not count
      {{2, 5, 6}, std::nullopt},  // 256 wraps to 0, which gives nothing
      {{3, 0, 0}, 44},      // 300 modulo 256
      {{1, 0, 0, 0, 6}, 22},  // 10006 modulo 256: long numbers never overflow
      {{0}, std::nullopt},
      {{}, std::nullopt},   // Alt alone
  };
  for (const Entry& entry : entries) {
    AltKeypadCode code;
    for (int digit : entry.digits) code.addDigit(digit);
    EXPECT_EQ(code.inProgress(), !entry.digits.empty());
    const auto typed = code.finish();
    EXPECT_EQ(typed ? std::optional<int>(*typed) : std::nullopt, entry.code) << entry.digits.size() << " digits";
    EXPECT_FALSE(code.inProgress());
    EXPECT_FALSE(code.finish().has_value()) << "a finished entry starts afresh";
  }
}

}  // namespace
}  // namespace korvo::platform
