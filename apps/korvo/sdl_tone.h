#pragma once
// The loudspeaker of the window front end: square-wave tones queued on an SDL
// audio device. Without a usable audio device the tones are silent.
#include <SDL.h>

namespace korvo::app {

class ToneOutput {
 public:
  ToneOutput();
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  // Queues the tone behind any still playing, as the old sound queue did.
  void play(int frequencyHz, int durationMs);
  // False without a usable audio device: every tone is silent.
  bool audible() const { return device_ != 0; }

 private:
  SDL_AudioDeviceID device_ = 0;
  int sampleRateHz_ = 0;
};

}  // namespace korvo::app
