// The page has no printer ports: LPT1 and LPT2 open as any device path, and
// since none exists in the page the program says that the plotter is not
// available.
#include "platform/parallel_port.h"

namespace korvo::platform {

files_detail::DevicePort openParallelPort(const std::string& path, int writeTimeoutMs, std::source_location where) {
  return files_detail::openDevicePath(path, writeTimeoutMs, where);
}

}  // namespace korvo::platform
