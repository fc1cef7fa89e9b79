#include "output/hatch_files.h"

#include "shell/block_loader.h"
#include "shell/errors.h"
#include "shell/screens.h"

namespace korvo::output {

namespace {

constexpr int kFile = 1;

}  // namespace

void loadPatternsAtStartUp(Session& session) {
  if (!shell::probe(session, kPatternTableFile)) return;
  // A short or failed read keeps the bytes the table had.
  PatternTableBytes bytes = encodePatternTable(session.output.patternTable);
  shell::loadBlock(session, kPatternTableFile, bytes, kPatternTableBytes);
  session.output.patternTable = decodePatternTable(bytes);
  shell::showMapScreen(session);
  loadClassKey(session, session.shell.workspace.keyFileName);
}

void loadClassKey(Session& session, std::string_view name) {
  auto& files = session.machine.files;
  auto& key = session.output.classKey.patterns;
  shell::runRoutine(session, [&] {
    session.shell.currentFileName = std::string(name);
    files.close(kFile);
    files.open(kFile, name, platform::FileMode::Input);
    key.fill(0);
    for (std::size_t entry = 0; entry < key.size() && !files.atEnd(kFile); ++entry) {
      key[entry] = patternNumberFromReal(files.readNumber(kFile));
    }
    files.close(kFile);
  });
}

void saveClassKey(Session& session, std::string_view name) {
  auto& files = session.machine.files;
  shell::runRoutine(session, [&] {
    session.shell.currentFileName = std::string(name);
    files.close(kFile);
    files.open(kFile, name, platform::FileMode::Output);
    files.print(kFile, classKeyText(session.output.classKey));
    files.close(kFile);
  });
}

}  // namespace korvo::output
