#pragma once
// The hatch-pattern table "KorvoBin.Hat" (a memory-block file of 1230 bytes:
// 301 angle words, 302 spacing bytes, 302 colour bytes, 6 reals) and the class
// key files (".key": 23 lines, one pattern number each in free format, index
// 0 first, each ended by CR LF).
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::output {

inline constexpr std::string_view kPatternTableFile = "KorvoBin.Hat";

// Start-up: probes "KorvoBin.Hat" (its message when missing: then neither the
// table nor the key is loaded); reads it through the block loader (never more
// than 1230 bytes), shows the map screen cleared and reads the class key from
// keyFileName.
void loadPatternsAtStartUp(Session& session);

// Reads a class key file: all 23 entries 0 first, then the numbers in order
// until the file ends (more than 23 are not read). Errors go to the handler.
void loadClassKey(Session& session, std::string_view name);
// Writes the 23 entries; errors go to the handler and abandon the save.
void saveClassKey(Session& session, std::string_view name);

}  // namespace korvo::output
