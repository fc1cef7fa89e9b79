// The prompt routine behind every question: the question on the top line of
// the current screen, one key or one line as the answer, the top line put back,
// the answer upper-cased.
#include "shell/prompt.h"

#include <algorithm>

#include "common/text.h"
#include "shell/beep.h"
#include "shell/line_editor.h"
#include "shell/screens.h"

namespace korvo::shell {

namespace {

constexpr int kYellow = 14;
constexpr int kRed = 4;
constexpr int kTextColumns = platform::kTextColumns;
constexpr int kMapColumns = platform::kGraphicsTextColumns;
// The modulus keeps the answer on the row: a question of 23 characters is answered at column 24,
// one of 80 at column 2, since 80 % 79 is 1.
constexpr int kAnswerColumnModulus = 79;
constexpr std::size_t kLongestFileName = 10;
// The top 8 pixel rows of the map screen: 4 even rows from byte 0, 4 odd rows from byte 8192.
constexpr std::size_t kStripHalfBytes = 320;
constexpr std::size_t kOddRowsOffset = 8192;

enum class AnswerKind { Line = 0, Key = 1 };


// On the map screen the bank selection belongs to the size placement while it
// runs. Showing and restoring the top line are no inEveryBank: bank B comes
// first, then A, and only outside the size placement.
bool bothBanksForPrompt(const Session& session) {
  const auto& screen = session.shell.screen;
  return secondBankPresent(session) && screen.sizeScreenActive == 0;
}

// Even rows go to bytes 0 to 319 of the save and odd rows to bytes 320 to 639; restoreStrip reads
// the same halves back, so the two must change together.
void saveStrip(platform::Display& display, std::array<std::uint8_t, 640>& save) {
  const auto memory = platform::cpuMemory(display);
  std::copy_n(memory.begin(), kStripHalfBytes, save.begin());
  std::copy_n(memory.begin() + kOddRowsOffset, kStripHalfBytes, save.begin() + kStripHalfBytes);
}

void restoreStrip(platform::Display& display, const std::array<std::uint8_t, 640>& save) {
  const auto memory = platform::cpuMemory(display);
  std::copy_n(save.begin(), kStripHalfBytes, memory.begin());
  std::copy_n(save.begin() + kStripHalfBytes, kStripHalfBytes, memory.begin() + kOddRowsOffset);
}

void printQuestionAtTop(platform::Display& display, const std::string& text) {
  platform::locate(display, 1, 1);
  platform::printText(display, text);
}

void showQuestionOnTextScreen(Session& session, const std::string& padded) {
  auto& display = session.machine.display;
  platform::setColours(display, kYellow, kRed);
  platform::setBorder(display, session.shell.screen.borderColour);
  // The row is saved before the question covers it; the size of promptRowSave decides how many
  // bytes are kept and later put back.
  const auto memory = platform::cpuMemory(display);
  std::copy_n(memory.begin(), session.shell.prompt.promptRowSave.size(), session.shell.prompt.promptRowSave.begin());
  printQuestionAtTop(display, padded.substr(0, kTextColumns));
}

void showQuestionOnMapScreen(Session& session, const std::string& padded) {
  auto& display = session.machine.display;
  auto& prompt = session.shell.prompt;
  // During the size placement only the strip of the bank already selected is saved, in
  // promptStripSave; otherwise that save holds bank B and promptStripSaveA holds bank A.
  const bool sizePlacement = session.shell.screen.sizeScreenActive != 0;
  if (!sizePlacement) selectBankB(session);
  saveStrip(display, prompt.promptStripSave);
  printQuestionAtTop(display, padded.substr(0, kMapColumns));
  if (!bothBanksForPrompt(session)) return;
  selectBankA(session);
  saveStrip(display, prompt.promptStripSaveA);
  printQuestionAtTop(display, padded.substr(0, kMapColumns));
  selectBankB(session);
}

// Repeats the tests made at the showing, so the screen mode and sizeScreenActive must not change
// in between, or a save would land on the wrong screen or bank.
void restoreTopLine(Session& session) {
  auto& prompt = session.shell.prompt;
  if (!onMapScreen(session)) {
    std::copy(prompt.promptRowSave.begin(), prompt.promptRowSave.end(),
              platform::cpuMemory(session.machine.display).begin());
    return;
  }
  if (session.shell.screen.sizeScreenActive == 0) selectBankB(session);
  restoreStrip(session.machine.display, prompt.promptStripSave);
  if (!bothBanksForPrompt(session)) return;
  selectBankA(session);
  restoreStrip(session.machine.display, prompt.promptStripSaveA);
  selectBankB(session);
}

// A one-key answer: extended keys are ignored; Enter and Esc answer empty.
std::string readOneKey(platform::Host& host) {
  for (;;) {
    const platform::Key key = platform::waitKey(host);
    if (key.first() == 0) continue;
    if (key.first() == platform::chr::kEnter || key.first() == platform::chr::kEsc) return {};
    return std::string(1, static_cast<char>(key.first()));
  }
}

// One showing of the question and its answer, the top line restored after.
std::string askOnce(Session& session, const std::string& question, AnswerKind kind) {
  auto& display = session.machine.display;
  const ScreenMode mode = session.shell.screen.screenMode;
  const auto readBack = session.shell.hooks.readBackOptions;
  if ((mode == ScreenMode::PlotOptionsA || mode == ScreenMode::PlotOptionsB) && readBack) readBack(session);
  session.machine.trace.event("prompt: " + common::withoutTrailingBlanks(question));
  // The blanks make the printed text fill the row; without them the old text would still show to
  // the right of a short question.
  const std::string padded = question + std::string(80, ' ');
  if (onMapScreen(session)) showQuestionOnMapScreen(session, padded);
  else showQuestionOnTextScreen(session, padded);

  int answerColumn = static_cast<int>(question.size() % kAnswerColumnModulus);
  const int lastColumn = onMapScreen(session) ? kMapColumns : kTextColumns;
  // A question longer than the map row is answered in the last column, so the line editor still
  // has one cell to type in.
  if (onMapScreen(session)) answerColumn = std::min(answerColumn, kMapColumns - 1);
  platform::locate(display, 1, answerColumn + 1);
  display.cursorVisible = true;

  const std::string answer = kind == AnswerKind::Line ? readLineAt(session, 1, answerColumn + 1, lastColumn)
                                                      : readOneKey(session.machine.host);
  // The row is put back after a refused answer too; otherwise the next showing would save the
  // question itself as the row's contents.
  restoreTopLine(session);
  return answer;
}

std::string ask(Session& session, std::string_view questionText, AnswerKind kind, AnswerRule rule) {
  auto& prompt = session.shell.prompt;
  auto& display = session.machine.display;
  const std::string question(questionText);
  display.cursorVisible = true;
  const ScreenMode mode = session.shell.screen.screenMode;
  // On the range texts screen the stored position is left as it stands, and the cursor goes back
  // to that one after the answer.
  if (mode != ScreenMode::RangeTexts) {
    prompt.savedCursorRow = display.cursorRow;
    prompt.savedCursorColumn = display.cursorColumn;
  }
  std::string answer;
  for (;;) {
    answer = askOnce(session, question, kind);
    // An empty answer meets the file-name rule, so Enter or Esc ends the loop under either rule,
    // while a "." typed as a one-key answer is refused and asked again.
    if (rule == AnswerRule::FreeText || isFileNameAnswer(answer)) break;
    beep(session);
  }
  platform::locate(display, prompt.savedCursorRow, prompt.savedCursorColumn);
  display.cursorVisible = session.shell.screen.screenMode == ScreenMode::RangeTexts;
  // In region marking the carried label is lifted afresh at the second cursor draw, so after a
  // prompt the earlier picture of it is not reused.
  session.shell.cursor.blinkPhase = 1;
  // Callers can compare with capitals only, as quitCommand does with "Y" and "N".
  return common::upperCased(answer);
}

}  // namespace

bool isFileNameAnswer(std::string_view answer) {
  // Ten characters without a dot pass and eleven fail; "A.B" fails for its dot.
  return answer.size() <= kLongestFileName && answer.find('.') == std::string_view::npos;
}

std::string askLine(Session& session, std::string_view question, AnswerRule rule) {
  return ask(session, question, AnswerKind::Line, rule);
}

std::string askKey(Session& session, std::string_view question, AnswerRule rule) {
  return ask(session, question, AnswerKind::Key, rule);
}

void printPrompt(Session& session, std::string_view text) {
  // Nothing is saved or padded here: the text under it is lost, and whatever stood to its right
  // stays.
  platform::locate(session.machine.display, 1, 1);
  platform::printText(session.machine.display, text);
}

}  // namespace korvo::shell
