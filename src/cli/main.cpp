// SPDX-License-Identifier: GPL-3.0-or-later
// korvellan-cli: the window's Calculate and Save-as commands without the
// window. It starts from the window's start state, applies an example design,
// a design file and single settings, calculates as F9 does, prints every
// message to standard error and writes the report and a JSON summary.
#include <charconv>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/build_info.h"
#include "cli/cli_design.h"
#include "cli/explore_cli.h"
#include "engine/assessment.h"
#include "engine/calculation.h"
#include "files/design_file.h"
#include "engine/engine.h"
#include "classic/examples.h"
#include "engine/locale_separator.h"
#include "classic/main_form.h"
#include "cli/catalogue_cli.h"
#include "cli/json_number.h"
#include "cli/material_cli.h"
#include "cli/thermal_cli.h"
#include "classic/form_assessment.h"
#include "cli/terminal_text.h"
#include "engine/messenger.h"
#include "files/quoted_text.h"
#include "engine/result_catalogue.h"
#include "engine/input_number.h"
#include "documents/html_report.h"
#include "classic/output_voltages.h"
#include "classic/report_file.h"
#ifdef KORVELLAN_WITH_PDF
#include "pdf/pdf_report.h"
#endif

namespace {

using namespace korvellan;

constexpr int Exit_completed = 0;
constexpr int Exit_error_message = 1;
constexpr int Exit_usage = 2;
constexpr int Exit_report_failed = 3;  // also: standard output could not be written

constexpr std::string_view Usage =
    "usage: korvellan-cli [--example low|mid|high] [--design FILE]\n"
    "                     [--converter half-bridge|full-bridge|centre-tapped]\n"
    "                     [--core toroidal|etd|e|u|pot] [--set NAME=VALUE]...\n"
    "                     [--report FILE|-] [--json] [--save-design FILE]\n"
    "                     [--html FILE] [--pdf FILE]\n"
    "                     [--material NAME] [--core-temperature T]\n"
    "                     [--ambient T] [--max-rise K] [--permittivity E]\n"
    "                     [--output-dc N=VOLTS:AMPS[:RECTIFIER[:DROP]]]...\n"
    "       korvellan-cli --help | --version\n";

constexpr std::string_view Help =
    "Calculates one transformer design as the window's F9 does.\n"
    "\n"
    "It starts like the window (every input \"0\", half-bridge, toroidal core), loads\n"
    "the example design (--example, the question answered Yes), then the design\n"
    "file (--design), then applies --converter, --core and --set in the order\n"
    "given, and calculates.\n"
    "\n"
    "  --set NAME=VALUE   sets one input; NAME is one of the names below or EditN\n"
    "                     (N = 0 ... 36, the inputs in the window's order); a\n"
    "                     number may be written with '.' or ',' in any locale\n"
    "  --design FILE      a design file (.korv): an optional first line\n"
    "                     \"# korvellan design 1\", then converter=NAME, core=NAME\n"
    "                     and NAME=VALUE lines; numbers with '.' (',' too after the\n"
    "                     format line); \"TEXT\" in double quotes is a text as typed;\n"
    "                     blank lines and lines beginning with # are ignored\n"
    "  --save-design FILE writes the design as calculated to a design file\n"
    "  --report FILE      writes the report as Save as does (Windows-1251, CR LF),\n"
    "                     also after a failed calculation; - writes it to stdout\n"
    "  --json             prints the inputs, the messages (identifier, severity,\n"
    "                     text), every quantity by name with its unit, the layers\n"
    "                     of each winding and the window's result captions as one\n"
    "                     JSON object (format: docs/korvellan-result.schema.json)\n"
    "  --html FILE        writes the UTF-8 HTML report: inputs, every result in\n"
    "                     groups, the messages, the drawing of the winding build\n"
    "                     and the loss chart\n"
    "  --pdf FILE         writes the same report as PDF (no display needed)\n"
    "  --material NAME    assesses the design with a ferrite of the library\n"
    "                     (--list-materials): the peak induction at the highest\n"
    "                     supply voltage against the material's saturation\n"
    "                     induction, the core loss by the material's loss model at\n"
    "                     the core's effective volume and the efficiency with it,\n"
    "                     and the window as built; the summary prints them, --json\n"
    "                     adds them as \"assessment\", their messages follow the\n"
    "                     calculation's on stderr. The calculation and the exit\n"
    "                     status are the calculation's, unchanged. Without it the\n"
    "                     design file's material= is assessed; --save-design\n"
    "                     keeps the material and the core temperature.\n"
    "  --core-temperature T  the core temperature of the assessment, deg C\n"
    "                     (-60 ... 300; the design file's, else the\n"
    "                     temperature the transformer settles at, see --ambient)\n"
    "\n"
    "With neither --report nor --json a summary of the main results is printed,\n"
    "with each output's voltage as the whole turns give it.\n"
    "Every message of the program goes to stderr, one line each, in order; the\n"
    "warning of an output voltage that the whole turns move more than 5 % from\n"
    "the one asked for comes after the calculation's messages. A report or design\n"
    "file that cannot be written is named on a line of its own with the cause.\n"
    "Control characters of names and texts are shown escaped (\\x1b) on stderr\n"
    "and on a terminal; a quoted text is cut after 80 characters with an ellipsis.\n"
    "JSON numbers are the shortest decimals that read back as the stored value.\n"
    "Exit status: 0 the calculation ran to its end, 1 it ended on an error\n"
    "message, 2 usage error (one line naming it), 3 the report, the design file\n"
    "or standard output could not be written.\n";

constexpr std::string_view Example_names[] = {"low", "mid", "high"};

struct TUsage_error {
  std::string Text;
};

// Standard output could not be written.
struct TOutput_error {};

// Standard output is a terminal: what is printed there has its control
// characters escaped.
bool Stdout_is_terminal() {
  static const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  return terminal;
}

// Writes to standard output; text for a terminal there.
TWrite_status Write_stdout(std::string_view text) {
  return Write_to_descriptor(STDOUT_FILENO,
                             Stdout_is_terminal() ? Terminal_text(text) : std::string(text));
}

// Writes to standard output, checked.
void Print(std::string_view text) {
  if (Write_stdout(text) != TWrite_status::Written) throw TOutput_error{};
}

// The names of the inputs for --help, with their units and edits.
std::string Input_list() {
  std::string list = "\nInputs (NAME, unit, alias):\n";
  for (int i = 0; i < Edit_count; ++i) {
    const TInput_info& info = Input_catalogue()[static_cast<std::size_t>(i)];
    std::string line = "  " + std::string(info.Name);
    line.resize(26, ' ');
    std::string unit = info.Unit.empty() ? "-" : std::string(info.Unit);
    unit.resize(6, ' ');
    list += line + unit + "Edit" + std::to_string(i) + '\n';
  }
  return list;
}

TDesign_setting Setting_of(std::string_view line, std::string_view where) {
  std::string error;
  auto setting = Parse_setting(line, true, error);
  if (!setting) throw TUsage_error{std::string(where) + ": " + error};
  return *setting;
}

struct TOptions {
  std::optional<TExample_design> Example;
  std::optional<std::string> Design_file;
  std::vector<TDesign_setting> Settings;  // --converter, --core, --set in order
  std::optional<std::string> Report;
  std::optional<std::string> Save_design;
  std::optional<std::string> Html;
  std::optional<std::string> Pdf;
  bool Json = false;
  bool Help = false;
  bool Version = false;
  bool List_cores = false;
  std::optional<TCore_shape> List_shape;  // --list-cores SHAPE
  bool List_wires = false;
  std::optional<std::string> Core_name;
  std::optional<std::string> Material;
  std::optional<double> Core_temperature;
  TExplore_options Explore;  // --sweep, --search and their options
  TThermal_options Thermal;  // --ambient, --max-rise, --permittivity, --output-dc
};

TOptions Parse(int argc, char** argv) {
  TOptions options;
  auto once = [](auto& slot, std::string_view name) {
    if (slot) throw TUsage_error{std::string(name) + " given more than once"};
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      options.Help = true;
      continue;
    }
    if (option == "--version") {
      options.Version = true;
      continue;
    }
    if (option == "--json") {
      options.Json = true;
      continue;
    }
    if (option == "--list-cores") {
      options.List_cores = true;
      if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") {
        options.List_shape = Core_shape_of_word(argv[++i]);
        if (!options.List_shape)
          throw TUsage_error{"--list-cores: unknown core " + Quoted(argv[i]) +
                             " (toroidal, etd, e, u, pot)"};
      }
      continue;
    }
    if (option == "--list-wires") {
      options.List_wires = true;
      continue;
    }
    if (option == "--core-name") {
      if (i + 1 >= argc) throw TUsage_error{"--core-name needs a value"};
      once(options.Core_name, option);
      options.Core_name = argv[++i];
      continue;
    }
    if (option == "--material") {
      if (i + 1 >= argc) throw TUsage_error{"--material needs a value"};
      once(options.Material, option);
      options.Material = argv[++i];
      continue;
    }
    if (option == "--core-temperature") {
      if (i + 1 >= argc) throw TUsage_error{"--core-temperature needs a value"};
      once(options.Core_temperature, option);
      std::string text = argv[++i];
      for (char& c : text)
        if (c == ',') c = '.';
      double value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
          value < Core_temperature_min || value > Core_temperature_max)
        throw TUsage_error{"--core-temperature: " + Quoted(argv[i]) +
                           " is no temperature from -60 to 300 deg C"};
      options.Core_temperature = value;
      continue;
    }
    const auto explore_value = [&] {
      if (i + 1 >= argc) throw TUsage_error{std::string(option) + " needs a value"};
      return std::string(argv[++i]);
    };
    try {
      if (Parse_thermal_option(option, explore_value, options.Thermal)) continue;
    } catch (const TThermal_usage_error& error) {
      throw TUsage_error{error.what()};
    }
    try {
      if (Parse_explore_option(option, explore_value, options.Explore)) continue;
    } catch (const TExplore_usage_error& error) {
      throw TUsage_error{error.what()};
    }
    if (option != "--example" && option != "--design" && option != "--converter" &&
        option != "--core" && option != "--set" && option != "--report" &&
        option != "--save-design" && option != "--html" && option != "--pdf")
      throw TUsage_error{"unknown option " + Quoted(option)};
    if (i + 1 >= argc) throw TUsage_error{std::string(option) + " needs a value"};
    const std::string value = argv[++i];
    if (option == "--example") {
      once(options.Example, option);
      for (std::size_t k = 0; k < std::size(Example_names); ++k)
        if (Example_names[k] == value) options.Example = static_cast<TExample_design>(k);
      if (!options.Example)
        throw TUsage_error{"--example: unknown example " + Quoted(value) + " (low, mid, high)"};
    } else if (option == "--design") {
      once(options.Design_file, option);
      options.Design_file = value;
    } else if (option == "--converter") {
      options.Settings.push_back(Setting_of("converter=" + value, option));
    } else if (option == "--core") {
      options.Settings.push_back(Setting_of("core=" + value, option));
    } else if (option == "--set") {
      const TDesign_setting setting = Setting_of(value, option);
      if (setting.Kind != TDesign_setting::Input)
        throw TUsage_error{"--set takes NAME=VALUE of an input; use --converter or --core"};
      options.Settings.push_back(setting);
    } else if (option == "--save-design") {
      once(options.Save_design, option);
      options.Save_design = value;
    } else if (option == "--html") {
      once(options.Html, option);
      options.Html = value;
    } else if (option == "--pdf") {
      once(options.Pdf, option);
      options.Pdf = value;
    } else {
      once(options.Report, option);
      options.Report = value;
    }
  }
  if (options.Json && options.Report == "-")
    throw TUsage_error{"--report - and --json both write to standard output"};
  if (options.Core_temperature && !options.Material && !options.Design_file)
    throw TUsage_error{"--core-temperature needs --material"};
  if (const auto option = options.Thermal.Assessment_option(); option && !options.Material)
    throw TUsage_error{*option + " needs --material"};
  if (const auto option = options.Thermal.Assessment_option(); option && options.Explore.Active())
    throw TUsage_error{*option + " assesses one calculation, not a sweep or a search"};
  if (options.Explore.Constraints.Saturation_margin_min && !options.Material)
    throw TUsage_error{"--min-saturation-margin needs --material"};
  try {
    Check_explore_options(options.Explore, options.Json, options.Report.has_value());
  } catch (const TExplore_usage_error& error) {
    throw TUsage_error{error.what()};
  }
  return options;
}

// Prints each message to standard error at once and keeps it for the JSON
// summary. Questions are answered Yes, as the user of --example asked.
struct TConsole_messenger : TMessenger {
  struct TEntry {
    std::string Text;
    bool Ended_command = false;
    TMessage_id Id = TMessage_id::Count;  // Count: a text of no identifier
    TSeverity Severity = TSeverity::Error;
  };
  std::vector<TEntry> Messages;

  void Show(const TMessage& message) override {
    Record(message.Text(Language()), message.Id, message.Severity());
  }
  void Show_message(const std::string& text) override {
    Record(text, TMessage_id::Count, TSeverity::Error);
  }
  bool Ask_question(const std::string&) override { return true; }

  // The last message shown since `first` ended its command.
  void Mark_end(std::size_t first) {
    if (Messages.size() > first) Messages.back().Ended_command = true;
  }

 private:
  void Record(const std::string& text, TMessage_id id, TSeverity severity) {
    Messages.push_back({text, false, id, severity});
    std::string line = text;
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    std::cerr << line << '\n' << std::flush;
  }
};

nlohmann::json Quantity(float value, std::string_view unit) {
  return {{"value", Json_number(value)}, {"unit", unit}};
}

constexpr std::string_view Stage_names[] = {"inputs", "constant_data", "draft",
                                            "final",  "checks",        "done"};

nlohmann::json Summary(const TDesign_inputs& inputs, const TDesign_result& labels,
                       const TConsole_messenger& messenger, const TOutcome& outcome,
                       bool calculated, char decimal_separator) {
  nlohmann::json edits = nlohmann::json::array();
  nlohmann::json values = nlohmann::json::object();
  for (int edit = 0; edit < Edit_count; ++edit) {
    const std::string& text = inputs.Edit_texts[static_cast<std::size_t>(edit)];
    edits.push_back(text);
    const TInput_info& info = Input_catalogue()[static_cast<std::size_t>(edit)];
    const TNumber_reading reading = Text_to_number(text, decimal_separator);
    values[std::string(info.Name)] = {
        {"text", text},
        {"value",
         reading.Status == TNumber_status::Ok ? Json_number(reading.Value) : nlohmann::json()},
        {"unit", info.Unit}};
  }
  nlohmann::json messages = nlohmann::json::array();
  for (const auto& message : messenger.Messages)
    messages.push_back(
        {{"id", message.Id == TMessage_id::Count ? nlohmann::json()
                                                 : nlohmann::json(Message_info(message.Id).Name)},
         {"severity", message.Severity == TSeverity::Error ? "error" : "warning"},
         {"text", message.Text},
         {"ended_command", message.Ended_command}});
  nlohmann::json quantities = nlohmann::json::object();
  for (int s = 0; s < Scalar_count; ++s) {
    const TQuantity_info& info = Scalar_info(static_cast<TScalar>(s));
    quantities[std::string(info.Name)] =
        Quantity(outcome.Value(static_cast<TScalar>(s)), info.Unit);
  }
  nlohmann::json windings = nlohmann::json::array();
  for (int w = 0; w <= Output_count; ++w) {
    const TWinding_outcome& winding = outcome.Winding(w);
    nlohmann::json winding_quantities = nlohmann::json::object();
    for (const TWinding_quantity& quantity : Winding_quantities())
      winding_quantities[std::string(quantity.Name)] =
          Quantity(winding.*(quantity.Member), quantity.Unit);
    nlohmann::json layers = nlohmann::json::array();
    for (const float turns : outcome.Layers_of(w)) layers.push_back(Json_number(turns));
    windings.push_back({{"winding", w},
                        {"name", w == 0 ? std::string("primary") : "output" + std::to_string(w)},
                        {"present", winding.Present},
                        {"quantities", winding_quantities},
                        {"layer_turns", layers}});
  }
  nlohmann::json results = nlohmann::json::array();
  for (const TResult_info& info : Result_catalogue()) {
    const TResult_label& label = labels.Label(info.Label);
    results.push_back(
        {{"label", "Label" + std::to_string(info.Label)},
         {"name", info.Name},
         {"winding", info.Winding < 0 ? nlohmann::json() : nlohmann::json(info.Winding)},
         {"main", info.Main},
         {"caption", label.Caption},
         {"hint", label.Hint},
         {"visible", label.Visible}});
  }
  return {{"format", "korvellan-result"},
          {"format_version", 1},
          {"program_version", Program_version()},
          {"inputs",
           {{"edits", edits},
            {"converter", Converter_name(inputs.Converter)},
            {"core", Core_shape_name(inputs.Shape)},
            {"values", values}}},
          {"calculated", calculated},
          {"stage", Stage_names[static_cast<int>(outcome.Reached)]},
          {"messages", messages},
          {"quantities", quantities},
          {"windings", windings},
          {"results", results}};
}

// The assessment with a named material: its quantities by name with units
// (numbers as floats, like the calculation's), the source of Ae, le, Ve and
// its messages.
nlohmann::json Assessment_json(const TAssessment& assessment) {
  nlohmann::json quantities = nlohmann::json::object();
  for (const TAssessed_quantity& quantity : assessment.Quantities())
    quantities[std::string(quantity.Name)] =
        Quantity(static_cast<float>(quantity.Value), quantity.Unit);
  nlohmann::json messages = nlohmann::json::array();
  for (const TAssessment_message& message : assessment.Messages)
    messages.push_back({{"id", message.Name()},
                        {"severity", Severity_name(message.Severity())},
                        {"text", message.Text()}});
  return {{"material", assessment.Material},
          {"effective_source", Effective_source_name(assessment.Source)},
          {"quantities", quantities},
          {"messages", messages}};
}

// The folder of the running executable, where the data files are looked for.
std::string Executable_folder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

// The main results with their units, for a person at a terminal.
std::string Text_summary(const TDesign_inputs& inputs, const TOutcome& outcome,
                         const TAs_built& as_built, const TAssessment* assessment) {
  std::ostringstream out;
  out.precision(4);
  const auto value = [&outcome](TScalar scalar) { return outcome.Value(scalar); };
  out << "Design: " << Converter_name(inputs.Converter) << " converter, "
      << Core_shape_name(inputs.Shape) << " core\n";
  out << "Load power: " << value(TScalar::Load_power_effective) << " W effective, "
      << value(TScalar::Load_power_amplitude) << " W amplitude\n";
  out << "Efficiency: " << value(TScalar::Efficiency) << " %\n";
  out << "Losses: copper " << value(TScalar::Total_copper_loss) << " W, core "
      << value(TScalar::Core_loss) << " W, eddy " << value(TScalar::Total_eddy_loss) << " W\n";
  out << "Primary: amplitude " << value(TScalar::Primary_voltage_max) << " V, current "
      << value(TScalar::Primary_current_max) << " A\n";
  out << "Window fill factor: " << value(TScalar::Window_fill_factor) << "\n";
  for (int w = 0; w <= Output_count; ++w) {
    const TWinding_outcome& winding = outcome.Winding(w);
    if (!winding.Present) continue;
    out << (w == 0 ? std::string("Primary winding") : "Output " + std::to_string(w)) << ": "
        << winding.Turns << (winding.Turns == 1 ? " turn, " : " turns, ") << winding.Strands
        << " x " << winding.Strand_diameter << " mm strands, " << winding.Layers
        << (winding.Layers == 1 ? " layer, " : " layers, ") << winding.Wire_length << " m";
    if (w > 0 && as_built[static_cast<std::size_t>(w - 1)].Present) {
      // The voltage the whole turns give at the middle supply voltage.
      const TAs_built_output& built = as_built[static_cast<std::size_t>(w - 1)];
      const float deviation = built.Deviation[Supply_mid];
      out << "; as built " << built.Voltage[Supply_mid] << " V (" << built.Requested << " V asked, "
          << (deviation >= 0 ? "+" : "") << std::fixed << std::setprecision(1) << deviation
          << " %)";
      out << std::defaultfloat << std::setprecision(4);
    }
    out << '\n';
  }
  if (assessment) {
    const TAssessment& a = *assessment;
    out << "Assessment with " << a.Material << " at " << a.Core_temperature << " deg C (Ae "
        << a.Effective.Area << " mm2, Ve " << a.Effective.Volume << " mm3, "
        << (a.Source == TEffective_source::Datasheet ? "data sheet"
                                                     : "IEC 60205 from the dimensions")
        << ")\n";
    if (a.Induction_known && a.Saturation > 0)
      out << "Saturation margin: " << a.Saturation_margin << " % (peak " << a.Peak_induction
          << " T at the highest supply voltage, saturation " << a.Saturation << " T)\n";
    if (a.Core_loss) {
      out << "Core loss by the material model: " << *a.Core_loss << " W";
      if (a.Efficiency) out << ", efficiency with it " << *a.Efficiency << " %";
      out << '\n';
    }
    if (a.Window)
      out << "Window as built: windings and insulation take " << a.Window->Taken_share() * 100
          << " %, copper fill " << a.Window->Copper_fill() << '\n';
    out << Thermal_summary(a);
  }
  return out.str();
}

// Why a file could not be written, found out afterwards from the file
// system: the classic message only guesses at write protection. `id` is the
// message the failed save showed.
std::string Write_failure_cause(const std::string& path, TMessage_id id) {
  if (path.empty()) return "the file name is empty";
  if (id == TMessage_id::Save_no_space)
    return "no space left on the device (or a disk quota or file size limit reached)";
  const std::filesystem::path file(path);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0)
    return errno == ENOENT ? "the folder " + Quoted(folder.string()) + " does not exist"
                           : "the folder " + Quoted(folder.string()) + ": " + std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return Quoted(folder.string()) + " is not a folder";
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (::access(path.c_str(), W_OK) != 0 && ::access(folder.c_str(), W_OK) != 0)
      return std::string("the file is write-protected: ") + std::strerror(errno);
  } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "the folder " + Quoted(folder.string()) + " cannot be written: " + std::strerror(errno);
  }
  return "the file system refused the file (a read-only or full medium, or a name it does not "
         "take)";
}

int Run(const TOptions& options) {
  const char decimal_separator = Locale_decimal_separator();
  if (options.List_cores || options.List_wires) {
    std::ostringstream lists;
    if (options.List_cores)
      List_cores(lists, Load_catalogue(Executable_folder()), options.List_shape);
    if (options.List_wires) List_wires(lists);
    Print(lists.str());
    return Exit_completed;
  }
  std::vector<TDesign_setting> file_settings;
  if (options.Design_file) {
    TDesign_file_reading reading = Read_design_file(*options.Design_file);
    if (!reading.Ok()) throw TUsage_error{reading.Error};
    file_settings = std::move(reading.Settings);
  }
  const TCatalogue_core* core = nullptr;
  TCore_catalogue catalogue;
  if (options.Core_name) {
    catalogue = Load_catalogue(Executable_folder());
    core = Find_core(catalogue, *options.Core_name);
    if (!core)
      throw TUsage_error{"unknown core name " + Quoted(*options.Core_name) +
                         " (korvellan-cli --list-cores lists them)"};
  }

  std::vector<TFerrite_material> library;
  const TFerrite_material* material = nullptr;
  if (options.Material) {
    library = Library(Executable_folder());
    material = Find_material(library, *options.Material);
    if (!material)
      throw TUsage_error{"unknown material " + Quoted(*options.Material) +
                         " (korvellan-cli --list-materials lists them)"};
  }

  // The design as typed, read as numbers and calculated by the engine; only
  // the text report goes through the window's model.
  TDesign_inputs inputs;
  TConsole_messenger messenger;
  if (options.Example) Load_example(*options.Example, inputs, decimal_separator);
  for (const TDesign_setting& setting : file_settings) Apply(inputs, setting, decimal_separator);
  if (core) Apply_catalogue_core(inputs, *core, decimal_separator);
  for (const TDesign_setting& setting : options.Settings) Apply(inputs, setting, decimal_separator);
  std::vector<TDc_applied> dc_outputs;
  try {
    dc_outputs = Apply_dc_outputs(inputs, options.Thermal.Dc_outputs, decimal_separator);
  } catch (const TThermal_usage_error& error) {
    throw TUsage_error{error.what()};
  }
  for (const TDc_applied& applied : dc_outputs) std::cerr << Dc_conversion_text(applied);
  std::cerr << std::flush;
  // The material and temperature named on the command line are the design's
  // (and so saved with it); a design file's material is assessed without
  // --material too, and one the library does not hold is named, and kept.
  if (material) inputs.Material = material->Name;
  if (options.Core_temperature)
    inputs.Core_temperature = Field_number_text(*options.Core_temperature, decimal_separator);
  if (options.Core_temperature && inputs.Material.empty())
    throw TUsage_error{"--core-temperature needs --material"};
  std::optional<double> core_temperature = options.Core_temperature;
  if (!material && !inputs.Material.empty() && !options.Explore.Active()) {
    library = Library(Executable_folder());
    material = Find_material(library, inputs.Material);
    core_temperature = Core_temperature_of(inputs.Core_temperature, decimal_separator);
    if (!material) {
      std::cerr << Unknown_material_message(library, inputs.Material)->Text() << '\n';
    } else if (!core_temperature) {
      std::cerr << TAssessment_message{TAssessment_message_id::Bad_core_temperature,
                                       {Core_temperature_min, Core_temperature_max},
                                       inputs.Core_temperature}
                       .Text()
                << '\n';
      material = nullptr;
    }
  }

  if (options.Explore.Active()) {
    // A sweep or a search starts from the design as typed; an input that is
    // no number gets the Calculate command's message.
    const TTyped_inputs typed = Typed_inputs(inputs, decimal_separator);
    if (!typed.Numbers())
      return Calculate_inputs(inputs, decimal_separator, messenger).Calculated ? Exit_completed
                                                                               : Exit_error_message;
    TExplore_options explore = options.Explore;
    explore.Material = material;
    explore.Core_temperature = options.Core_temperature.value_or(Default_core_temperature);
    return Run_explore(
        typed.Design, explore, options.Json, Executable_folder(), [](std::string_view text) {
          if (Write_stdout(text) == TWrite_status::Written) return true;
          std::cerr << "korvellan-cli: cannot write to standard output: " << std::strerror(errno)
                    << '\n';
          return false;
        });
  }

  const std::size_t first_of_calculation = messenger.Messages.size();
  const TCli_calculation calculation = Calculate_inputs(inputs, decimal_separator, messenger);
  const TOutcome& outcome = calculation.Outcome;
  const bool calculated = calculation.Calculated;
  if (!calculated) messenger.Mark_end(first_of_calculation);
  // The output voltages that the whole turns give, warned about after the
  // calculation's messages as the window and the HTML report do.
  const TAs_built as_built = As_built_voltages(outcome);
  for (const TMessage& warning : As_built_warnings(as_built, decimal_separator))
    messenger.Show(warning);
  // The assessment with the material named, its messages after all others of
  // the calculation.
  std::optional<TAssessment> assessment;
  if (material) {
    if (const TTyped_inputs typed = Typed_inputs(inputs, decimal_separator); typed.Numbers()) {
      const TDesign& design = typed.Design;
      if (catalogue.Cores.empty()) catalogue = Load_catalogue(Executable_folder());
      const TCatalogue_core* catalogue_core =
          Core_with_dimensions(catalogue, design.Shape, design.Dimensions());
      assessment =
          Assess(design, outcome, *material, Conditions_of(options.Thermal, core_temperature),
                 catalogue_core ? catalogue_core->Datasheet : std::nullopt);
      for (const TAssessment_message& message : assessment->Messages)
        std::cerr << message.Text() << '\n';
      std::cerr << std::flush;
    }
  }

  bool written = true;
  // A file that cannot be written: its path and the cause.
  const auto unwritten = [&](TDocument document, const std::string& path, int error) {
    const std::size_t first = messenger.Messages.size();
    messenger.Show(TMessage{TMessage_id::Document_not_written,
                            static_cast<int>(document),
                            {path, std::strerror(error)}});
    messenger.Mark_end(first);
    written = false;
  };
  if (options.Save_design) {
    if (Write_file_safely(
            *options.Save_design,
            Design_file_text(inputs.Converter, inputs.Shape, inputs.Edit_texts, inputs.Material,
                             inputs.Core_temperature, decimal_separator)) != TWrite_status::Written)
      unwritten(TDocument::Design, *options.Save_design, errno);
  }

  if (options.Report) {
    // The classic text report of the window's model holding the inputs and
    // the captions of this calculation.
    TMain_form form;
    form.Set_inputs(inputs);
    form.Results = calculation.Results;
    const std::size_t first_of_report = messenger.Messages.size();
    const bool report_written = *options.Report == "-"
                                    ? Write_report_to_descriptor(form, STDOUT_FILENO, messenger)
                                    : Write_report(form, *options.Report, messenger);
    if (!report_written) {
      messenger.Mark_end(first_of_report);
      if (*options.Report != "-")
        std::cerr << "korvellan-cli: cannot write the report " << Quoted(*options.Report) << ": "
                  << Write_failure_cause(*options.Report, messenger.Messages.back().Id) << '\n';
      written = false;
    }
  }

  // The HTML and PDF reports; a file that cannot be written is reported like
  // the text report's.
  if (options.Html || options.Pdf) {
    THtml_report report = Html_report_of(inputs, &calculation.Design, &outcome, decimal_separator);
    if (assessment) Add_assessment(report, TForm_assessment{assessment, {}}, decimal_separator);
    if (options.Html &&
        Write_file_safely(*options.Html, Html_report_text(report)) != TWrite_status::Written)
      unwritten(TDocument::Html_report, *options.Html, errno);
    if (options.Pdf) {
#ifdef KORVELLAN_WITH_PDF
      std::string bytes;
      if (!Pdf_report_bytes_without_display(report, bytes)) {
        messenger.Show(TMessage{TMessage_id::Pdf_not_built});
        written = false;
      } else if (Write_file_safely(*options.Pdf, bytes) != TWrite_status::Written) {
        unwritten(TDocument::Pdf_report, *options.Pdf, errno);
      }
#else
      messenger.Show(TMessage{TMessage_id::Pdf_not_supported});
      written = false;
#endif
    }
  }

  if (options.Json) {
    nlohmann::json summary =
        Summary(inputs, calculation.Results, messenger, outcome, calculated, decimal_separator);
    if (assessment) summary["assessment"] = Assessment_json(*assessment);
    if (!dc_outputs.empty()) summary["dc_outputs"] = Dc_outputs_json(dc_outputs);
    Print(summary.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  } else if (!options.Report && calculated) {
    Print(Text_summary(inputs, outcome, as_built, assessment ? &*assessment : nullptr));
  }

  if (!written) return Exit_report_failed;
  return calculated ? Exit_completed : Exit_error_message;
}

}  // namespace

int main(int argc, char** argv) {
  Remove_unfinished_file_on_signals();
  // Every line on standard error has its control characters escaped.
  std::streambuf* const error_target = std::cerr.rdbuf();
  TTerminal_buffer error_buffer(error_target);
  std::cerr.rdbuf(&error_buffer);
  struct TRestore {
    std::streambuf* Buffer;
    ~TRestore() { std::cerr.rdbuf(Buffer); }
  } restore{error_target};
  if (argc > 1 && Is_material_command(argv[1]))
    return Run_material_command({argv + 1, argv + argc}, Executable_folder(), std::cin, std::cout,
                                std::cerr);
  TOptions options;
  try {
    options = Parse(argc, argv);
    if (options.Help) {
      Print(std::string(Usage) + std::string(Explore_usage) + std::string(Catalogue_usage) +
            std::string(Material_usage) + '\n' + std::string(Help) + Input_list() + '\n' +
            std::string(Explore_help) + '\n' + std::string(Catalogue_help) + '\n' +
            std::string(Material_help) + '\n' + std::string(Thermal_help));
      return Exit_completed;
    }
    if (options.Version) {
      Print("korvellan-cli " + std::string(Program_version()) + " (built " +
            std::string(Build_date()) + ")\n" + "Licence: " + std::string(Licence_identifier) +
            ", GNU General Public License version 3 or later.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
      return Exit_completed;
    }
    return Run(options);
  } catch (const TUsage_error& error) {
    std::cerr << "korvellan-cli: " << error.Text << "; see korvellan-cli --help\n";
    return Exit_usage;
  } catch (const TOutput_error&) {
    std::cerr << "korvellan-cli: cannot write to standard output: " << std::strerror(errno) << '\n';
    return Exit_report_failed;
  } catch (const std::exception& error) {
    std::cerr << "korvellan-cli: " << error.what() << '\n';
    return Exit_error_message;
  }
}
