#pragma once
// The records of symbolisation and output: the pattern table and class key,
// and the working values that "apply options" derives from the settings block.
#include "output/class_key.h"
#include "output/pattern_table.h"

namespace korvo::output {

// The shading settings that F7 sets, kept for the run (not saved):
//   method       0 hatch, 1 dots
//   dot value    data units one dot stands for; never 0 once dots are chosen
//   dot size     the digit answered (0 to 9) divided by 5: 0, 0.2, ... 1.8
// Whether the map is shaded (plots then include shading and legend) is
// OutputState::shaded; whether the screen is cleared first is the screen
// state's clearBeforeShading.
enum class ShadeMethod : int { Hatch = 0, Dots = 1 };

struct ShadeSettings {
  ShadeMethod method = ShadeMethod::Hatch;
  float dotValue = 0;
  float dotSize = 0;
};


// Colours and layout as the Options screen sets them (0 = not drawn).
struct PlotOptions {
  int frameColour = 0;  // the map elements' colours go to the map (MapColours)
  int labelColour = 0;
  int titleColour = 0;
  int legendColour = 0;
  int plotLayout = 0;
  int legendCode = 2;
  int legendSpacing = 0;
  int titleSize = 1;
};

struct OutputState {
  PatternTable patternTable;
  ClassKey classKey;
  PlotOptions options;
  bool shaded = false;
  bool skipNextShadingPass = false;  // hidden code 243: acts once on the next shading
  ShadeSettings shadeChoice;  // the answers of the F7 dialogue
  ShadeSettings shade;        // the values the fill uses, copied when F7 completes
};

}  // namespace korvo::output
