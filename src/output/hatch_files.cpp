#include "output/hatch_files.h"

#include <vector>

#include "common/io_error.h"
#include "output/class_key.h"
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
  shell::runRoutineOnFile(session, kFile, name, platform::FileMode::Input, [&] {
    files.limitLines(kFile, platform::FileSystem::kMaxLineLength);
    // Once the file is open the key is the numbers read so far, also when a
    // read fails midway: the entries after them are 0.
    std::vector<float> numbers;
    try {
      while (numbers.size() < kClassKeyEntries && !files.atEnd(kFile)) numbers.push_back(files.readNumber(kFile));
    } catch (const common::IoError&) {
      session.output.classKey = classKeyFromNumbers(numbers);
      throw;
    }
    session.output.classKey = classKeyFromNumbers(numbers);
  });
}

void saveClassKey(Session& session, std::string_view name) {
  auto& files = session.machine.files;
  shell::runRoutineOnFile(session, kFile, name, platform::FileMode::Output,
                          [&] { files.print(kFile, classKeyText(session.output.classKey)); });
}

}  // namespace korvo::output
