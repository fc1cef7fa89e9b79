/*
 * Integer arithmetic for the window's picture: the opening scale or size and the letterbox all
 * start from the scale-1 size of the aspect, and free sizing goes through one shape-keeping fit.
 */
#include "window_geometry.h"

#include <algorithm>

namespace korvo::app {

namespace {

constexpr int kFrameWidth = 640;
constexpr int kWideHeight = 400;
constexpr int kMonitorHeight = 480;

PixelRect centred(PixelSize area, PixelSize picture) {
  // An odd leftover pixel goes to the right or bottom bar.
  return {(area.width - picture.width) / 2, (area.height - picture.height) / 2, picture.width, picture.height};
}

// The largest picture of the shape `unit` within the area: as wide as the
// area allows, or as high, whichever is less.
PixelSize shrunkToFit(PixelSize area, PixelSize unit) {
  // Multiplying in 64 bits before dividing avoids int overflow; 1000 x 500 at 8:5 gives width 800,
  // hence 800 x 500.
  const long long widthByHeight = static_cast<long long>(area.height) * unit.width / unit.height;
  if (widthByHeight <= area.width) return {static_cast<int>(widthByHeight), area.height};
  return {area.width, static_cast<int>(static_cast<long long>(area.width) * unit.height / unit.width)};
}

}  // namespace

PixelSize pictureSizeAtScale1(Aspect aspect) {
  return {kFrameWidth, aspect == Aspect::Monitor4x3 ? kMonitorHeight : kWideHeight};
}

int largestScaleThatFits(PixelSize usableArea, PixelSize frame, Aspect aspect, int largestScale) {
  const PixelSize unit = pictureSizeAtScale1(aspect);
  const int byWidth = (usableArea.width - frame.width) / unit.width;
  const int byHeight = (usableArea.height - frame.height) / unit.height;
  // The cap is raised to at least 1 because std::clamp needs its bounds in order.
  return std::clamp(std::min(byWidth, byHeight), 1, std::max(1, largestScale));
}

PixelSize largestSizeThatFits(PixelSize usableArea, PixelSize frame, Aspect aspect) {
  const PixelSize unit = pictureSizeAtScale1(aspect);
  const PixelSize room{usableArea.width - frame.width, usableArea.height - frame.height};
  if (room.width < unit.width || room.height < unit.height) return unit;
  return shrunkToFit(room, unit);
}

PixelRect letterbox(PixelSize area, Aspect aspect, Fit fit) {
  if (area.width <= 0 || area.height <= 0) return {};
  const PixelSize unit = pictureSizeAtScale1(aspect);
  const int scale = std::min(area.width / unit.width, area.height / unit.height);
  // For 1500 x 900 at 8:5 the scale is 2: whole steps give 1280 x 800 at (110, 50), Largest 1440 x
  // 900 at (30, 0).
  if (fit == Fit::WholeSteps && scale >= 1) return centred(area, {unit.width * scale, unit.height * scale});
  return centred(area, shrunkToFit(area, unit));
}

}  // namespace korvo::app
