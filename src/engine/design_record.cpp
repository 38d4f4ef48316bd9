// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/design_record.h"

#include <string_view>

#include "engine/input_table.h"
#include "engine/result_catalogue.h"

namespace korvellan {

const char* const Watt_unit = "Вт";
const char* const Millihenry_unit = "мГн";

namespace {

// The reset writes this wording into the total eddy loss, with the words in
// another order than the window starts with.
constexpr const char* Total_eddy_loss_reset_hint =
    "Мощность потерь в жилах проводов всех обмоток на вихревые токи, Вт";

// The hints of the input table: an output's with its number, a dimension's
// with its letter.
std::array<std::string, Edit_count> Make_edit_hints(TLanguage language) {
  const bool english = language == TLanguage::English;
  std::array<std::string, Edit_count> hints;
  for (int edit = 0; edit < Edit_count; ++edit) {
    int place = 0;
    const TInput_entry& entry = Input_entry(edit, &place);
    std::string hint(english ? entry.English_hint : entry.Hint);
    if (entry.Family == TInput_family::Per_output) hint = For_output(hint, place + 1);
    else if (entry.Family == TInput_family::Dimension)
      hint[hint.find('A')] = static_cast<char>('A' + place);
    hints[static_cast<std::size_t>(edit)] = std::move(hint);
  }
  return hints;
}

}  // namespace

std::string For_output(std::string_view text_for_output_1, int output_number) {
  std::string text(text_for_output_1);
  const auto place = text.find('1');
  text[place] = static_cast<char>('0' + output_number);
  return text;
}

const char* const Specific_core_loss_caption =
    "Удельная мощность полных потерь в магнитопроводе, Вт/кг";

const char* Specific_core_loss_caption_in(TLanguage language) {
  return language == TLanguage::English ? "Specific total core loss, W/kg"
                                        : Specific_core_loss_caption;
}

void Set_winding_allowances(TWinding_allowances& allowances) {
  allowances.Insulation_before.fill(0.3f);
  allowances.Insulation_before[0] = 1.0f;  // on the core
  allowances.Interlayer_insulation.fill(0.2f);
  allowances.End_margin = 1.0f;
}

std::string Hint_base_text(int label) { return Result_info(label).Hint_base; }

std::string Result_hint_in(int label, const std::string& hint, TLanguage language) {
  if (language == TLanguage::Russian) return hint;
  const TResult_info& info = Result_info(label);
  if (info.Scale == TResult_scale::Fixed) return info.English_hint;
  const auto comma = hint.rfind(", ");
  const std::string unit = comma == std::string::npos ? std::string() : hint.substr(comma + 2);
  return info.English_hint_base + ", " + Unit_in(unit, language);
}

const char* Reset_caption(int label) { return Result_info(label).Reset_caption; }

TDesign_result Initial_results() {
  TDesign_result result;
  for (const TResult_info& info : Result_catalogue()) {
    TResult_label& label = result.Label(info.Label);
    label.Caption = info.Reset_caption;
    label.Value = info.Reset_value;
    label.Hint = info.Hint;
    label.Visible = false;
  }
  return result;
}

void Reset_results(TDesign_result& result) {
  // Built once: the reset runs at the start of every Calculate command. The
  // loss hints get back their watts; the total eddy loss its words in
  // another order than the window starts with.
  static const std::array<std::string, Result_label_count> watt_hints = [] {
    std::array<std::string, Result_label_count> hints;
    for (const TResult_info& info : Result_catalogue()) {
      if (info.Scale != TResult_scale::Winding_loss && info.Scale != TResult_scale::Core_loss)
        continue;
      hints[static_cast<std::size_t>(info.Label - 1)] =
          info.Family == TResult::Total_eddy_loss ? std::string(Total_eddy_loss_reset_hint)
                                                  : info.Hint_base + ", " + Watt_unit;
    }
    return hints;
  }();
  static const std::array<std::string_view, Result_label_count> captions = [] {
    std::array<std::string_view, Result_label_count> texts;
    for (const TResult_info& info : Result_catalogue())
      texts[static_cast<std::size_t>(info.Label - 1)] = info.Reset_caption;
    return texts;
  }();
  for (const TResult_info& info : Result_catalogue()) {
    const auto i = static_cast<std::size_t>(info.Label - 1);
    TResult_label& label = result.Labels[i];
    // Compared first: after a reset or a failed command they are the same.
    if (label.Caption != captions[i]) label.Caption = captions[i];
    label.Value = info.Reset_value;
    label.Visible = false;
    const std::string& hint = watt_hints[i];
    if (!hint.empty() && label.Hint != hint) label.Hint = hint;
  }
}

const std::string& Edit_hint(int edit_index, TLanguage language) {
  static const std::array<std::string, Edit_count> russian = Make_edit_hints(TLanguage::Russian);
  static const std::array<std::string, Edit_count> english = Make_edit_hints(TLanguage::English);
  return (language == TLanguage::English ? english : russian)[static_cast<std::size_t>(edit_index)];
}

int Dimensions_used(TCore_shape shape) {
  switch (shape) {
    case Toroidal:
      return 3;
    case ETD_core:
    case E_core:
      return 6;
    case U_core:
    case Pot_core:
      return 7;
  }
  return 7;
}

}  // namespace korvellan
