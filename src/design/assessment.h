// SPDX-License-Identifier: GPL-3.0-or-later
// The assessment of a calculated design with a named ferrite: the peak
// induction at the highest supply voltage against the material's saturation
// induction at the core temperature, the core loss by the material's loss
// model at the core's effective volume and the efficiency with it, and the
// window as built. It stands beside the calculation and changes nothing in
// it: the calculation's quantities, captions and messages stay as they are.
// Computed in double.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/effective_parameters.h"
#include "design/engine.h"
#include "design/material_library.h"
#include "design/texts.h"
#include "design/window_build.h"

namespace korvellan {

// The core temperature a design assumes when none is given: the temperature
// most ferrite data sheets give their figures at.
constexpr double Default_core_temperature = 100;  // deg C
// The accepted range of the core temperature input.
constexpr double Core_temperature_min = -60;   // deg C
constexpr double Core_temperature_max = 300;   // deg C

// Where the effective area, path and volume come from.
enum class TEffective_source {
  Datasheet,  // the catalogue core's data sheet
  Iec_60205   // computed from the dimensions by IEC 60205
};
std::string_view Effective_source_name(TEffective_source source);  // "datasheet", "iec60205"

enum class TAssessment_severity { Note, Warning, Error };
std::string_view Severity_name(TAssessment_severity severity);  // "note", "warning", "error"

enum class TAssessment_message_id {
  Saturation_near,     // peak above 75 % of the saturation induction
  Saturation_reached,  // peak at or above the saturation induction
  Above_curie,         // the core temperature at or above the Curie temperature
  No_loss_model,       // the material has no loss model: no model core loss
  Outside_fit,         // the working point lies beyond the fitted data
  Fill_disagrees       // the classic fill factor and the window as built disagree
};

// A message as a value: its identifier and arguments; its text from the
// table in the language asked.
struct TAssessment_message {
  TAssessment_message_id Id;
  std::vector<double> Numbers;  // %1, %2, ... in the text
  std::string Word;             // %w: a material name or the quantities beyond the fit
  TAssessment_severity Severity() const;
  std::string_view Name() const;  // stable identifier, e.g. "assessment.saturation_near"
  std::string Text(TLanguage language = TLanguage::Russian) const;
};

struct TAssessment {
  std::string Material;
  double Core_temperature = Default_core_temperature;  // deg C
  TEffective_source Source = TEffective_source::Iec_60205;
  TEffective_parameters Effective;  // Ae mm², le mm, Ve mm³
  // Known when the calculation got the turns.
  bool Induction_known = false;
  double Peak_induction = 0;      // T, at the highest supply voltage with Ae
  double Saturation = 0;          // T, of the material at the core temperature
  double Saturation_share = 0;    // %, peak over saturation
  double Saturation_margin = 0;   // %, (saturation - peak) / saturation
  // Known when the material has a loss model and the turns are known.
  std::optional<double> Loss_density;  // kW/m³ by the model
  std::optional<double> Core_loss;     // W, loss density × Ve
  // Known when the calculation went through its final stage.
  std::optional<double> Efficiency;    // %, with the model core loss in the loss sum
  std::optional<TWindow_use> Window;   // the window as built
  std::optional<double> Classic_fill;  // the calculation's window fill factor
  std::vector<TAssessment_message> Messages;
  // Its quantities by name with their units, captions and groups are
  // entries of the result table (design/quantity_table.h).
};

// The assessment of the design and its outcome with the material at the core
// temperature (deg C); datasheet: the catalogue core's published Ae, le, Ve
// when the design's core is a catalogue core that has them.
TAssessment Assess(const TDesign& design, const TOutcome& outcome, const TFerrite_material& material,
                   double core_temperature,
                   const std::optional<TEffective_parameters>& datasheet = std::nullopt);

// The peak induction in T of the push-pull flux: the primary amplitude U (V)
// for the pulse duration t (µs) on N turns of area Ae (mm²).
double Peak_induction_of(double primary_voltage, double pulse_duration_us, double turns,
                         double area_mm2);

}  // namespace korvellan
