// Points, lines, boxes, circles and pixel blocks on the bank the processor
// reaches. Every primitive works only over the part that lies on the screen,
// so no argument, however far off, makes it write outside the bank or loop
// over more than the screen's pixels.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/display.h"
#include "platform/display_layout.h"

namespace korvo::platform {

namespace {

// floor(n / d) and the remainder in [0, d), for d > 0.
struct QuotientRemainder {
  long long quotient;
  long long remainder;
};

QuotientRemainder floorDivide(long long n, long long d) {
  QuotientRemainder result{n / d, n % d};
  if (result.remainder < 0) {
    --result.quotient;
    result.remainder += d;
  }
  return result;
}

// floor(a * b / c) and its remainder, for 0 <= a < 2^33, |b| <= c and
// 0 < c < 2^33 (the spans of a line between two int ends). The product does
// not fit in 64 bits, so a is taken in two parts of which neither product
// passes 2^50.
QuotientRemainder productOver(long long a, long long b, long long c) {
  constexpr long long kLowPart = 65536;
  const QuotientRemainder high = floorDivide((a / kLowPart) * b, c);
  const QuotientRemainder low = floorDivide(high.remainder * kLowPart + (a % kLowPart) * b, c);
  return {high.quotient * kLowPart + low.quotient, low.remainder};
}

// The steps 0..span for which start + direction * step lies in [0, limit).
void stepsInside(long long start, int direction, long long span, long long limit, long long& first,
                 long long& last) {
  first = 0;
  last = span;
  if (direction > 0) {
    first = std::max(first, -start);
    last = std::min(last, limit - 1 - start);
  } else {
    first = std::max(first, start - (limit - 1));
    last = std::min(last, start);
  }
}

void fillRow(detail::Bank bank, int xFrom, int xTo, int y, int colour) {
  if (y < 0 || y >= kScreenHeight) return;
  for (int x = std::max(xFrom, 0); x <= std::min(xTo, kScreenWidth - 1); ++x) detail::writePixel(bank, x, y, colour);
}

// The error term carried to the next step: the minor offset moves by one
// when the error leaves [0, twiceMajor).
template <typename Int>
void stepError(Int& error, Int& minor, Int errorStep, Int twiceMajor) {
  error += errorStep;
  if (error >= twiceMajor) {
    error -= twiceMajor;
    ++minor;
  } else if (error < 0) {
    error += twiceMajor;
    --minor;
  }
}

// Bresenham's line over the steps whose major coordinate lies on the screen:
// pixel `step` from (x1, y1) along the major axis has the minor offset nearest
// the true line, halves rounded up, that is floor((2 step minorSpan +
// majorSpan) / (2 majorSpan)). The first on-screen step is placed exactly,
// then the error term carries the offset from step to step.
// The first step is left out when the start is already drawn (firstStep 1).
[[gnu::noinline]]  // out of line, so that the short lines' path saves no registers
void drawClippedLine(detail::Bank bank, int x1, int y1, int x2, int y2, int colour, int firstStep) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long majorSpan = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long minorSpan = xMajor ? dy : dx;
  const int majorDirection = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long majorStart = xMajor ? x1 : y1;
  const long long minorStart = xMajor ? y1 : x1;
  if (majorSpan == 0) {
    if (firstStep == 0) detail::writePixel(bank, x1, y1, colour);
    return;
  }
  long long first = 0;
  long long last = 0;
  stepsInside(majorStart, majorDirection, majorSpan, xMajor ? kScreenWidth : kScreenHeight, first, last);
  first = std::max<long long>(first, firstStep);
  if (first > last) return;
  const long long twiceMajor = 2 * majorSpan;
  const long long errorStep = 2 * minorSpan;  // |errorStep| <= twiceMajor: the offset moves by one at most
  const QuotientRemainder start = first == 0 ? QuotientRemainder{0, 0} : productOver(first, minorSpan, majorSpan);
  long long minor = minorStart + start.quotient;
  long long error = 2 * start.remainder + majorSpan;  // the numerator modulo twiceMajor
  if (error >= twiceMajor) {
    error -= twiceMajor;
    ++minor;
  }
  long long major = majorStart + majorDirection * first;
  const long long minorLimit = xMajor ? kScreenHeight : kScreenWidth;
  for (long long step = first; step <= last; ++step) {
    if (minor >= 0 && minor < minorLimit) {
      const int m = static_cast<int>(major);
      const int n = static_cast<int>(minor);
      detail::writePixel(bank, xMajor ? m : n, xMajor ? n : m, colour);
    }
    major += majorDirection;
    stepError(error, minor, errorStep, twiceMajor);
  }
}

// The same steps as drawClippedLine for a line with both ends on the screen,
// where every step is on the screen: the first step is the start itself (error
// majorSpan, offset 0), and no step needs clipping. XMajor picks the axis.
template <bool XMajor>
[[gnu::noinline]]  // as drawClippedLine
void drawOnScreenLine(detail::Bank bank, int x1, int y1, int x2, int y2, int colour, int firstStep) {
  const int majorDelta = XMajor ? x2 - x1 : y2 - y1;
  const int minorDelta = XMajor ? y2 - y1 : x2 - x1;
  const int majorSpan = std::abs(majorDelta);
  const int majorDirection = majorDelta < 0 ? -1 : 1;
  const int twiceMajor = 2 * majorSpan;
  const int errorStep = 2 * minorDelta;
  int major = XMajor ? x1 : y1;
  int minor = XMajor ? y1 : x1;
  int error = majorSpan;
  for (int step = 0; step < firstStep; ++step) {  // the start, already drawn
    major += majorDirection;
    stepError(error, minor, errorStep, twiceMajor);
  }
  for (int step = firstStep; step <= majorSpan; ++step) {
    detail::writePixelOnScreen(bank, XMajor ? major : minor, XMajor ? minor : major, colour);
    major += majorDirection;
    stepError(error, minor, errorStep, twiceMajor);
  }
}

// Most lines of a map's outlines lie on the screen and are a pixel or two
// long: they skip the clipping and its wide arithmetic, and a line whose ends
// touch (major span 0 or 1) is just its two ends, which is what the steps give.
// The start is left out when it is drawn already (FirstStep 1).
template <int FirstStep>
void drawLineFrom(detail::Bank bank, int x1, int y1, int x2, int y2, int colour) {
  if (!detail::onScreen(x1, y1) || !detail::onScreen(x2, y2)) {
    drawClippedLine(bank, x1, y1, x2, y2, colour, FirstStep);
    return;
  }
  const int xSpan = std::abs(x2 - x1);
  const int ySpan = std::abs(y2 - y1);
  if (xSpan <= 1 && ySpan <= 1) {
    // For a single pixel the end is the start again, which changes nothing.
    if (FirstStep == 0) detail::writePixelOnScreen(bank, x1, y1, colour);
    detail::writePixelOnScreen(bank, x2, y2, colour);
  } else if (xSpan >= ySpan) {
    drawOnScreenLine<true>(bank, x1, y1, x2, y2, colour, FirstStep);
  } else {
    drawOnScreenLine<false>(bank, x1, y1, x2, y2, colour, FirstStep);
  }
}

}  // namespace

int pixelAt(const Display& display, int x, int y) { return detail::readPixel(cpuMemory(display), x, y); }

void setPixel(Display& display, int x, int y, int colour) { detail::writePixel(cpuMemory(display), x, y, colour); }

void drawLine(Display& display, int x1, int y1, int x2, int y2, int colour) {
  drawLine(cpuMemory(display), x1, y1, x2, y2, colour);
}

void drawLine(std::span<std::uint8_t, kBankBytes> bank, int x1, int y1, int x2, int y2, int colour) {
  drawLineFrom<0>(bank, x1, y1, x2, y2, colour);
}

// Of a line whose ends touch only the end is left to set, if it is on the
// screen (wherever the start lies, the steps give the end as the last pixel).
// Most rows of an outline go on so; the spans are taken in unsigned
// arithmetic, which no argument, however far off, overflows.
void extendLine(std::span<std::uint8_t, kBankBytes> bank, int x1, int y1, int x2, int y2, int colour) {
  const unsigned xSpanAndOne = static_cast<unsigned>(x2) - static_cast<unsigned>(x1) + 1;
  const unsigned ySpanAndOne = static_cast<unsigned>(y2) - static_cast<unsigned>(y1) + 1;
  if (xSpanAndOne <= 2 && ySpanAndOne <= 2) {
    detail::writePixel(bank, x2, y2, colour);
    return;
  }
  drawLineFrom<1>(bank, x1, y1, x2, y2, colour);
}

void drawBox(Display& display, int x1, int y1, int x2, int y2, int colour, bool filled) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  const auto bank = cpuMemory(display);
  if (filled) {
    for (int y = std::max(top, 0); y <= std::min(bottom, kScreenHeight - 1); ++y) fillRow(bank, left, right, y, colour);
    return;
  }
  fillRow(bank, left, right, top, colour);
  fillRow(bank, left, right, bottom, colour);
  for (int y = std::max(top, 0); y <= std::min(bottom, kScreenHeight - 1); ++y) {
    detail::writePixel(bank, left, y, colour);
    detail::writePixel(bank, right, y, colour);
  }
}

// The ellipse of half-width radius and half-height 5/6 of it, sampled once per
// screen column and once per screen row so that the outline has no gaps.
void drawCircle(Display& display, int centreX, int centreY, int radius, int colour) {
  if (radius < 0) return;
  const double xRadius = radius;
  const double yRadius = std::round(radius * 5.0 / 6.0);
  const auto bank = cpuMemory(display);
  auto plot = [&](double x, double y) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
      detail::writePixel(bank, static_cast<int>(x), static_cast<int>(y), colour);
    }
  };
  const double cx = centreX;
  const double cy = centreY;
  for (int x = 0; x < kScreenWidth; ++x) {
    const double offset = x - cx;
    if (std::fabs(offset) > xRadius) continue;
    const double rise = xRadius == 0 ? 0 : std::round(yRadius * std::sqrt(1.0 - (offset / xRadius) * (offset / xRadius)));
    plot(x, cy - rise);
    plot(x, cy + rise);
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    const double offset = y - cy;
    if (std::fabs(offset) > yRadius) continue;
    const double run = yRadius == 0 ? xRadius : std::round(xRadius * std::sqrt(1.0 - (offset / yRadius) * (offset / yRadius)));
    plot(cx - run, y);
    plot(cx + run, y);
  }
}

// The block holds the part of the rectangle that lies on the screen.
PixelBlock getBlock(const Display& display, int x1, int y1, int x2, int y2) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  PixelBlock block;
  if (left > right || top > bottom) return block;
  block.width = right - left + 1;
  block.height = bottom - top + 1;
  block.pixels.reserve(static_cast<std::size_t>(block.width) * block.height);
  const auto bank = cpuMemory(display);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) block.pixels.push_back(static_cast<std::uint8_t>(detail::readPixel(bank, x, y)));
  }
  return block;
}

void putBlock(Display& display, int x, int y, const PixelBlock& block, PutMode mode) {
  if (block.width <= 0 || block.height <= 0) return;
  const auto bank = cpuMemory(display);
  const long long firstColumn = std::max(0LL, -static_cast<long long>(x));
  const long long lastColumn = std::min<long long>(block.width - 1, kScreenWidth - 1 - static_cast<long long>(x));
  const long long firstRow = std::max(0LL, -static_cast<long long>(y));
  const long long lastRow = std::min<long long>(block.height - 1, kScreenHeight - 1 - static_cast<long long>(y));
  for (long long row = firstRow; row <= lastRow; ++row) {
    for (long long column = firstColumn; column <= lastColumn; ++column) {
      const std::size_t index = static_cast<std::size_t>(row * block.width + column);
      if (index >= block.pixels.size()) return;  // a block shorter than its size says
      const int screenX = static_cast<int>(x + column);
      const int screenY = static_cast<int>(y + row);
      int value = block.pixels[index] & 3;
      if (mode == PutMode::Xor) value ^= detail::readPixel(bank, screenX, screenY);
      detail::writePixel(bank, screenX, screenY, value);
    }
  }
}

}  // namespace korvo::platform
