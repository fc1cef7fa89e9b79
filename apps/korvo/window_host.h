#pragma once
// The window front end: one SDL window showing the active screen, keys from the
// host keyboard, tones through SDL audio. The window opens at the largest whole
// scale of the picture that fits the display (or the scale asked for), may be
// resized, and shows the picture in its shape at whole steps where it can,
// centred between black bars; Alt+Enter switches full screen on and off (on
// an X server without a window manager by laying the window over the display).
// Closing the window switches the machine off (platform::SwitchedOff).
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/alt_keypad_code.h"
#include "platform/display.h"
#include "platform/host.h"
#include "sdl_keys.h"
#include "sdl_tone.h"
#include "window_front_end.h"
#include "window_geometry.h"

namespace korvo::app {

// No display to open a window on.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WindowHost final : public WindowFrontEnd {
 public:
  // Throws NoDisplay when the video system or the window cannot be started.
  explicit WindowHost(const WindowSettings& settings);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // The display the window shows; until then the window stays black.
  void attachDisplay(const platform::Display& display) override { display_ = &display; }

  std::optional<platform::Key> pollKey() override;
  bool keyWaiting() override;
  void discardWaitingEnterKeys() override;
  void tone(int frequencyHz, int durationMs) override;
  void bell() override;
  void quitQuestionShown(bool shown) override;
  void silentBeep() override;

 private:
  void openWindow();
  void placeWindow(const WindowSettings& settings);
  void refreshIfDue();
  void present();
  void drawPicture();
  SDL_Texture* sharpFrame(const PixelRect& picture);
  void drawFlashFrame(int width, int height);
  void flash();
  void enterFullScreen();
  void leaveFullScreen();
  void toggleFullScreen();
  void handle(const SDL_Event& event);
  void handleKeyDown(const SDL_KeyboardEvent& event);
  void handleKeyUp(const SDL_KeyboardEvent& event);
  void handleText(const SDL_TextInputEvent& event);
  void drainEvents();
  void requestClose();
  void release();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* sharpTexture_ = nullptr;  // the frame with whole pixels repeated, then smoothed to size
  bool laidOverDisplay_ = false;  // full screen made by the window's own size and place
  SDL_Rect windowed_{};           // the window's place and size before that
  Aspect aspect_ = Aspect::Wide8x5;
  Fit fit_ = Fit::Largest;
  bool visualBell_ = true;
  bool (*takeCloseRequest_)() = nullptr;   // SIGTERM or SIGINT came (WindowSettings)
  std::vector<std::uint32_t> frame_;       // the picture of the display now
  std::vector<std::uint8_t> shownInputs_;  // what the picture the window shows was made of
  const platform::Display* display_ = nullptr;
  std::uint32_t lastRefreshMs_ = 0;
  bool presentedOnce_ = false;  // false again when the window must be drawn anew
  std::deque<platform::Key> keys_;
  platform::AltKeypadCode altCode_;  // Alt plus keypad digits: any code typed by number
  Uint32 flashUntilMs_ = 0;  // the visible bell shows until then
  bool flashShown_ = false;
  bool closePending_ = false;       // a close request's F10 is on its way to the quit question
  bool quitQuestionShown_ = false;  // the quit question is being asked
  bool swallowKeypadText_ = false;  // the text a keypad key may bring after its press
  std::unique_ptr<ToneOutput> sound_;  // opened after the video, closed before SDL_Quit
};

}  // namespace korvo::app
