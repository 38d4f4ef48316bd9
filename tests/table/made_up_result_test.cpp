// SPDX-License-Identifier: GPL-3.0-or-later
// A result added to the result table by one entry, registered the way every
// entry is, shows in every output that is generated from the table: the
// JSON's quantities, the results table and the sweep columns. Built as a
// program of its own so that the entry stays out of every other test.
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cli/json_number.h"
#include "cli/result_json.h"
#include "design/engine.h"
#include "design/examples.h"
#include "design/explore_figures.h"
#include "design/quantity_table.h"
#include "design/result_catalogue.h"
#include "design/sweep.h"
#include "report/output_voltages.h"
#include "report/results_table.h"

namespace korvellan {
namespace {

// Twice the efficiency, in a unit of its own.
std::optional<float> Made_up(const TResult_source& source, int) {
  return source.Outcome.Value(TScalar::Efficiency) * 2;
}

// A winding's turns times ten.
std::optional<float> Made_up_per_winding(const TResult_source& source, int winding) {
  return source.Outcome.Winding(winding).Turns * 10;
}

const bool Registered = [] {
  Register_result({.Key = "made_up_figure", .Unit = "kA", .Function = Made_up, .Section = TTable_section::Losses,
                   .Caption = "Выдуманная величина", .English_caption = "Made-up quantity", .Table_unit = "кА",
                   .Sweep_column = 40});
  Register_result({.Key = "made_up_turns", .Unit = "", .Scope = TResult_scope::Winding,
                   .Function = Made_up_per_winding, .Section = TTable_section::Windings,
                   .Caption = "Выдуманные витки", .English_caption = "Made-up turns", .Whole = true});
  return true;
}();

struct TCalculated {
  TDesign Design = Example_design(Mid_frequency_example);
  TOutcome Outcome = Calculate(Design);
};

TEST(MadeUpResult, IsInTheJsonQuantities) {
  ASSERT_TRUE(Registered);
  const TCalculated c;
  ASSERT_TRUE(c.Outcome.Completed);
  const nlohmann::json design = Design_quantities_json(&c.Design, c.Outcome);
  ASSERT_TRUE(design.contains("made_up_figure")) << design.dump();
  EXPECT_EQ(design["made_up_figure"]["value"], Json_number(c.Outcome.Value(TScalar::Efficiency) * 2));
  EXPECT_EQ(design["made_up_figure"]["unit"], "kA");
  // Beside the calculation's own, which keep their names.
  EXPECT_TRUE(design.contains("efficiency"));
  EXPECT_FALSE(design.contains("made_up_turns"));

  const nlohmann::json primary = Winding_quantities_json(&c.Design, c.Outcome, 0);
  ASSERT_TRUE(primary.contains("made_up_turns")) << primary.dump();
  EXPECT_EQ(primary["made_up_turns"]["value"], Json_number(c.Outcome.Winding(0).Turns * 10));
  EXPECT_TRUE(primary.contains("turns"));
}

TEST(MadeUpResult, IsARowOfItsGroupInTheResultsTable) {
  const TCalculated c;
  for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
    const TResults_table table = Results_table_of(c.Outcome, As_built_voltages(c.Outcome), '.', language);
    const auto row_of = [&table](const std::string& group, const std::string& caption) -> const TTable_row* {
      for (const TTable_group& g : table)
        if (g.Caption == group)
          for (const TTable_row& row : g.Rows)
            if (row.Caption == caption) return &row;
      return nullptr;
    };
    const bool english = language == TLanguage::English;
    const TTable_row* figure = row_of(english ? "Losses and efficiency" : "Потери и КПД",
                                      english ? "Made-up quantity" : "Выдуманная величина");
    ASSERT_NE(figure, nullptr) << Table_tsv(table, language);
    EXPECT_EQ(figure->Unit, english ? "kA" : "кА");
    EXPECT_EQ(figure->Values[0], Table_number(c.Outcome.Value(TScalar::Efficiency) * 2, false, '.'));

    const TTable_row* turns = row_of(english ? "Windings" : "Обмотки", english ? "Made-up turns" : "Выдуманные витки");
    ASSERT_NE(turns, nullptr) << Table_tsv(table, language);
    EXPECT_TRUE(turns->Per_winding);
    EXPECT_EQ(turns->Values[0], Table_number(c.Outcome.Winding(0).Turns * 10, true, '.'));
    for (int output = 1; output <= Output_count; ++output)
      EXPECT_EQ(turns->Values[static_cast<std::size_t>(output)].empty(), !c.Outcome.Winding(output).Present);
  }
}

TEST(MadeUpResult, IsASweepColumnAfterTheSearchFigures) {
  const TCalculated c;
  TProgress progress;
  const TSweep sweep = Run_sweep(c.Design, Input_index("frequency_khz").value(), TValue_range{20, 60, 3}, progress, 1);
  ASSERT_EQ(sweep.Results.size(), static_cast<std::size_t>(Figure_count) + 1);
  EXPECT_EQ(sweep.Results.back(), "made_up_figure");
  EXPECT_EQ(sweep.Units.back(), "kA");
  for (const TSweep_point& point : sweep.Points) {
    TDesign design = c.Design;
    design[Input_index("frequency_khz").value()] = point.Value;
    const TOutcome outcome = Calculate(design);
    ASSERT_EQ(point.Results.size(), sweep.Results.size());
    if (outcome.Completed) EXPECT_EQ(point.Results.back(), outcome.Value(TScalar::Efficiency) * 2);
    else EXPECT_TRUE(std::isnan(point.Results.back()));
  }
  std::ostringstream csv;
  Write_sweep_csv(csv, sweep);
  EXPECT_NE(csv.str().substr(0, csv.str().find('\n')).find(",made_up_figure"), std::string::npos) << csv.str();
  // The search's figures stay the first ones, in their order.
  EXPECT_EQ(Figure_catalogue()[Figure_output_deviation].Name, "output_deviation");
}

TEST(MadeUpResult, LeavesTheClassicLabelsAlone) {
  // No classic label: the 103 captions and the report keep theirs.
  EXPECT_FALSE(Result_by_name("made_up_figure"));
  EXPECT_FALSE(Result_by_name("primary_made_up_turns"));
  EXPECT_EQ(Result_info(Result_label_count).Label, Result_label_count);
}

}  // namespace
}  // namespace korvellan
