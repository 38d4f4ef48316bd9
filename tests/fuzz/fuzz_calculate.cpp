// libFuzzer target: the text-to-number conversion and the whole Calculate
// command with arbitrary texts in the fields and any selections.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvellan::fuzzing::Run_design(data, size);
  return 0;
}
