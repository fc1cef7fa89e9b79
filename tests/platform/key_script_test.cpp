/*
 * Checks how script text becomes a list of steps: typed keys, extended keys, dumps and waits.
 * Tables of cases feed parseKeyScript, and small helpers build the expected steps from bytes or
 * codes. Malformed scripts must raise a KeyScriptError that carries the line and mentions the
 * fault. The last test reads a script through readKeyScript and drains it from the front, with the
 * parsed list as its reference.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace korvo::platform {
namespace {

std::vector<ScriptStep> typedBytes(const std::string& bytes) {
  std::vector<ScriptStep> steps;
  // Casts to an unsigned byte first, since char may be signed: the byte 0x82 must become code 130,
  // not a negative number.
  for (char byte : bytes) steps.push_back(ScriptStep::typed(Key::typed(static_cast<std::uint8_t>(byte))));
  return steps;
}

// Takes an int so that the tables can hold plain numbers. The cast keeps only the low byte, so
// codes must lie in 0 to 255.
ScriptStep ext(int scanCode) { return ScriptStep::typed(Key::extended(static_cast<std::uint8_t>(scanCode))); }
ScriptStep chr(int code) { return ScriptStep::typed(Key::typed(static_cast<std::uint8_t>(code))); }

struct ScriptCase {
  const char* what;
  std::string script;
  std::vector<ScriptStep> steps;
};

TEST(KeyScript, GivenScriptsWhenParsedThenTheyGiveTheirKeysInOrder) {
  // A # starts a comment only as the first character of a line; with a blank before it, it is
  // typed. In the UTF-8 row, sequences of two, three and three bytes give one key each (130, 176,
  // 206), while the three bytes of a character outside the code page give three keys.
  const std::vector<ScriptCase> cases{
      {"plain text", "ab 1", typedBytes("ab 1")},
      {"line ends are no keys", "ab\ncd\n\n", typedBytes("abcd")},
      {"CR LF line ends are no keys", "a\r\nb\r\n", typedBytes("ab")},
      {"comment line skipped", "# <bogus> comment\nx", typedBytes("x")},
      {"hash inside a line is typed", "x#y\n #", typedBytes("x#y #")},
      {"literal less-than", "<lt>a>b", typedBytes("<a>b")},
      {"character codes", "<#1><#13><#251><#255>", {chr(1), chr(13), chr(251), chr(255)}},
      {"named keys between text", "a<Enter>b<F10>", {chr('a'), chr(13), chr('b'), ext(68)}},
      {"UTF-8 to code page 437", "\xC3\xA9\xE2\x96\x91\xE2\x95\xAC", {chr(130), chr(176), chr(206)}},
      {"character outside code page 437 kept as bytes", "\xE2\x82\xAC", typedBytes("\xE2\x82\xAC")},
      {"byte that is no UTF-8 kept", "\x82z", typedBytes("\x82z")},
      {"dump directive", "a<dump first>b", {chr('a'), ScriptStep::dump("first"), chr('b')}},
      {"dumps in a row", "<dump one><dump two>", {ScriptStep::dump("one"), ScriptStep::dump("two")}},
      {"wait directive", "a<wait><Enter>", {chr('a'), ScriptStep::wait(), chr(13)}},
      {"empty script", "", {}},
  };
  for (const ScriptCase& c : cases) {
    EXPECT_EQ(parseKeyScript(c.script), c.steps) << c.what;
  }
}

TEST(KeyScript, GivenEveryKeyNameWhenParsedThenItGivesTheOldKeyboardCode) {
  // Enter, Esc, Tab and Bksp give ordinary character codes, and the other names give extended
  // codes. ShiftTab is therefore extended 15 while Tab is character 9.
  const std::vector<std::pair<std::string, ScriptStep>> names{
      {"F1", ext(59)},       {"F2", ext(60)},         {"F3", ext(61)},        {"F4", ext(62)},
      {"F5", ext(63)},       {"F6", ext(64)},         {"F7", ext(65)},        {"F8", ext(66)},
      {"F9", ext(67)},       {"F10", ext(68)},        {"Enter", chr(13)},     {"Esc", chr(27)},
      {"Tab", chr(9)},       {"ShiftTab", ext(15)},   {"Bksp", chr(8)},       {"Del", ext(83)},
      {"Up", ext(72)},       {"Down", ext(80)},       {"Left", ext(75)},      {"Right", ext(77)},
      {"Home", ext(71)},     {"End", ext(79)},        {"PgUp", ext(73)},      {"PgDn", ext(81)},
      {"CtrlLeft", ext(115)}, {"CtrlRight", ext(116)}, {"CtrlPgUp", ext(132)}, {"CtrlPgDn", ext(118)},
      {"CtrlHome", ext(119)}, {"CtrlEnd", ext(117)},
  };
  for (const auto& [name, step] : names) {
    // Compares with a list of exactly one step, so a stray extra key from the brackets or the name
    // would fail too.
    EXPECT_EQ(parseKeyScript("<" + name + ">"), std::vector<ScriptStep>{step}) << name;
  }
}

struct ErrorCase {
  std::string script;
  int line;
  std::string named;  // what the message must mention
};

TEST(KeyScript, GivenMalformedScriptsWhenParsedThenTheErrorNamesTheLineAndTheFault) {
  // Names are case-sensitive, so <enter> and <Wait> are faults. The script with a zero byte is
  // built with its length, 10, because a plain literal would end at that byte and lose its last
  // two characters.
  const std::vector<ErrorCase> cases{
      {"ok\n<Bogus>", 2, "<Bogus>"},
      {"<enter>", 1, "<enter>"},
      {"a\nb\nc<Enter", 3, "\"<\""},
      {"# <comment lines count>\n\nx <", 3, "\"<\""},
      {"<#0>", 1, "<#0>"},
      {"\n<#256>", 2, "<#256>"},
      {"<#>", 1, "<#>"},
      {"<#12a>", 1, "<#12a>"},
      {"<dump>", 1, "<dump NAME>"},
      {"<dump   >", 1, "<dump NAME>"},
      {"<dump ../escape>", 1, "plain file name"},
      {"x\n<dump sub/name>", 2, "plain file name"},
      {std::string("<dump a\0b>", 10), 1, "plain file name"},
      {"<dump a\tb>", 1, "plain file name"},
      {"<wait 5>", 1, "<wait 5>"},
      {"<Wait>", 1, "<Wait>"},
      // NAME.attr would not fit the file system: refused before the run, not in it.
      {"a\n<dump " + std::string(251, 'n') + ">", 2, "at most 250 characters"},
  };
  for (const ErrorCase& c : cases) {
    try {
      parseKeyScript(c.script);
      // Reached only when the parse did not throw. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.script;
    } catch (const KeyScriptError& error) {
      EXPECT_EQ(error.line(), c.line) << c.script;
      const std::string message = error.what();
      EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << message;
      EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
  }
}

TEST(KeyScript, GivenTheLongestDumpNameThenItIsTaken) {
  // With .attr added, 250 characters make a file name of 255. One more is refused in the table of
  // faults above.
  const std::string name(250, 'n');
  EXPECT_EQ(parseKeyScript("<dump " + name + ">"), std::vector<ScriptStep>{ScriptStep::dump(name)});
}

// The compact script of a run hands out the same steps as the parsed list,
// read line by line from a stream.
TEST(KeyScript, GivenAScriptWhenReadCompactlyThenItsStepsComeInTheSameOrder) {
  const std::string text =
      "ab<F1><dump one>\r\n# comment\n<Enter><#255><CtrlEnd>\n\n<dump two><wait><dump three>z<Up><wait>";
  const std::vector<ScriptStep> expected = parseKeyScript(text);
  std::istringstream in(text);
  KeyScript script = readKeyScript(in, text.size());
  std::vector<ScriptStep> taken;
  // Asks for the kind of the front step before reading it, with a dump as what remains when it is
  // neither key nor wait. The step is copied into taken before popFront removes it.
  while (!script.empty()) {
    taken.push_back(script.frontIsKey()    ? ScriptStep::typed(script.frontKey())
                    : script.frontIsWait() ? ScriptStep::wait()
                                           : ScriptStep::dump(script.frontDumpName()));
    script.popFront();
  }
  EXPECT_EQ(taken, expected);
}

}  // namespace
}  // namespace korvo::platform
