// The graphics kit's state: device, window, current point, colour, patterns
// and the printer settings. None of these calls reports a result.
#include <algorithm>

#include "platform/graphics_kit.h"

namespace korvo::platform {

namespace {
constexpr int kDefinablePattern = 10;
}

void halo_set_device(GraphicsKit& kit, std::string_view deviceName) { kit.deviceName = std::string(deviceName); }

void halo_start(GraphicsKit& kit, int /*mode*/) { kit.started = true; }

void halo_set_window(GraphicsKit& kit, float x1, float y1, float x2, float y2) { kit.window = {x1, y1, x2, y2}; }

void halo_move_to(GraphicsKit& kit, float x, float y) {
  kit.currentX = x;
  kit.currentY = y;
}

void halo_set_colour(GraphicsKit& kit, int colour) { kit.colour = colour; }

// Only pattern 10 can be defined; words past the array given are 0.
void halo_define_fill_pattern(GraphicsKit& kit, int patternNumber, std::span<const std::int16_t> pattern) {
  if (patternNumber != kDefinablePattern) return;
  kit.pattern10.fill(0);
  std::copy_n(pattern.begin(), std::min(pattern.size(), kit.pattern10.size()), kit.pattern10.begin());
}

void halo_select_fill_pattern(GraphicsKit& kit, int patternNumber) { kit.selectedPattern = patternNumber; }

void halo_set_printer(GraphicsKit& kit, std::string_view driverName) { kit.printerDriver = std::string(driverName); }

void halo_set_printer_options(GraphicsKit& kit, std::span<const std::int16_t> options) {
  kit.printerOptions.assign(options.begin(), options.end());
}

}  // namespace korvo::platform
