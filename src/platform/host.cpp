/*
 * Polls the host until it yields a key; SwitchedOff passes through.
 */
#include "platform/host.h"

namespace korvo::platform {

Key waitKey(Host& host) {
  for (;;) {
    if (auto key = host.pollKey()) return *key;
  }
}

}  // namespace korvo::platform
