// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a calculated design that sweeps plot and the design search
// ranks: the sweep columns of the result table.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "design/engine.h"

namespace korvellan {

struct TAssessment;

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
// result table (design/quantity_table.h), in TFigure order.
const std::array<TFigure_info, Figure_count>& Figure_catalogue();

using TFigures = std::array<float, Figure_count>;

// The figures of a calculated design; NaN everywhere when its calculation
// did not run to its end.
TFigures Figures_of(const TDesign& design, const TOutcome& outcome);

// The values of every sweep column of the result table (Sweep_columns), in
// column order; NaN where not known and everywhere when the calculation did
// not run to its end. With an assessment its columns too.
void Sweep_values(const TDesign& design, const TOutcome& outcome, const TAssessment* assessment,
                  std::vector<float>& values);

}  // namespace korvellan
