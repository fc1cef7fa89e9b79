// The serial link of a plot: the option strings of the availability test and
// of the plot, and the line they set (7 data bits, the parity, the rate).
#include "output/plot_output.h"

#include <termios.h>

#include <gtest/gtest.h>

#include "platform/serial_port.h"

namespace korvo::output {
namespace {

// The port counts from 0 and becomes COM1 or COM2; parity 0, 1, 2 becomes o, e, s. The last
// argument is the wait in milliseconds written after cs.
TEST(PlotSerialLine, GivenPortRateAndParityThenTheOptionStringsAreThoseOfThePortDriver) {
  EXPECT_EQ(serialPortName(0, 9600, 0, 200), "COM1: 9600,o,7,,rs,cs200,ds,cd");
  EXPECT_EQ(serialPortName(1, 300, 1, 65000), "COM2: 300,e,7,,rs,cs65000,ds,cd");
  EXPECT_EQ(serialPortName(0, 1200, 2, 65000), "COM1: 1200,s,7,,rs,cs65000,ds,cd");
}

TEST(PlotSerialLine, GivenThePlotsOptionStringThenTheLineHasSevenBitsTheParityAndClearToSendOnly) {
  struct Case {
    int parityChoice;
    tcflag_t parityBits;
  };
  // PARENB alone means even parity; PARODD turns it to odd.
  const Case cases[] = {{0, PARENB | PARODD}, {1, PARENB}};
  for (const auto& c : cases) {
    const auto options = platform::parseSerialOptions(serialPortName(0, 9600, c.parityChoice, kPlotTimeoutMs));
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->ctsTimeoutMs, kPlotTimeoutMs);
    // ds and cd stand in the string without a number, which parses as no wait.
    EXPECT_EQ(options->dsrTimeoutMs, 0);  // not checked
    EXPECT_EQ(options->cdTimeoutMs, 0);
    EXPECT_FALSE(options->raiseRts);
    // Starts zeroed, so the flags checked below can only come from applyLineSettings.
    termios line{};
    platform::files_detail::DevicePort port;
    platform::applyLineSettings(line, *options, port);
    EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS7)) << c.parityChoice;
    EXPECT_EQ(line.c_cflag & (PARENB | PARODD), c.parityBits) << c.parityChoice;
    EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B9600));
  }
  // Space parity is checked in the parsed options only, since POSIX termios has no flag for it.
  // Port index 1 comes back as port 2.
  const auto space = platform::parseSerialOptions(serialPortName(1, 2400, 2, kAvailabilityTimeoutMs));
  ASSERT_TRUE(space.has_value());
  EXPECT_EQ(space->parity, 'S');
  EXPECT_EQ(space->port, 2);
  EXPECT_EQ(space->ctsTimeoutMs, kAvailabilityTimeoutMs);
}

}  // namespace
}  // namespace korvo::output
