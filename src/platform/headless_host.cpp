/*
 * Feeds the program keys from a script and writes the dumps met on the way. Only the display's
 * address is kept, so the display must outlive the polls that dump it.
 */
#include "platform/headless_host.h"

#include <stdexcept>

#include "platform/headless_dump.h"

namespace korvo::platform {

HeadlessHost::HeadlessHost(KeyScript script) : script_(std::move(script)) {}

void HeadlessHost::attachDisplay(const Display& display, std::filesystem::path dumpDir, DumpOptions dumpOptions) {
  display_ = &display;
  dumpDir_ = std::move(dumpDir);
  dumpOptions_ = dumpOptions;
}

void HeadlessHost::passDumpsAndWaitsAtFront() {
  while (!script_.empty() && !script_.frontIsKey()) {
    if (script_.frontIsWait()) {
      script_.popFront();
      continue;
    }
    if (display_ == nullptr) throw std::logic_error("a screen dump before the display was attached");
    // The step is popped only after the write, so a dump that throws stays at the front of the
    // script.
    writeHeadlessDump(*display_, dumpDir_, script_.frontDumpName(), dumpOptions_);
    script_.popFront();
  }
}

std::optional<Key> HeadlessHost::pollKey() {
  passDumpsAndWaitsAtFront();
  // Tested after the pass, so dumps behind the last key are still written before the switch-off.
  if (script_.empty()) throw SwitchedOff{};
  const Key key = script_.frontKey();
  script_.popFront();
  return key;
}

bool HeadlessHost::keyWaiting() { return script_.keyAhead(); }

void HeadlessHost::discardWaitingEnterKeys() { script_.dropEnterKeysAtFront(); }

// No sound device: the core traces the sounds it asks for.
void HeadlessHost::tone(int, int) {}
void HeadlessHost::bell() {}

}  // namespace korvo::platform
