// Numbers read from text files: every text gives the single-precision value
// the conversion through strtod and double gives (the reference below), on a
// table of awkward texts, on a large random sample, and through the item
// reader across the boundaries of its buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/files.h"
#include "common/io_error.h"
#include "platform/files_number_scan.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;
using files_detail::parseNumber;

// The reference: the text checked by hand, its exponent letter made "E",
// converted by strtod to double, held at the largest real beyond the single
// range, then rounded to single precision.
std::optional<float> referenceNumber(const std::string& item) {
  std::size_t i = 0;
  auto digits = [&](std::size_t& at) {
    const std::size_t start = at;
    while (at < item.size() && std::isdigit(static_cast<unsigned char>(item[at]))) ++at;
    return at - start;
  };
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  std::size_t mantissa = digits(i);
  if (i < item.size() && item[i] == '.') {
    ++i;
    mantissa += digits(i);
  }
  if (mantissa == 0) return std::nullopt;
  std::string text = item.substr(0, i);
  if (i < item.size() && std::string("EeDd").find(item[i]) != std::string::npos) {
    std::size_t at = i + 1;
    if (at < item.size() && (item[at] == '+' || item[at] == '-')) ++at;
    if (digits(at) == 0) return std::nullopt;
    text += 'E' + item.substr(i + 1, at - i - 1);
    i = at;
  }
  if (i != item.size()) return std::nullopt;
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::fabs(value) > FLT_MAX) return value < 0 ? -FLT_MAX : FLT_MAX;
  return static_cast<float>(value);
}

// Equal as bits: -0 and 0 differ, as does any last-place step. The quick
// route for plain decimals, where it answers, answers the same.
void expectSameAsReference(const std::string& item) {
  const auto expected = referenceNumber(item);
  const auto actual = parseNumber(item);
  ASSERT_EQ(actual.has_value(), expected.has_value()) << '"' << item << '"';
  if (!expected) return;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*actual), std::bit_cast<std::uint32_t>(*expected))
      << '"' << item << "\" gives " << *actual << ", expected " << *expected;
  // Short texts are read byte by byte, those with sixteen bytes to read
  // eight digits at a time where they can be.
  for (const char* end : {",", " ", "\r\n", "\n"}) {
    for (const char* after : {"9", "9876543210987654"}) {
      const auto plain = files_detail::plainDecimalAhead(item + end + after);
      if (!plain) continue;
      EXPECT_EQ(plain->length, item.size()) << '"' << item << '"';
      EXPECT_EQ(std::bit_cast<std::uint32_t>(plain->value), std::bit_cast<std::uint32_t>(*expected))
          << '"' << item << "\" gives " << plain->value << " by the quick route, expected " << *expected;
    }
  }
}

TEST(FileNumbers, GivenPlainDecimalsThenTheQuickRouteTakesThemAndNothingElse) {
  for (const char* text : {"0,", "-0 ", "12\r", "-87.12345\n", "5.,", ".5,", "123456789012345.6,"}) {
    EXPECT_TRUE(files_detail::plainDecimalAhead(text).has_value()) << text;
  }
  for (const char* text : {"12", "+1,", "1e5,", "1D5,", "-,", ".,", ",", "12a,", "12345678901234567890,",
                           "0.12345678901234567890123,", "9007199254740993,", "1\"", "1;", "", "-", "1.", "1.2.3,"}) {
    EXPECT_FALSE(files_detail::plainDecimalAhead(text).has_value()) << text;
  }
  // A NUL in the text stops the pass as the one after it does: no separator.
  EXPECT_FALSE(files_detail::plainDecimalAhead(std::string_view("12\0,", 4)).has_value());
}

// Eight digits at a time: every byte that can follow a run of digits, at
// every place in the first word and in the word after the point, stops the
// run where it stands (the bytes next to "0" and "9", those of 0x80 and
// more); the numbers of eight digits and of nine, with the point anywhere.
TEST(FileNumbers, GivenDigitsEightAtATimeThenEveryRunEndsWhereItsTextDoes) {
  const std::string tail = ",9876543210987654";
  for (int stop = 0; stop < 256; ++stop) {
    if (stop >= '0' && stop <= '9') continue;
    for (const std::string digits : {"1", "1234567", "12345678"}) {
      for (const std::string& number : {digits, "5." + digits, digits + ".5", "-" + digits + ".25"}) {
        const std::string text = number + static_cast<char>(stop) + tail;
        const auto plain = files_detail::plainDecimalAhead(text);
        // A point after digits without one is the number's own ("1." and its comma).
        const bool ownPoint = stop == '.' && number.find('.') == std::string::npos;
        const std::string read = ownPoint ? number + "." : number;
        const bool separator = stop == ',' || stop == ' ' || stop == '\r' || stop == '\n';
        ASSERT_EQ(plain.has_value(), separator || ownPoint) << number << " then " << stop;
        if (!plain) continue;
        EXPECT_EQ(plain->length, read.size()) << number << " then " << stop;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(plain->value), std::bit_cast<std::uint32_t>(*referenceNumber(read)))
            << number;
      }
    }
  }
  for (const std::string number : {"1234.5678", "12345.6789", "1.2345678", "0.0000001", "0.00000001", "12345678.9",
                                   "9999999.9", "99999999.9", "0.9999999", "00000000.1", "-0.0", "7.0000000"}) {
    const auto plain = files_detail::plainDecimalAhead(number + tail);
    ASSERT_TRUE(plain.has_value()) << number;
    EXPECT_EQ(plain->length, number.size()) << number;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(plain->value), std::bit_cast<std::uint32_t>(*referenceNumber(number)))
        << number;
  }
}

TEST(FileNumbers, GivenAwkwardTextsThenEachGivesTheReferenceValue) {
  const std::vector<std::string> texts = {
      // forms of the mantissa and exponent
      "0", "-0", "+0", "0.", ".0", "-.0", "5.", ".5", "-.5", "+.5", "007", "1e5", "1E5", "1d5", "1D-5", "1E+05",
      "-1.5e-3", "12.5D2", "1.E3", "0e999999999", "00000000000000000000000000001",
      // not numbers
      "", "+", "-", ".", "-.", "e5", ".e5", "1e", "1e+", "1..2", "1.2.3", "12a", "1 2", "0x10", "inf", "nan",
      "--1", "+-1", "1e5.5", "1,5", " 1", "1 ",
      // the single range and beyond
      "3.4028235E38", "3.40282346638528859811704183484516925440e+38", "3.4028235677973366e38",
      "3.4028236E38", "1e39", "-1e39", "1e308", "1.7976931348623157e308", "1.8e308", "1e309", "-1e309",
      "1e99999", "-1e99999",
      // small values: single subnormals, double subnormals, nothing left
      "1.17549435E-38", "1.1754942E-38", "1.4e-45", "1.401298464324817e-45", "7.006492321624085e-46",
      "7.0064923216240862e-46", "7e-46", "1e-300", "2.2250738585072014e-308", "2.2250738585072011e-308",
      "4.9406564584124654e-324", "1e-310", "-1e-310", "1e-400", "-1e-400", "1e-99999",
      // the two roundings: the double nearest to these texts is a midpoint
      // between two singles, so rounding twice differs from rounding once
      "1.0000000596046447753906251", "1.00000005960464477539062499", "1.000000059604644775390625",
      "16777217", "16777217.000000001", "-16777217", "33554435", "0.1", "0.2", "0.3", "3.14159265358979",
      "9007199254740993", "9007199254740993.0000000001", "123456789012345678901234567890",
      "0.000000000000000000000000000000000001234567890123456789", "-87.12345", "34.56789", "1E+36", "1E36",
      // very many digits, some whose whole number is a multiple of 2^64
      "18446744073709551616", "36893488147419103232.0", "-1844674407370955161.6", "9999999999999999999",
      "99999999999999999999", "1000000000000000000000", "0.0000000000000000000001",
      std::string(250, '9'), "0." + std::string(250, '3'), "1" + std::string(200, '0') + "e-200",
  };
  for (const auto& text : texts) expectSameAsReference(text);
}

// Random texts of every shape: digits before and after the point, signs,
// exponent letters and widths; and texts printed near the midpoints between
// neighbouring singles, where a conversion that rounds once would differ.
TEST(FileNumbers, GivenALargeRandomSampleThenEveryTextGivesTheReferenceValue) {
  std::mt19937_64 random(20261224);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto digits = [&](int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += static_cast<char>('0' + pick(0, 9));
    return text;
  };
  for (int n = 0; n < 100000; ++n) {
    std::string text;
    if (pick(0, 3) == 0) text += pick(0, 1) ? '-' : '+';
    text += digits(pick(0, 12));
    if (pick(0, 2) != 0) text += '.' + digits(pick(0, 14));
    if (pick(0, 2) == 0) {
      text += "EeDd"[pick(0, 3)];
      if (pick(0, 1)) text += pick(0, 1) ? '-' : '+';
      text += std::to_string(pick(0, 3) == 0 ? pick(0, 400) : pick(0, 45));
    }
    expectSameAsReference(text);
    if (HasFatalFailure() || HasFailure()) return;
  }
  std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFE);
  for (int n = 0; n < 50000; ++n) {
    const float low = std::bit_cast<float>(bits(random));
    const float high = std::nextafter(low, FLT_MAX);
    const double midpoint = (static_cast<double>(low) + static_cast<double>(high)) / 2;
    const double nudge = std::ldexp(midpoint, -60) * pick(-3, 3);
    char text[80];
    std::snprintf(text, sizeof text, "%.*e", pick(6, 30), midpoint + nudge);
    expectSameAsReference(text);
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(low));
    expectSameAsReference(text);
    if (HasFailure()) return;
  }
}

// Numbers spread over a file much larger than the reader's buffer, with every
// kind of separator, so that items and line ends straddle its refills.
TEST(FileNumbers, GivenNumbersAcrossTheReadersRefillsThenEachReadsAsItsText) {
  const fs::path dir = korvo::testing::scratchDirectory("files-numbers");
  std::mt19937 random(7);
  const std::vector<std::string> separators = {",", "\r\n", "\n", "\r", " ,", "  \r\n", " ", ",\r\n"};
  std::string text;
  std::vector<std::string> items;
  while (text.size() < 300000) {
    char item[40];
    std::snprintf(item, sizeof item, "%.*f", static_cast<int>(random() % 8),
                  (static_cast<double>(random()) - 2147483648.0) / 1000.0);
    items.emplace_back(item);
    text += std::string(random() % 3, ' ') + item + separators[random() % separators.size()];
  }
  std::ofstream(dir / "MANY.MAA", std::ios::binary) << text;
  Trace trace;
  FileSystemOptions options;
  options.workingDir = dir;
  FileSystem files(options, trace);
  files.open(1, "many.maa", FileMode::Input);
  for (const auto& item : items) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(files.readNumber(1)), std::bit_cast<std::uint32_t>(*referenceNumber(item)))
        << item;
  }
  EXPECT_TRUE(files.atEnd(1));
  // The same numbers again, read in runs of every length.
  files.open(1, "many.maa", FileMode::Input);
  std::vector<float> run(700);
  for (std::size_t done = 0; done < items.size();) {
    const std::size_t length = std::min<std::size_t>(items.size() - done, 1 + random() % run.size());
    std::size_t taken = 0;
    files.readNumbers(1, std::span(run).first(length), taken);
    ASSERT_EQ(taken, length);
    for (std::size_t k = 0; k < length; ++k) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(run[k]), std::bit_cast<std::uint32_t>(*referenceNumber(items[done + k])))
          << items[done + k];
    }
    done += length;
  }
  EXPECT_TRUE(files.atEnd(1));
  files.close(1);
  fs::remove_all(dir);
}

// A scratch directory with a file system over it: each text is written to a
// file there and opened as #1, the one before closed.
class TextFiles {
 public:
  TextFiles() : dir_(korvo::testing::scratchDirectory("files-numbers")), files_(optionsFor(dir_), trace_) {}
  ~TextFiles() { fs::remove_all(dir_); }
  FileSystem& openWith(const std::string& text) {
    files_.close(1);
    std::ofstream(dir_ / "TEXT.TXT", std::ios::binary | std::ios::trunc) << text;
    files_.open(1, "text.txt", FileMode::Input);
    return files_;
  }

 private:
  static FileSystemOptions optionsFor(const fs::path& dir) {
    FileSystemOptions options;
    options.workingDir = dir;
    return options;
  }
  fs::path dir_;
  Trace trace_;
  FileSystem files_;
};

// A run of numbers stops at an item that is no number, or at the end, as
// reading them one by one does: the numbers before it stored and counted, a
// bad file (62) thrown, the bad item taken, the reading able to go on.
TEST(FileNumbers, GivenAnItemThatFailsInARunThenTheNumbersBeforeItAreStored) {
  struct Case {
    std::string text;
    std::size_t runLength;
    std::vector<float> stored;
    std::optional<float> next;  // read after the run; nothing: the run read to the end
  };
  const std::vector<Case> cases = {
      {"1,2,x,4", 4, {1, 2}, 4.0f},
      {"1,2", 3, {1, 2}, std::nullopt},
      {"1,\"q\",3", 3, {1}, 3.0f},
      {"1 2 1e3 +4 ,,5.5", 6, {1, 2, 1000, 4, 0, 5.5f}, std::nullopt},
      {"-7", 0, {}, -7.0f},
      {"  \r\n-1.25\r\n12a\r\n6", 3, {-1.25f}, 6.0f},
  };
  TextFiles texts;
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.text);
    FileSystem& files = texts.openWith(testCase.text);
    std::vector<float> run(testCase.runLength, -99.0f);
    std::size_t taken = 99;
    const int error = korvo::testing::ioErrorOf([&] { files.readNumbers(1, run, taken); });
    EXPECT_EQ(error, testCase.stored.size() < testCase.runLength ? common::kInputPastEnd : 0);
    ASSERT_EQ(taken, testCase.stored.size());
    for (std::size_t k = 0; k < taken; ++k) EXPECT_EQ(run[k], testCase.stored[k]) << k;
    if (testCase.next) {
      EXPECT_EQ(files.readNumber(1), *testCase.next);
    }
    EXPECT_TRUE(files.atEnd(1));
  }
}

// Texts at the edges of the one pass over the buffered bytes, which stops at
// the NUL after them: the file ending inside or right after a number, a NUL
// byte inside the file, digit runs too long for the pass or for 2^53, leading
// zeros, signs and exponents it leaves to the full conversion. Each item reads
// as its text (nothing: a bad file, 62, and the reading goes on).
TEST(FileNumbers, GivenTheEdgesOfTheBufferedPassThenEachItemReadsAsItsText) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases = {
      {"12", {"12"}},
      {"-3.25", {"-3.25"}},
      {"7.", {"7."}},
      {".5", {".5"}},
      {"5\r", {"5"}},
      {"1,-", {"1", "-"}},
      {"1,2.", {"1", "2."}},
      {"-0, 0 ,-0.0", {"-0", "0", "-0.0"}},
      {std::string("12\0,3", 5), {std::string("12\0", 3), "3"}},
      {std::string(1, '\0'), {std::string(1, '\0')}},
      {"0000000000000000000012,00000000000000000001.5", {"0000000000000000000012", "00000000000000000001.5"}},
      {"9007199254740992,9007199254740993,-9007199254740993", {"9007199254740992", "9007199254740993", "-9007199254740993"}},
      {"1234567890123456789,0.1234567890123456789,123456789012345678.9",
       {"1234567890123456789", "0.1234567890123456789", "123456789012345678.9"}},
      {"+5,1e3,2D-2,-.5E1 ,,", {"+5", "1e3", "2D-2", "-.5E1", ""}},
      {std::string(300, '9') + ",1", {std::string(255, '9'), "1"}},
      {"  \r\n 4 \r\n\n", {"4"}},
  };
  TextFiles texts;
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.text);
    FileSystem& files = texts.openWith(testCase.text);
    for (const auto& item : testCase.items) {
      const auto expected = item.empty() ? std::optional<float>(0.0f) : referenceNumber(item);
      if (!expected) {
        EXPECT_EQ(korvo::testing::ioErrorOf([&] { files.readNumber(1); }), common::kInputPastEnd) << item;
        continue;
      }
      EXPECT_EQ(std::bit_cast<std::uint32_t>(files.readNumber(1)), std::bit_cast<std::uint32_t>(*expected)) << item;
    }
    EXPECT_TRUE(files.atEnd(1));
  }
}

// The same items read with the end of the reader's 64 KiB buffer falling at
// every place among them: between an item and its blanks, inside a CR LF,
// inside a quoted text. A leading number of the right width moves them there.
TEST(FileNumbers, GivenTheBufferEndAtEveryPlaceThenTheItemsReadTheSame) {
  const fs::path dir = korvo::testing::scratchDirectory("files-numbers");
  const std::string tail = "\"A,b\"  ,Plain name\r\n 12 ,\r\n-3.5  7\r\n,8\r\r\n  1e3 ,  \r\n2D1\n\n,";
  const std::vector<float> numbers = {12, -3.5f, 7, 0, 8, 1000, 20, 0};
  constexpr std::size_t kBuffer = 65536;
  Trace trace;
  FileSystemOptions options;
  options.workingDir = dir;
  FileSystem files(options, trace);
  for (std::size_t cut = 0; cut <= tail.size() + 1; ++cut) {
    SCOPED_TRACE(cut);
    const std::string lead = "1" + std::string(kBuffer - cut - 2, ' ') + ",";
    std::ofstream(dir / "CUT.TXT", std::ios::binary | std::ios::trunc) << lead << tail;
    files.open(1, "cut.txt", FileMode::Input);
    EXPECT_EQ(files.readNumber(1), 1.0f);
    EXPECT_EQ(files.readItem(1), "A,b");
    EXPECT_EQ(files.readItem(1), "Plain name");
    for (float expected : numbers) EXPECT_EQ(files.readNumber(1), expected);
    EXPECT_TRUE(files.atEnd(1));
    files.close(1);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace korvo::platform
