// SPDX-License-Identifier: GPL-3.0-or-later
// korvellan-cli --material and --core-temperature: the assessment object of
// the JSON, added beside an otherwise unchanged document, its messages on
// stderr after the calculation's, the summary lines, and the usage errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct TRun {
  int Status = -1;
  std::string Out, Err;
};

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TRun Run_cli(const std::vector<std::string>& arguments) {
  char name[] = "/tmp/korvellan-assessment-XXXXXX";
  const fs::path folder = ::mkdtemp(name);
  std::string command = std::string("LC_ALL=C.UTF-8 '") + KORVELLAN_CLI + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " </dev/null >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
  const int status = std::system(command.c_str());
  TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(folder / "out"), Read(folder / "err")};
  fs::remove_all(folder);
  return run;
}

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The mid example on ETD 44/22/15: the calculation's fill factor 0.74 warns
// of a small core; the window as built is about a third full.
const std::vector<std::string> Etd44 = {"--example", "mid", "--core-name", "ETD 44/22/15"};

TEST(Assessment_cli, The_assessment_is_added_beside_an_unchanged_document_and_after_the_messages) {
  const TRun plain = Run_cli(With(Etd44, {"--json"}));
  const TRun assessed = Run_cli(With(Etd44, {"--json", "--material", "N87"}));
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  ASSERT_EQ(assessed.Status, 0) << assessed.Err;
  nlohmann::json document = nlohmann::json::parse(assessed.Out);
  const nlohmann::json assessment = document.at("assessment");
  document.erase("assessment");
  EXPECT_EQ(document, nlohmann::json::parse(plain.Out));
  // the calculation's messages first, unchanged, then the assessment's
  ASSERT_EQ(assessed.Err.rfind(plain.Err, 0), 0u) << assessed.Err;
  EXPECT_NE(assessed.Err.find("Коэффициент заполнения окна расчёта 0,739 не отвечает укладке", plain.Err.size()),
            std::string::npos)
      << assessed.Err;

  EXPECT_EQ(assessment.at("material"), "N87");
  EXPECT_EQ(assessment.at("effective_source"), "iec60205");  // ETD 44/22/15 has no data-sheet figures here
  const nlohmann::json& q = assessment.at("quantities");
  EXPECT_NEAR(q.at("classic_fill_factor").at("value").get<double>(), 0.739, 0.001);
  EXPECT_GT(q.at("window_taken_share").at("value").get<double>(), 0.3);
  EXPECT_LT(q.at("window_taken_share").at("value").get<double>(), 0.4);
  EXPECT_EQ(q.at("core_loss").at("unit"), "W");
  EXPECT_EQ(q.at("core_temperature").at("value"), 100);
  bool disagreement = false;
  for (const nlohmann::json& message : assessment.at("messages"))
    disagreement = disagreement || (message.at("id") == "assessment.fill_disagrees" &&
                                    message.at("severity") == "note");
  EXPECT_TRUE(disagreement) << assessment.dump(1);
}

TEST(Assessment_cli, Data_sheet_area_and_the_saturation_error_at_the_core_temperature) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Source;
    const char* Message;  // expected on stderr; nullptr: no saturation message
  } const cases[] = {
      {{"--core-name", "ETD 34/17/11"}, "datasheet", nullptr},
      {{"--core-name", "ETD 34/17/11", "--set", "effective_induction=1.5"}, "datasheet",
       "сердечник насытится"},
      {{"--core-name", "ETD 34/17/11", "--set", "effective_induction=0.33"}, "datasheet",
       "запас до насыщения меньше 25 %"},
      {{"--core-name", "ETD 34/17/11", "--set", "effective_induction=0.33", "--core-temperature", "25"},
       "datasheet", nullptr},
      {{"--core-name", "ETD 34/17/11", "--set", "dim_a_mm=35"}, "iec60205", nullptr},  // typed by hand
  };
  for (const TCase& c : cases) {
    const TRun run = Run_cli(With({"--example", "mid", "--material", "n87", "--json"}, c.Arguments));
    SCOPED_TRACE(c.Arguments.back());
    ASSERT_LE(run.Status, 1) << run.Err;
    const nlohmann::json assessment = nlohmann::json::parse(run.Out).at("assessment");
    EXPECT_EQ(assessment.at("effective_source"), c.Source);
    if (c.Source == "datasheet") {
      EXPECT_EQ(assessment.at("quantities").at("effective_area").at("value"), 97.1);
    }
    const bool saturation = run.Err.find("насыщ") != std::string::npos;
    EXPECT_EQ(saturation, c.Message != nullptr) << run.Err;
    if (c.Message) {
      EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    }
  }
}

TEST(Assessment_cli, The_summary_prints_the_saturation_margin_and_the_model_core_loss) {
  const TRun run = Run_cli(With(Etd44, {"--material", "N87", "--core-temperature", "80"}));
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("\nAssessment with N87 at 80 deg C (Ae "), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\nSaturation margin: "), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\nCore loss by the material model: "), std::string::npos) << run.Out;
  EXPECT_EQ(Run_cli(Etd44).Out, run.Out.substr(0, run.Out.find("Assessment with")));
}

TEST(Assessment_cli, The_html_report_ends_its_results_table_with_the_assessment) {
  char name[] = "/tmp/korvellan-assessment-html-XXXXXX";
  const fs::path folder = ::mkdtemp(name);
  const TRun plain = Run_cli(With(Etd44, {"--html", (folder / "plain.html").string()}));
  const TRun assessed =
      Run_cli(With(Etd44, {"--material", "N87", "--html", (folder / "assessed.html").string()}));
  const std::string plain_html = Read(folder / "plain.html");
  const std::string html = Read(folder / "assessed.html");
  fs::remove_all(folder);
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  ASSERT_EQ(assessed.Status, 0) << assessed.Err;
  for (const char* caption : {">Оценка<", ">Запас до насыщения<", ">Потери в магнитопроводе по модели материала<",
                              ">Доля окна, занятая обмотками и изоляцией<"}) {
    EXPECT_NE(html.find(caption), std::string::npos) << caption;
    EXPECT_EQ(plain_html.find(caption), std::string::npos) << caption;
  }
  // After the calculation's groups.
  EXPECT_LT(html.find(">Режим работы<"), html.find(">Оценка<"));
}

TEST(Assessment_cli, Usage_errors) {
  const std::vector<std::string> cases[] = {
      {"--example", "mid", "--material", "N99"},
      {"--example", "mid", "--material", "N87", "--core-temperature", "hot"},
      {"--example", "mid", "--material", "N87", "--core-temperature", "400"},
      {"--example", "mid", "--core-temperature", "80"},
      {"--example", "mid", "--material", "N87", "--material", "N97"},
  };
  for (const auto& arguments : cases) {
    const TRun run = Run_cli(arguments);
    EXPECT_EQ(run.Status, 2) << arguments.back() << ": " << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("see korvellan-cli --help"), std::string::npos) << run.Err;
  }
}

}  // namespace
