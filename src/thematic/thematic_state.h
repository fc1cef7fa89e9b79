#pragma once
// The records of the thematic data: the value array, the loaded variable, the
// range table with its texts, and the statistics of the last Assign.
//
// Range table: rangeCount n (1 to 20) and bounds R(0) >= R(1) >= ... >= R(n)
// from the top. Range k (0 to n - 1, counted from the top) holds the values v
// with R(k + 1) < v <= R(k); the bottom range also holds v = R(n). Values
// outside are All Others; values above 1E+35 are No Data.
#include <array>
#include <string>
#include <vector>

#include "thematic/value_array.h"

namespace korvo::thematic {

inline constexpr int kRangeBoundStorage = 24;
inline constexpr int kMaxRanges = 20;
inline constexpr int kRangeTextLength = 22;

struct RangeTable {
  int rangeCount = 1;                             // n, 1 to 20 through the menu
  std::array<float, kRangeBoundStorage> bounds{};  // R(0) top .. R(n) bottom
  float hi = 0;                                   // classification top and bottom of the last Assign or Load
  float lo = 0;
};

// The ranges menu sets the count (1 to 20 there).
inline void setRangeCount(RangeTable& ranges, int count) { ranges.rangeCount = count; }

// One statistics record: of all regions, or of the regions in the window.
struct Statistics {
  float maximum = -1e35f;
  float minimum = 1e35f;
  float mean = 0;
  float standardDeviation = 0;
  float median = 0;
  float mode = 0;
  float maxFrequency = 0;  // the length of the longest run of equal values
  int modeCount = 0;       // how many runs have that length
  int regionCount = 0;     // all: the map's regions; window: those on screen, with or without data
  int noDataCount = 0;     // values above 1E+35
  int allOthersCount = 0;  // data values above the top or below the bottom of the range table
  std::array<int, kRangeBoundStorage> rangeCounts{};
};

// The variable loaded by F5 and what the data and format files gave.
struct DataVariable {
  int recordCount = 0;         // records read into the value array
  int lastRecordIndex = -1;    // recordCount - 1
  int droppedRecords = 0;      // records past the value array's capacity, read and dropped
  std::string dataFileName;    // the last names given to "Load Data and Format from : "
  std::string formatFileName;
  bool warned = false;         // the out-of-order warning was given for this load
  std::vector<bool> textFields;  // per format item: a text field ("$" in its name)
  std::vector<int> listItems;    // per list row: the format item shown there
};

struct ThematicState {
  ValueArray values;
  std::vector<float> backupCopy;  // the regions' values while a map above 2500 regions is sorted
  bool backupFileWhole = false;   // "KorvoVal.Tmp" was written whole by this Assign
  bool backupFileMade = false;    // the program has written (or tried to write) that file
  DataVariable variable;
  RangeTable ranges;
  Statistics allRegions;
  Statistics window;
  int rangeBasisCopy = 0;   // the range basis as the last Assign found it
  bool entryError = false;  // typed range values failed their check
  std::array<std::array<char, kRangeTextLength>, kMaxRanges> rangeTexts{};
  bool rangeTextsOn = false;  // legends show the range texts instead of the numbers
  bool variableLoaded = false;  // the loaded flag: Assign and shading refuse to work unless set
};

}  // namespace korvo::thematic
