#pragma once
// The front end of unit tests and benchmarks: keys come from a queue, tones and
// bells are counted. When the queue runs out the host either switches the
// machine off, as the headless runner does at the end of its script (the
// default), or answers every further poll with Enter, so that each question a
// routine asks on its way gets the empty answer.
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/host.h"

namespace korvo::testing {

enum class WhenKeysRunOut { SwitchOff, AnswerEnter };

class FakeHost : public platform::Host {
 public:
  explicit FakeHost(WhenKeysRunOut runOut = WhenKeysRunOut::SwitchOff) : runOut_(runOut) {}

  std::deque<platform::Key> keys;
  int tones = 0;
  int bells = 0;

  std::optional<platform::Key> pollKey() override {
    if (keys.empty()) {
      if (runOut_ == WhenKeysRunOut::AnswerEnter) return platform::Key::typed(kEnter);
      throw platform::SwitchedOff{};
    }
    const platform::Key key = keys.front();
    keys.pop_front();
    return key;
  }
  bool keyWaiting() override { return !keys.empty() || runOut_ == WhenKeysRunOut::AnswerEnter; }
  void discardWaitingEnterKeys() override {
    while (!keys.empty() && keys.front() == platform::Key::typed(kEnter)) keys.pop_front();
  }
  void tone(int, int) override { ++tones; }
  void bell() override { ++bells; }

  void typeKeys(const std::string& text) {
    for (const char c : text) keys.push_back(platform::Key::typed(static_cast<std::uint8_t>(c)));
  }
  void pressExtended(std::uint8_t scan) { keys.push_back(platform::Key::extended(scan)); }

 private:
  static constexpr std::uint8_t kEnter = 13;
  WhenKeysRunOut runOut_;
};

// A fake host that runs a change of the disk when the key queue is down to a
// given length: the moment between the probe of a typed name and the load.
class ChangingHost : public FakeHost {
 public:
  std::size_t changeWhenKeysLeft = 0;
  std::function<void()> change;
  std::optional<platform::Key> pollKey() override {
    if (change && keys.size() == changeWhenKeysLeft) std::exchange(change, nullptr)();
    return FakeHost::pollKey();
  }
};

}  // namespace korvo::testing
