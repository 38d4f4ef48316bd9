// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of korvellan-cli's single calculation and of the files it
// writes share: two message texts they look for and the tool run in a
// folder under a locale, with a set-up of the child process when asked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* First_validation_message =
    "В поле ввода \"Минимальное постоянное напряжение, питающее преобразователь, В\" введено "
    "значение напряжения равное нулю, то есть на преобразователь не подаётся напряжение питания. "
    "Программа такие данные обрабатывать не будет. Пожалуйста, подайте напряжение на "
    "преобразователь.";
constexpr const char* Cannot_create_message =
    "Невозможно создать файл. Вероятно, Вы пытаетесь перезаписать файл, защищённый от записи.";

using korvellan::cli_test::Read;
using korvellan::cli_test::TRun;
using korvellan::cli_test::TScratch_folder;

// When set, what the child process does to itself before it runs the tool.
void (*Child_setup)() = nullptr;

// Runs korvellan-cli in the given folder, with the locale variables replaced
// by `locale` (and LOCPATH when given).
TRun Run_cli(const std::vector<std::string>& arguments,
             const fs::path& folder = KORVELLAN_TEST_DATA, const std::string& locale = "C.UTF-8",
             const std::string& locale_path = "") {
  return korvellan::cli_test::Run_cli(arguments, {.Folder = folder,
                                                  .Locale = locale,
                                                  .Locale_path = locale_path,
                                                  .Input = {},
                                                  .Child_setup = Child_setup,
                                                  .Executable = {}});
}

}  // namespace
