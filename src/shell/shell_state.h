#pragma once
// The records of the application shell: key loop, screens, prompt line, error
// handler, map cursor and field menus, and the workspace (settings block,
// layout tables, legend texts). Owned by korvo::shell; other subsystems read
// them and change them through the shell's functions.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "shell/screen_mode.h"

namespace korvo {
struct Session;
}

namespace korvo::shell {

inline constexpr int kSettingsWords = 36;
inline constexpr int kLayoutTableBytes = 2278;
inline constexpr int kSnapshotBytes = 16200;

// Byte offsets of the parts of the layout tables ("korvobin.ibm").
namespace layout {
inline constexpr int kScreenColours = 0;     // 17 words: colour number -> pixel value, plain card
inline constexpr int kPlaneBColours = 34;    // 17 words: colour number -> bank B bits, colour card
inline constexpr int kPlaneAColours = 68;    // 17 words: colour number -> bank A bits, colour card
inline constexpr int kLabelText = 102;       // label text table
inline constexpr int kBitMasks = 232;        // 16 words: 32768, 16384, ..., 1
inline constexpr int kLargeLabels = 266;     // large label table
inline constexpr int kPlotOptionsAChoices = 300;   // 11 fields x 17 choices x 3 words
inline constexpr int kPlotOptionsBChoices = 1524;  // 11 fields x 4 choices x 3 words
inline constexpr int kPlotDeviceChoices = 1812;    // 6 fields x 7 choices x 3 words
inline constexpr int kRangeMenuChoices = 2106;     // 6 fields x 4 choices x 3 words
inline constexpr int kPenStalls = 2250;      // pen stall counts by plot size
inline constexpr int kSerialSpeeds = 2256;   // six baud rates
inline constexpr int kCommentGrids = 2270;   // 4 words indexed by label size: comment grid offsets

// The four choice tables, as the program and the screen tool both read them:
// where a table starts, how many fields it places and its entries per field
// (the entry of field f, choice c is number entriesPerField * f + c; three
// words each: the offsets of the attribute bytes of the choice's first and
// last cell, and the choice's length in cells, which the screen tool writes
// and the program does not read).
struct ChoiceTable {
  int offset;
  int fields;
  int entriesPerField;
};
inline constexpr ChoiceTable kPlotOptionsATable{kPlotOptionsAChoices, 11, 17};
inline constexpr ChoiceTable kPlotOptionsBTable{kPlotOptionsBChoices, 11, 4};
inline constexpr ChoiceTable kPlotDeviceTable{kPlotDeviceChoices, 6, 7};
inline constexpr ChoiceTable kRangeMenuTable{kRangeMenuChoices, 6, 4};
inline constexpr int kChoiceEntryBytes = 6;
}  // namespace layout

// What lasts from one key of the main loop to the next.
struct LoopState {
  bool cursorRedrawPending = false;  // the map cursor is drawn at the end of the pass
  int savedScreenMode = 0;           // the screen of the hidden codes' snapshot
  int beepOff = 1;                   // the program starts silent
  int sizePlacementActive = 0;       // Size: Enter sets the plot's size and place
  int variableListActive = 0;        // the variable list: Enter reads, Esc abandons
};

struct PromptState {
  std::array<std::uint8_t, 160> promptRowSave{};
  std::array<std::uint8_t, 640> promptStripSave{};   // pixel rows 0..7 of bank B
  std::array<std::uint8_t, 640> promptStripSaveA{};  // the same of bank A
  int savedCursorRow = 1;
  int savedCursorColumn = 1;
};

struct MapCursor {
  int boxX1 = 0, boxY1 = 0, boxX2 = 319, boxY2 = 199;
  int prevX1 = 0, prevY1 = 0, prevX2 = 319, prevY2 = 199;
  int stepY = 5;
  int stepX = 8;
  int cellsPerLine = 40;
  int pointStep = 7;
  int growCount = 20;
  MapCursorSubMode subMode = MapCursorSubMode::CursorBox;
  int labelSizeIndex = 1;
  int blinkPhase = 1;
  // The current region of the label-point cursor (RegionMarking): its map file
  // (index into MapSet::files) and its number within that file.
  int regionMapFile = 0;
  int regionNumber = 0;
  // The region's label picture, lifted from inside the box at the second draw
  // and carried with the box (bank B, and bank A while the second bank is present).
  platform::PixelBlock labelPicture;
  platform::PixelBlock labelPictureA;
};

struct FieldMenus {
  int plotOptionsField = 0;  // 0..10 within the group of the current mode
  int plotDeviceField = 0;
  int rangeMenuField = 0;
  int rangeValueRow = 0;     // the range-value field p being typed: 0..rangeCount
  int variableListRow = 0;   // highlighted list row, 0-based (screen row + 3)
  int variableListRows = 0;  // rows listed, at most 23
};

struct ScreenState {
  ScreenMode screenMode = ScreenMode::TextScreen;
  int clearBeforeShading = 1;
  int mapCursorShown = 0;
  int sizeScreenActive = 0;
  int borderColour = 1;
  std::array<std::uint8_t, 4000> menuBuffer{};
  std::array<std::uint8_t, 4000> savedMenuBuffer{};
  std::array<std::uint8_t, 160> topRowSave{};
  std::vector<std::uint8_t> crossBandSave;  // and its bank A twin while the second bank is present
  std::vector<std::uint8_t> crossBandSaveA;
  std::array<std::uint8_t, kSnapshotBytes> snapshot{};
};

// Values fixed for the run that other subsystems read: the two printer device
// names.
struct Constants {
  std::array<std::string, 2> printerDevices{"LPT1:", "LPT2:"};
};

// A plot placement box of the Size command, in screen pixels.
struct PlacementBox {
  int left = 0, top = 0, right = 319, bottom = 199;
};
inline constexpr int kPlacementBoxes = 11;

struct Workspace {
  std::array<std::int16_t, kSettingsWords> settingsBlock{};
  std::array<std::uint8_t, kLayoutTableBytes> layoutTables{};
  int legendBarRows = 0;
  std::string titleLine1;
  std::string titleLine2;
  std::string variableName;
  std::string baseName = "Korvo";
  std::string keyFileName = "korvo.key";
  int plotSizeWidth = 319;
  int plotSizeHeight = 199;
  int plotOriginX = 0;  // placement origin of the plot (Size), screen pixels
  int plotOriginY = 0;
  // Boxes set by Size: up to 11; once full, each new box replaces the last.
  std::vector<PlacementBox> placementBoxes;
};

// A region the label-point cursor steps to: its map file (index into
// MapSet::files) and number within that file, and the cursor box round its
// label, in screen pixels.
struct MarkedRegion {
  int mapFile = 0;
  int region = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

// What the shell services (and the map's redraw) call in the subsystems above
// them, which they may not include: the start-up fills these in
// (installServiceHooks); an unset hook does nothing.
struct ServiceHooks {
  // The prompt, before a question while an Options field group is the screen
  // mode: the typed texts read back from the screen and the options applied.
  void (*readBackOptions)(Session&) = nullptr;
  // The ranges menu, after the count changed: the range-value fields shown
  // anew for it.
  void (*rangeFieldsChanged)(Session&) = nullptr;
  // The ranges menu, after the range basis or the method changed: the fields
  // that became typed or stopped being typed recoloured.
  void (*rangeEditingChanged)(Session&) = nullptr;
  // The map drawn again without its shading (a zoom, Restore, a zoom file, a
  // map load): the plot then leaves the shading and the legend out as well.
  void (*mapDrawnUnshaded)(Session&) = nullptr;
  // The label-point cursor, Ctrl-Left and Ctrl-Right: from a region to the
  // previous or next labelled one; nothing when there is none.
  std::optional<MarkedRegion> (*stepLabelledRegion)(Session&, int mapFile, int region, int step) = nullptr;
};

struct ShellState {
  LoopState loop;
  PromptState prompt;
  ScreenState screen;
  MapCursor cursor;
  FieldMenus menus;
  Workspace workspace;
  Constants constants;
  ServiceHooks hooks;
};

}  // namespace korvo::shell
