// SPDX-License-Identifier: GPL-3.0-or-later
// The design record: the inputs of one Calculate command and the result
// labels that outlive it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/texts.h"

namespace korvellan {

constexpr int Output_count = 7;          // secondary windings, outputs 1 to 7
constexpr int Edit_count = 37;           // Edit0 ... Edit36
constexpr int Result_label_count = 103;  // Label1 ... Label103

enum TConverter_type { Half_bridge = 0, Full_bridge = 1, Centre_tapped = 2 };
enum TCore_shape { Toroidal = 0, ETD_core = 1, E_core = 2, U_core = 3, Pot_core = 4 };

// Index of the first edit of each input family.
constexpr int Edit_supply_voltage_min = 0;
constexpr int Edit_supply_voltage_max = 1;
constexpr int Edit_saturation_voltage = 2;
constexpr int Edit_effective_induction = 3;
constexpr int Edit_effective_permeability = 4;
constexpr int Edit_specific_core_loss = 5;
constexpr int Edit_frequency = 6;
constexpr int Edit_pulse_ratio = 7;
constexpr int Edit_primary_strands = 8;
constexpr int Edit_secondary_strands = 9;   // 9 ... 15
constexpr int Edit_secondary_voltage = 16;  // 16 ... 22
constexpr int Edit_secondary_current = 23;  // 23 ... 29
constexpr int Edit_dim_A = 30;              // 30 ... 36 hold A ... G

// The input of each kind by its winding or letter: the strands of winding
// 0 (the primary) ... 7, the voltage and the current asked of output 1 ... 7,
// dimension A ... G of the core by its letter's place (0 ... 6).
constexpr int Strands_input(int winding) {
  return winding == 0 ? Edit_primary_strands : Edit_secondary_strands + winding - 1;
}
constexpr int Voltage_input(int output) { return Edit_secondary_voltage + output - 1; }
constexpr int Current_input(int output) { return Edit_secondary_current + output - 1; }
constexpr int Dimension_input(int letter) { return Edit_dim_A + letter; }
// The output (1 ... 7) whose voltage or current an input is; 0 for any other input.
constexpr int Output_of_voltage_or_current(int input) {
  for (int output = 1; output <= Output_count; ++output)
    if (input == Voltage_input(output) || input == Current_input(output)) return output;
  return 0;
}
// The letter's place (0 ... 6) of a dimension input; -1 for any other input.
constexpr int Dimension_letter(int input) { return input >= Edit_dim_A ? input - Edit_dim_A : -1; }

// Number of dimension fields (A ...) that a core shape uses: 3, 6 or 7.
int Dimensions_used(TCore_shape shape);

using TPer_output = std::array<float, Output_count>;  // [0] is output 1

constexpr int Winding_count = Output_count + 1;  // the primary and the outputs
// One value for each winding: [0] the primary, [i] output i.
template <typename T>
using TPer_winding = std::array<T, Winding_count>;

// The inputs of one winding. The primary's voltage and current are not
// inputs: they follow from the supply and the load, and stay 0 here.
struct TWinding_input {
  float Strands = 0;
  float Voltage = 0;  // V, amplitude asked of an output
  float Current = 0;  // A, amplitude asked of an output

  // An output is wound when its strands, voltage and current are all non-zero.
  bool Wound() const { return Strands != 0 && Current != 0 && Voltage != 0; }
};

struct TDesign_input {
  float Supply_voltage_min = 0;
  float Supply_voltage_max = 0;
  float Saturation_voltage = 0;
  float Effective_induction = 0;
  float Effective_permeability = 0;
  float Specific_core_loss = 0;
  float Frequency_kHz = 0;
  float Pulse_ratio = 0;
  TPer_winding<TWinding_input> Windings{};
  float Dim_A = 0, Dim_B = 0, Dim_C = 0, Dim_D = 0, Dim_E = 0, Dim_F = 0, Dim_G = 0;
  TConverter_type Converter_type = Half_bridge;
  TCore_shape Core_shape = Toroidal;

  const TWinding_input& Winding(int winding) const {
    return Windings[static_cast<std::size_t>(winding)];
  }
  TWinding_input& Winding(int winding) { return Windings[static_cast<std::size_t>(winding)]; }
  // The primary is always wound; an output when its strands, voltage and
  // current are all non-zero.
  bool Present(int winding) const { return winding == 0 || Winding(winding).Wound(); }
  // Dimension A ... G by its letter's place (0 ... 6), mm.
  float& Dimension(int letter) { return this->*Dimension_member(letter); }
  float Dimension(int letter) const { return this->*Dimension_member(letter); }

 private:
  static float TDesign_input::*Dimension_member(int letter) {
    static constexpr float TDesign_input::*members[] = {
        &TDesign_input::Dim_A, &TDesign_input::Dim_B, &TDesign_input::Dim_C, &TDesign_input::Dim_D,
        &TDesign_input::Dim_E, &TDesign_input::Dim_F, &TDesign_input::Dim_G};
    return members[letter];
  }
};

// Fixed allowances of the winding build, in millimetres.
struct TWinding_allowances {
  // Laid before each winding: [0] the core insulation under the primary,
  // [i] the insulation between output i and the winding before it.
  TPer_winding<float> Insulation_before{};
  TPer_winding<float> Interlayer_insulation{};  // between two layers of a winding
  float End_margin = 0;
  float Core_insulation() const { return Insulation_before[0]; }
};

// Sets the allowances as every Calculate command does before reading the inputs.
void Set_winding_allowances(TWinding_allowances& allowances);

// One result label of the main window: caption (value), hint (description
// with unit) and visibility.
struct TResult_label {
  std::string Caption;
  float Value = 0;  // the number the caption shows, in the hint's unit
  std::string Hint;
  bool Visible = false;
};

struct TDesign_result {
  std::array<TResult_label, Result_label_count> Labels;

  // Label number n, 1 ... 103.
  TResult_label& Label(int n) { return Labels[static_cast<std::size_t>(n - 1)]; }
  const TResult_label& Label(int n) const { return Labels[static_cast<std::size_t>(n - 1)]; }
};

// The result labels as the window starts: hidden, with the reset captions
// and start hints of the result catalogue (design/result_catalogue.h).
TDesign_result Initial_results();

// Puts every caption back to its reset text, hides every label and restores
// the watt wording of the loss hints.
void Reset_results(TDesign_result& result);

// The hint of label n (as the record holds it) in the language given.
std::string Result_hint_in(int label_number, const std::string& hint, TLanguage language);

// Reset caption of label n ("1" for the proximity factors, "0" otherwise).
const char* Reset_caption(int label_number);

// Hint of the edit of index 0 ... 36 (also its tooltip, and its name in
// messages for the electrical fields but the specific loss).
const std::string& Edit_hint(int edit_index, TLanguage language = TLanguage::Russian);

// Units of the loss and inductance hints as the window starts and as the
// reset writes them.
extern const char* const Watt_unit;
extern const char* const Millihenry_unit;

// Caption of the specific-loss row of the input panel, which also names that
// field in messages.
extern const char* const Specific_core_loss_caption;
const char* Specific_core_loss_caption_in(TLanguage language);

// Base texts of the loss and inductance hints, without ", unit"; empty for
// the other results.
std::string Hint_base_text(int label_number);

// A text about one output written once for output 1: the first digit 1 is
// replaced by the output's number (1 ... 7).
std::string For_output(std::string_view text_for_output_1, int output_number);

}  // namespace korvellan
