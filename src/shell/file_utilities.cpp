// The file utilities' question: a file kind (listed through the drive
// question), Show with a typed name pattern, or Type.
#include <array>

#include "shell/beep.h"
#include "shell/file_utilities.h"
#include "shell/help_command.h"
#include "shell/menu_question.h"
#include "shell/prompt.h"

namespace korvo::shell {

namespace {

constexpr std::string_view kAnyName = "????????.";

struct PresetKind {
  char key;
  std::string_view extension;
};
constexpr std::array kPresetKinds{
    PresetKind{'C', "Cmt"}, PresetKind{'D', "Dat"}, PresetKind{'F', "Fmt"}, PresetKind{'K', "Key"},
    PresetKind{'P', "Pic"}, PresetKind{'R', "Ran"}, PresetKind{'Z', "Zoo"},
};

struct MapKind {
  char key;
  std::string_view extension;
};
constexpr std::array kMapKinds{MapKind{'B', "??B"}, MapKind{'A', "??A"}, MapKind{'L', "??L"}};

// The drive prefix, or nothing when the user left the question.
std::string askDrive(Session& session) {
  constexpr std::string_view kDrives = "ABCD";
  const int drive = askChoice(session, "Drive : A,B,C,D or ENTER for default?", kDrives, WrongKey::AskAgainSilently);
  if (drive == kNoChoice) return {};
  return std::string(1, kDrives[static_cast<std::size_t>(drive)]) + ":";
}

// The extension of the map file question, or nothing on Escape.
std::optional<std::string_view> askMapKind(Session& session) {
  const MapKind* kind =
      askChoiceOf(session, "Map File : Binary, ASCII or List?", kMapKinds, WrongKey::AskAgainSilently);
  if (kind == nullptr) return std::nullopt;
  return kind->extension;
}

// Lists a preset kind through the drive question; false: back to the question.
bool listPreset(Session& session, std::string_view extension) {
  const std::string pattern = askDrive(session) + std::string(kAnyName) + std::string(extension);
  return detail::listFiles(session, pattern);
}

const PresetKind* presetFor(char key) {
  for (const auto& kind : kPresetKinds) {
    if (kind.key == key) return &kind;
  }
  return nullptr;
}

}  // namespace

void fileUtilities(Session& session) {
  for (;;) {
    // The preset kinds, then Map, Show and Type; other keys ask again silently.
    constexpr std::string_view kKeys = "CDFKPRZMST";
    const int choice =
        askChoice(session, "Cmt,Dat,Fmt,Key,Map,Pic,Ran,Zoo,Show,Type?", kKeys, WrongKey::AskAgainSilently);
    if (choice == kNoChoice) return;
    const char key = kKeys[static_cast<std::size_t>(choice)];
    if (const PresetKind* preset = presetFor(key)) {
      if (listPreset(session, preset->extension)) return;
    } else if (key == 'M') {
      const auto extension = askMapKind(session);
      if (!extension) return;
      if (listPreset(session, *extension)) return;
    } else if (key == 'S') {
      const std::string pattern = askLine(session, "File Names (& ext.) to Show:", AnswerRule::FreeText);
      if (pattern.empty()) return;
      if (detail::listFiles(session, pattern)) return;
    } else if (key == 'T') {
      if (detail::typeFile(session) == detail::TypeOutcome::Done) return;
    }
  }
}

}  // namespace korvo::shell
