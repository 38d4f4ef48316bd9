// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a calculated design that sweeps plot and the design search
// ranks, each with a name and unit of its own: the sweep columns of the
// result table (engine/quantity_table.h), from which they are generated.
#pragma once

#include <array>
#include <string_view>
#include <vector>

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

// The figures' names and units: the first Figure_count sweep columns of the
// result table, in TFigure order.
const std::array<TFigure_info, Figure_count>& Figure_catalogue();

using TFigures = std::array<float, Figure_count>;

// The figures of a calculated design; NaN everywhere when its calculation
// did not run to its end.
TFigures Figures_of(const TDesign& design, const TOutcome& outcome);

// ---- With a named material: the figures of its model ----------------------
// A sweep of a design with a material adds these after the figures above
// (in this order); a design search ranks by the model's efficiency and total
// loss and can require a saturation margin. They are the result table's
// sweep columns of the material model, in TModel_figure order.
enum TModel_figure {
  Model_figure_core_loss,
  Model_figure_total_loss,
  Model_figure_efficiency,
  Model_figure_peak_induction,
  Model_figure_saturation_margin,
  Model_figure_count
};

const std::array<TFigure_info, Model_figure_count>& Model_figure_catalogue();

using TModel_figure_values = std::array<float, Model_figure_count>;

TModel_figure_values Model_figures_of(const TModel_figures& figures);

// The values of every sweep column of the result table (Sweep_columns), in
// column order; NaN where not known and everywhere when the calculation did
// not run to its end. With the material model's figures its columns too.
void Sweep_values(const TDesign& design, const TOutcome& outcome, const TModel_figures* model,
                  std::vector<float>& values);

}  // namespace korvellan
