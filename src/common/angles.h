#pragma once
// Angles: the program keeps them in degrees (hatch families, the latitude of a
// lat-long map) and turns them into radians for the sine and cosine by one
// rounded factor, 0.0174533, so that hatch lines, the placement of a lat-long
// map and the marker circles of an ASCII map all turn by the same amount.

namespace korvo::common {

inline constexpr float kDegreesToRadians = 0.0174533f;

}  // namespace korvo::common
