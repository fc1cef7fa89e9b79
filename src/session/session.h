#pragma once
// One run of the program: the machine it runs on and the records of every
// subsystem. Passed by reference to every command and routine.
#include "map/map_state.h"
#include "output/output_state.h"
#include "platform/machine.h"
#include "shell/shell_state.h"
#include "thematic/thematic_state.h"

namespace korvo {

struct Session {
  explicit Session(platform::Machine& machineIn) : machine(machineIn) {}
  platform::Machine& machine;
  shell::ShellState shell;
  map::MapState map;
  thematic::ThematicState thematic;
  output::OutputState output;
};

}  // namespace korvo
