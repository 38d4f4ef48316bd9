// Turns arbitrary bytes into a design for the Calculate command: the first
// byte chooses the converter, the core shape and the decimal separator, the
// rest is split at '\n' into the texts of Edit0, Edit1, ... (missing texts
// stay "0"). Shared by the fuzz target and the regression test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "design/calculation.h"
#include "design/input_number.h"
#include "design/main_form.h"
#include "design/messenger.h"

namespace korvellan::fuzzing {

struct TDiscarding_messenger : TMessenger {
  std::size_t Count = 0;
  void Show_message(const std::string&) override { ++Count; }
  bool Ask_question(const std::string&) override { return true; }
};

inline void Run_design(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::uint8_t choice = data[0];
  const char separator = (choice & 0x80) ? ',' : '.';
  TMain_form form;
  TDiscarding_messenger messenger;
  form.Select_converter(choice % 3, messenger);
  form.Select_core_shape((choice / 3) % 5, messenger);

  std::string text;
  int edit = 0;
  for (std::size_t i = 1; i <= size && edit < Edit_count; ++i) {
    if (i == size || data[i] == '\n') {
      (void)Text_to_number(text, separator);
      form.Set_edit_text(edit++, text);
      text.clear();
    } else {
      text.push_back(static_cast<char>(data[i]));
    }
  }
  To_calculate(form, messenger, separator);
}

}  // namespace korvellan::fuzzing
