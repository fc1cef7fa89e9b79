/*
 * Turns a COM name into link options, opens the path as a configured line and waits for its modem
 * lines. parseSerialOptions splits the upper-cased name into fields, four by position and then the
 * options. openSerialPort copies the timeouts into the DevicePort, applies the termios settings,
 * sets the control lines and then runs awaitHandshake. The DevicePort carries all that
 * awaitHandshake needs, so the wait can be repeated on an open port.
 */
#include "platform/serial_port.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <thread>
#include <vector>

#include "common/io_error.h"
#include "platform/files_names.h"

namespace korvo::platform {

namespace {

constexpr int kMaxTimeoutMs = 65535;
constexpr auto kLinePollInterval = std::chrono::milliseconds(5);

struct RateSetting {
  int baudRate;
  speed_t speed;
};
// takePositional accepts only these rates; a name with another one is malformed.
constexpr std::array<RateSetting, 17> kRates{{
    {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200},
    {300, B300}, {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400},
    {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
    {57600, B57600}, {115200, B115200},
}};

std::optional<speed_t> speedFor(int baudRate) {
  for (const auto& rate : kRates) {
    if (rate.baudRate == baudRate) return rate.speed;
  }
  return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<int> wholeNumber(std::string_view text, int highest) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not part of the number, so 20X leaves end
  // short of the text and is refused. A number too large for int comes back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > highest) return std::nullopt;
  return value;
}

// The result has at least one field, even for an empty text, which lets takePositional read
// parts[0] unasked. The views point into the caller's characters, which must outlive them.
std::vector<std::string_view> fields(std::string_view text) {
  std::vector<std::string_view> result;
  for (;;) {
    const auto comma = text.find(',');
    result.push_back(trimmed(text.substr(0, comma)));
    if (comma == std::string_view::npos) return result;
    text.remove_prefix(comma + 1);
  }
}

// A timeout option "CS", "CS200": no number means 0 (not checked).
bool takeTimeout(std::string_view field, std::string_view key, int& timeoutMs) {
  // False stands for another key as well as for a bad number; after CSX the caller tries DS and
  // CD, which do not match either, and so refuses the field.
  if (!field.starts_with(key)) return false;
  field.remove_prefix(key.size());
  if (field.empty()) {
    timeoutMs = 0;
    return true;
  }
  auto value = wholeNumber(field, kMaxTimeoutMs);
  if (!value) return false;
  timeoutMs = *value;
  return true;
}

bool takeOption(std::string_view field, SerialOptions& options, bool& ctsGiven) {
  if (field.empty() || field == "ASC" || field == "BIN") return true;
  if (field == "RS") {
    options.raiseRts = false;
  } else if (field == "LF") {
    options.lineFeedAfterCr = true;
  } else if (field == "PE") {
    options.checkParity = true;
  } else if (takeTimeout(field, "CS", options.ctsTimeoutMs)) {
    ctsGiven = true;
  } else {
    return takeTimeout(field, "DS", options.dsrTimeoutMs) || takeTimeout(field, "CD", options.cdTimeoutMs);
  }
  return true;
}

bool takePositional(const std::vector<std::string_view>& parts, SerialOptions& options) {
  if (!parts[0].empty()) {
    auto rate = wholeNumber(parts[0], 1000000);
    if (!rate || !speedFor(*rate)) return false;
    options.baudRate = *rate;
  }
  // Set before the fourth field is read, so that a given value wins: "110" alone gives 2 stop
  // bits, "110,,,1" gives 1.
  options.stopBits = options.baudRate <= 110 ? 2 : 1;
  if (parts.size() > 1 && !parts[1].empty()) {
    if (parts[1].size() != 1 || std::string_view("NOESM").find(parts[1][0]) == std::string_view::npos) return false;
    options.parity = parts[1][0];
  }
  if (parts.size() > 2 && !parts[2].empty()) {
    auto bits = wholeNumber(parts[2], 8);
    if (!bits || *bits < 5) return false;
    options.dataBits = *bits;
  }
  if (parts.size() > 3 && !parts[3].empty()) {
    auto bits = wholeNumber(parts[3], 2);
    if (!bits || *bits < 1) return false;
    options.stopBits = *bits;
  }
  return true;
}

tcflag_t characterSize(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

// Parity bits of the control flags; without CMSPAR, space and mark parity of
// 7-bit characters become an eighth data bit set by the write masks.
tcflag_t parityFlags(const SerialOptions& options, [[maybe_unused]] files_detail::DevicePort& port,
                     [[maybe_unused]] tcflag_t& size) {
  switch (options.parity) {
    case 'O': return PARENB | PARODD;
    case 'E': return PARENB;
#ifdef CMSPAR
    case 'S': return PARENB | CMSPAR;
    // With CMSPAR the parity bit is constant, and PARODD chooses mark instead of space.
    case 'M': return PARENB | CMSPAR | PARODD;
#else
    case 'S':
    case 'M':
      if (options.dataBits == 7) {
        size = CS8;
        port.andMask = options.parity == 'S' ? 0x7F : 0xFF;
        port.orMask = options.parity == 'M' ? 0x80 : 0x00;
      }
      return 0;
#endif
    default: return 0;
  }
}

// Line settings; a path that is not a serial line keeps what it has.
void configureLine(int fd, const SerialOptions& options, files_detail::DevicePort& port) {
  termios settings{};
  // Returning here also leaves the write masks of port untouched.
  if (::tcgetattr(fd, &settings) != 0) return;
  applyLineSettings(settings, options, port);
  ::tcsetattr(fd, TCSANOW, &settings);
}

// TIOCMBIS and TIOCMBIC change only the bits they are given. Their results are ignored, since the
// path may have no such lines.
void setControlLines(int fd, const SerialOptions& options) {
  int dtr = TIOCM_DTR;
  ::ioctl(fd, TIOCMBIS, &dtr);
  int rts = TIOCM_RTS;
  ::ioctl(fd, options.raiseRts ? TIOCMBIS : TIOCMBIC, &rts);
}

// Translates the host's bits into ModemLine bits, the form a reader passed to openSerialPort must
// also deliver. Nothing means the lines cannot be asked, which waitForModemLines takes as up.
std::optional<int> modemLinesOf(int fd) {
  int bits = 0;
  if (::ioctl(fd, TIOCMGET, &bits) != 0) return std::nullopt;
  return ((bits & TIOCM_CTS) ? kLineCts : 0) | ((bits & TIOCM_DSR) ? kLineDsr : 0) |
         ((bits & TIOCM_CAR) ? kLineCd : 0);
}

}  // namespace

std::optional<SerialOptions> parseSerialOptions(std::string_view name) {
  const std::string upper = files_detail::upperCase(name);
  if (!upper.starts_with("COM1:") && !upper.starts_with("COM2:")) return std::nullopt;
  SerialOptions options;
  options.port = upper[3] - '0';
  const auto parts = fields(std::string_view(upper).substr(5));
  if (!takePositional(parts, options)) return std::nullopt;
  bool ctsGiven = false;
  for (std::size_t i = 4; i < parts.size(); ++i) {
    if (!takeOption(parts[i], options, ctsGiven)) return std::nullopt;
  }
  // Decided after the loop because RS and CS may come in either order: RS alone ends with 0, RS
  // with CS200 keeps 200.
  if (!options.raiseRts && !ctsGiven) options.ctsTimeoutMs = 0;
  return options;
}

void applyLineSettings(termios& settings, const SerialOptions& options, files_detail::DevicePort& port) {
  ::cfmakeraw(&settings);
  const speed_t speed = speedFor(options.baudRate).value_or(B300);
  ::cfsetispeed(&settings, speed);
  ::cfsetospeed(&settings, speed);
  tcflag_t size = characterSize(options.dataBits);
  // Must run before size goes into c_cflag, as it may raise size to CS8.
  const tcflag_t parity = parityFlags(options, port, size);
  // The old bits are cleared first because the new ones are ORed in and would mix with them.
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
  settings.c_cflag &= ~static_cast<tcflag_t>(CMSPAR);
#endif
  settings.c_cflag |= CLOCAL | CREAD | size | parity;
  if (options.stopBits == 2) settings.c_cflag |= CSTOPB;
  // Without a parity bit in the flags there is nothing to check, so PE then has no effect.
  if (options.checkParity && parity != 0) settings.c_iflag |= INPCK;
}

bool waitForModemLines(const ModemLineReader& readLines, int lines, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const std::optional<int> up = readLines();
    // Asked before the deadline is looked at, so the lines are read at least once. Other lines
    // that are up do not matter: 3 & 1 == 1 satisfies a wait for kLineCts.
    if (!up || (*up & lines) == lines) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kLinePollInterval);
  }
}

void awaitHandshake(const files_detail::DevicePort& port, std::source_location where) {
  const ModemLineReader readLines =
      port.modemLines ? ModemLineReader(port.modemLines) : ModemLineReader([fd = port.fd] { return modemLinesOf(fd); });
  const std::pair<int, int> checks[] = {
      {kLineCts, port.ctsTimeoutMs}, {kLineDsr, port.dsrTimeoutMs}, {kLineCd, port.cdTimeoutMs}};
  // The lines are waited for in turn, each with its own full timeout: with 1000 ms for both CTS
  // and DSR, a failure may take nearly two seconds to show.
  for (const auto& [line, timeoutMs] : checks) {
    if (timeoutMs > 0 && !waitForModemLines(readLines, line, timeoutMs)) {
      throw common::IoError(common::kDeviceTimeout, where);
    }
  }
}

files_detail::DevicePort openSerialPort(const std::string& path, const SerialOptions& options,
                                  int defaultWriteTimeoutMs, std::source_location where,
                                  std::function<std::optional<int>()> modemLines) {
  // The clear-to-send timeout doubles as the write timeout: CS200 gives 200 ms, while an unchecked
  // line takes the default.
  const int writeTimeoutMs = options.ctsTimeoutMs > 0 ? options.ctsTimeoutMs : defaultWriteTimeoutMs;
  files_detail::DevicePort port = files_detail::openDevicePath(path, writeTimeoutMs, where);
  port.ctsTimeoutMs = options.ctsTimeoutMs;
  port.dsrTimeoutMs = options.dsrTimeoutMs;
  port.cdTimeoutMs = options.cdTimeoutMs;
  port.lineFeedAfterCr = options.lineFeedAfterCr;
  port.modemLines = std::move(modemLines);
  configureLine(port.fd, options, port);
  setControlLines(port.fd, options);
  // The descriptor is still held here, so a failed handshake has to close it before the error goes
  // on; on success it passes to the caller in port.
  try {
    awaitHandshake(port, where);
  } catch (...) {
    ::close(port.fd);
    throw;
  }
  return port;
}

}  // namespace korvo::platform
