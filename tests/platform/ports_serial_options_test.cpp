// The option string of the serial link and the wait for its modem lines.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/serial_port.h"

namespace korvo::platform {
namespace {

struct OptionsCase {
  const char* name;
  int port, baudRate;
  char parity;
  int dataBits, stopBits;
  bool raiseRts;
  // Wait times in milliseconds for the three modem lines; 0 means no wait is asked for.
  int ctsMs, dsrMs, cdMs;
};

// Left-out fields take defaults: "com1:" alone gives 300 baud, even parity, 7 data bits, 1 stop
// bit and waits of 1000, 1000 and 0. At 110 baud the stop bits default to 2. RS turns raiseRts off
// and also brings the default CTS wait down to 0, while a bare CS, DS or CD means 0.
const OptionsCase kValid[] = {
    {"COM1: 9600,e,7,,rs,cs200,ds,cd", 1, 9600, 'E', 7, 1, false, 200, 0, 0},
    {"COM2: 1200,s,7,,rs,cs65000,ds,cd", 2, 1200, 'S', 7, 1, false, 65000, 0, 0},
    {"COM1: 300,o,7,,rs,cs200,ds,cd", 1, 300, 'O', 7, 1, false, 200, 0, 0},
    {"com1:", 1, 300, 'E', 7, 1, true, 1000, 1000, 0},
    {"COM2:110", 2, 110, 'E', 7, 2, true, 1000, 1000, 0},
    {"COM1:2400,E,7,,RS", 1, 2400, 'E', 7, 1, false, 0, 1000, 0},
    {"COM1: 19200 , n , 8 , 2 , CS , DS500 , CD100 , ASC", 1, 19200, 'N', 8, 2, true, 0, 500, 100},
};

TEST(SerialOptions, GivenOptionStringThenEveryFieldIsTaken) {
  for (const auto& expected : kValid) {
    SCOPED_TRACE(expected.name);
    const auto options = parseSerialOptions(expected.name);
    // Leaves the test at the first string that does not parse, because the lines below read
    // through the optional.
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->port, expected.port);
    EXPECT_EQ(options->baudRate, expected.baudRate);
    EXPECT_EQ(options->parity, expected.parity);
    EXPECT_EQ(options->dataBits, expected.dataBits);
    EXPECT_EQ(options->stopBits, expected.stopBits);
    EXPECT_EQ(options->raiseRts, expected.raiseRts);
    EXPECT_EQ(options->ctsTimeoutMs, expected.ctsMs);
    EXPECT_EQ(options->dsrTimeoutMs, expected.dsrMs);
    EXPECT_EQ(options->cdTimeoutMs, expected.cdMs);
  }
  // Empty fields between commas are allowed and keep their places, so the flags after them are
  // still recognised.
  const auto withFlags = parseSerialOptions("COM1:9600,,,,LF,PE,BIN");
  ASSERT_TRUE(withFlags.has_value());
  EXPECT_TRUE(withFlags->lineFeedAfterCr);
  EXPECT_TRUE(withFlags->checkParity);
}

TEST(SerialOptions, GivenMalformedOptionStringThenNothing) {
  // Holds near misses of valid strings: cs70000 is refused although cs65000 is taken, and a port
  // needs its colon and must be COM1 or COM2 here.
  for (const char* name : {"COM1: 9601", "COM1:9600,x", "COM1:9600,e,9", "COM1:9600,e,4", "COM1:9600,e,7,3",
                           "COM1:9600,e,7,,zz", "COM1:9600,e,7,,cs70000", "COM1:9600,e,7,,cs-1",
                           "COM3:9600", "COM1 9600", "COM1:96a0", "LPT1:"}) {
    EXPECT_EQ(parseSerialOptions(name), std::nullopt) << name;
  }
}

struct LineCase {
  const char* name;
  speed_t speed;
  tcflag_t size, parity;
  bool twoStopBits;
};

// Space parity is PARENB with CMSPAR, and mark parity adds PARODD. CMSPAR is not defined on every
// system, so those rows are compiled only where it exists.
const LineCase kLines[] = {
    {"COM1: 9600,e,7,,rs,cs200,ds,cd", B9600, CS7, PARENB, false},
    {"COM1: 300,o,7,,rs,cs200,ds,cd", B300, CS7, PARENB | PARODD, false},
#ifdef CMSPAR
    {"COM2: 1200,s,7,,rs,cs65000,ds,cd", B1200, CS7, PARENB | CMSPAR, false},
    {"COM2: 1200,m,7", B1200, CS7, PARENB | CMSPAR | PARODD, false},
#endif
    {"COM1:110,n,8", B110, CS8, 0, true},
};

TEST(SerialLine, GivenOptionsThenTermiosSettingsMatchTheLink) {
  for (const auto& expected : kLines) {
    SCOPED_TRACE(expected.name);
    termios settings{};
    // Starts from flags that the link must not keep, which shows that the function clears old
    // settings and does not merely add new ones.
    settings.c_cflag = CRTSCTS | CSTOPB | PARODD;  // left over from an earlier user
    settings.c_oflag = OPOST;
    files_detail::DevicePort port;
    applyLineSettings(settings, *parseSerialOptions(expected.name), port);
    EXPECT_EQ(::cfgetospeed(&settings), expected.speed);
    EXPECT_EQ(settings.c_cflag & CSIZE, expected.size);
    tcflag_t parityBits = PARENB | PARODD;
#ifdef CMSPAR
    // Without this bit in the mask, space parity would look the same as even parity, as both then
    // leave just PARENB.
    parityBits |= CMSPAR;
#endif
    EXPECT_EQ(settings.c_cflag & parityBits, expected.parity);
    EXPECT_EQ((settings.c_cflag & CSTOPB) != 0, expected.twoStopBits);
    EXPECT_EQ(settings.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(settings.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
    EXPECT_EQ(port.andMask, 0xFF);
  }
}

TEST(ModemLineWait, GivenClearToSendNeverRaisedThenWaitFailsAfterTimeout) {
  int asked = 0;
  const ModemLineReader onlyDsr = [&asked]() -> std::optional<int> {
    ++asked;
    return kLineDsr;
  };
  EXPECT_FALSE(waitForModemLines(onlyDsr, kLineCts, 200));
  // More than one look shows that the line is polled until the time runs out, not given up after
  // the first answer.
  EXPECT_GT(asked, 1);
}

TEST(ModemLineWait, GivenClearToSendRaisedLaterThenWaitSucceeds) {
  int asked = 0;
  const ModemLineReader raisedOnThirdLook = [&asked]() -> std::optional<int> {
    // Gives no lines on the first two looks and two lines on the third. The extra DSR bit must not
    // disturb a wait for CTS alone.
    return ++asked >= 3 ? kLineCts | kLineDsr : 0;
  };
  EXPECT_TRUE(waitForModemLines(raisedOnThirdLook, kLineCts, 1000));
  // Exactly three: the wait stops asking as soon as the line is up.
  EXPECT_EQ(asked, 3);
}

TEST(ModemLineWait, GivenPortWithoutModemLinesThenNothingIsWaitedFor) {
  int asked = 0;
  const ModemLineReader none = [&asked]() -> std::optional<int> {
    ++asked;
    return std::nullopt;
  };
  // An empty answer means the port has no modem lines, which counts as success at once. The single
  // ask shows that the 65000 ms are not spent.
  EXPECT_TRUE(waitForModemLines(none, kLineCts | kLineDsr, 65000));
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace korvo::platform
