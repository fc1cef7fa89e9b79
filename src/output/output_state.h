#pragma once
// The records of symbolisation and output: the pattern table and class key,
// and the working values that "apply options" derives from the settings block.
#include "output/class_key.h"
#include "output/pattern_table.h"
#include "output/shade_settings.h"

namespace korvo::output {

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
