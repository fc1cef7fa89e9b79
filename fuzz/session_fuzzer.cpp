// One fuzz executable per target of session_targets.cpp: KORVO_FUZZ_TARGET
// names it.
#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const korvo::fuzz::SessionTarget& target = korvo::fuzz::targetNamed(KORVO_FUZZ_TARGET);
  return korvo::fuzz::runSession(target, data, size);
}
