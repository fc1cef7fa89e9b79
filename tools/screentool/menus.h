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
  shell::layout::ChoiceTable table;
};

inline constexpr std::array<MenuTable, 4> kMenuTables = {{
    {"PlotOptionsA", shell::layout::kPlotOptionsATable},
    {"PlotOptionsB", shell::layout::kPlotOptionsBTable},
    {"PlotDevice", shell::layout::kPlotDeviceTable},
    {"RangeMenu", shell::layout::kRangeMenuTable},
}};

inline constexpr int kChoiceEntryBytes = shell::layout::kChoiceEntryBytes;

// The menu of that name; nullptr when there is none.
inline const MenuTable* findMenuTable(std::string_view name) {
  for (const auto& menu : kMenuTables) {
    if (menu.name == name) return &menu;
  }
  return nullptr;
}

}  // namespace korvo::screentool
