/*
 * Runs the action and catches only IoError, so other exceptions reach the caller.
 */
#include "support/io_error.h"

#include "common/io_error.h"

namespace korvo::testing {

int ioErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const common::IoError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace korvo::testing
