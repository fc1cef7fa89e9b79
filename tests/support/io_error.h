#pragma once
// The error number an action fails with: the number of the IoError it throws,
// 0 when it throws none.
#include <functional>

namespace korvo::testing {

int ioErrorOf(const std::function<void()>& action);

}  // namespace korvo::testing
