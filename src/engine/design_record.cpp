// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/design_record.h"

#include <string_view>

#include "engine/result_catalogue.h"

namespace korvellan {

const char* const Watt_unit = "Вт";
const char* const Millihenry_unit = "мГн";

namespace {

// The reset writes this wording into the total eddy loss, with the words in
// another order than the window starts with.
constexpr const char* Total_eddy_loss_reset_hint =
    "Мощность потерь в жилах проводов всех обмоток на вихревые токи, Вт";

constexpr std::string_view Edit_hint_texts[] = {
    "Минимальное постоянное напряжение, питающее преобразователь, В",
    "Максимальное постоянное напряжение, питающее преобразователь, В",
    "Напряжение насыщения транзисторов, В",
    "Эффективная индукция магнитопровода, Тл",
    "Эффективная магнитная проницаемость магнитопровода",
    "Удельная мощность полных потерь в магнитопроводе для выбранного значения индукции и частоты, "
    "Вт/кг",
    "Частота преобразования, кГц",
    "Скважность импульсов",
    "Число жил в проводе первичной обмотки",
};
constexpr std::string_view Secondary_strands_hint =
    "Число жил в проводе вторичной обмотки на 1 выходе";
constexpr std::string_view Secondary_voltage_hint = "Амплитуда напряжения на 1 выходе, В";
constexpr std::string_view Secondary_current_hint =
    "Амплитуда тока, протекающего через нагрузку, на 1 выходе, А";
constexpr std::string_view Dimension_hint =
    "Размер A (смотрите рисунок выбранного магнитопровода), мм";

// The same in English.
constexpr std::string_view Edit_hint_texts_english[] = {
    "Minimum DC voltage supplying the converter, V",
    "Maximum DC voltage supplying the converter, V",
    "Saturation voltage of the transistors, V",
    "Effective flux density of the core, T",
    "Effective permeability of the core",
    "Specific total core loss at the chosen flux density and frequency, W/kg",
    "Converter frequency, kHz",
    "Pulse ratio (period / pulse width)",
    "Strands in the primary wire",
};
constexpr std::string_view Secondary_strands_hint_english =
    "Strands in the secondary wire of output 1";
constexpr std::string_view Secondary_voltage_hint_english = "Voltage amplitude of output 1, V";
constexpr std::string_view Secondary_current_hint_english =
    "Amplitude of the load current of output 1, A";
constexpr std::string_view Dimension_hint_english =
    "Dimension A (see the picture of the chosen core), mm";

std::array<std::string, Edit_count> Make_edit_hints(TLanguage language) {
  const bool english = language == TLanguage::English;
  std::array<std::string, Edit_count> hints;
  for (int i = 0; i <= Edit_primary_strands; ++i)
    hints[i] = std::string(english ? Edit_hint_texts_english[i] : Edit_hint_texts[i]);
  for (int output = 1; output <= Output_count; ++output) {
    hints[Strands_input(output)] =
        For_output(english ? Secondary_strands_hint_english : Secondary_strands_hint, output);
    hints[Voltage_input(output)] =
        For_output(english ? Secondary_voltage_hint_english : Secondary_voltage_hint, output);
    hints[Current_input(output)] =
        For_output(english ? Secondary_current_hint_english : Secondary_current_hint, output);
  }
  for (int letter = 0; letter < 7; ++letter) {
    std::string dimension(english ? Dimension_hint_english : Dimension_hint);
    dimension[dimension.find('A')] = static_cast<char>('A' + letter);
    hints[Dimension_input(letter)] = dimension;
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
