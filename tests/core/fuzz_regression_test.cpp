// Inputs that the fuzzer once found troublesome, run again on every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../fuzz/fuzz_input.h"

namespace {

TEST(FuzzRegression, EveryKeptInputRunsToTheEndOfTheCommand) {
  const std::filesystem::path folder = std::filesystem::path(KORVELLAN_TEST_DATA) / "fuzz-regressions";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    SCOPED_TRACE(entry.path().filename().string());
    korvellan::fuzzing::Run_design(bytes.data(), bytes.size());
  }
}

}  // namespace
