#pragma once
// Everything the core reaches of the machine, for one run.
#include "platform/display.h"
#include "platform/files.h"
#include "platform/graphics_kit.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace korvo::platform {

struct Machine {
  Machine(Host& hostIn, FileSystemOptions fileOptions) : host(hostIn), files(std::move(fileOptions), trace) {}
  Host& host;
  Trace trace;
  Display display;
  FileSystem files;
  GraphicsKit kit;
  Random random;
};

}  // namespace korvo::platform
