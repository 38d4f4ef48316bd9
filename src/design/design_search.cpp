// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design_search.h"

#include <chrono>
#include <cmath>

#include "design/csv_table.h"
#include "design/value_range.h"

namespace korvellan {

namespace {

std::size_t Axis(std::size_t size) { return size == 0 ? 1 : size; }

void Set_strands(TDesign& design, float strands) {
  design[Edit_primary_strands] = strands;
  for (int k = 0; k < Output_count; ++k) {
    const bool present = design[Edit_secondary_strands + k] != 0 &&
                         design[Edit_secondary_voltage + k] != 0 &&
                         design[Edit_secondary_current + k] != 0;
    if (present) design[Edit_secondary_strands + k] = strands;
  }
}

}  // namespace

std::size_t Candidate_count(const TSearch_space& space) {
  return Axis(space.Cores.size()) * Axis(space.Converters.size()) * Axis(space.Frequencies.size()) *
         Axis(space.Strands.size());
}

TDesign Candidate_design(const TSearch_settings& settings, std::size_t index, TCandidate& candidate) {
  const TSearch_space& space = settings.Space;
  TDesign design = settings.Base;
  candidate.Index = index;

  // The strand count changes fastest, the core slowest.
  const std::size_t strand = index % Axis(space.Strands.size());
  index /= Axis(space.Strands.size());
  const std::size_t frequency = index % Axis(space.Frequencies.size());
  index /= Axis(space.Frequencies.size());
  const std::size_t converter = index % Axis(space.Converters.size());
  index /= Axis(space.Converters.size());
  const std::size_t core = index;

  if (!space.Cores.empty()) {
    const TSearch_core& chosen = space.Cores[core];
    design.Shape = chosen.Shape;
    for (int k = 0; k < 7; ++k) design[Edit_dim_A + k] = chosen.Dimensions[static_cast<std::size_t>(k)];
  }
  candidate.Core = static_cast<int>(core);
  if (!space.Converters.empty()) design.Converter = space.Converters[converter];
  candidate.Converter = design.Converter;
  if (!space.Frequencies.empty()) design[Edit_frequency] = space.Frequencies[frequency];
  candidate.Frequency_kHz = design[Edit_frequency];
  candidate.Strands = 0;
  if (!space.Strands.empty()) {
    candidate.Strands = space.Strands[strand];
    Set_strands(design, candidate.Strands);
  }
  return design;
}

TDesign Design_of_candidate(const TSearch_settings& settings, const TCandidate& candidate) {
  TCandidate place;
  return Candidate_design(settings, candidate.Index, place);
}

bool Evaluate_candidate(const TSearch_settings& settings, std::size_t index, TCandidate& candidate,
                        TOutcome& outcome) {
  const TDesign design = Candidate_design(settings, index, candidate);
  Calculate(design, outcome);
  if (!outcome.Completed) return false;
  const TFigures figures = Figures_of(design, outcome);
  candidate.Efficiency = figures[Figure_efficiency];
  candidate.Total_loss = figures[Figure_total_loss];
  candidate.Core_loss = figures[Figure_core_loss];
  candidate.Copper_loss = figures[Figure_copper_loss];
  candidate.Eddy_loss = figures[Figure_eddy_loss];
  candidate.Core_mass = figures[Figure_core_mass];
  candidate.Window_fill = figures[Figure_window_fill];
  candidate.Output_deviation = figures[Figure_output_deviation];
  candidate.Primary_current = figures[Figure_primary_current];
  return true;
}

TSearch_result Run_search(const TSearch_settings& settings, TProgress& progress, unsigned workers) {
  const auto start = std::chrono::steady_clock::now();
  if (workers == 0) workers = Default_worker_count();
  TSearch_result result;
  result.Candidates = Candidate_count(settings.Space);
  // Each worker's own best list and scratch outcome, a cache line apart.
  struct alignas(64) TWorker {
    TTop_list Top;
    TOutcome Outcome;
    std::size_t Failed = 0;
    std::array<std::size_t, Constraint_count> Missed{};
    std::size_t Met = 0;
  };
  std::vector<TWorker> own(workers, TWorker{TTop_list(settings.Top, settings.Objective), {}});
  const std::size_t done_before = progress.Done.load();
  const bool finished = Run_in_parallel(
      result.Candidates, workers, progress, [&](std::size_t begin, std::size_t end, unsigned worker) {
        TWorker& mine = own[worker];
        TCandidate candidate;
        for (std::size_t index = begin; index < end; ++index) {
          if (!Evaluate_candidate(settings, index, candidate, mine.Outcome)) {
            ++mine.Failed;
            continue;
          }
          const unsigned missed = Missed_constraints(candidate, settings.Constraints);
          for (int c = 0; c < Constraint_count; ++c)
            if (missed & (1u << c)) ++mine.Missed[static_cast<std::size_t>(c)];
          if (missed != 0) continue;
          ++mine.Met;
          mine.Top.Offer(candidate);
        }
      });
  for (std::size_t w = 0; w < own.size(); ++w) {
    if (w > 0) own[0].Top.Merge(own[w].Top);
    result.Failed += own[w].Failed;
    result.Met += own[w].Met;
    for (std::size_t c = 0; c < result.Missed.size(); ++c) result.Missed[c] += own[w].Missed[c];
  }
  result.Best = own[0].Top.Sorted();
  result.Evaluated = progress.Done.load() - done_before;
  result.Cancelled = !finished;
  result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void Write_search_csv(std::ostream& out, const TSearch_settings& settings,
                      const std::vector<TCandidate>& candidates) {
  std::vector<std::string> row{"place", "core", "shape", "converter", "frequency_khz", "strands"};
  for (const TFigure figure : {Figure_efficiency, Figure_total_loss, Figure_core_loss, Figure_copper_loss,
                               Figure_eddy_loss, Figure_core_mass, Figure_window_fill,
                               Figure_output_deviation, Figure_primary_current})
    row.emplace_back(Figure_catalogue()[figure].Name);
  Write_csv_row(out, row);
  std::size_t place = 0;
  for (const TCandidate& c : candidates) {
    const TDesign design = Design_of_candidate(settings, c);
    const bool catalogue_core = !settings.Space.Cores.empty();
    row = {std::to_string(++place),
           catalogue_core ? settings.Space.Cores[static_cast<std::size_t>(c.Core)].Name : std::string(),
           std::string(Core_shape_name(design.Shape)),
           std::string(Converter_name(c.Converter)),
           Float_text(c.Frequency_kHz),
           Float_text(design[Edit_primary_strands])};
    for (const float value : {c.Efficiency, c.Total_loss, c.Core_loss, c.Copper_loss, c.Eddy_loss, c.Core_mass,
                              c.Window_fill, c.Output_deviation, c.Primary_current})
      row.push_back(std::isnan(value) ? std::string() : Float_text(value));
    Write_csv_row(out, row);
  }
}

}  // namespace korvellan
