// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/engine.h"

#include "design/arithmetic.h"
#include "design/calculation.h"

namespace korvellan {

namespace {

constexpr std::array<TInput_info, Edit_count> Inputs = {{
    {"supply_voltage_min", "V", -1},
    {"supply_voltage_max", "V", -1},
    {"saturation_voltage", "V", -1},
    {"effective_induction", "T", -1},
    {"effective_permeability", "", -1},
    {"specific_core_loss", "W/kg", -1},
    {"frequency_khz", "kHz", -1},
    {"pulse_ratio", "", -1},
    {"primary_strands", "", 0},
    {"output1_strands", "", 1},
    {"output2_strands", "", 2},
    {"output3_strands", "", 3},
    {"output4_strands", "", 4},
    {"output5_strands", "", 5},
    {"output6_strands", "", 6},
    {"output7_strands", "", 7},
    {"output1_voltage", "V", 1},
    {"output2_voltage", "V", 2},
    {"output3_voltage", "V", 3},
    {"output4_voltage", "V", 4},
    {"output5_voltage", "V", 5},
    {"output6_voltage", "V", 6},
    {"output7_voltage", "V", 7},
    {"output1_current", "A", 1},
    {"output2_current", "A", 2},
    {"output3_current", "A", 3},
    {"output4_current", "A", 4},
    {"output5_current", "A", 5},
    {"output6_current", "A", 6},
    {"output7_current", "A", 7},
    {"dim_a_mm", "mm", -1},
    {"dim_b_mm", "mm", -1},
    {"dim_c_mm", "mm", -1},
    {"dim_d_mm", "mm", -1},
    {"dim_e_mm", "mm", -1},
    {"dim_f_mm", "mm", -1},
    {"dim_g_mm", "mm", -1},
}};

constexpr std::string_view Converter_names[] = {"half-bridge", "full-bridge", "centre-tapped"};
constexpr std::string_view Core_shape_names[] = {"toroidal", "etd", "e", "u", "pot"};

constexpr TQuantity_info Scalars[] = {
    {"core_area", "cm2", false, 0},
    {"window_area", "cm2", false, 0},
    {"path_length", "cm", false, 0},
    {"core_volume", "cm3", false, 0},
    {"core_mass", "g", false, 0},
    {"duty_factor", "", false, 0},
    {"period", "us", false, 0},
    {"pulse_duration", "us", false, 0},
    {"form_factor", "", false, 0},
    {"skin_depth", "mm", false, 0},
    {"field_strength", "A/m", false, 0},
    {"load_power_amplitude", "W", false, 0},
    {"load_power_effective", "W", false, 0},
    {"input_power_amplitude", "W", false, 0},
    {"primary_voltage_max", "V", false, 0},
    {"primary_voltage_min", "V", false, 0},
    {"primary_voltage_eff_max", "V", false, 0},
    {"primary_current_max", "A", false, 0},
    {"primary_current_eff_max", "A", false, 0},
    {"primary_current_rect_max", "A", false, 0},
    {"primary_current_magn_max", "A", false, 0},
    {"draft_efficiency", "", false, 0},
    {"draft_current_density", "A/mm2", false, 0},
    {"current_density", "A/mm2", false, 0},
    {"total_layers", "", false, 0},
    {"total_copper_loss", "W", false, 0},
    {"total_eddy_loss", "W", false, 0},
    {"core_loss", "W", false, 0},
    {"build_area", "mm2", false, 0},
    {"window_fill_area", "cm2", false, 0},
    {"window_fill_factor", "", false, 0},
    {"efficiency", "%", false, 0},
};
static_assert(std::size(Scalars) == Scalar_count, "one entry for each scalar");

constexpr TWinding_quantity Winding_members[] = {
    {"turns", "", &TWinding_outcome::Turns},
    {"strands", "", &TWinding_outcome::Strands},
    {"strand_diameter", "mm", &TWinding_outcome::Strand_diameter},
    {"bundle_diameter", "mm", &TWinding_outcome::Bundle_diameter},
    {"insulation_before", "mm", &TWinding_outcome::Insulation_before},
    {"interlayer_insulation", "mm", &TWinding_outcome::Interlayer_insulation},
    {"layers", "", &TWinding_outcome::Layers},
    {"build_before", "mm", &TWinding_outcome::Build_before},
    {"build_after", "mm", &TWinding_outcome::Build_after},
    {"wire_length", "m", &TWinding_outcome::Wire_length},
    {"resistance", "ohm", &TWinding_outcome::Resistance},
    {"proximity_factor", "", &TWinding_outcome::Proximity_factor},
    {"copper_loss", "W", &TWinding_outcome::Copper_loss},
    {"eddy_loss", "W", &TWinding_outcome::Eddy_loss},
    {"inductance", "mH", &TWinding_outcome::Inductance},
    {"copper_area", "mm2", &TWinding_outcome::Copper_area},
    {"voltage_amplitude", "V", &TWinding_outcome::Voltage_amplitude},
    {"voltage_effective", "V", &TWinding_outcome::Voltage_effective},
    {"current_amplitude", "A", &TWinding_outcome::Current_amplitude},
    {"current_effective", "A", &TWinding_outcome::Current_effective},
};

std::vector<TQuantity_info> Make_quantity_catalogue() {
  std::vector<TQuantity_info> catalogue;
  for (int i = 0; i < Scalar_count; ++i) {
    TQuantity_info info = Scalars[i];
    info.Index = i;
    catalogue.push_back(info);
  }
  for (int i = 0; i < static_cast<int>(std::size(Winding_members)); ++i)
    catalogue.push_back({Winding_members[i].Name, Winding_members[i].Unit, true, i});
  return catalogue;
}

// Copies what the stages computed into the outcome.
void Fill_outcome(const TCalculation& c, TOutcome& o) {
  using enum TScalar;
  const auto set = [&o](TScalar scalar, float value) { o.Value(scalar) = value; };
  set(Core_area, c.Core_area);
  set(Window_area, c.Window_area);
  set(Path_length, c.Path_length);
  set(Core_volume, c.Core_volume);
  set(Core_mass, c.Core_mass);
  set(Duty_factor, c.Duty_factor);
  set(Period, c.Period_us);
  set(Pulse_duration, c.Pulse_duration_us);
  set(Form_factor, c.Form_factor);
  set(Skin_depth, c.Skin_depth);
  set(Field_strength, c.Field_strength);
  set(Load_power_amplitude, c.Load_power_amplitude);
  set(Load_power_effective, c.Load_power_eff);
  set(Input_power_amplitude, c.Input_power_amplitude);
  set(Primary_voltage_max, c.Primary_voltage_max);
  set(Primary_voltage_min, c.Primary_voltage_min);
  set(Primary_voltage_eff_max, c.Primary_voltage_eff_max);
  set(Primary_current_max, c.Primary_current_max);
  set(Primary_current_eff_max, c.Primary_current_eff_max);
  set(Primary_current_rect_max, c.Primary_current_rect_max);
  set(Primary_current_magn_max, c.Primary_current_magn_max);
  set(Draft_efficiency, c.Draft_efficiency);
  set(Draft_current_density, c.Draft_current_density);
  set(Current_density, c.Current_density);
  set(Total_layers, c.Total_layers);
  set(Total_copper_loss, c.Total_copper_loss);
  set(Total_eddy_loss, c.Total_eddy_loss);
  set(Core_loss, c.Core_loss);
  set(Build_area, c.Build_area);
  set(Window_fill_area, c.Window_fill_area);
  set(Window_fill_factor, c.Window_fill_factor);
  set(Efficiency, c.Efficiency_percent);

  const TDesign_input& in = c.Input;
  TWinding_outcome& primary = o.Windings[0];
  primary = TWinding_outcome{};
  primary.Present = true;
  primary.Turns = c.Primary_turns;
  primary.Strands = in.Primary_strands;
  primary.Strand_diameter = c.Primary_strand_diameter;
  primary.Bundle_diameter = c.Primary_bundle_diameter;
  primary.Insulation_before = c.Allowances.Core_insulation;
  primary.Interlayer_insulation = c.Allowances.Primary_interlayer_insulation;
  primary.Layers = c.Primary_layers;
  primary.Build_before = 0;
  primary.Build_after = c.Winding_build_after[0];
  primary.Wire_length = c.Primary_wire_length;
  primary.Resistance = c.Primary_resistance;
  primary.Proximity_factor = c.Primary_proximity_factor;
  primary.Copper_loss = c.Primary_copper_loss;
  primary.Eddy_loss = c.Primary_eddy_loss;
  primary.Inductance = c.Primary_inductance;
  primary.Copper_area = c.Primary_copper_area;
  primary.Voltage_amplitude = c.Primary_voltage_max;
  primary.Voltage_effective = c.Primary_voltage_eff_max;
  primary.Current_amplitude = c.Primary_current_max;
  primary.Current_effective = c.Primary_current_eff_max;
  for (int k = 0; k < Output_count; ++k) {
    TWinding_outcome& w = o.Windings[static_cast<std::size_t>(k + 1)];
    w = TWinding_outcome{};
    w.Present = in.Output_present(k);
    w.Turns = c.Secondary_turns[k];
    w.Strands = in.Secondary_strands[k];
    w.Strand_diameter = c.Secondary_strand_diameter[k];
    w.Bundle_diameter = c.Secondary_bundle_diameter[k];
    w.Insulation_before = w.Present ? c.Allowances.Interwinding_insulation[k] : 0.0f;
    w.Interlayer_insulation = c.Allowances.Secondary_interlayer_insulation[k];
    w.Layers = c.Secondary_layers[k];
    w.Build_before = c.Winding_build_after[static_cast<std::size_t>(k)];
    w.Build_after = c.Winding_build_after[static_cast<std::size_t>(k + 1)];
    w.Wire_length = c.Secondary_wire_length[k];
    w.Resistance = c.Secondary_resistance[k];
    w.Proximity_factor = c.Secondary_proximity_factor[k];
    w.Copper_loss = c.Secondary_copper_loss[k];
    w.Eddy_loss = c.Secondary_eddy_loss[k];
    w.Inductance = c.Secondary_inductance[k];
    w.Copper_area = c.Secondary_copper_area[k];
    w.Voltage_amplitude = in.Secondary_voltage[k];
    w.Voltage_effective = c.Secondary_voltage_eff[k];
    w.Current_amplitude = in.Secondary_current[k];
    w.Current_effective = c.Secondary_current_eff[k];
  }
  for (int w = 0; w <= Output_count; ++w) {
    o.Windings[static_cast<std::size_t>(w)].First_layer = c.First_layer[static_cast<std::size_t>(w)];
    o.Windings[static_cast<std::size_t>(w)].Layer_count = c.Layer_count[static_cast<std::size_t>(w)];
  }
  o.Messages_before_dimensions = c.Messages_before_dimensions;
}

}  // namespace

const std::array<TInput_info, Edit_count>& Input_catalogue() { return Inputs; }

std::optional<int> Input_index(std::string_view name) {
  for (int i = 0; i < Edit_count; ++i)
    if (Inputs[static_cast<std::size_t>(i)].Name == name) return i;
  // "EditN" with N from 0 to 36, written without leading zeros.
  constexpr std::string_view prefix = "Edit";
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0'))
    return std::nullopt;
  int index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + (c - '0');
  }
  if (index >= Edit_count) return std::nullopt;
  return index;
}

std::string_view Converter_name(TConverter_type converter) { return Converter_names[converter]; }
std::string_view Core_shape_name(TCore_shape shape) { return Core_shape_names[shape]; }

std::optional<TConverter_type> Converter_from_name(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(Converter_names)); ++i)
    if (Converter_names[i] == name) return static_cast<TConverter_type>(i);
  return std::nullopt;
}

std::optional<TCore_shape> Core_shape_from_name(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(Core_shape_names)); ++i)
    if (Core_shape_names[i] == name) return static_cast<TCore_shape>(i);
  return std::nullopt;
}

const std::vector<TQuantity_info>& Quantity_catalogue() {
  static const std::vector<TQuantity_info> catalogue = Make_quantity_catalogue();
  return catalogue;
}

std::optional<TQuantity_info> Quantity_info(std::string_view name) {
  for (const TQuantity_info& info : Quantity_catalogue())
    if (info.Name == name) return info;
  return std::nullopt;
}

const TQuantity_info& Scalar_info(TScalar scalar) {
  return Quantity_catalogue()[static_cast<std::size_t>(scalar)];
}

std::span<const TWinding_quantity> Winding_quantities() { return Winding_members; }

std::span<const float> TOutcome::Layers_of(int winding) const {
  const TWinding_outcome& w = Winding(winding);
  if (w.Layer_count == 0) return {};
  return std::span<const float>(Layer_turns).subspan(static_cast<std::size_t>(w.First_layer),
                                                     static_cast<std::size_t>(w.Layer_count));
}

std::optional<float> TOutcome::Value(std::string_view quantity_name, int winding) const {
  const std::optional<TQuantity_info> info = Quantity_info(quantity_name);
  if (!info) return std::nullopt;
  if (!info->Per_winding) return Scalars[static_cast<std::size_t>(info->Index)];
  if (winding < 0 || winding > Output_count) return std::nullopt;
  return Winding(winding).*(Winding_members[info->Index].Member);
}

const TMessage* TOutcome::Error() const {
  for (const TMessage& message : Messages)
    if (message.Severity() == TSeverity::Error) return &message;
  return nullptr;
}

namespace {

void Run_engine(const TDesign& design, const TInput_statuses& statuses, TCalculation& c,
                TOutcome& outcome) {
  outcome.Messages.clear();
  outcome.Completed = false;
  c.Layer_turns.swap(outcome.Layer_turns);  // reuses its storage
  c.Layer_turns.clear();
  Set_winding_allowances(c.Allowances);
  TMessages& messages = outcome.Messages;
  outcome.Reached = TStage::Inputs;
  if (Read_and_check_inputs(design, statuses, c, messages)) {
    outcome.Reached = TStage::Constant_data;
    if (Constant_data(c, messages)) {
      outcome.Reached = TStage::Draft;
      if (Draft_calculation(c, messages)) {
        outcome.Reached = TStage::Final;
        if (Final_calculation(c, messages)) {
          outcome.Reached = TStage::Checks;
          if (Check_results(c, messages)) {
            outcome.Reached = TStage::Done;
            outcome.Completed = true;
          }
        }
      }
    }
  }
  Fill_outcome(c, outcome);
  outcome.Layer_turns.swap(c.Layer_turns);
}

}  // namespace

void Calculate(const TDesign& design, const TInput_statuses& statuses, TOutcome& outcome) {
  {
    const TDeferred_fault_tests deferred;
    TCalculation c;
    Run_engine(design, statuses, c, outcome);
    if (!deferred.Faulted()) return;
  }
  // A fault on the way: once more with every stored value tested, so that
  // the calculation stops at the first faulting value.
  Calculate_tested(design, statuses, outcome);
}

void Calculate_tested(const TDesign& design, const TInput_statuses& statuses, TOutcome& outcome) {
  TCalculation c;
  Run_engine(design, statuses, c, outcome);
}

void Calculate(const TDesign& design, TOutcome& outcome) {
  static constexpr TInput_statuses All_numbers{};  // every status Ok
  Calculate(design, All_numbers, outcome);
}

TOutcome Calculate(const TDesign& design) {
  TOutcome outcome;
  Calculate(design, outcome);
  return outcome;
}

}  // namespace korvellan
