// The three example designs as the window's edits hold them (point as the
// decimal separator), half bridge and toroidal core.
#pragma once

#include <array>

#include "design/design_record.h"
#include "design/main_form.h"

namespace korvellan::examples {

using TEdit_texts = std::array<const char*, Edit_count>;

inline constexpr TEdit_texts Low_frequency = {
    "248", "372", "0.8", "0.21", "2000", "16", "9", "1", "1",
    "1", "1", "1", "1", "1", "1", "1",
    "5", "9", "12", "15", "18", "25", "36",
    "2", "1", "0.4", "0.2", "0.15", "0.12", "0.1",
    "38", "24", "14", "0", "0", "0", "0"};

inline constexpr TEdit_texts Mid_frequency = {
    "248", "372", "0.8", "0.1", "1800", "62", "100", "1.05", "6",
    "6", "6", "0", "0", "0", "0", "0",
    "30", "30", "0", "0", "0", "0", "0",
    "7", "7", "0", "0", "0", "0", "0",
    "45", "28", "8", "0", "0", "0", "0"};

inline constexpr TEdit_texts High_frequency = {
    "248", "372", "0.8", "0.03", "1000", "270", "1000", "1.2", "65",
    "65", "65", "65", "0", "0", "0", "0",
    "50", "50", "70", "0", "0", "0", "0",
    "1.5", "1.5", "0.2", "0", "0", "0", "0",
    "28", "16", "9", "0", "0", "0", "0"};

inline void Load(TMain_form& form, const TEdit_texts& texts) {
  for (int i = 0; i < Edit_count; ++i) form.Set_edit_text(i, texts[static_cast<std::size_t>(i)]);
}

}  // namespace korvellan::examples
