#pragma once
// The key script of a headless run: the keys a user would type, written as
// text, plus dump directives that save the screen at a chosen moment.
//
// Characters are typed as they stand (bytes); UTF-8 text is turned into its
// code-page-437 code where the character exists there. Line ends are no keys,
// and a line starting with "#" is a comment. "<NAME>" is one named key
// ("<F1>", "<Enter>", "<CtrlPgUp>", ...), "<#N>" the character of code N
// (1 to 255), "<lt>" a literal "<", and "<dump NAME>" no key but the request
// to save the screen as NAME at the program's next poll for a key.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace korvo::platform {

struct ScriptStep {
  enum class Kind { Key, Dump };
  Kind kind = Kind::Key;
  Key key{};
  std::string dumpName;  // for a dump

  static ScriptStep typed(Key k) { return ScriptStep{Kind::Key, k, {}}; }
  static ScriptStep dump(std::string name) { return ScriptStep{Kind::Dump, Key{}, std::move(name)}; }
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// A malformed script: the line (from 1) and what is wrong with it.
class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(int line, const std::string& problem)
      : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// The steps of a script, in order. Throws KeyScriptError.
std::vector<ScriptStep> parseKeyScript(std::string_view text);

// The key of a name written between "<" and ">", or nothing for an unknown name.
std::optional<Key> namedKey(std::string_view name);

// A UTF-8 text as code-page-437 bytes: each character that exists in code page
// 437 becomes its code; bytes that are no such character are kept as they stand.
std::string utf8ToCp437(std::string_view text);

}  // namespace korvo::platform
