#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

#include "common/io_error.h"
#include "platform/files_detail.h"
#include "platform/serial_port.h"

// Writing to a device path without ever blocking the program: the path is
// opened non-blocking and every write waits at most the port's timeout.
namespace korvo::platform::files_detail {

namespace {

// Bytes written to a serial line between two looks at its handshake lines.
constexpr std::size_t kHandshakeChunkBytes = 64;

bool underHostDeviceDirectory(const std::string& path) { return path.starts_with("/dev/"); }

bool checksHandshake(const DevicePort& port) {
  return port.ctsTimeoutMs > 0 || port.dsrTimeoutMs > 0 || port.cdTimeoutMs > 0;
}

std::string wireBytes(const DevicePort& port, std::string_view bytes) {
  std::string wire;
  wire.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>((static_cast<std::uint8_t>(c) & port.andMask) | port.orMask);
    wire.push_back(static_cast<char>(byte));
    if (c == '\r' && port.lineFeedAfterCr) wire.push_back('\n');
  }
  return wire;
}

// A reader that went away must not end the program with SIGPIPE: the signal
// is held back during the write and a pending one taken away.
class HeldBrokenPipe {
 public:
  HeldBrokenPipe() {
    sigemptyset(&pipeOnly_);
    sigaddset(&pipeOnly_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
  }
  ~HeldBrokenPipe() {
    if (brokenPipe) {
      const timespec noWait{0, 0};
      sigtimedwait(&pipeOnly_, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  HeldBrokenPipe(const HeldBrokenPipe&) = delete;
  HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;
  bool brokenPipe = false;

 private:
  sigset_t pipeOnly_{};
  sigset_t previous_{};
};

// Writes all bytes, waiting for room up to the deadline.
void writeWithin(int fd, std::string_view bytes, std::chrono::steady_clock::time_point deadline,
                 std::source_location where) {
  HeldBrokenPipe held;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) {
      held.brokenPipe = errno == EPIPE;
      throw common::IoError(deviceErrorNumber(errno), where);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd waitFor{fd, POLLOUT, 0};
    if (left.count() <= 0 || ::poll(&waitFor, 1, static_cast<int>(left.count())) == 0) {
      throw common::IoError(common::kDeviceTimeout, where);
    }
  }
}

}  // namespace

DevicePort openDevicePath(const std::string& path, int writeTimeoutMs, std::source_location where) {
  const int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_APPEND | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags);
  if (fd < 0 && errno == ENOENT && !underHostDeviceDirectory(path)) fd = ::open(path.c_str(), flags | O_CREAT, 0666);
  if (fd < 0) {
    const bool tooMany = errno == EMFILE || errno == ENFILE;
    throw common::IoError(tooMany ? common::kTooManyFiles : common::kDeviceUnavailable, where);
  }
  DevicePort port;
  port.fd = fd;
  port.writeTimeoutMs = writeTimeoutMs;
  return port;
}

void writeDevice(DevicePort& port, std::string_view bytes, std::source_location where) {
  const std::string wire = wireBytes(port, bytes);
  std::string_view rest = wire;
  const std::size_t chunk = checksHandshake(port) ? kHandshakeChunkBytes : rest.size();
  do {
    if (checksHandshake(port)) awaitHandshake(port, where);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(port.writeTimeoutMs);
    writeWithin(port.fd, rest.substr(0, chunk), deadline, where);
    rest.remove_prefix(std::min(chunk, rest.size()));
  } while (!rest.empty());
}

}  // namespace korvo::platform::files_detail
