#pragma once
// The front end the core runs in: a real window, or the headless script runner.
// The core only polls keys and asks for sounds through this interface; the
// front end shows the display (window) or writes dumps (headless) on its own.
#include <optional>

#include "platform/key.h"

namespace korvo::platform {

// Thrown by a front end when the machine is switched off under the program
// (the headless key script ran out, or the window was closed): the program
// ends at once, saving nothing.
struct SwitchedOff {};

class Host {
 public:
  virtual ~Host() = default;
  // The next waiting key, or nothing. May wait a few milliseconds for host
  // events (no busy polling), and refreshes what the user sees.
  virtual std::optional<Key> pollKey() = 0;
  // True when a key is waiting; the key stays waiting.
  virtual bool keyWaiting() = 0;
  // Drops waiting Enter keys from the front of the queue, up to the first other key.
  virtual void discardWaitingEnterKeys() = 0;
  // A tone of the given pitch and length.
  virtual void tone(int frequencyHz, int durationMs) = 0;
  // The console bell.
  virtual void bell() = 0;
  // A beep the sound setting keeps silent; a window may show it instead.
  virtual void silentBeep() {}
  // The program's quit question is being asked (true) or has been answered
  // (false): a window closed while it is asked ends the run at once.
  virtual void quitQuestionShown(bool /*shown*/) {}
};

// Polls until a key arrives.
Key waitKey(Host& host);

// Takes a key if one is waiting: true when it is Escape.
bool escapeWaiting(Host& host);

}  // namespace korvo::platform
