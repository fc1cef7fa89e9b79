// F4 "Screen Image": saves the map screen to a picture file or loads one.
#include "map/screen_image.h"

#include <algorithm>
#include <vector>

#include "common/memory_block.h"
#include "map/map_commands.h"
#include "platform/display.h"
#include "shell/beep.h"
#include "shell/block_loader.h"
#include "shell/cursor.h"
#include "shell/errors.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace korvo::map {

namespace {

// Goes after the answer as typed: "town" gives "town.pic", and "town.pic" would give
// "town.pic.pic".
constexpr const char* kPictureExtension = ".pic";


// Copies the bank that is selected at the time of the call, so the caller selects the bank first.
std::vector<std::uint8_t> pictureOfReachedBank(platform::Display& display) {
  const auto memory = platform::cpuMemory(display);
  return common::makeMemoryBlock(memory, kDisplaySegment, 0);
}

// The block is built before shell::onFile gets the callback, which then only writes bytes already
// taken.
void writePictureFile(Session& session, const std::string& name) {
  const std::vector<std::uint8_t> file = pictureOfReachedBank(session.machine.display);
  shell::onFile(name, [&] { session.machine.files.writeFile(name, file); });
}

void loadIntoReachedBank(Session& session, std::string_view name) {
  shell::loadBlock(session, name, platform::cpuMemory(session.machine.display));
}

// An empty answer or a refused overwrite ends the command before anything is written.
void saveCommand(Session& session) {
  if (session.shell.screen.screenMode != shell::ScreenMode::MapScreen) {
    shell::beep(session);
    shell::askLine(session, "This is not a Screen Image! Press Enter");
    return;
  }
  const std::string answer = shell::askLine(session, "Enter Name to Save with : ");
  if (answer.empty()) return;
  const std::string name = answer + kPictureExtension;
  if (!shell::checkOverwrite(session, name)) return;
  shell::runRoutine(session, name, [&] { savePicture(session, name); });
}

// Asks again until a name passes the probe or the answer is empty. The probe comes before
// loadPicture, so a name that fails it leaves the screen's picture alone.
void loadCommand(Session& session) {
  for (;;) {
    const std::string answer = shell::askLine(session, "Enter Name to Load from : ");
    if (answer.empty()) return;
    const std::string name = answer + kPictureExtension;
    if (!shell::probe(session, name)) continue;
    loadPicture(session, name);
    shell::resetMapCursor(session);
    return;
  }
}

}  // namespace

std::string companionName(std::string_view pictureName) {
  std::string name(pictureName);
  // back() needs at least one character, hence the test; "town.pic" becomes "town.pid".
  if (!name.empty()) name.back() = 'd';
  return name;
}

// Saving and loading are no inEveryBank: bank B's file comes first, then bank A's companion.
void savePicture(Session& session, std::string_view pictureName) {
  const std::string name(pictureName);
  shell::selectBankB(session);
  writePictureFile(session, name);
  if (!shell::secondBankPresent(session)) return;
  shell::selectBankA(session);
  std::vector<std::uint8_t> companion = pictureOfReachedBank(session.machine.display);
  // Bank B is selected again before the companion is written, so it stays selected however the
  // write turns out.
  shell::selectBankB(session);
  const std::string companionFile = companionName(name);
  shell::onFile(companionFile, [&] { session.machine.files.writeFile(companionFile, companion); });
}

void loadPicture(Session& session, std::string_view pictureName) {
  // Has to come before the loads, as it would wipe a picture already read; a block shorter than
  // the bank leaves the rest cleared.
  shell::showMapScreen(session);
  shell::selectBankB(session);
  loadIntoReachedBank(session, pictureName);
  if (!shell::secondBankPresent(session)) return;
  shell::selectBankA(session);
  loadIntoReachedBank(session, companionName(pictureName));
  // Ends on bank B, as savePicture does.
  shell::selectBankB(session);
}

void screenImageCommand(Session& session) {
  // The answer is the letter's place in "LS": 0 loads, 1 saves, and any other value does nothing.
  const int choice = shell::askChoice(session, "Screen Image : Load or Save?", "LS");
  if (choice == 0) loadCommand(session);
  if (choice == 1) saveCommand(session);
}

}  // namespace korvo::map
