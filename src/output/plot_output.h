#pragma once
// Where a plot goes: a plot file (".Plt", asked for by name) or the port of
// the Device screen. A serial port is named with the option string of its
// link: "COM1:" or "COM2:", the rate of the layout tables' rate table, the
// parity (",o", ",e", ",s"), 7 data bits, RTS not raised, DSR and carrier
// detect not checked, and clear-to-send waited for 200 ms (the test that the
// plotter is on) or 65000 ms (the plot, while the plotter's buffer is full).
#include <optional>
#include <string>

#include "output/hpgl_writer.h"
#include "session/session.h"

namespace korvo::output {

// Not the number map files are read through: a map file read again during a
// plot (changed meanwhile) must not close the plot file.
inline constexpr int kPlotFileNumber = 3;
inline constexpr int kAvailabilityTimeoutMs = 200;
inline constexpr int kPlotTimeoutMs = 65000;

struct PlotTarget {
  std::string name;  // the file name or the device name with its options
  std::string testName;  // serial ports: the name for the availability test
  bool plotFile = false;
  bool serial = false;
};

// "COM1: 9600,e,7,,rs,cs200,ds,cd" for port 0 (COM1) or 1 (COM2).
std::string serialPortName(int port, int baudRate, int parityChoice, int ctsTimeoutMs);

// The target of the Device settings. For a plot file asks "Enter Name to send
// plot to :" and runs the overwrite check; nothing when the user answered
// empty or declined to overwrite.
std::optional<PlotTarget> choosePlotTarget(Session& session);

// Opens the target as file kPlotFileNumber: a serial port first for the
// availability test, closed again at once, then for the plot. Failures throw.
void openPlotTarget(platform::FileSystem& files, const PlotTarget& target);

// The page of the Device settings (model 0 for a plot file).
PlotPage devicePage(const Session& session, bool plotFile);

}  // namespace korvo::output
