/*
 * Warns when a data file's records do not match the map's regions, by comparing check values of
 * the names. checkRecordOrder is called for each item read, and its false result means the load
 * should stop. The warned flag in the thematic variable allows one warning per load and is reset
 * at record 0, so a load has to begin there.
 */
#include "thematic/record_check.h"

#include <algorithm>
#include <array>

#include "common/name_check.h"
#include "shell/beep.h"
#include "shell/screens.h"

namespace korvo::thematic {

namespace {

constexpr std::string_view kOutOfOrder =
    " Warning! Out-of-order data file.  Press ESCAPE to exit, or ENTER to continue.  ";
// Each text cell takes two bytes, character and attribute, so the saved row gets its colours back
// too.
constexpr std::size_t kRowBytes = 2 * platform::kTextColumns;

// The region's check value; a record past the regions the table can hold
// stands for no region and compares with 0.
std::uint8_t regionCheck(const Session& session, int n) {
  const auto& checks = session.map.tables.nameChecks;
  return n >= 0 && n < static_cast<int>(checks.size()) ? checks[static_cast<std::size_t>(n)] : 0;
}

}  // namespace

bool warnOutOfOrder(Session& session) {
  auto& display = session.machine.display;
  std::array<std::uint8_t, kRowBytes> row{};
  std::copy_n(platform::cpuMemory(display).begin(), kRowBytes, row.begin());
  platform::pokeText(display, 1, 1, kOutOfOrder, shell::kCurrentAttribute);
  shell::bell(session);
  bool goOn = false;
  for (;;) {
    const platform::Key key = platform::waitKey(session.machine.host);
    if (key == platform::Key::typed(platform::chr::kEsc)) break;
    if (key == platform::Key::typed(platform::chr::kEnter)) {
      goOn = true;
      break;
    }
  }
  std::copy(row.begin(), row.end(), platform::cpuMemory(display).begin());
  return goOn;
}

bool checkRecordOrder(Session& session, int j, int n, std::string_view t) {
  if (j != 0) return true;
  auto& variable = session.thematic.variable;
  // Done before the early return, so an empty first text still starts a new load with a clear
  // flag.
  if (n == 0) variable.warned = false;
  if (t.empty() || variable.warned) return true;
  if (common::nameCheck(t) == regionCheck(session, n)) return true;
  const bool goOn = warnOutOfOrder(session);
  // Set after either answer; once the user goes on, later records are no longer compared.
  variable.warned = true;
  return goOn;
}

}  // namespace korvo::thematic
