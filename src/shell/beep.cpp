/*
 * Passes beeps and bells to the host and records each in the trace; with beepOff at 1 a beep still
 * reaches the host, as a silent one, while the bell ignores that switch.
 */
#include "shell/beep.h"

namespace korvo::shell {

namespace {
constexpr int kBeepHz = 800;
constexpr int kBeepMs = 250;
}  // namespace

void beep(Session& session) {
  auto& machine = session.machine;
  if (session.shell.loop.beepOff == 1) {
    machine.trace.event("beep (silent)");
    machine.host.silentBeep();
    return;
  }
  machine.trace.event("beep");
  machine.host.tone(kBeepHz, kBeepMs);
}

void beepTimes(Session& session, int count) {
  for (int i = 0; i < count; ++i) beep(session);
}

void bell(Session& session) {
  session.machine.trace.event("bell");
  session.machine.host.bell();
}

}  // namespace korvo::shell
