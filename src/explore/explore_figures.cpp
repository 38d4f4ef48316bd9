// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/explore_figures.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/quantity_table.h"

namespace korvellan {

namespace {

// The sweep columns of the calculation, then those of the material model.
std::span<const TResult_entry* const> Calculation_columns() {
  const std::span<const TResult_entry* const> columns = Sweep_columns();
  if (columns.size() < static_cast<std::size_t>(Figure_count))
    throw std::logic_error("fewer sweep columns than search figures");
  return columns.first(Figure_count);
}

std::span<const TResult_entry* const> Model_columns() {
  const std::span<const TResult_entry* const> columns = Sweep_columns(true);
  std::size_t first = Figure_count;
  if (columns.size() < first + Model_figure_count)
    throw std::logic_error("fewer sweep columns than figures of the material model");
  const std::span<const TResult_entry* const> model = columns.subspan(first, Model_figure_count);
  for (const TResult_entry* entry : model)
    if (!entry->Model_figure) throw std::logic_error("a model's sweep column without its figure");
  return model;
}

template <std::size_t Count>
std::array<TFigure_info, Count> Infos_of(std::span<const TResult_entry* const> columns) {
  std::array<TFigure_info, Count> infos;
  for (std::size_t i = 0; i < Count; ++i) infos[i] = {columns[i]->Column_name(), columns[i]->Unit};
  return infos;
}

float Column_value(const TResult_entry& entry, const TResult_source& source) {
  return static_cast<float>(entry.Value(source, entry.Sweep_winding).value_or(NAN));
}

}  // namespace

const std::array<TFigure_info, Figure_count>& Figure_catalogue() {
  static const std::array<TFigure_info, Figure_count> catalogue =
      Infos_of<Figure_count>(Calculation_columns());
  return catalogue;
}

const std::array<TFigure_info, Model_figure_count>& Model_figure_catalogue() {
  static const std::array<TFigure_info, Model_figure_count> catalogue =
      Infos_of<Model_figure_count>(Model_columns());
  return catalogue;
}

TFigures Figures_of(const TDesign& design, const TOutcome& outcome) {
  TFigures figures;
  figures.fill(NAN);
  if (!outcome.Completed) return figures;
  const std::span<const TResult_entry* const> columns = Calculation_columns();
  const TResult_source source{outcome, &design};
  for (std::size_t i = 0; i < figures.size(); ++i) figures[i] = Column_value(*columns[i], source);
  return figures;
}

TModel_figure_values Model_figures_of(const TModel_figures& figures) {
  static const std::span<const TResult_entry* const> columns = Model_columns();
  TModel_figure_values values;
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<float>(figures.*(columns[i]->Model_figure));
  return values;
}

void Sweep_values(const TDesign& design, const TOutcome& outcome, const TModel_figures* model,
                  std::vector<float>& values) {
  const std::span<const TResult_entry* const> columns = Sweep_columns(model != nullptr);
  values.assign(columns.size(), NAN);
  if (!outcome.Completed) return;
  const TResult_source source{outcome, &design, nullptr, model};
  for (std::size_t i = 0; i < columns.size(); ++i) values[i] = Column_value(*columns[i], source);
}

}  // namespace korvellan
