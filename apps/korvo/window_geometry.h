#pragma once
// The arithmetic of the window: how large the picture is drawn and where it
// lies in a window of any size. Pure functions, no window system.
//
// The picture is the adapter's screen as the monitor showed it: 640 x 400
// frame pixels (the text screen's 8 x 16 cells; the map screen's pixels
// doubled). Its shape on the glass is 8:5 (square pixels), or the old
// monitor's 4:3 when the rows are drawn 1.2 times as tall.
namespace korvo::app {

enum class Aspect { Wide8x5, Monitor4x3 };

// The largest whole scale a window is opened at (--scale 1 to 8).
inline constexpr int kLargestScale = 8;

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The picture at scale 1: 640 x 400 for 8:5, 640 x 480 for 4:3.
PixelSize pictureSizeAtScale1(Aspect aspect);

// The largest whole scale whose window, with its frame (title bar and
// borders, `frame` the extra width and height they take), fits into the
// usable area of the display; 1 when even scale 1 does not fit, at most
// `largestScale`.
int largestScaleThatFits(PixelSize usableArea, PixelSize frame, Aspect aspect, int largestScale);

// The largest picture of the shape whose window, with its frame, fits into
// the usable area of the display; scale 1 when even that does not fit.
PixelSize largestSizeThatFits(PixelSize usableArea, PixelSize frame, Aspect aspect);

// How the picture is fitted into the window: as large as the window allows
// (the pixels repeated a whole number of times, then filtered linearly for
// the rest), or in whole steps only (--integer-scale).
enum class Fit { Largest, WholeSteps };

// Where the picture goes in a drawing area of the given size, centred with
// black bars around it: the largest picture of its shape that fits, or with
// WholeSteps the largest whole multiple of the scale-1 picture that fits (when
// not even scale 1 fits, the largest picture of the shape). The picture is
// never stretched out of its shape.
PixelRect letterbox(PixelSize area, Aspect aspect, Fit fit = Fit::WholeSteps);

}  // namespace korvo::app
