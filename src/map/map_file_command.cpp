// F9 "Map File": load a map (one map file or a list file) or save the loaded
// map file as a binary map.
#include <string>

#include "map/binary_map.h"
#include "map/map_commands.h"
#include "map/map_loader.h"
#include "map/map_names.h"
#include "map/map_pass.h"
#include "shell/beep.h"
#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace korvo::map {

namespace {

// The map file name and its kind; nothing when the user gave up.
struct ChosenMapFile {
  std::string name;
  MapFileKind kind = MapFileKind::Ascii;
};

std::optional<ChosenMapFile> askMapFileName(Session& session) {
  for (;;) {
    const std::string name = normalMapFileName(shell::askLine(session, "Enter File Name (and ext):", shell::AnswerRule::FreeText));
    if (name.empty()) return std::nullopt;
    const auto kind = mapFileKind(name);
    if (!kind) {
      shell::beep(session);
      shell::askLine(session, "Map File Name Error:" + name + "-Press Enter");
      continue;
    }
    if (!shell::probe(session, name)) continue;
    return ChosenMapFile{name, *kind};
  }
}

// Sets the lat-long flag; false when the user gave up.
bool askLatLong(Session& session) {
  const int choice = shell::askChoice(session, "Is this a Lat-Long Map File : Yes or No?", "YN");
  if (choice == shell::kNoChoice) return false;
  session.map.mapSet.latLong = choice == 0;
  return true;
}

void loadCommand(Session& session) {
  for (;;) {
    const auto chosen = askMapFileName(session);
    if (!chosen) return;
    if (!askLatLong(session)) return;
    setDerivedNames(session.map.mapSet, chosen->name);
    if (!loadMap(session, chosen->name, chosen->kind)) continue;
    session.map.commentBuffer.fill(0);
    shell::showMapScreen(session);
    shell::resetMapCursor(session);
    redrawView(session);
    return;
  }
}

void saveCommand(Session& session) {
  MapState& map = session.map;
  if (map.mapSet.mapFileCount != 1) {
    shell::requireMap(session);
    return;
  }
  const std::string name = map.mapSet.binaryFileName;
  shell::runRoutine(session, name, [&] {
    if (map.store.loadedMapFile != 0) readMapFileIntoStore(session, 0, false);
    const std::vector<std::uint8_t> file = encodeBinaryMap(map.store, map.mapSet.files[0]);
    session.machine.files.writeFile(name, file);
  });
}

}  // namespace

void mapFileCommand(Session& session) {
  const int choice = shell::askChoice(session, "Map File : Load or Save?", "LS");
  if (choice == 0) loadCommand(session);
  if (choice == 1) saveCommand(session);
}

}  // namespace korvo::map
