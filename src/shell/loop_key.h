#pragma once
// The key a main-loop pass handles, handed to each step and to the editors
// that see every key of their screen.

namespace korvo::shell {

struct LoopKey {
  int typed = 0;  // a typed character's code (2 and up); 0 for an extended key
  int scan = 0;   // an extended key's scan code; 0 for a typed character

  bool isTyped(int code) const { return typed == code; }
  bool isExtended(int scanCode) const { return typed == 0 && scan == scanCode; }
};

}  // namespace korvo::shell
