#pragma once
// Which screen the user works in; several subsystems test it.
namespace korvo::shell {

enum class ScreenMode : int {
  PlotOptionsA = 1,
  PlotOptionsB = 2,
  VariableList = 3,
  RangeValues = 4,
  PlotDevice = 6,
  TextScreen = 8,
  MapScreen = 9,
  RangeMenu = 10,
  RangeTexts = 15,
};

enum class MapCursorSubMode : int { CursorBox = 0, RegionMarking = 1, LabelTyping = 2 };

}  // namespace korvo::shell
