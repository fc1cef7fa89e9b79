#pragma once
// The key script of a headless run: the keys a user would type, written as
// text, plus dump directives that save the screen at a chosen moment.
//
// Characters are typed as they stand (bytes); UTF-8 text is turned into its
// code-page-437 code where the character exists there. Line ends are no keys,
// and a line starting with "#" is a comment. "<NAME>" is one named key
// ("<F1>", "<Enter>", "<CtrlPgUp>", ...), "<#N>" the character of code N
// (1 to 255), "<lt>" a literal "<", "<dump NAME>" no key but the request
// to save the screen as NAME at the program's next poll for a key, and
// "<wait>" no key but a hold: the keys after it are handed out only when the
// program next waits for a key, never to a test for a waiting key.
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace korvo::platform {

struct ScriptStep {
  enum class Kind { Key, Dump, Wait };
  Kind kind = Kind::Key;
  Key key{};
  std::string dumpName;  // for a dump

  static ScriptStep typed(Key k) { return ScriptStep{Kind::Key, k, {}}; }
  static ScriptStep dump(std::string name) { return ScriptStep{Kind::Dump, Key{}, std::move(name)}; }
  static ScriptStep wait() { return ScriptStep{Kind::Wait, Key{}, {}}; }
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

// A dump writes NAME.txt and NAME.attr (or NAME.png): with the longest
// ending the file name must still fit the file system's 255 bytes.
inline constexpr std::size_t kMaxDumpNameLength = 250;

// The steps of a script, in order. Throws KeyScriptError.
std::vector<ScriptStep> parseKeyScript(std::string_view text);

// The script of a run, held compactly (two bytes a key, dump names apart), so
// that a long script takes about twice its size in memory. Steps are taken
// from the front.
class KeyScript {
 public:
  KeyScript() = default;
  explicit KeyScript(const std::vector<ScriptStep>& steps);
  void reserve(std::size_t steps) { steps_.reserve(steps); }
  void add(ScriptStep step);

  bool empty() const { return position_ == steps_.size(); }
  bool frontIsKey() const;
  bool frontIsWait() const;
  Key frontKey() const;                       // the front step is a key
  const std::string& frontDumpName() const;   // the front step is a dump
  void popFront();
  // True when a key comes before the end and before the next wait (dumps do
  // not count).
  bool keyAhead() const;
  // Drops the Enter keys at the front up to the first other key or wait;
  // dumps among them stay at the front in their order.
  void dropEnterKeysAtFront();

 private:
  std::vector<std::uint16_t> steps_;  // a key's code, 0x100 + scan code, kDumpStep or kWaitStep
  std::size_t position_ = 0;
  std::vector<std::string> dumpNames_;  // in the order of their steps
  std::size_t nextDump_ = 0;
};

// Reads and checks a whole script line by line (sizeHint: its size in bytes,
// the most steps it can hold). Throws KeyScriptError.
KeyScript readKeyScript(std::istream& in, std::size_t sizeHint = 0);

// The key of a name written between "<" and ">", or nothing for an unknown name.
std::optional<Key> namedKey(std::string_view name);

// A UTF-8 text as code-page-437 bytes: each character that exists in code page
// 437 becomes its code; bytes that are no such character are kept as they stand.
std::string utf8ToCp437(std::string_view text);

}  // namespace korvo::platform
