#pragma once
// The web page's front end: the page's canvas shows the active screen, keys
// come from the page's keyboard events, tones go to Web Audio. The program's
// wait for a key gives the page back to the browser (Asyncify) until a key
// comes or the blinking text needs drawing anew, so a program waiting for a
// key costs nothing; a long task that checks for a waiting key lets the page
// draw and take keys every few tens of milliseconds. A changed picture is
// drawn when no key is waiting after one turn of the page.
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/alt_keypad_code.h"
#include "platform/display.h"
#include "platform/host.h"
#include "web_keys.h"

namespace korvo::web {

class WebHost final : public platform::Host {
 public:
  WebHost();
  // The display the canvas shows; until then the canvas stays black.
  void attachDisplay(const platform::Display& display) { display_ = &display; }

  std::optional<platform::Key> pollKey() override;
  bool keyWaiting() override;
  void discardWaitingEnterKeys() override;
  void tone(int frequencyHz, int durationMs) override;
  void bell() override;

 private:
  void takeEvents();
  void handlePress(const WebKeyEvent& event);
  void handleRelease(const WebKeyEvent& event);
  void present();
  std::vector<std::uint8_t> shownNow() const;
  bool pictureChanged() const;
  int msUntilPictureChanges() const;

  const platform::Display* display_ = nullptr;
  std::vector<std::uint32_t> frame_;       // the picture of the display now, 0xRRGGBB
  std::vector<std::uint32_t> canvasWords_;  // the same as the canvas takes it, RGBA bytes
  std::vector<std::uint8_t> shownInputs_;  // what the picture on the canvas was made of
  bool presentedOnce_ = false;
  double lastYieldMs_ = 0;
  std::deque<platform::Key> keys_;
  platform::AltKeypadCode altCode_;  // Alt plus keypad digits: any code typed by number
};

}  // namespace korvo::web
