#pragma once
// The shading settings that F7 sets, kept for the run (not saved):
//   method       0 hatch, 1 dots
//   dot value    data units one dot stands for; never 0 once dots are chosen
//   dot size     the digit answered (0 to 9) divided by 5: 0, 0.2, ... 1.8
// Whether the map is shaded (plots then include shading and legend) is
// OutputState::shaded; whether the screen is cleared first is the screen
// state's clearBeforeShading.
namespace korvo::output {

enum class ShadeMethod : int { Hatch = 0, Dots = 1 };

struct ShadeSettings {
  ShadeMethod method = ShadeMethod::Hatch;
  float dotValue = 0;
  float dotSize = 0;
};

}  // namespace korvo::output
