#pragma once
// Building the machine for a command line and running the program on it.
#include <stdexcept>

#include "options.h"

namespace korvo::app {

// The program cannot start: one line naming what is wrong (exit status 2).
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the program in the front end the options ask for and returns the exit
// status of its end: 0 when switched off, else the status of ProgramEnd.
// Throws StartError when the program cannot start, and DumpError when a screen
// dump cannot be written.
int launch(const Options& options);

}  // namespace korvo::app
