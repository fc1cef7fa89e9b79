#pragma once
// The headless front end: keys come from a parsed key script, there is no
// window and no sound device. Dump directives of the script are carried out
// at the poll that reaches them, before any later key is handed out; a wait
// directive hides the keys after it from keyWaiting until a poll passes it.
// When the script runs out the machine is switched off (SwitchedOff).
#include <filesystem>
#include <vector>

#include "platform/display.h"
#include "platform/headless_dump.h"
#include "platform/host.h"
#include "platform/key_script.h"

namespace korvo::platform {

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(KeyScript script);
  explicit HeadlessHost(const std::vector<ScriptStep>& script) : HeadlessHost(KeyScript(script)) {}

  // The display that dumps show and the directory they are written to. Until
  // one is attached a dump directive is a programming fault (std::logic_error).
  void attachDisplay(const Display& display, std::filesystem::path dumpDir, DumpOptions dumpOptions = {});

  // Passes the dumps and waits before the next key. Only the program's waits
  // for a key poll (waitKey); a test for a waiting key polls only after
  // keyWaiting said yes, so it never passes a wait.
  std::optional<Key> pollKey() override;
  // False while a wait comes before the next key.
  bool keyWaiting() override;
  // Dump directives among the dropped Enter keys stay queued for the next
  // poll; no Enter key behind a wait is dropped.
  void discardWaitingEnterKeys() override;
  void tone(int frequencyHz, int durationMs) override;
  void bell() override;

 private:
  void passDumpsAndWaitsAtFront();

  KeyScript script_;
  const Display* display_ = nullptr;
  std::filesystem::path dumpDir_;
  DumpOptions dumpOptions_;
};

}  // namespace korvo::platform
