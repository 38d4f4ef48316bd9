// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/explore_figures.h"

#include <cmath>

#include "engine/arithmetic.h"
#include "engine/as_built.h"

namespace korvellan {

TFigures Figures_of(const TDesign& design, const TOutcome& outcome) {
  TFigures figures;
  figures.fill(NAN);
  if (!outcome.Completed) return figures;
  const float core = outcome.Value(TScalar::Core_loss);
  const float copper = outcome.Value(TScalar::Total_copper_loss);
  const float eddy = outcome.Value(TScalar::Total_eddy_loss);
  figures[Figure_efficiency] = outcome.Value(TScalar::Efficiency);
  figures[Figure_total_loss] = static_cast<float>(static_cast<long double>(core) + copper + eddy);
  figures[Figure_core_loss] = core;
  figures[Figure_copper_loss] = copper;
  figures[Figure_eddy_loss] = eddy;
  figures[Figure_window_fill] = outcome.Value(TScalar::Window_fill_factor);
  figures[Figure_primary_current] = outcome.Value(TScalar::Primary_current_max);
  figures[Figure_rac_rdc] = outcome.Winding(0).Proximity_factor;
  figures[Figure_core_mass] = outcome.Value(TScalar::Core_mass);
  float deviation = 0;
  for (int output = 1; output <= Output_count; ++output) {
    if (!outcome.Winding(output).Present) continue;
    const long double wanted = design.Voltage(output);
    const long double built = As_built_voltage(outcome, output);
    deviation = std::max(deviation, static_cast<float>(std::fabs(built - wanted) / wanted * 100));
  }
  figures[Figure_output_deviation] = deviation;
  return figures;
}

TModel_figure_values Model_figures_of(const TThermal_figures& figures, double leakage) {
  TModel_figure_values values;
  values.fill(NAN);
  const auto set = [&values](TModel_figure figure, double value) {
    values[figure] = static_cast<float>(value);
  };
  set(Model_figure_core_loss, figures.Model.Core_loss);
  set(Model_figure_total_loss, figures.Model.Total_loss);
  set(Model_figure_efficiency, figures.Model.Efficiency);
  set(Model_figure_peak_induction, figures.Model.Peak_induction);
  set(Model_figure_saturation_margin, figures.Model.Saturation_margin);
  set(Model_figure_core_temperature, figures.Core_temperature);
  if (figures.Thermal && !figures.Runaway) {
    set(Model_figure_temperature_rise, figures.Rise);
    set(Model_figure_hot_core_loss, figures.Losses.Core);
    set(Model_figure_hot_copper_loss, figures.Losses.Copper);
    set(Model_figure_hot_eddy_loss, figures.Losses.Eddy);
    set(Model_figure_hot_total_loss, figures.Losses.Total());
    set(Model_figure_hot_efficiency, figures.Efficiency_at_temperature);
  }
  set(Model_figure_leakage_inductance, leakage);
  return values;
}

// The leakage inductance primary to output 1 of the build (µH), as the
// assessment gives it; NaN when the build or its arithmetic fails.
double Leakage_to_output1(const TDesign& design, const TBuild_picture& picture,
                          const TOutcome& outcome) {
  if (picture.Windings.empty()) return NAN;
  double inductance = NAN;
  Clear_faults();
  try {
    for (const TLeakage& leakage : Leakage_inductances(design, picture, outcome))
      if (leakage.Output == 1) inductance = leakage.Inductance;
  } catch (const TArithmetic_fault&) {
    inductance = NAN;
  }
  Clear_faults();
  return inductance;
}

}  // namespace korvellan
