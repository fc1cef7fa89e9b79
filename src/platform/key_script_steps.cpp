#include <stdexcept>

#include "platform/key_script.h"

// The compact key script: one 16-bit step per key, dump or wait. A typed key
// is its code (0 to 255), an extended key 0x100 plus its scan code, a dump the
// mark kDumpStep, a wait the mark kWaitStep; the dump names follow in a list
// of their own, in script order, which no step ever changes (dropping Enter
// keys keeps the dumps in order).
namespace korvo::platform {

namespace {

constexpr std::uint16_t kExtendedStep = 0x100;
constexpr std::uint16_t kDumpStep = 0x200;
constexpr std::uint16_t kWaitStep = 0x201;
const std::uint16_t kEnterStep = chr::kEnter;

std::uint16_t stepOf(Key key) {
  return key.length == 2 ? static_cast<std::uint16_t>(kExtendedStep | key.bytes[1]) : key.bytes[0];
}

}  // namespace

KeyScript::KeyScript(const std::vector<ScriptStep>& steps) {
  reserve(steps.size());
  for (const ScriptStep& step : steps) add(step);
}

void KeyScript::add(ScriptStep step) {
  switch (step.kind) {
    case ScriptStep::Kind::Dump:
      steps_.push_back(kDumpStep);
      dumpNames_.push_back(std::move(step.dumpName));
      return;
    case ScriptStep::Kind::Wait:
      steps_.push_back(kWaitStep);
      return;
    case ScriptStep::Kind::Key:
      steps_.push_back(stepOf(step.key));
      return;
  }
}

bool KeyScript::frontIsKey() const {
  return !empty() && steps_[position_] != kDumpStep && steps_[position_] != kWaitStep;
}

bool KeyScript::frontIsWait() const { return !empty() && steps_[position_] == kWaitStep; }

Key KeyScript::frontKey() const {
  const std::uint16_t step = steps_.at(position_);
  if (step == kDumpStep || step == kWaitStep) throw std::logic_error("the front step is no key");
  if (step & kExtendedStep) return Key::extended(static_cast<std::uint8_t>(step & 0xFF));
  return Key::typed(static_cast<std::uint8_t>(step));
}

const std::string& KeyScript::frontDumpName() const {
  if (empty() || steps_[position_] != kDumpStep) throw std::logic_error("the front step is no dump");
  return dumpNames_.at(nextDump_);
}

void KeyScript::popFront() {
  if (empty()) return;
  if (steps_[position_] == kDumpStep) dumpNames_[nextDump_++].clear();  // its name is no longer needed
  ++position_;
}

bool KeyScript::keyAhead() const {
  for (std::size_t i = position_; i < steps_.size(); ++i) {
    if (steps_[i] == kWaitStep) return false;
    if (steps_[i] != kDumpStep) return true;
  }
  return false;
}

void KeyScript::dropEnterKeysAtFront() {
  std::size_t dumpsPassed = 0;
  while (!empty() && (steps_[position_] == kDumpStep || steps_[position_] == kEnterStep)) {
    if (steps_[position_] == kDumpStep) ++dumpsPassed;
    ++position_;
  }
  // The dumps passed over come back as the front steps; their names are
  // still next in the list.
  position_ -= dumpsPassed;
  for (std::size_t i = 0; i < dumpsPassed; ++i) steps_[position_ + i] = kDumpStep;
}

}  // namespace korvo::platform
