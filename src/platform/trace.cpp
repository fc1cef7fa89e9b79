/*
 * Appends events line by line, flushing each so that earlier ones survive an abrupt end.
 */
#include "platform/trace.h"

namespace korvo::platform {

bool Trace::open(const std::string& path) {
  out_.open(path, std::ios::out | std::ios::trunc);
  return out_.is_open();
}

void Trace::event(std::string_view line) {
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
}

}  // namespace korvo::platform
