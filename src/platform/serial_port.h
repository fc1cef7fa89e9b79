#pragma once
// The serial ports COM1 and COM2.
//
// A serial port is opened by a name with the options of the link:
//   "COMn:[rate][,parity][,data bits][,stop bits][,option]..."
// for example "COM1: 9600,e,7,,rs,cs200,ds,cd". The first four fields go by
// position and may be empty (defaults 300 baud, even parity, 7 data bits, one
// stop bit, two at 110 baud and below); parity is n (none), o (odd), e (even),
// s (space) or m (mark). The options follow in any order: RS (do not raise
// RTS; clear-to-send is then not checked unless CS is given), CS[ms], DS[ms],
// CD[ms] (how long clear-to-send, data-set-ready and carrier detect are waited
// for; 0 or no number: not checked; defaults CS1000, DS1000, CD0), LF (a line
// feed after every carriage return), PE (check the parity of input), ASC and
// BIN (accepted, nothing to do). Letter case and blanks around fields do not
// matter. A malformed string is a bad file name (64).
//
// Opening sets the line through termios (raw, the rate, parity, data and stop
// bits, modem lines not controlling the link) and raises DTR, and RTS unless
// RS. Space and mark parity use CMSPAR; a host without it sends 8 data bits
// with the top bit cleared (space) or set (mark), which is the same on the
// wire for 7 data bits. The lines to check are waited for on opening and
// before every write; not up in time is a device timeout (24). A path that is
// no real serial line (a pty, a FIFO, a plain file) has no modem lines to ask
// and no line settings to fail on: writing to it is plain writing.
#include <termios.h>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/files_detail.h"

namespace korvo::platform {

struct SerialOptions {
  int port = 1;
  int baudRate = 300;
  char parity = 'E';  // 'N', 'O', 'E', 'S', 'M'
  int dataBits = 7;
  int stopBits = 1;
  bool raiseRts = true;
  int ctsTimeoutMs = 1000;
  int dsrTimeoutMs = 1000;
  int cdTimeoutMs = 0;
  bool lineFeedAfterCr = false;
  bool checkParity = false;
};

// The options of a whole serial name ("COM1: 9600,e,7,,rs,cs200,ds,cd"), or
// nothing when it is malformed or the rate is one the host cannot set.
std::optional<SerialOptions> parseSerialOptions(std::string_view name);

// The termios settings of a line for the options: raw, rate, parity, data and
// stop bits, modem lines not controlling the link (CLOCAL), no hardware flow
// control (clear-to-send is waited for by the writer). Sets the port's write
// masks where space or mark parity needs them.
void applyLineSettings(termios& settings, const SerialOptions& options, files_detail::DevicePort& port);

// Modem input lines, as bits.
enum ModemLine : int { kLineCts = 1, kLineDsr = 2, kLineCd = 4 };
// Reads the modem input lines now; nothing when the port has none to ask.
using ModemLineReader = std::function<std::optional<int>()>;
// Waits until every line of `lines` is up, asking every few milliseconds.
// True when they came up (or cannot be asked), false after timeoutMs.
bool waitForModemLines(const ModemLineReader& readLines, int lines, int timeoutMs);

// modemLines, when given, is asked for the modem input lines instead of the host.
files_detail::DevicePort openSerialPort(const std::string& path, const SerialOptions& options,
                                  int defaultWriteTimeoutMs, std::source_location where,
                                  std::function<std::optional<int>()> modemLines = {});
// Waits for the lines the port checks; 24 when one does not come up in time.
void awaitHandshake(const files_detail::DevicePort& port, std::source_location where);

}  // namespace korvo::platform
