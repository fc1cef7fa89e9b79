/*
 * Shows a histogram over the statistics screen and puts the screen back afterwards. The key picks
 * the counts of the window or of all regions; the screen is saved first, the graph is drawn into a
 * second copy, and the saved image is written back once Esc is pressed. The session's thematic
 * state is only read.
 */
#include "thematic/histogram_keys.h"

#include <algorithm>

#include "thematic/histogram.h"

namespace korvo::thematic {

namespace {

// The two constants must multiply to the size of a TextScreenImage: 10 x 400 = 4000 bytes, a
// character and an attribute for each of 2000 cells.
constexpr int kCopyPieces = 10;
constexpr std::size_t kPieceBytes = 400;

// Whole-screen copies go in ten pieces of 400 bytes, each at a retrace, so
// that the colour card shows no interference.
void copyToScreen(platform::Display& display, const TextScreenImage& image) {
  for (int piece = 0; piece < kCopyPieces; ++piece) {
    platform::waitRetrace(display);
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(piece * kPieceBytes);
    std::copy(from, from + kPieceBytes,
              platform::cpuMemory(display).begin() + static_cast<std::ptrdiff_t>(piece * kPieceBytes));
  }
}

TextScreenImage copyOfScreen(platform::Display& display) {
  TextScreenImage image{};
  for (int piece = 0; piece < kCopyPieces; ++piece) {
    platform::waitRetrace(display);
    const auto from = platform::cpuMemory(display).begin() + static_cast<std::ptrdiff_t>(piece * kPieceBytes);
    std::copy(from, from + kPieceBytes, image.begin() + static_cast<std::ptrdiff_t>(piece * kPieceBytes));
  }
  return image;
}

// Blocks until Esc; other keys are read and dropped, so they do nothing while the graph is up.
void waitForEscape(platform::Host& host) {
  while (platform::waitKey(host) != platform::Key::typed(platform::chr::kEsc)) {
  }
}

}  // namespace

void histogramKey(Session& session, int typed) {
  const bool window = typed == 'W' || typed == 'w';
  if (!window && typed != 'G' && typed != 'g') return;
  const auto& state = session.thematic;
  const auto& record = window ? state.window : state.allRegions;
  const int n = std::clamp(state.ranges.rangeCount, 1, kMaxRanges);
  const TextScreenImage saved = copyOfScreen(session.machine.display);
  TextScreenImage working = saved;
  drawHistogram(working, std::span<const int>(record.rangeCounts.data(), static_cast<std::size_t>(n)),
                window ? kWindowHistogramTitle : kGlobalHistogramTitle);
  copyToScreen(session.machine.display, working);
  waitForEscape(session.machine.host);
  copyToScreen(session.machine.display, saved);
}

}  // namespace korvo::thematic
