#include "window_host.h"

#include <algorithm>
#include <string>

#include "platform/key_script.h"
#include "quiet_stderr.h"
#include "x11_full_screen.h"

namespace korvo::app {

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 400;
constexpr Uint32 kEventWaitMs = 15;
constexpr Uint32 kRefreshMs = 15;
// The adapter blinks characters at 1/32 and the cursor at 1/16 of its 60 Hz
// frame rate: 16 frames on and 16 off, 8 on and 8 off.
constexpr Uint32 kCharacterBlinkMs = 267;
constexpr Uint32 kCursorBlinkMs = 133;
constexpr int kBellFrequencyHz = 880;
constexpr int kBellDurationMs = 120;

std::string sdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// SDL falls back to drivers that draw nowhere when there is no display; they
// count as a display only when asked for by name.
bool drawsNowhere() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

bool anyCellBlinks(const platform::Display& display) {
  constexpr std::uint8_t kBlinkBit = 0x80;
  for (int at = 1; at < platform::kTextScreenBytes; at += 2) {
    if ((display.bankB[static_cast<std::size_t>(at)] & kBlinkBit) != 0) return true;
  }
  return false;
}

// Everything the picture is made of: the display memory, the mode, the text
// cursor and, on the text screen, the blink phases that show there.
std::vector<std::uint8_t> pictureInputs(const platform::Display& display, bool characterPhase, bool cursorPhase) {
  std::vector<std::uint8_t> inputs(display.bankB.begin(), display.bankB.end());
  if (display.secondBankFitted) inputs.insert(inputs.end(), display.bankA.begin(), display.bankA.end());
  const bool text = display.mode == platform::VideoMode::Text;
  const bool cursorShown = text && display.cursorVisible && cursorPhase;
  const bool blinkingShown = text && characterPhase && anyCellBlinks(display);
  for (const int value : {text ? 1 : 0, blinkingShown ? 1 : 0, cursorShown ? 1 : 0, display.cursorRow,
                          display.cursorColumn, display.cursorStartLine, display.cursorEndLine}) {
    for (int shift = 0; shift < 32; shift += 8) inputs.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  return inputs;
}

// Title bar and borders, when the window manager does not say before the
// window is shown.
constexpr PixelSize kAssumedFrame{0, 40};

// The size a window opens at: the largest whose window fits the usable area
// of the display the window is on (the screen less panels and docks), in
// whole steps with WholeSteps.
PixelSize sizeThatFits(SDL_Window* window, Aspect aspect, Fit fit) {
  const PixelSize unit = pictureSizeAtScale1(aspect);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return unit;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  PixelSize frame = kAssumedFrame;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
    frame = {left + right, top + bottom};
  }
  if (fit == Fit::Largest) return largestSizeThatFits({usable.w, usable.h}, frame, aspect);
  const int scale = largestScaleThatFits({usable.w, usable.h}, frame, aspect, kLargestScale);
  return {unit.width * scale, unit.height * scale};
}

// The flash of a beep not heard: a frame this wide along the window's edges.
constexpr int kFlashFrameWidth = 6;
constexpr Uint32 kFlashMs = 150;
constexpr SDL_Color kFlashColour{0xAA, 0xAA, 0xAA, SDL_ALPHA_OPAQUE};  // the card's light grey

bool isAltKey(SDL_Scancode scancode) { return scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT; }

}  // namespace

WindowHost::WindowHost(const WindowSettings& settings)
    : aspect_(settings.aspect),
      fit_(settings.integerScale ? Fit::WholeSteps : Fit::Largest),
      visualBell_(settings.visualBell),
      takeCloseRequest_(settings.takeCloseRequest),
      frame_(static_cast<std::size_t>(kFrameWidth * kFrameHeight), 0) {
  bool started = false;
  // SIGTERM and SIGINT are the program's own close requests (end_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  {
    QuietStandardError quiet;
    started = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  if (!started) throw NoDisplay(sdlError("no display available"));
  if (drawsNowhere()) {
    SDL_Quit();
    throw NoDisplay("no display available");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // whole pixels, no smoothing
  openWindow();
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kFrameWidth,
                                 kFrameHeight);
  }
  if (texture_ == nullptr) {
    const std::string message = sdlError("cannot open the window");
    release();
    throw NoDisplay(message);
  }
  placeWindow(settings);
  SDL_ShowWindow(window_);
  SDL_StartTextInput();
  sound_ = std::make_unique<ToneOutput>();
}

// The window opens hidden at scale 1, so that the window manager can say how
// much its frame takes before the scale is chosen.
void WindowHost::openWindow() {
  const PixelSize unit = pictureSizeAtScale1(aspect_);
  window_ = SDL_CreateWindow("Korvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, unit.width, unit.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window_ != nullptr) SDL_SetWindowMinimumSize(window_, unit.width / 4, unit.height / 4);
}

// Only once the renderer is made: making it may make the window anew, at
// the place it was opened at.
void WindowHost::placeWindow(const WindowSettings& settings) {
  const PixelSize unit = pictureSizeAtScale1(aspect_);
  const PixelSize size = settings.scale ? PixelSize{unit.width * *settings.scale, unit.height * *settings.scale}
                                        : sizeThatFits(window_, aspect_, fit_);
  SDL_SetWindowSize(window_, size.width, size.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (settings.fullScreen) enterFullScreen();
}

WindowHost::~WindowHost() { release(); }

void WindowHost::release() {
  sound_.reset();
  if (sharpTexture_ != nullptr) SDL_DestroyTexture(sharpTexture_);
  sharpTexture_ = nullptr;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

void WindowHost::present() {
  const Uint32 now = SDL_GetTicks();
  const bool flashing = static_cast<Sint32>(flashUntilMs_ - now) > 0;
  if (flashing != flashShown_) presentedOnce_ = false;
  flashShown_ = flashing;
  if (display_ != nullptr) {
    const bool characterPhase = (now / kCharacterBlinkMs) % 2 == 0;
    const bool cursorPhase = (now / kCursorBlinkMs) % 2 == 0;
    // An unchanged picture is neither drawn nor sent: the window stays idle between keys.
    std::vector<std::uint8_t> inputs = pictureInputs(*display_, characterPhase, cursorPhase);
    if (presentedOnce_ && inputs == shownInputs_) return;
    platform::renderScreen(*display_, characterPhase, cursorPhase, frame_);
    shownInputs_ = std::move(inputs);
  } else if (presentedOnce_) {
    return;
  }
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), kFrameWidth * static_cast<int>(sizeof(std::uint32_t)));
  drawPicture();
  presentedOnce_ = true;
}

void WindowHost::drawPicture() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const PixelRect picture = letterbox({width, height}, aspect_, fit_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
  const bool wholeSteps = picture.width % kFrameWidth == 0 && picture.height % kFrameHeight == 0;
  SDL_RenderCopy(renderer_, wholeSteps ? texture_ : sharpFrame(picture), nullptr, &target);
  if (flashShown_) drawFlashFrame(width, height);
  SDL_RenderPresent(renderer_);
}

// A picture between whole steps (and every 4:3 picture, whose rows are 1.2
// times as tall as its columns are wide) is drawn "sharp bilinear": the frame
// is first drawn with every pixel repeated a whole number of times to at least
// the picture's size, then scaled down smoothly, so that only the last window
// row and column of a frame pixel is blended and the pixels stay sharp and of
// even size. Without render targets the frame is scaled directly.
SDL_Texture* WindowHost::sharpFrame(const PixelRect& picture) {
  if (SDL_RenderTargetSupported(renderer_) == SDL_FALSE) return texture_;
  const int repeatColumns = std::max(1, (picture.width + kFrameWidth - 1) / kFrameWidth);
  const int repeatRows = std::max(1, (picture.height + kFrameHeight - 1) / kFrameHeight);
  int width = 0;
  int height = 0;
  if (sharpTexture_ != nullptr) SDL_QueryTexture(sharpTexture_, nullptr, nullptr, &width, &height);
  if (sharpTexture_ == nullptr || width != kFrameWidth * repeatColumns || height != kFrameHeight * repeatRows) {
    if (sharpTexture_ != nullptr) SDL_DestroyTexture(sharpTexture_);
    sharpTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      kFrameWidth * repeatColumns, kFrameHeight * repeatRows);
    if (sharpTexture_ == nullptr) return texture_;
    SDL_SetTextureScaleMode(sharpTexture_, SDL_ScaleModeLinear);
  }
  SDL_SetRenderTarget(renderer_, sharpTexture_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  return sharpTexture_;
}

// The visible bell: a light frame along the window's edges, over the black
// bars or, where the picture reaches an edge, over the picture's own border.
void WindowHost::drawFlashFrame(int width, int height) {
  SDL_SetRenderDrawColor(renderer_, kFlashColour.r, kFlashColour.g, kFlashColour.b, kFlashColour.a);
  const SDL_Rect edges[] = {{0, 0, width, kFlashFrameWidth},
                            {0, height - kFlashFrameWidth, width, kFlashFrameWidth},
                            {0, 0, kFlashFrameWidth, height},
                            {width - kFlashFrameWidth, 0, kFlashFrameWidth, height}};
  SDL_RenderFillRects(renderer_, edges, 4);
}

void WindowHost::flash() {
  if (!visualBell_) return;
  flashUntilMs_ = SDL_GetTicks() + kFlashMs;
}

// Where the window system does not do full screen, the window is laid over
// the whole display, at its corner and of its size, and put back afterwards
// where it was and as large as it was.
void WindowHost::enterFullScreen() {
  if (windowSystemDoesFullScreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  laidOverDisplay_ = true;
}

void WindowHost::leaveFullScreen() {
  if (!laidOverDisplay_) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  laidOverDisplay_ = false;
}

void WindowHost::toggleFullScreen() {
  if (laidOverDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    leaveFullScreen();
  } else {
    enterFullScreen();
  }
  presentedOnce_ = false;
}

void WindowHost::refreshIfDue() {
  const Uint32 now = SDL_GetTicks();
  if (presentedOnce_ && now - lastRefreshMs_ < kRefreshMs) return;
  present();
  lastRefreshMs_ = now;
}

void WindowHost::handleKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& keysym = event.keysym;
  if (isFullScreenToggle(keysym)) {
    if (event.repeat == 0) toggleFullScreen();
    return;
  }
  if ((keysym.mod & KMOD_ALT) != 0) {
    if (auto digit = keypadDigit(keysym.scancode)) {
      altCode_.addDigit(*digit);
      swallowKeypadText_ = true;
      return;
    }
  }
  swallowKeypadText_ = isKeypadCursorKey(keysym.scancode);
  if (auto key = translateKeyPress(keysym)) keys_.push_back(*key);
}

void WindowHost::handleKeyUp(const SDL_KeyboardEvent& event) {
  if (!isAltKey(event.keysym.scancode)) return;
  if (auto code = altCode_.finish()) keys_.push_back(platform::Key::typed(*code));
}

void WindowHost::handleText(const SDL_TextInputEvent& event) {
  if (swallowKeypadText_) {
    swallowKeypadText_ = false;
    return;
  }
  // Left Alt with a key is no typing on the old keyboard (AltGr, on the right, is).
  if (altCode_.inProgress() || (SDL_GetModState() & KMOD_LALT) != 0) return;
  for (char byte : platform::utf8ToCp437(event.text)) {
    if (byte != 0) keys_.push_back(platform::Key::typed(static_cast<std::uint8_t>(byte)));
  }
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      requestClose();
      break;
    case SDL_KEYDOWN:
      handleKeyDown(event.key);
      break;
    case SDL_KEYUP:
      handleKeyUp(event.key);
      break;
    case SDL_TEXTINPUT:
      handleText(event.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        presentedOnce_ = false;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      presentedOnce_ = false;
      break;
    default:
      break;
  }
}

// Closing the window (or SIGTERM, SIGINT) asks the program's quit question
// through F10; closed again while that is asked or still on its way, the
// window switches the machine off at once.
void WindowHost::requestClose() {
  if (quitQuestionShown_ || closePending_) throw platform::SwitchedOff{};
  closePending_ = true;
  keys_.push_back(platform::Key::extended(platform::scan::kF10));
}

void WindowHost::quitQuestionShown(bool shown) {
  quitQuestionShown_ = shown;
  if (!shown) closePending_ = false;
}

void WindowHost::drainEvents() {
  if (takeCloseRequest_ != nullptr && takeCloseRequest_()) requestClose();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

std::optional<platform::Key> WindowHost::pollKey() {
  drainEvents();
  if (keys_.empty()) {
    refreshIfDue();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(kEventWaitMs)) != 0) {
      handle(event);
      drainEvents();
    }
  }
  refreshIfDue();
  if (keys_.empty()) return std::nullopt;
  const platform::Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WindowHost::keyWaiting() {
  drainEvents();
  refreshIfDue();
  return !keys_.empty();
}

void WindowHost::discardWaitingEnterKeys() {
  drainEvents();
  while (!keys_.empty() && keys_.front() == platform::Key::typed(platform::chr::kEnter)) keys_.pop_front();
}

// A tone or bell that no sound device plays, and a beep the sound setting
// keeps silent, flash the window instead.
void WindowHost::tone(int frequencyHz, int durationMs) {
  if (!sound_->audible()) flash();
  sound_->play(frequencyHz, durationMs);
}

void WindowHost::bell() {
  if (!sound_->audible()) flash();
  sound_->play(kBellFrequencyHz, kBellDurationMs);
}

void WindowHost::silentBeep() { flash(); }

}  // namespace korvo::app
