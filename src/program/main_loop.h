#pragma once
// The main key loop: one pass per key. A pass reads the key, routes it by the
// current screen mode and the loop's state through a table of steps, and ends
// either with the end-of-pass steps (the map cursor redrawn when a move asked
// for it) or by restarting at once with the next key.
#include <optional>
#include <span>

#include "session/session.h"
#include "shell/loop_key.h"

namespace korvo::program {

enum class PassEnd { EndOfPass, Restart };

// Reads the next key: a key whose first byte is below 2 is extended (its scan
// code is its last byte).
shell::LoopKey readLoopKey(Session& session);
// Runs the steps of a pass for the key.
PassEnd handleLoopKey(Session& session, const shell::LoopKey& key);
void endOfPass(Session& session);
// The loop itself; leaves only by ProgramEnd (or the front end switching off).
[[noreturn]] void runMainLoop(Session& session);

// The hidden codes 243 to 254 (typed as Alt plus a keypad number); other codes
// do nothing. The pass restarts after it.
void runHiddenCode(Session& session, int code);

namespace detail {
// The steps of a pass in order; each either finishes the key or passes it on.
using LoopStep = std::optional<PassEnd> (*)(Session&, const shell::LoopKey&);
std::span<const LoopStep> loopSteps();
}  // namespace detail

}  // namespace korvo::program
