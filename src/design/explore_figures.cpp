// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/explore_figures.h"

#include <cmath>
#include <stdexcept>

#include "design/quantity_table.h"

namespace korvellan {

const std::array<TFigure_info, Figure_count>& Figure_catalogue() {
  static const std::array<TFigure_info, Figure_count> figures = [] {
    std::array<TFigure_info, Figure_count> list;
    const std::span<const TResult_entry* const> columns = Sweep_columns();
    for (int i = 0; i < Figure_count; ++i) {
      const auto place = static_cast<std::size_t>(i);
      if (place >= columns.size() || columns[place]->Sweep_column != i)
        throw std::logic_error("a search figure missing among the sweep columns");
      list[place] = {columns[place]->Column_name(), columns[place]->Unit};
    }
    return list;
  }();
  return figures;
}

TFigures Figures_of(const TDesign& design, const TOutcome& outcome) {
  TFigures figures;
  figures.fill(NAN);
  if (!outcome.Completed) return figures;
  const std::span<const TResult_entry* const> columns = Sweep_columns();
  const TResult_source source{outcome, &design};
  for (std::size_t i = 0; i < figures.size(); ++i)
    figures[i] = columns[i]->Value(source, columns[i]->Sweep_winding).value_or(NAN);
  return figures;
}

void Sweep_values(const TDesign& design, const TOutcome& outcome, const TAssessment* assessment,
                  std::vector<float>& values) {
  const std::span<const TResult_entry* const> columns = Sweep_columns(assessment != nullptr);
  values.assign(columns.size(), NAN);
  if (!outcome.Completed) return;
  const TResult_source source{outcome, &design, assessment};
  for (std::size_t i = 0; i < columns.size(); ++i)
    values[i] = columns[i]->Value(source, columns[i]->Sweep_winding).value_or(NAN);
}

}  // namespace korvellan
