/*
 * Builds a blocking key read and an Escape test on host polling.
 */
#include "platform/host.h"

namespace korvo::platform {

Key waitKey(Host& host) {
  for (;;) {
    if (auto key = host.pollKey()) return *key;
  }
}

bool escapeWaiting(Host& host) {
  // Polling without this test could pass a headless script's wait.
  if (!host.keyWaiting()) return false;
  const auto key = host.pollKey();
  return key && *key == Key::typed(chr::kEsc);
}

}  // namespace korvo::platform
