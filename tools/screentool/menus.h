#pragma once
// The four field menus whose choice positions the layout tables hold: where
// each menu's table starts in "korvobin.ibm", how many fields the table has
// room for, and the number of entries per field (the stride n of entry n*f+c).
#include <array>
#include <string_view>

#include "shell/shell_state.h"

namespace korvo::screentool {

struct MenuTable {
  std::string_view name;  // as written in the screen sources
  int tableOffset;        // byte offset of entry 0 in the layout tables
  int fieldCount;         // fields the menu may place
  int choicesPerField;    // stride of the table
};

inline constexpr std::array<MenuTable, 4> kMenuTables = {{
    {"PlotOptionsA", shell::layout::kPlotOptionsAChoices, 11, 17},
    {"PlotOptionsB", shell::layout::kPlotOptionsBChoices, 11, 4},
    {"PlotDevice", shell::layout::kPlotDeviceChoices, 6, 7},
    {"RangeMenu", shell::layout::kRangeMenuChoices, 6, 4},
}};

inline constexpr int kChoiceEntryBytes = 6;  // three signed words

// The menu of that name; nullptr when there is none.
inline const MenuTable* findMenuTable(std::string_view name) {
  for (const auto& menu : kMenuTables) {
    if (menu.name == name) return &menu;
  }
  return nullptr;
}

}  // namespace korvo::screentool
