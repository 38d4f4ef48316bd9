// SPDX-License-Identifier: GPL-3.0-or-later
// The input table: the catalogue's names and the hints come from it, and the
// messages of its limits quote the very bounds the reading stage checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "engine/input_table.h"
#include "engine/messages.h"

namespace korvellan {
namespace {

// A bound as the message texts write it: in the input's unit, a frequency in
// Hz below 1 kHz and in MHz from 1000 kHz; a decimal comma in Russian.
std::string Bound_text(double bound, std::string_view unit, bool english) {
  std::string symbol(unit);
  if (unit == "kHz") {
    if (bound < 1) bound *= 1000, symbol = english ? "Hz" : "Гц";
    else if (bound >= 1000) bound /= 1000, symbol = english ? "MHz" : "МГц";
  } else if (!english) {
    // The classic texts write the ampere with a Latin A.
    symbol = unit == "V" ? "В" : unit == "T" ? "Тл" : unit == "W/kg" ? "Вт/кг" : symbol;
  }
  char number[32];
  std::snprintf(number, sizeof number, "%.10g", bound);
  std::string text = number;
  if (!english)
    for (char& c : text)
      if (c == '.') c = ',';
  return symbol.empty() ? text : text + " " + symbol;
}

TEST(InputTable, EveryLimitsMessageQuotesTheTablesBound) {
  int checked = 0;
  for (int edit = 0; edit < Edit_count; ++edit) {
    const TInput_limits& limits = Input_limits(edit);
    const std::string_view unit = Input_catalogue()[static_cast<std::size_t>(edit)].Unit;
    const struct {
      double Bound;
      TMessage_id Id;
      const char* Russian;
      const char* English;
    } bounds[] = {{limits.Lower, limits.Too_small, "(менее ", "(less than "},
                  {limits.Upper, limits.Too_large, "(более ", "(more than "}};
    for (const auto& b : bounds) {
      if (b.Bound == 0) continue;
      ASSERT_NE(b.Id, TMessage_id::Count) << edit;
      const TMessage_info& info = Message_info(b.Id);
      EXPECT_NE(info.Russian.find(b.Russian + Bound_text(b.Bound, unit, false) + ")"),
                std::string::npos)
          << edit << ": " << info.Russian;
      EXPECT_NE(info.English.find(b.English + Bound_text(b.Bound, unit, true) + ")"),
                std::string::npos)
          << edit << ": " << info.English;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(InputTable, NamesUnitsAndWindingsOfTheFamilies) {
  const struct {
    int Edit;
    std::string_view Name, Unit;
    int Winding;
  } cases[] = {{Edit_supply_voltage_min, "supply_voltage_min", "V", -1},
               {Edit_frequency, "frequency_khz", "kHz", -1},
               {Edit_primary_strands, "primary_strands", "", 0},
               {Edit_secondary_strands + 6, "output7_strands", "", 7},
               {Edit_secondary_voltage, "output1_voltage", "V", 1},
               {Edit_secondary_current + 3, "output4_current", "A", 4},
               {Edit_dim_A + 6, "dim_g_mm", "mm", -1}};
  for (const auto& c : cases) {
    const TInput_info& info = Input_catalogue()[static_cast<std::size_t>(c.Edit)];
    EXPECT_EQ(info.Name, c.Name);
    EXPECT_EQ(info.Unit, c.Unit) << c.Name;
    EXPECT_EQ(info.Winding, c.Winding) << c.Name;
  }
  EXPECT_EQ(Edit_hint(Edit_dim_A + 2), "Размер C (смотрите рисунок выбранного магнитопровода), мм");
  EXPECT_EQ(Edit_hint(Edit_secondary_current + 4, TLanguage::English),
            "Amplitude of the load current of output 5, A");
  // Output 4's current has messages of its own wording.
  EXPECT_EQ(Input_limits(Edit_secondary_current + 3).Too_large,
            TMessage_id::Output_4_current_too_large);
  EXPECT_EQ(Input_limits(Edit_secondary_current + 4).Too_large,
            TMessage_id::Output_current_too_large);
}

}  // namespace
}  // namespace korvellan
