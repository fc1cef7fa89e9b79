/*
 * Turns an error number into the reaction that the handler carries out. A search of a constant
 * table takes the first entry naming the number and copies its text, follow-up and plotter flag
 * into an ErrorReaction. A number in no entry gets the default reaction, whose follow-up is Fatal,
 * so a new recoverable error needs its own row here.
 */
#include "shell/error_messages.h"

#include <array>

#include "common/io_error.h"

namespace korvo::shell {

namespace {

using namespace common;

struct TableEntry {
  // Slots left out of an initializer become 0, and names() passes over them, so error number 0
  // matches no entry.
  std::array<int, 4> numbers;  // unused slots 0
  std::string_view text;
  bool quotesFileName;
  ErrorFollowUp followUp;
  bool resetsPlotOutput;
};

constexpr std::array kTable{
    TableEntry{{kDiskFull}, "Disk Full.", false, ErrorFollowUp::PressEnter, true},
    TableEntry{{kDiskNotReady}, "Disk Not Ready.", false, ErrorFollowUp::RetryOrAbort, false},
    TableEntry{{kDiskMediaError}, "Disk Media Error.", false, ErrorFollowUp::RetryOrAbort, false},
    TableEntry{{kWriteProtected}, "Disk Write Protected.", false, ErrorFollowUp::RetryOrAbort, false},
    TableEntry{{kBadFileName, kBadFileNumber}, "Bad File Name:", true, ErrorFollowUp::PressEnter, false},
    TableEntry{{kInputPastEnd, kBadFileMode}, "File Bad:", true, ErrorFollowUp::PressEnter, false},
    TableEntry{{kFileNotFound}, "Not Found:", true, ErrorFollowUp::PressEnter, false},
    TableEntry{{kDeviceUnavailable}, "Plotter not available!", false, ErrorFollowUp::PressEnter, false},
    TableEntry{{kDeviceFault, kDeviceIoError, kDeviceTimeout, kOutOfPaper}, "Is Plotter on?", false,
               ErrorFollowUp::PressEnter, true},
    TableEntry{{kTooManyFiles}, "Too Many Files.", false, ErrorFollowUp::PressEnter, false},
};

bool names(const TableEntry& entry, int number) {
  for (const int n : entry.numbers) {
    if (n != 0 && n == number) return true;
  }
  return false;
}

}  // namespace

ErrorReaction errorReactionFor(int errorNumber, std::string_view fileName) {
  for (const auto& entry : kTable) {
    if (!names(entry, errorNumber)) continue;
    std::string message(entry.text);
    // The name follows the colon directly: file A.DAT gives "Not Found:A.DAT".
    if (entry.quotesFileName) message += fileName;
    return ErrorReaction{message, entry.followUp, entry.resetsPlotOutput};
  }
  return ErrorReaction{};
}

std::string fatalErrorText(int errorNumber, int site) {
  return "Error  " + std::to_string(errorNumber) + " at line # " + std::to_string(site);
}

}  // namespace korvo::shell
