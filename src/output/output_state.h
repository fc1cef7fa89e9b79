#pragma once
// The records of symbolisation and output: the pattern table and class key,
// and the working values that "apply options" derives from the settings block.
#include "output/class_key.h"
#include "output/pattern_table.h"

namespace korvo::output {

// Colours and layout as the Options screen sets them (0 = not drawn).
struct PlotOptions {
  int frameColour = 0;
  int outlineColour = 0;
  int lineColour = 0;
  int circleColour = 0;
  int pointColour = 0;
  int secondColour = 0;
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
};

}  // namespace korvo::output
