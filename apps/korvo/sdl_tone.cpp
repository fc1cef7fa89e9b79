/*
 * Opens a mono 16-bit SDL audio device, computes each tone as a block of square-wave samples and
 * queues it, so the caller does not wait for the sound. If no device opens, device_ stays 0 and
 * both play and the destructor do nothing.
 */
#include "sdl_tone.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "quiet_stderr.h"

namespace korvo::app {

namespace {

constexpr int kWantedRateHz = 44100;
constexpr std::int16_t kAmplitude = 4000;  // a clear tone, well below full scale

}  // namespace

ToneOutput::ToneOutput() {
  std::string problem;
  {
    // Ends with this inner block, so the message below reaches the real standard error.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = SDL_GetError();
    } else {
      SDL_AudioSpec wanted{};
      wanted.freq = kWantedRateHz;
      wanted.format = AUDIO_S16SYS;
      wanted.channels = 1;
      wanted.samples = 1024;
      SDL_AudioSpec obtained{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
      // Only the rate may differ from the one wanted; play must compute with the rate obtained or
      // the pitch would be off.
      if (device_ == 0) problem = SDL_GetError();
      else sampleRateHz_ = obtained.freq;
    }
  }
  if (device_ == 0) {
    std::fprintf(stderr, "korvo: no sound device (%s); tones and the bell stay silent\n",
                 problem.empty() ? "none found" : problem.c_str());
    return;
  }
  // SDL opens audio devices paused.
  SDL_PauseAudioDevice(device_, 0);
}

ToneOutput::~ToneOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void ToneOutput::play(int frequencyHz, int durationMs) {
  if (device_ == 0 || frequencyHz <= 0 || durationMs <= 0) return;
  // Multiplied as long long because at 44100 Hz an int would overflow for tones beyond about 48
  // seconds.
  const auto sampleCount = static_cast<std::size_t>(static_cast<long long>(sampleRateHz_) * durationMs / 1000);
  // At 44100 Hz a tone of 880 Hz gets 44100 / 1760 = 25 samples per half wave. The minimum of 1
  // prevents a division by zero below for very high frequencies.
  const long long halfPeriod = std::max(1LL, static_cast<long long>(sampleRateHz_) / (2LL * frequencyHz));
  std::vector<std::int16_t> samples(sampleCount);
  for (std::size_t i = 0; i < sampleCount; ++i) {
    samples[i] = (static_cast<long long>(i) / halfPeriod) % 2 == 0 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
  }
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}

}  // namespace korvo::app
