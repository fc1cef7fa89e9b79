/*
 * Finds which menu's range of words holds a settings word and passes the menu, the field number
 * within it and the choice to setFieldChoice.
 */
#include "shell/settings_words.h"

#include "shell/cursor.h"

namespace korvo::shell {
namespace {

struct MenuWords {
  ScreenMode menu;
  int firstWord;
  int fields;
};
constexpr MenuWords kMenuWords[] = {
    {ScreenMode::PlotOptionsA, kPlotOptionsAFirstWord, 11},
    {ScreenMode::PlotOptionsB, kPlotOptionsBFirstWord, 11},
    {ScreenMode::RangeMenu, kRangeMenuFirstWord, 6},
    {ScreenMode::PlotDevice, kPlotDeviceFirstWord, 6},
};

}  // namespace

void setSettingsWord(Session& session, SettingsWord word, int choice) {
  const int index = static_cast<int>(word);
  for (const auto& menu : kMenuWords) {
    // RangeMethod, word 25, falls in the RangeMenu range from 24 and becomes field 1.
    if (index < menu.firstWord || index >= menu.firstWord + menu.fields) continue;
    setFieldChoice(session, menu.menu, index - menu.firstWord, choice);
    return;
  }
}

}  // namespace korvo::shell
