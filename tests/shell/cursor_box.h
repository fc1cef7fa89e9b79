#pragma once
// The map cursor's box as one value, for comparing and setting it in tests.
#include <ostream>

#include "shell/shell_state.h"

namespace korvo::shell::testbox {

struct Box {
  int x1, y1, x2, y2;
  friend bool operator==(const Box&, const Box&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

inline Box boxOf(const MapCursor& c) { return {c.boxX1, c.boxY1, c.boxX2, c.boxY2}; }

inline void setBox(MapCursor& c, const Box& b) {
  c.boxX1 = b.x1;
  c.boxY1 = b.y1;
  c.boxX2 = b.x2;
  c.boxY2 = b.y2;
}

}  // namespace korvo::shell::testbox
