/*
 * Turns the lines of a screen source into 4000 bytes of screen cells and a checked list of choice
 * spans. parseScreenSource makes one pass in which each directive handler checks its own line and
 * stores the result in a shared Draft. assemble then does what needs the whole file: it lays down
 * the text, colours it, finds the choice columns and checks that the choices are complete.
 * Directives may therefore stand in any order, before or after the text block. The first error
 * ends the parse, so a caller gets a complete screen or none.
 */
#include "screentool/screen_source.h"

#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "screentool/cp437.h"
#include "screentool/menus.h"

namespace korvo::screentool {

namespace {

// What the directives collect before the screen is put together: paints and
// choices refer to the text, which may stand anywhere in the file.
struct Paint {
  // The letter is looked up only in assemble, so its attr line may come after the paint line. Rows
  // and columns are 1-based and inclusive.
  char letter = 0;
  int firstRow = 0, lastRow = 0, firstColumn = 1, lastColumn = kScreenColumns;
  int sourceLine = 0;
};

// A choice line before its place is known. The span holds the first choice of the range, and
// assemble makes one copy of it for each choice up to lastChoice.
struct PendingChoice {
  ChoiceSpan span;
  int lastChoice = 0;  // span.choice .. lastChoice share the span
  // With a column given, a quoted text is only checked against the screen; without one, it is
  // searched for on its row.
  bool columnGiven = false;
  bool quoted = false;
  // Cells covered: the size of the quoted text after conversion to code page 437, so one byte is
  // one column, or the number after len.
  int length = 0;
};

struct Draft {
  // Not owned: it must be set before any handler runs, because the error helpers dereference it,
  // and the source must outlive the draft.
  const SourceFile* file = nullptr;
  bool haveText = false;
  std::array<std::string, kScreenRows> rows;  // code page 437, padded to 80
  std::map<char, std::uint8_t> attributes;
  std::vector<Paint> paints;
  std::vector<PendingChoice> choices;
  // Choices per field for each menu, from the fields lines; the index in the vector is the field
  // number.
  std::map<std::string, std::vector<int>> counts;
};

using Tokens = std::vector<Token>;

[[noreturn]] void fail(const Draft& draft, int line, const std::string& message) {
  failAt(*draft.file, line, message);
}

int number(const Draft& draft, int line, const std::string& token) {
  return static_cast<int>(parseInteger(*draft.file, line, token));
}

// "a" or "a-b" as an inclusive range.
std::pair<int, int> range(const Draft& draft, int line, const std::string& token) {
  // The search starts at index 1 so that a leading minus sign stays part of the number: "-3" is
  // one value, while "4-7" splits into 4 and 7.
  const auto dash = token.find('-', 1);
  if (dash == std::string::npos) {
    const int value = number(draft, line, token);
    return {value, value};
  }
  return {number(draft, line, token.substr(0, dash)), number(draft, line, token.substr(dash + 1))};
}

void checkRow(const Draft& draft, int line, int row) {
  if (row < 1 || row > kScreenRows) fail(draft, line, "row outside 1 to 25: " + std::to_string(row));
}

void checkColumns(const Draft& draft, int line, int first, int last) {
  if (first < 1 || last > kScreenColumns || first > last) {
    fail(draft, line, "columns outside 1 to 80: " + std::to_string(first) + "-" + std::to_string(last));
  }
}

const MenuTable& menuNamed(const Draft& draft, int line, const std::string& name) {
  const MenuTable* menu = findMenuTable(name);
  if (!menu) fail(draft, line, "no such menu: " + name);
  return *menu;
}

void onAttr(Draft& draft, int line, const Tokens& t) {
  if (t.size() != 3 || t[1].text.size() != 1) fail(draft, line, "use: attr <letter> <hex>");
  // The prefix makes parseInteger read the digits as hexadecimal: 1F becomes 0x1F, which is 31. A
  // second attr line for a letter replaces the first, for paints already read as well.
  const long value = parseInteger(*draft.file, line, "0x" + t[2].text);
  if (value < 0 || value > 0xFF) fail(draft, line, "an attribute is one byte");
  draft.attributes[t[1].text[0]] = static_cast<std::uint8_t>(value);
}

void onPaint(Draft& draft, int line, const Tokens& t) {
  if ((t.size() != 4 && t.size() != 6) || t[1].text.size() != 1 || (t[2].text != "row" && t[2].text != "rows") ||
      (t.size() == 6 && t[4].text != "cols")) {
    fail(draft, line, "use: paint <letter> row <r>[-<r2>] [cols <c1>-<c2>]");
  }
  // Without cols the paint covers the full row width, columns 1 to 80.
  Paint paint{t[1].text[0], 0, 0, 1, kScreenColumns, line};
  std::tie(paint.firstRow, paint.lastRow) = range(draft, line, t[3].text);
  checkRow(draft, line, paint.firstRow);
  checkRow(draft, line, paint.lastRow);
  if (t.size() == 6) std::tie(paint.firstColumn, paint.lastColumn) = range(draft, line, t[5].text);
  checkColumns(draft, line, paint.firstColumn, paint.lastColumn);
  draft.paints.push_back(paint);
}

void onFields(Draft& draft, int line, const Tokens& t) {
  if (t.size() < 3) fail(draft, line, "use: fields <menu> <choices of field 0> ...");
  const MenuTable& menu = menuNamed(draft, line, t[1].text);
  if (draft.counts.contains(t[1].text)) fail(draft, line, "fields of " + t[1].text + " given twice");
  std::vector<int> counts;
  for (std::size_t i = 2; i < t.size(); ++i) {
    const int count = number(draft, line, t[i].text);
    // entriesPerField is the stride of the menu's table, so a larger count would run into the
    // entries of the next field.
    if (count < 1 || count > menu.table.entriesPerField) fail(draft, line, "choice count outside the table's stride");
    counts.push_back(count);
  }
  // Fewer fields than the menu has are accepted; coverage is then required only for those listed.
  if (static_cast<int>(counts.size()) > menu.table.fields) fail(draft, line, "more fields than the menu has");
  draft.counts[t[1].text] = counts;
}

void onChoice(Draft& draft, int line, const Tokens& t) {
  const char* usage =
      "use: choice <menu> <field> <c>[-<c2>] (row <r> [col <c>] (\"text\" | len <n>) | none)";
  if (t.size() < 5) fail(draft, line, usage);
  PendingChoice pending;
  pending.span.menu = menuNamed(draft, line, t[1].text).name;
  pending.span.field = number(draft, line, t[2].text);
  std::tie(pending.span.choice, pending.lastChoice) = range(draft, line, t[3].text);
  pending.span.sourceLine = line;
  // An unquoted none ends the line here. The choice is still stored, so that checkCoverage counts
  // it as declared.
  if (t.size() == 5 && t[4].text == "none" && !t[4].quoted) {
    pending.span.placed = false;
    draft.choices.push_back(pending);
    return;
  }
  if (t.size() < 6 || t[4].text != "row") fail(draft, line, usage);
  pending.span.row = number(draft, line, t[5].text);
  checkRow(draft, line, pending.span.row);
  // Index of the first token after the row number. An optional column moves it on by two, so both
  // forms of the ending are tested from the same place.
  std::size_t next = 6;
  if (next + 1 < t.size() && t[next].text == "col") {
    pending.span.firstColumn = number(draft, line, t[next + 1].text);
    pending.columnGiven = true;
    next += 2;
  }
  if (next + 1 == t.size() && t[next].quoted) {
    int bad = 0;
    const auto text = utf8ToCp437(t[next].text, &bad);
    // An empty text must be refused, since a search for it would match at the start of any row.
    if (!text || text->empty()) fail(draft, line, "the choice text is empty or not in code page 437");
    pending.span.text = *text;
    pending.quoted = true;
    pending.length = static_cast<int>(text->size());
  } else if (next + 2 == t.size() && t[next].text == "len" && pending.columnGiven) {
    pending.length = number(draft, line, t[next + 1].text);
  } else {
    fail(draft, line, usage);
  }
  draft.choices.push_back(pending);
}

void readTextBlock(Draft& draft, std::size_t& index) {
  const auto& lines = draft.file->lines;
  const int textLine = lines[index].number;
  if (draft.haveText) fail(draft, textLine, "a second text block");
  // The 25 rows follow the text line, so the last one is at index + 25 and must still be inside
  // the list.
  if (index + kScreenRows >= lines.size()) fail(draft, textLine, "the text block needs 25 lines");
  for (int r = 0; r < kScreenRows; ++r) {
    // Rows are taken raw, without splitTokens, so a '#' or a quote in them is screen text.
    const SourceLine& source = lines[index + 1 + r];
    int bad = 0;
    auto text = utf8ToCp437(source.text, &bad);
    if (!text) fail(draft, source.number, "column " + std::to_string(bad) + " is not in code page 437");
    if (text->size() > kScreenColumns) fail(draft, source.number, "longer than 80 columns");
    // Full-width rows let later code index any column from 1 to 80 without a length check.
    text->resize(kScreenColumns, ' ');
    draft.rows[r] = *text;
  }
  draft.haveText = true;
  // Leaves the index on the last row; the loop in parseScreenSource then steps to the line after
  // the block.
  index += kScreenRows;
}

using Directive = std::function<void(Draft&, int, const Tokens&)>;

// The text directive is not in this table because it must move the line index, which these
// handlers do not receive.
const std::map<std::string, Directive>& directives() {
  static const std::map<std::string, Directive> table = {
      {"attr", onAttr}, {"paint", onPaint}, {"fields", onFields}, {"choice", onChoice}};
  return table;
}

// Finds the column of a quoted choice text, or checks the one given.
void placeChoice(const Draft& draft, PendingChoice& pending) {
  ChoiceSpan& span = pending.span;
  const std::string& row = draft.rows[span.row - 1];
  if (pending.quoted && !pending.columnGiven) {
    const auto at = row.find(span.text);
    if (at == std::string::npos) fail(draft, span.sourceLine, "the text is not on row " + std::to_string(span.row));
    // Searching from at + 1 also finds an overlapping second match, such as "aa" in "aaa".
    if (row.find(span.text, at + 1) != std::string::npos) {
      fail(draft, span.sourceLine, "the text stands twice on its row; give its column");
    }
    span.firstColumn = static_cast<int>(at) + 1;
  }
  // Both ends are inclusive: a text of 4 characters found at offset 9 gets columns 10 to 13. The
  // check must come before substr, which relies on the span lying inside the row.
  span.lastColumn = span.firstColumn + pending.length - 1;
  checkColumns(draft, span.sourceLine, span.firstColumn, span.lastColumn);
  const std::string onScreen = row.substr(span.firstColumn - 1, pending.length);
  if (pending.quoted && onScreen != span.text) {
    fail(draft, span.sourceLine, "the text does not stand at column " + std::to_string(span.firstColumn));
  }
  // For a len span this fills in the characters that stand on the screen; for a quoted one it
  // changes nothing.
  span.text = onScreen;
}

// Every choice of every declared field exactly once (placed or declared
// without a place), and nothing else.
void checkCoverage(const Draft& draft, const std::vector<ChoiceSpan>& spans) {
  std::map<std::tuple<std::string, int, int>, int> seen;
  for (const auto& span : spans) {
    const auto counts = draft.counts.find(span.menu);
    if (counts == draft.counts.end()) fail(draft, span.sourceLine, "no fields line for " + span.menu);
    const auto& perField = counts->second;
    // The field is tested before it is used as an index into perField.
    if (span.field < 0 || span.field >= static_cast<int>(perField.size()) || span.choice < 0 ||
        span.choice >= perField[span.field]) {
      fail(draft, span.sourceLine, "field or choice outside the fields line");
    }
    if (seen.contains({span.menu, span.field, span.choice})) fail(draft, span.sourceLine, "choice placed twice");
    seen[{span.menu, span.field, span.choice}] = span.sourceLine;
  }
  for (const auto& [menu, perField] : draft.counts) {
    for (int f = 0; f < static_cast<int>(perField.size()); ++f) {
      for (int c = 0; c < perField[f]; ++c) {
        if (!seen.contains({menu, f, c})) {
          // No source line can be named here, because the error is that a line is missing.
          throw SourceError(draft.file->name + ": " + menu + " field " + std::to_string(f) + " choice " +
                            std::to_string(c) + " has no span");
        }
      }
    }
  }
}

ScreenSource assemble(Draft& draft) {
  if (!draft.haveText) throw SourceError(draft.file->name + ": no text block");
  ScreenSource screen;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      screen.cells[(r * kScreenColumns + c) * 2] = static_cast<std::uint8_t>(draft.rows[r][c]);
      screen.cells[(r * kScreenColumns + c) * 2 + 1] = kNormalAttribute;
    }
  }
  // Paints apply in source order, so a later one wins where two overlap.
  for (const Paint& paint : draft.paints) {
    const auto attribute = draft.attributes.find(paint.letter);
    if (attribute == draft.attributes.end()) fail(draft, paint.sourceLine, "no attr line for this letter");
    for (int r = paint.firstRow; r <= paint.lastRow; ++r) {
      for (int c = paint.firstColumn; c <= paint.lastColumn; ++c) {
        screen.cells[attributeOffset(r, c)] = attribute->second;
      }
    }
  }
  for (PendingChoice& pending : draft.choices) {
    // The place is worked out once, before the range is split, so every choice of the range gets
    // the same columns and text.
    if (pending.span.placed) placeChoice(draft, pending);
    for (int c = pending.span.choice; c <= pending.lastChoice; ++c) {
      ChoiceSpan span = pending.span;
      span.choice = c;
      screen.choices.push_back(span);
    }
  }
  checkCoverage(draft, screen.choices);
  screen.fieldChoiceCounts = draft.counts;
  return screen;
}

}  // namespace

ScreenSource parseScreenSource(const SourceFile& file) {
  Draft draft;
  draft.file = &file;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const SourceLine& line = file.lines[i];
    const Tokens tokens = splitTokens(file, line);
    if (tokens.empty()) continue;
    if (tokens[0].text == "text" && tokens.size() == 1) {
      readTextBlock(draft, i);
      continue;
    }
    const auto directive = directives().find(tokens[0].text);
    if (directive == directives().end()) failAt(file, line.number, "unknown directive: " + tokens[0].text);
    directive->second(draft, line.number, tokens);
  }
  return assemble(draft);
}

// Row and columns are 1-based and are not checked here. The character byte stands just before the
// attribute byte: row 2, column 3 has its attribute at offset 165 and its character at 164.
std::string screenCharacters(const std::uint8_t* cells, int row, int firstColumn, int lastColumn) {
  std::string text;
  for (int c = firstColumn; c <= lastColumn; ++c) text.push_back(static_cast<char>(cells[attributeOffset(row, c) - 1]));
  return text;
}

}  // namespace korvo::screentool
