#pragma once
// The parallel printer ports LPT1 and LPT2: plain output to a host path (a
// printer device, a FIFO, a plain file). A printer the host can ask is checked
// when it is opened: paper out is 27, off line or in error 25.
#include <source_location>
#include <string>

#include "platform/files_detail.h"

namespace korvo::platform {

files_detail::DevicePort openParallelPort(const std::string& path, int writeTimeoutMs, std::source_location where);

}  // namespace korvo::platform
