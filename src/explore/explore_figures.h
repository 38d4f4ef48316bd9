// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a calculated design that sweeps plot and the design search
// ranks, each with a name and unit of its own.
#pragma once

#include <array>
#include <string_view>

#include "engine/assessment.h"
#include "engine/engine.h"

namespace korvellan {

enum TFigure {
  Figure_efficiency,
  Figure_total_loss,
  Figure_core_loss,
  Figure_copper_loss,
  Figure_eddy_loss,
  Figure_window_fill,
  Figure_primary_current,
  Figure_rac_rdc,
  Figure_core_mass,
  Figure_output_deviation,
  Figure_count
};

struct TFigure_info {
  std::string_view Name;
  std::string_view Unit;
};

inline constexpr std::array<TFigure_info, Figure_count> Figure_catalogue{{
    {"efficiency", "%"},
    {"total_loss", "W"},  // core, copper and eddy-current losses
    {"core_loss", "W"},
    {"copper_loss", "W"},
    {"eddy_loss", "W"},
    {"window_fill", ""},       // share of the window taken by copper and insulation
    {"primary_current", "A"},  // largest amplitude of the full primary current
    {"rac_rdc", ""},           // the primary's proximity factor Rac/Rdc
    {"core_mass", "g"},
    {"output_deviation", "%"},  // largest deviation of an output's built voltage
}};

using TFigures = std::array<float, Figure_count>;

// The figures of a calculated design; NaN everywhere when its calculation
// did not run to its end.
TFigures Figures_of(const TDesign& design, const TOutcome& outcome);

// ---- With a named material: the figures of its assessment ----------------
// A sweep of a design with a material adds these after the figures above
// (in this order); a design search ranks by the losses at the thermal point
// and can require a saturation margin and limit the temperature rise. The
// model's figures are at the assessment's core temperature (the one given,
// or the thermal point's); the figures "at temperature" are the losses of the
// thermal point: the core by the model, the windings' copper and eddy-current
// losses at the temperature the transformer settles at in free air.
enum TModel_figure {
  Model_figure_core_loss,
  Model_figure_total_loss,
  Model_figure_efficiency,
  Model_figure_peak_induction,
  Model_figure_saturation_margin,
  Model_figure_core_temperature,
  Model_figure_temperature_rise,
  Model_figure_hot_core_loss,
  Model_figure_hot_copper_loss,
  Model_figure_hot_eddy_loss,
  Model_figure_hot_total_loss,
  Model_figure_hot_efficiency,
  Model_figure_leakage_inductance,
  Model_figure_count
};

inline constexpr std::array<TFigure_info, Model_figure_count> Model_figure_catalogue{{
    {"model_core_loss", "W"},      // by the material's loss model at the core's effective volume
    {"model_total_loss", "W"},     // copper, model core and eddy-current losses
    {"model_efficiency", "%"},     // with the model core loss
    {"peak_induction", "T"},       // at the highest supply voltage, with the effective area
    {"saturation_margin", "%"},    // (saturation induction - peak) / saturation induction
    {"core_temperature", "degC"},  // the one given, or the thermal point's
    {"temperature_rise", "K"},     // of the thermal point above the ambient
    {"core_loss_at_temperature", "W"},     // by the model at the thermal point
    {"copper_loss_at_temperature", "W"},   // the windings' ohmic loss at the thermal point
    {"eddy_loss_at_temperature", "W"},     // the windings' eddy-current loss at it
    {"total_loss_at_temperature", "W"},    // the three
    {"efficiency_at_temperature", "%"},    // with them
    {"leakage_inductance_output1", "uH"},  // primary to output 1, referred to the primary
}};

using TModel_figure_values = std::array<float, Model_figure_count>;

// The figures of an assessment with its thermal point and the leakage
// inductance to output 1 (NaN: not known); a thermal runaway has no
// temperature rise nor losses at it.
TModel_figure_values Model_figures_of(const TThermal_figures& figures, double leakage);

// The leakage inductance primary to output 1 of the build (µH), as the
// assessment gives it; NaN when the build or its arithmetic fails.
double Leakage_to_output1(const TDesign& design, const TBuild_picture& picture,
                          const TOutcome& outcome);

}  // namespace korvellan
