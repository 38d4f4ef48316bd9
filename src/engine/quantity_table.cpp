// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/quantity_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/as_built.h"

namespace korvellan {

namespace {

using enum TResult;
using enum TTable_section;
using enum TDisplay_rule;
using S = TScalar;
using W = TWinding_outcome;
constexpr auto Design = TResult_scope::Design;
constexpr auto Winding = TResult_scope::Winding;
constexpr auto Figure = TResult_scope::Figure;

// A classic label: its number, report row, display step, rule with its
// digits, hint in Russian and English; main results marked apart.
constexpr TClassic_label Label(TResult label, int report_row, int display_step, TDisplay_rule rule,
                               int decimals, int precision, const char* hint, const char* english,
                               bool main = false) {
  return {label, report_row, display_step, rule, decimals, precision, main, hint, english};
}
constexpr bool Main = true;

// ---- figures for exploring ------------------------------------------------
// Core, copper and eddy-current losses together.
std::optional<double> Total_loss(const TResult_source& source, int) {
  const TOutcome& o = source.Outcome;
  return static_cast<float>(static_cast<long double>(o.Value(S::Core_loss)) +
                            o.Value(S::Total_copper_loss) + o.Value(S::Total_eddy_loss));
}

// The largest deviation of an output's voltage as the whole turns give it
// from the one asked for, %.
std::optional<double> Output_deviation(const TResult_source& source, int) {
  if (!source.Design) return std::nullopt;
  const TOutcome& outcome = source.Outcome;
  float deviation = 0;
  for (int output = 1; output <= Output_count; ++output) {
    if (!outcome.Winding(output).Present) continue;
    const long double wanted = source.Design->Voltage(output);
    const long double built = As_built_voltage(outcome, output);
    deviation = std::max(deviation, static_cast<float>(std::fabs(built - wanted) / wanted * 100));
  }
  return deviation;
}

// ---- the entries ----------------------------------------------------------------
// In the order of the results table, group by group; then the quantities the
// table does not show. Report rows and display steps count a family of seven
// per-output labels as seven rows and one step. Constant: registrations from
// other static initialisers may come before any dynamic initialisation here.
constexpr TResult_entry Entries[] = {
    // Core
    {.Key = "core_area",
     .Unit = "cm2",
     .Scalar = S::Core_area,
     .Section = Core,
     .Caption = "Площадь поперечного сечения",
     .English_caption = "Cross-section area",
     .Table_unit = "см²",
     .Classic = {Label(Core_area, 82, 29, Value, 3, 18, "Площадь сечения магнитопровода, см. кв.",
                       "Cross-section area of the core, cm²")}},
    {.Key = "window_area",
     .Unit = "cm2",
     .Scalar = S::Window_area,
     .Section = Core,
     .Caption = "Площадь окна",
     .English_caption = "Window area",
     .Table_unit = "см²",
     .Classic = {Label(Window_area, 79, 30, Value, 3, 18, "Площадь окна магнитопровода, см. кв.",
                       "Window area of the core, cm²")}},
    {.Key = "path_length",
     .Unit = "cm",
     .Scalar = S::Path_length,
     .Section = Core,
     .Caption = "Длина средней магнитной линии",
     .English_caption = "Mean magnetic path length",
     .Table_unit = "см",
     .Classic = {Label(Path_length, 83, 31, Value, 3, 18, "Длина средней линии магнитопровода, см",
                       "Mean magnetic path length of the core, cm")}},
    {.Key = "core_volume",
     .Unit = "cm3",
     .Scalar = S::Core_volume,
     .Section = Core,
     .Caption = "Объём",
     .English_caption = "Volume",
     .Table_unit = "см³",
     .Classic = {Label(Core_volume, 84, 32, Value, 3, 18, "Объём магнитопровода, см. куб.",
                       "Core volume, cm³")}},
    {.Key = "core_mass",
     .Unit = "g",
     .Scalar = S::Core_mass,
     .Section = Core,
     .Caption = "Масса",
     .English_caption = "Mass",
     .Table_unit = "г",
     .Classic = {Label(Core_mass, 85, 33, Value, 1, 18, "Масса магнитопровода, г", "Core mass, g")},
     .Sweep_column = 8},
    {.Key = "field_strength",
     .Unit = "A/m",
     .Scalar = S::Field_strength,
     .Section = Core,
     .Caption = "Напряжённость магнитного поля",
     .English_caption = "Magnetic field strength",
     .Table_unit = "А/м",
     .Classic = {Label(
         Field_strength, 40, 18, Value, 3, 18,
         "Эффективная напряжённость магнитного поля в магнитопроводе трансформатора, А/м",
         "RMS magnetic field strength in the core, A/m")}},

    // Windings: [0] the primary's label, [1] the outputs'.
    {.Key = "turns",
     .Unit = "",
     .Scope = Winding,
     .Member = &W::Turns,
     .Section = Windings,
     .Caption = "Число витков",
     .English_caption = "Turns",
     .Whole = true,
     .Classic = {Label(Primary_turns, 49, 4, Whole, 0, 7,
                       "Число витков первичной обмотки трансформатора",
                       "Turns of the primary winding", Main),
                 Label(Output_turns, 50, 9, Whole_from_one, 0, 15,
                       "Число витков вторичной обмотки трансформатора на 1 выходе",
                       "Turns of the secondary winding of output 1", Main)}},
    {.Key = "strands",
     .Unit = "",
     .Scope = Winding,
     .Member = &W::Strands,
     .Section = Windings,
     .Caption = "Число жил",
     .English_caption = "Strands",
     .Whole = true},
    {.Key = "strand_diameter",
     .Unit = "mm",
     .Scope = Winding,
     .Member = &W::Strand_diameter,
     .Section = Windings,
     .Caption = "Диаметр жилы",
     .English_caption = "Strand diameter",
     .Table_unit = "мм",
     .Classic =
         {Label(Primary_strand_diameter, 57, 10, Value, 2, 18,
                "Диаметр каждой жилы в проводе первичной обмотки трансформатора, мм",
                "Diameter of each strand of the primary wire, mm", Main),
          Label(Output_strand_diameter, 58, 11, Value, 2, 18,
                "Диаметр каждой жилы в проводе вторичной обмотки трансформатора на 1 выходе, мм",
                "Diameter of each strand of the secondary wire of output 1, mm", Main)}},
    {.Key = "bundle_diameter",
     .Unit = "mm",
     .Scope = Winding,
     .Member = &W::Bundle_diameter,
     .Section = Windings,
     .Caption = "Диаметр провода из всех жил",
     .English_caption = "Diameter of the whole bundle",
     .Table_unit = "мм"},
    {.Key = "layers",
     .Unit = "",
     .Scope = Winding,
     .Member = &W::Layers,
     .Section = Windings,
     .Caption = "Число слоёв",
     .English_caption = "Layers",
     .Whole = true,
     .Classic = {Label(Primary_layers, 94, 36, Layers, 0, 18, "Число слоёв первичной обмотки",
                       "Layers of the primary winding"),
                 Label(Output_layers, 95, 37, Layers, 0, 18,
                       "Число слоёв вторичной обмотки на 1 выходе",
                       "Layers of the secondary winding of output 1")}},
    {.Key = "wire_length",
     .Unit = "m",
     .Scope = Winding,
     .Member = &W::Wire_length,
     .Section = Windings,
     .Caption = "Длина провода",
     .English_caption = "Wire length",
     .Table_unit = "м",
     .Classic = {Label(Primary_wire_length, 86, 39, Value, 3, 18,
                       "Длина провода первичной обмотки, м",
                       "Wire length of the primary winding, m"),
                 Label(Output_wire_length, 87, 40, Value, 3, 18,
                       "Длина провода вторичной обмотки на 1 выходе, м",
                       "Wire length of the secondary winding of output 1, m")}},
    {.Key = "resistance",
     .Unit = "ohm",
     .Scope = Winding,
     .Member = &W::Resistance,
     .Section = Windings,
     .Caption = "Сопротивление постоянному току",
     .English_caption = "DC resistance",
     .Table_unit = "Ом"},
    {.Key = "proximity_factor",
     .Unit = "",
     .Scope = Winding,
     .Member = &W::Proximity_factor,
     .Section = Windings,
     .Caption = "Rac/Rdc",
     .English_caption = "Rac/Rdc",
     .Classic = {Label(Primary_proximity_factor, 32, 7, Value, 6, 18,
                       "Коэффициент близости (Rac/Rdc) первичной обмотки",
                       "Proximity factor (Rac/Rdc) of the primary winding"),
                 Label(Output_proximity_factor, 33, 8, Value, 6, 18,
                       "Коэффициент близости (Rac/Rdc) вторичной обмотки на 1 выходе",
                       "Proximity factor (Rac/Rdc) of the secondary winding of output 1")},
     // The primary's: the search's Rac/Rdc.
     .Sweep_column = 7,
     .Sweep_name = "rac_rdc",
     .Sweep_winding = 0},
    {.Key = "copper_loss",
     .Unit = "W",
     .Scope = Winding,
     .Member = &W::Copper_loss,
     .Section = Windings,
     .Caption = "Омические потери",
     .English_caption = "Resistive loss",
     .Table_unit = "Вт",
     .Classic = {Label(Primary_copper_loss, 4, 22, Winding_watts, 4, 18,
                       "Мощность потерь на омическое сопротивление в первичной обмотке",
                       "Resistive loss in the primary winding"),
                 Label(
                     Output_copper_loss, 5, 23, Winding_watts, 4, 18,
                     "Мощность потерь на омическое сопротивление во вторичной обмотке на 1 выходе",
                     "Resistive loss in the secondary winding of output 1")}},
    {.Key = "eddy_loss",
     .Unit = "W",
     .Scope = Winding,
     .Member = &W::Eddy_loss,
     .Section = Windings,
     .Caption = "Потери на вихревые токи",
     .English_caption = "Eddy-current loss",
     .Table_unit = "Вт",
     .Classic = {Label(Primary_eddy_loss, 14, 26, Winding_watts, 4, 18,
                       "Мощность потерь на вихревые токи в проводе первичной обмотки",
                       "Eddy-current loss in the wire of the primary winding"),
                 Label(Output_eddy_loss, 15, 27, Winding_watts, 4, 18,
                       "Мощность потерь на вихревые токи в проводе вторичной обмотки на 1 выходе",
                       "Eddy-current loss in the wire of the secondary winding of output 1")}},
    {.Key = "inductance",
     .Unit = "mH",
     .Scope = Winding,
     .Member = &W::Inductance,
     .Section = Windings,
     .Caption = "Индуктивность",
     .English_caption = "Inductance",
     .Table_unit = "мГн",
     .Classic = {Label(Primary_inductance, 41, 41, Henries, 3, 18,
                       "Индуктивность первичной обмотки трансформатора",
                       "Inductance of the primary winding"),
                 Label(Output_inductance, 42, 42, Output_henries, 3, 18,
                       "Индуктивность вторичной обмотки трансформатора на 1 выходе",
                       "Inductance of the secondary winding of output 1")}},
    {.Key = "copper_area",
     .Unit = "mm2",
     .Scope = Winding,
     .Member = &W::Copper_area,
     .Section = Windings,
     .Caption = "Площадь меди в окне",
     .English_caption = "Copper area in the window",
     .Table_unit = "мм²"},
    {.Key = "voltage_amplitude",
     .Unit = "V",
     .Scope = Winding,
     .Member = &W::Voltage_amplitude,
     .Section = Windings,
     .Caption = "Амплитуда напряжения",
     .English_caption = "Voltage amplitude",
     .Table_unit = "В"},
    {.Key = "voltage_effective",
     .Unit = "V",
     .Scope = Winding,
     .Member = &W::Voltage_effective,
     .Section = Windings,
     .Caption = "Эффективное напряжение",
     .English_caption = "RMS voltage",
     .Table_unit = "В",
     .Classic = {TClassic_label{},
                 Label(Output_voltage_effective, 65, 14, Value, 1, 18,
                       "Эффективное напряжение на 1 выходе, В", "RMS voltage of output 1, V")}},
    {.Key = "current_amplitude",
     .Unit = "A",
     .Scope = Winding,
     .Member = &W::Current_amplitude,
     .Section = Windings,
     .Caption = "Амплитуда тока",
     .English_caption = "Current amplitude",
     .Table_unit = "А"},
    {.Key = "current_effective",
     .Unit = "A",
     .Scope = Winding,
     .Member = &W::Current_effective,
     .Section = Windings,
     .Caption = "Эффективный ток",
     .English_caption = "RMS current",
     .Table_unit = "А",
     .Classic = {TClassic_label{},
                 Label(Output_current_effective, 72, 15, Value, 2, 18,
                       "Эффективный ток, протекающий через нагрузку, на 1 выходе, А",
                       "RMS load current of output 1, A")}},

    // Losses and efficiency
    {.Key = "load_power_effective",
     .Unit = "W",
     .Scalar = S::Load_power_effective,
     .Section = Losses,
     .Caption = "Эффективная мощность нагрузки",
     .English_caption = "RMS load power",
     .Table_unit = "Вт",
     .Classic = {Label(Load_power_effective, 0, 0, Power, 0, 0,
                       "Эффективная мощность, потребляемая нагрузкой, Вт",
                       "RMS power taken by the load, W", Main)}},
    {.Key = "load_power_amplitude",
     .Unit = "W",
     .Scalar = S::Load_power_amplitude,
     .Section = Losses,
     .Caption = "Амплитудная мощность нагрузки",
     .English_caption = "Peak load power",
     .Table_unit = "Вт",
     .Classic = {Label(Load_power_amplitude, 1, 1, Power, 0, 0,
                       "Амплитудная мощность, потребляемая нагрузкой, Вт",
                       "Peak power taken by the load, W", Main)}},
    {.Key = "input_power_amplitude",
     .Unit = "W",
     .Scalar = S::Input_power_amplitude,
     .Section = Losses,
     .Caption = "Амплитуда используемой мощности трансформатора",
     .English_caption = "Peak power through the transformer",
     .Table_unit = "Вт",
     .Classic = {Label(Input_power_amplitude, 2, 2, Power, 0, 0,
                       "Амплитуда используемой мощности трансформатора, Вт",
                       "Amplitude of the power through the transformer, W")}},
    {.Key = "total_copper_loss",
     .Unit = "W",
     .Scalar = S::Total_copper_loss,
     .Section = Losses,
     .Caption = "Омические потери во всех обмотках",
     .English_caption = "Resistive loss in all windings",
     .Table_unit = "Вт",
     .Classic = {Label(Total_copper_loss, 12, 24, Winding_watts, 4, 18,
                       "Мощность потерь на омическое сопротивление во всех обмотках",
                       "Resistive loss in all windings")},
     .Sweep_column = 3,
     .Sweep_name = "copper_loss"},
    {.Key = "total_eddy_loss",
     .Unit = "W",
     .Scalar = S::Total_eddy_loss,
     .Section = Losses,
     .Caption = "Потери на вихревые токи во всех обмотках",
     .English_caption = "Eddy-current loss in all windings",
     .Table_unit = "Вт",
     .Classic = {Label(Total_eddy_loss, 22, 28, Winding_watts, 4, 18,
                       "Мощность потерь на вихревые токи в жилах проводов всех обмоток",
                       "Eddy-current loss in the strands of all windings")},
     .Sweep_column = 4,
     .Sweep_name = "eddy_loss"},
    {.Key = "core_loss",
     .Unit = "W",
     .Scalar = S::Core_loss,
     .Section = Losses,
     .Caption = "Потери в магнитопроводе",
     .English_caption = "Core loss",
     .Table_unit = "Вт",
     .Classic = {Label(Core_loss, 13, 25, Core_watts, 4, 18,
                       "Мощность потерь на гистерезис в магнитопроводе",
                       "Hysteresis loss in the core")},
     .Sweep_column = 2},
    {.Key = "efficiency",
     .Unit = "%",
     .Scalar = S::Efficiency,
     .Section = Losses,
     .Caption = "КПД трансформатора",
     .English_caption = "Transformer efficiency",
     .Table_unit = "%",
     .Classic = {Label(Efficiency, 3, 6, Value, 1, 6, "КПД трансформатора, %",
                       "Transformer efficiency, %", Main)},
     .Sweep_column = 0},

    // Window fill
    {.Key = "total_layers",
     .Unit = "",
     .Scalar = S::Total_layers,
     .Section = Window_fill,
     .Caption = "Число слоёв всех обмоток",
     .English_caption = "Layers of all windings",
     .Whole = true,
     .Classic = {Label(Total_layers, 102, 38, Layers, 0, 18, "Число слоёв всех обмоток",
                       "Layers of all windings")}},
    {.Key = "build_area",
     .Unit = "mm2",
     .Scalar = S::Build_area,
     .Section = Window_fill,
     .Caption = "Площадь окна, занятая обмотками",
     .English_caption = "Window area taken by the windings",
     .Table_unit = "мм²"},
    {.Key = "window_fill_area",
     .Unit = "cm2",
     .Scalar = S::Window_fill_area,
     .Section = Window_fill,
     .Caption = "Площадь заполнения окна",
     .English_caption = "Window fill area",
     .Table_unit = "см²",
     .Classic = {Label(Window_fill_area, 80, 17, Value, 3, 18,
                       "Площадь заполнения окна магнитопровода медью, см. кв.",
                       "Copper area in the core window, cm²")}},
    {.Key = "window_fill_factor",
     .Unit = "",
     .Scalar = S::Window_fill_factor,
     .Section = Window_fill,
     .Caption = "Коэффициент заполнения окна",
     .English_caption = "Window fill factor",
     .Classic = {Label(Window_fill_factor, 81, 35, Value, 3, 18,
                       "Коэффициент заполнения окна магнитопровода медью и изоляцией",
                       "Window fill factor (copper and insulation)")},
     .Sweep_column = 5,
     .Sweep_name = "window_fill"},

    // Primary currents and voltages
    {.Key = "primary_voltage_min",
     .Unit = "V",
     .Scalar = S::Primary_voltage_min,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Амплитуда напряжения при минимальном напряжении питания",
     .English_caption = "Voltage amplitude at the minimum supply voltage",
     .Table_unit = "В"},
    {.Key = "primary_voltage_max",
     .Unit = "V",
     .Scalar = S::Primary_voltage_max,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Амплитуда напряжения при максимальном напряжении питания",
     .English_caption = "Voltage amplitude at the maximum supply voltage",
     .Table_unit = "В",
     .Classic = {Label(Primary_voltage_max, 23, 3, Value, 1, 5,
                       "Максимальная амплитуда напряжения на первичной обмотке трансформатора, В",
                       "Maximum voltage amplitude across the primary winding, V", Main)}},
    {.Key = "primary_voltage_eff_max",
     .Unit = "V",
     .Scalar = S::Primary_voltage_eff_max,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Эффективное напряжение при максимальном напряжении питания",
     .English_caption = "RMS voltage at the maximum supply voltage",
     .Table_unit = "В",
     .Classic = {Label(Primary_voltage_eff_max, 24, 16, Value, 1, 18,
                       "Максимальное эффективное напряжение на первичной обмотке трансформатора, В",
                       "Maximum RMS voltage across the primary winding, V")}},
    {.Key = "primary_current_max",
     .Unit = "A",
     .Scalar = S::Primary_current_max,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Максимальная амплитуда полного тока",
     .English_caption = "Maximum amplitude of the total current",
     .Table_unit = "А",
     .Classic = {Label(Primary_current_max, 25, 5, Value, 2, 18,
                       "Максимальная амплитуда полного тока первичной обмотки трансформатора, А",
                       "Maximum amplitude of the total primary current, A", Main)},
     .Sweep_column = 6,
     .Sweep_name = "primary_current"},
    {.Key = "primary_current_eff_max",
     .Unit = "A",
     .Scalar = S::Primary_current_eff_max,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Максимальный эффективный ток",
     .English_caption = "Maximum RMS current",
     .Table_unit = "А",
     .Classic = {Label(Primary_current_eff_max, 28, 34, Value, 2, 18,
                       "Максимальный эффективный полный ток первичной обмотки, А",
                       "Maximum RMS total primary current, A")}},
    {.Key = "primary_current_rect_max",
     .Unit = "A",
     .Scalar = S::Primary_current_rect_max,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Максимальная амплитуда прямоугольной составляющей тока",
     .English_caption = "Maximum amplitude of the rectangular current",
     .Table_unit = "А",
     .Classic = {Label(Primary_current_rect_max, 26, 19, Value, 2, 18,
                       "Максимальная амплитуда тока прямоугольной формы первичной обмотки, A",
                       "Maximum amplitude of the rectangular primary current, A")}},
    {.Key = "primary_current_magn_max",
     .Unit = "A",
     .Scalar = S::Primary_current_magn_max,
     .Winding = 0,
     .Section = Primary,
     .Caption = "Максимальная амплитуда тока намагничивания",
     .English_caption = "Maximum amplitude of the magnetising current",
     .Table_unit = "А",
     .Classic = {Label(
         Primary_current_magn_max, 27, 20, Value, 2, 18,
         "Максимальная амплитуда тока треугольной формы первичной обмотки (ток холостого хода), A",
         "Maximum amplitude of the triangular primary current (no-load current), A")}},
    {.Key = "current_density",
     .Unit = "A/mm2",
     .Scalar = S::Current_density,
     .Section = Primary,
     .Caption = "Плотность тока в проводах",
     .English_caption = "Current density in the wires",
     .Table_unit = "А/мм²",
     .Classic = {Label(Current_density, 29, 12, Value, 3, 8,
                       "Плотность тока в обмотках трансформатора, A/мм. кв.",
                       "Current density in the windings, A/mm²")}},

    // Operating conditions
    {.Key = "period",
     .Unit = "us",
     .Scalar = S::Period,
     .Section = Operating,
     .Caption = "Период",
     .English_caption = "Period",
     .Table_unit = "мкс"},
    {.Key = "pulse_duration",
     .Unit = "us",
     .Scalar = S::Pulse_duration,
     .Section = Operating,
     .Caption = "Длительность импульса",
     .English_caption = "Pulse width",
     .Table_unit = "мкс"},
    {.Key = "duty_factor",
     .Unit = "",
     .Scalar = S::Duty_factor,
     .Section = Operating,
     .Caption = "Коэффициент заполнения импульсов",
     .English_caption = "Duty cycle"},
    {.Key = "form_factor",
     .Unit = "",
     .Scalar = S::Form_factor,
     .Section = Operating,
     .Caption = "Коэффициент формы",
     .English_caption = "Form factor",
     .Classic = {Label(Form_factor, 31, 13, Value, 3, 8, "Коэффициент формы импульсов",
                       "Pulse form factor")}},
    {.Key = "skin_depth",
     .Unit = "mm",
     .Scalar = S::Skin_depth,
     .Section = Operating,
     .Caption = "Глубина скин-слоя",
     .English_caption = "Skin depth",
     .Table_unit = "мм",
     .Classic = {Label(Skin_depth, 30, 21, Value, 4, 18,
                       "Глубина проникновения тока в толщу материала жил проводников обмоток, мм",
                       "Skin depth in the strands of the windings, mm")}},

    // Not in the results table.
    {.Key = "draft_efficiency", .Unit = "", .Scalar = S::Draft_efficiency},
    {.Key = "draft_current_density", .Unit = "A/mm2", .Scalar = S::Draft_current_density},
    {.Key = "insulation_before", .Unit = "mm", .Scope = Winding, .Member = &W::Insulation_before},
    {.Key = "interlayer_insulation",
     .Unit = "mm",
     .Scope = Winding,
     .Member = &W::Interlayer_insulation},
    {.Key = "build_before", .Unit = "mm", .Scope = Winding, .Member = &W::Build_before},
    {.Key = "build_after", .Unit = "mm", .Scope = Winding, .Member = &W::Build_after},
    {.Key = "total_loss", .Unit = "W", .Scope = Figure, .Function = Total_loss, .Sweep_column = 1},
    {.Key = "output_deviation",
     .Unit = "%",
     .Scope = Figure,
     .Function = Output_deviation,
     .Sweep_column = 9},
};

std::vector<TResult_entry>& Registry() {
  static std::vector<TResult_entry> entries = [] {
    std::vector<TResult_entry> all(std::begin(Entries), std::end(Entries));
    const std::span<const TResult_entry> assessed = Assessment_entries();
    all.insert(all.end(), assessed.begin(), assessed.end());
    return all;
  }();
  return entries;
}

// Set once the table was read: a later registration would miss the tables built from it.
bool& Table_read() {
  static bool read = false;
  return read;
}

const std::vector<TResult_entry>& Read_registry() {
  static const std::vector<TResult_entry>& entries = []() -> const std::vector<TResult_entry>& {
    Table_read() = true;
    const std::vector<TResult_entry>& all = Registry();
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (all[i].Key == all[j].Key) throw std::logic_error("a result key entered twice");
    return all;
  }();
  return entries;
}

std::vector<const TResult_entry*> Make_sweep_columns(bool with_model) {
  std::vector<const TResult_entry*> columns;
  for (const TResult_entry& entry : Read_registry())
    if (entry.Sweep_column >= 0 && (with_model || entry.Scope != TResult_scope::Assessment))
      columns.push_back(&entry);
  std::stable_sort(columns.begin(), columns.end(),
                   [](const TResult_entry* a, const TResult_entry* b) {
                     return a->Sweep_column < b->Sweep_column;
                   });
  return columns;
}

constexpr TSection_info Sections[] = {
    {Core, "Магнитопровод", "Core"},
    {Windings, "Обмотки", "Windings"},
    {Losses, "Потери и КПД", "Losses and efficiency"},
    {Window_fill, "Заполнение окна", "Window fill"},
    {Primary, "Токи и напряжения первичной обмотки", "Primary currents and voltages"},
    {Operating, "Режим работы", "Operating conditions"},
    {Assessment, "Оценка", "Assessment"},
};

}  // namespace

std::optional<double> TResult_entry::Value(const TResult_source& source, int winding) const {
  if (Member) return source.Outcome.Winding(winding).*Member;
  if (Scalar != TScalar::Count) return source.Outcome.Value(Scalar);
  if (Model_figure >= 0 && source.Model)
    return (*source.Model)[static_cast<std::size_t>(Model_figure)];
  if (Function) return Function(source, winding);
  return std::nullopt;
}

std::span<const TResult_entry> Result_entries() { return Read_registry(); }

const TResult_entry* Result_entry(std::string_view key) {
  for (const TResult_entry& entry : Read_registry())
    if (entry.Key == key) return &entry;
  return nullptr;
}

void Register_result(const TResult_entry& entry) {
  if (Table_read()) throw std::logic_error("a result registered after the table was read");
  Registry().push_back(entry);
}

std::span<const TResult_entry* const> Sweep_columns(bool with_model) {
  static const std::vector<const TResult_entry*> plain = Make_sweep_columns(false);
  static const std::vector<const TResult_entry*> model = Make_sweep_columns(true);
  return with_model ? model : plain;
}

std::span<const TSection_info> Table_sections() { return Sections; }

}  // namespace korvellan
