#include "platform/parallel_port.h"

#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "common/io_error.h"

namespace korvo::platform {

namespace {

// The printer's status lines, where the path is a printer the host drives;
// 0 when it is ready or cannot be asked.
int printerStatusError(int fd) {
  int status = 0;
  if (::ioctl(fd, LPGETSTATUS, &status) != 0) return 0;
  if (status & LP_POUTPA) return common::kOutOfPaper;
  if (!(status & LP_PSELECD) || !(status & LP_PERRORP)) return common::kDeviceFault;
  return 0;
}

}  // namespace

files_detail::DevicePort openParallelPort(const std::string& path, int writeTimeoutMs, std::source_location where) {
  files_detail::DevicePort port = files_detail::openDevicePath(path, writeTimeoutMs, where);
  if (const int error = printerStatusError(port.fd)) {
    ::close(port.fd);
    throw common::IoError(error, where);
  }
  return port;
}

}  // namespace korvo::platform
