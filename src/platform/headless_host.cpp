#include "platform/headless_host.h"

#include <algorithm>
#include <stdexcept>

#include "platform/screen_dump.h"

namespace korvo::platform {

namespace {

bool isKey(const ScriptStep& step) { return step.kind == ScriptStep::Kind::Key; }

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptStep> script) : script_(script.begin(), script.end()) {}

void HeadlessHost::attachDisplay(const Display& display, std::filesystem::path dumpDir, DumpOptions dumpOptions) {
  display_ = &display;
  dumpDir_ = std::move(dumpDir);
  dumpOptions_ = dumpOptions;
}

void HeadlessHost::writeDumpsAtFront() {
  while (!script_.empty() && !isKey(script_.front())) {
    if (display_ == nullptr) throw std::logic_error("a screen dump before the display was attached");
    writeScreenDump(*display_, dumpDir_, script_.front().dumpName, dumpOptions_);
    script_.pop_front();
  }
}

std::optional<Key> HeadlessHost::pollKey() {
  writeDumpsAtFront();
  if (script_.empty()) throw SwitchedOff{};
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

bool HeadlessHost::keyWaiting() { return std::any_of(script_.begin(), script_.end(), isKey); }

void HeadlessHost::discardWaitingEnterKeys() {
  const auto isEnter = [](const ScriptStep& step) { return step.key == Key::typed(chr::kEnter); };
  std::deque<ScriptStep> dumpsPassed;
  while (!script_.empty() && (!isKey(script_.front()) || isEnter(script_.front()))) {
    if (!isKey(script_.front())) dumpsPassed.push_back(std::move(script_.front()));
    script_.pop_front();
  }
  script_.insert(script_.begin(), dumpsPassed.begin(), dumpsPassed.end());
}

// No sound device: the core traces the sounds it asks for.
void HeadlessHost::tone(int, int) {}
void HeadlessHost::bell() {}

}  // namespace korvo::platform
