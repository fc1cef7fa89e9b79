#include "web_host.h"

#include <emscripten.h>

#include <array>
#include <string>

#include "platform/picture_inputs.h"

namespace korvo::web {

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 400;
// The adapter blinks characters at 1/32 and the cursor at 1/16 of its 60 Hz
// frame rate: 16 frames on and 16 off, 8 on and 8 off.
constexpr int kCharacterBlinkMs = 267;
constexpr int kCursorBlinkMs = 133;
constexpr int kBellFrequencyHz = 880;
constexpr int kBellDurationMs = 120;
// How often a long task that checks for keys gives the page back.
constexpr double kYieldEveryMs = 40;
constexpr int kWaitForever = -1;
constexpr int kKeyNameBytes = 64;

// The page's side (web_page.js). An event is 0 for none, else 1 for a press
// or 2 for a release, plus 4 for Alt, 8 for Ctrl, 16 for Shift.
constexpr int kEventPress = 1;
constexpr int kEventRelease = 2;
constexpr int kEventAlt = 4;
constexpr int kEventCtrl = 8;
constexpr int kEventShift = 16;

EM_JS(int, korvo_take_key_event, (char* code, char* key, int size), {
  return Module.korvoPage.takeKeyEvent(code, key, size);
});

// Gives the page back until a key comes or timeoutMs pass (-1: until a key);
// waitingForKey tells the page that the program has nothing to do but wait.
EM_JS(void, korvo_wait_for_page, (int timeoutMs, int waitingForKey), {
  return Asyncify.handleSleep(function(wakeUp) { Module.korvoPage.waitForKey(timeoutMs, waitingForKey, wakeUp); });
});

EM_JS(void, korvo_draw_canvas, (const std::uint8_t* rgba, int width, int height), {
  Module.korvoPage.draw(rgba, width, height);
});

EM_JS(void, korvo_play_tone, (int frequencyHz, int durationMs), {
  Module.korvoPage.tone(frequencyHz, durationMs);
});

bool cursorShown(const platform::Display& display) {
  return display.mode == platform::VideoMode::Text && display.cursorVisible;
}

int nowMs() { return static_cast<int>(emscripten_get_now()); }

bool characterPhaseAt(int now) { return (now / kCharacterBlinkMs) % 2 == 0; }
bool cursorPhaseAt(int now) { return (now / kCursorBlinkMs) % 2 == 0; }

}  // namespace

WebHost::WebHost()
    : frame_(static_cast<std::size_t>(kFrameWidth * kFrameHeight), 0),
      canvasWords_(static_cast<std::size_t>(kFrameWidth * kFrameHeight), 0) {}

std::vector<std::uint8_t> WebHost::shownNow() const {
  const int now = nowMs();
  return platform::pictureInputs(*display_, characterPhaseAt(now), cursorPhaseAt(now));
}

bool WebHost::pictureChanged() const { return display_ != nullptr && (!presentedOnce_ || shownNow() != shownInputs_); }

void WebHost::present() {
  if (display_ == nullptr) return;
  const int now = nowMs();
  const bool characterPhase = characterPhaseAt(now);
  const bool cursorPhase = cursorPhaseAt(now);
  // An unchanged picture is neither drawn nor sent: the page stays idle between keys.
  std::vector<std::uint8_t> inputs = platform::pictureInputs(*display_, characterPhase, cursorPhase);
  if (presentedOnce_ && inputs == shownInputs_) return;
  platform::renderScreen(*display_, characterPhase, cursorPhase, frame_);
  // The canvas takes red, green, blue and alpha bytes in that order: one
  // little-endian word per pixel.
  for (std::size_t at = 0; at < frame_.size(); ++at) {
    const std::uint32_t rgb = frame_[at];
    canvasWords_[at] = 0xFF000000U | ((rgb & 0xFFU) << 16) | (rgb & 0xFF00U) | ((rgb >> 16) & 0xFFU);
  }
  korvo_draw_canvas(reinterpret_cast<const std::uint8_t*>(canvasWords_.data()), kFrameWidth, kFrameHeight);
  shownInputs_ = std::move(inputs);
  presentedOnce_ = true;
}

// The text screen's cursor and blinking characters change the picture at
// the next phase; anything else changes only with the program.
int WebHost::msUntilPictureChanges() const {
  if (display_ == nullptr) return kWaitForever;
  const bool text = display_->mode == platform::VideoMode::Text;
  const int now = nowMs();
  if (cursorShown(*display_)) return kCursorBlinkMs - now % kCursorBlinkMs + 1;
  if (text && platform::anyCellBlinks(*display_)) return kCharacterBlinkMs - now % kCharacterBlinkMs + 1;
  return kWaitForever;
}

void WebHost::handlePress(const WebKeyEvent& event) {
  if (event.alt) {
    if (auto digit = webKeypadDigit(event.code)) {
      altCode_.addDigit(*digit);
      return;
    }
  }
  if (auto key = translateWebKeyPress(event)) {
    keys_.push_back(*key);
    return;
  }
  for (char byte : typedText(event)) keys_.push_back(platform::Key::typed(static_cast<std::uint8_t>(byte)));
}

void WebHost::handleRelease(const WebKeyEvent& event) {
  if (!isAltCode(event.code)) return;
  if (auto code = altCode_.finish()) keys_.push_back(platform::Key::typed(*code));
}

void WebHost::takeEvents() {
  std::array<char, kKeyNameBytes> code{};
  std::array<char, kKeyNameBytes> key{};
  for (;;) {
    const int kind = korvo_take_key_event(code.data(), key.data(), kKeyNameBytes);
    if (kind == 0) return;
    const WebKeyEvent event{code.data(), key.data(), (kind & kEventAlt) != 0, (kind & kEventCtrl) != 0,
                            (kind & kEventShift) != 0};
    if ((kind & kEventPress) != 0) handlePress(event);
    if ((kind & kEventRelease) != 0) handleRelease(event);
  }
}

// Before a changed picture is drawn the page takes one turn, so that keys
// already on their way (a paste, a script, fast typing) are handled first
// and the picture is drawn once for them all.
std::optional<platform::Key> WebHost::pollKey() {
  takeEvents();
  if (keys_.empty() && pictureChanged()) {
    korvo_wait_for_page(0, 0);
    lastYieldMs_ = emscripten_get_now();
    takeEvents();
  }
  if (keys_.empty()) {
    present();
    korvo_wait_for_page(msUntilPictureChanges(), 1);
    lastYieldMs_ = emscripten_get_now();
    takeEvents();
  }
  if (keys_.empty()) return std::nullopt;
  const platform::Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WebHost::keyWaiting() {
  takeEvents();
  if (keys_.empty() && emscripten_get_now() - lastYieldMs_ >= kYieldEveryMs) {
    present();
    korvo_wait_for_page(0, 0);
    lastYieldMs_ = emscripten_get_now();
    takeEvents();
  }
  return !keys_.empty();
}

void WebHost::discardWaitingEnterKeys() {
  takeEvents();
  while (!keys_.empty() && keys_.front() == platform::Key::typed(platform::chr::kEnter)) keys_.pop_front();
}

void WebHost::tone(int frequencyHz, int durationMs) { korvo_play_tone(frequencyHz, durationMs); }

void WebHost::bell() { korvo_play_tone(kBellFrequencyHz, kBellDurationMs); }

}  // namespace korvo::web
