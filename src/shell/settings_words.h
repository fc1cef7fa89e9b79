#pragma once
// The words of the settings block by name. The block holds the chosen choice
// (0-based) of every field of the four field menus and is saved in
// "korvobin.win":
//   words 0 to 10   the PlotOptionsA fields 0 to 10
//   word 11         no field, kept as read
//   words 12 to 22  the PlotOptionsB fields 0 to 10
//   word 23         no field, kept as read
//   words 24 to 29  the RangeMenu fields 0 to 5
//   words 30 to 35  the PlotDevice fields 0 to 5
// Words whose field is a number or a text (legendBarRows, the titles, the
// legend heading, the range count) are kept as read; those values live in
// their own records.
//
// The shell owns the block. Every other module reads a word through
// settingsWord and changes one only through setSettingsWord, which also keeps
// the menu's chosen choice in step when that menu is on the screen.
#include <cstddef>
#include <cstdint>

#include "session/session.h"

namespace korvo::shell {

enum class SettingsWord : int {
  // PlotOptionsA: the colours of the map elements (0 = not drawn), the plot
  // layout and the plot hatch density.
  FrameColour = 0,
  OutlineColour = 1,
  LineColour = 2,
  CircleColour = 3,
  PointColour = 4,
  SecondColour = 5,
  LabelColour = 6,
  TitleColour = 7,
  LegendColour = 8,
  PlotLayout = 9,
  PlotHatchDensity = 10,
  // PlotOptionsB.
  LegendSide = 12,         // 0 left of the map, 1 right
  LegendArrangement = 13,  // 0 vertical column, 1 horizontal bar
  LegendSpacing = 14,      // 0 rows 8 pixels apart, 1 spread over the page
  LegendValueStyle = 15,   // 0 plain, 1 dollar, 2 percent
  LegendOrder = 16,        // 0 lowest class first, 1 highest first
  TitleSize = 19,          // 0 normal with subtitle, 1 large
  // RangeMenu.
  RangeBasis = 24,
  RangeMethod = 25,
  RangeCount = 26,  // kept as read; the count lives in the range table
  AllOthersSwitch = 27,  // 0 shade the All Others regions, 1 leave them unshaded
  NoDataSwitch = 28,     // 0 shade the No Data regions, 1 leave them unshaded
  // PlotDevice.
  PlotterModel = 30,
  PenSpeed = 31,
  PlotterPort = 32,
  BaudRate = 33,
  Parity = 34,
  PlotDestination = 35,
};

// The first word of each menu's fields: field f of the menu is word first + f.
inline constexpr int kPlotOptionsAFirstWord = 0;
inline constexpr int kPlotOptionsBFirstWord = 12;
inline constexpr int kRangeMenuFirstWord = 24;
inline constexpr int kPlotDeviceFirstWord = 30;

// Choices of the range basis and the range method. Only EnteredByUser (2)
// makes the breaks typed; natural breaks (3) are derived like equal counts.
enum class RangeBasis : int { AllRegions = 0, Window = 1, EnteredByUser = 2 };
enum class RangeMethod : int { EqualIntervals = 0, EqualCounts = 1, EnteredByUser = 2, NaturalBreaks = 3 };

constexpr std::size_t wordIndex(SettingsWord word) { return static_cast<std::size_t>(word); }

inline int settingsWord(const Session& session, SettingsWord word) {
  return session.shell.workspace.settingsBlock[wordIndex(word)];
}
// Sets the word and, when its menu is on the screen, repaints the field's
// choice (setFieldChoice).
void setSettingsWord(Session& session, SettingsWord word, int choice);

// The All Others and No Data switches: 0 shades the group's regions and gives
// it a legend box and a pattern to edit, 1 leaves it out.
inline bool allOthersShaded(const Session& session) { return settingsWord(session, SettingsWord::AllOthersSwitch) == 0; }
inline bool noDataShaded(const Session& session) { return settingsWord(session, SettingsWord::NoDataSwitch) == 0; }

inline RangeBasis rangeBasis(const Session& session) {
  return static_cast<RangeBasis>(settingsWord(session, SettingsWord::RangeBasis));
}
inline RangeMethod rangeMethod(const Session& session) {
  return static_cast<RangeMethod>(settingsWord(session, SettingsWord::RangeMethod));
}
inline void setRangeMethod(Session& session, RangeMethod method) {
  setSettingsWord(session, SettingsWord::RangeMethod, static_cast<int>(method));
}

}  // namespace korvo::shell
