#include "output/hatch_files.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "shell/block_loader.h"
#include "shell/errors.h"
#include "shell/screens.h"

namespace korvo::output {

namespace {

constexpr int kFile = 1;

std::int16_t patternNumber(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

}  // namespace

void loadPatternsAtStartUp(Session& session) {
  if (!shell::probe(session, kPatternTableFile)) return;
  shell::loadBlock(session, kPatternTableFile, session.output.patternTable, kPatternTableBytes);
  shell::showMapScreen(session);
  loadClassKey(session, session.shell.workspace.keyFileName);
}

void loadClassKey(Session& session, std::string_view name) {
  auto& files = session.machine.files;
  auto& key = session.output.classKey;
  shell::runRoutine(session, [&] {
    session.shell.currentFileName = std::string(name);
    files.close(kFile);
    files.open(kFile, name, platform::FileMode::Input);
    key.fill(0);
    for (std::size_t entry = 0; entry < key.size() && !files.atEnd(kFile); ++entry) {
      key[entry] = patternNumber(files.readNumber(kFile));
    }
    files.close(kFile);
  });
}

std::string classKeyText(const OutputState& output) {
  std::string text;
  for (const std::int16_t pattern : output.classKey) text += common::freeNumber(pattern) + "\r\n";
  return text;
}

void saveClassKey(Session& session, std::string_view name) {
  auto& files = session.machine.files;
  shell::runRoutine(session, [&] {
    session.shell.currentFileName = std::string(name);
    files.close(kFile);
    files.open(kFile, name, platform::FileMode::Output);
    files.print(kFile, classKeyText(session.output));
    files.close(kFile);
  });
}

}  // namespace korvo::output
