// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/assessment.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "design/core_loss.h"

namespace korvellan {

namespace {

// Above this share of the saturation induction the margin is called small.
constexpr double Saturation_warning_share = 75;  // %
// The classic fill factor and the window as built disagree when they differ
// by more than this (as shares of the window).
constexpr double Fill_disagreement = 0.1;

struct TMessage_text {
  TAssessment_message_id Id;
  std::string_view Name;
  TAssessment_severity Severity;
  const char* Russian;
  const char* English;
};

// The texts: %1 ... %5 the numbers, %w the word.
constexpr std::array<TMessage_text, 6> Message_table{{
    {TAssessment_message_id::Saturation_near, "assessment.saturation_near", TAssessment_severity::Warning,
     "Пиковая индукция при наибольшем напряжении питания %1 Тл — это %2 % индукции насыщения "
     "материала %w при %3 °C (%4 Тл): запас до насыщения меньше 25 %.",
     "The peak induction at the highest supply voltage, %1 T, is %2 % of the saturation induction "
     "of %w at %3 °C (%4 T): less than 25 % margin to saturation."},
    {TAssessment_message_id::Saturation_reached, "assessment.saturation_reached", TAssessment_severity::Error,
     "Пиковая индукция при наибольшем напряжении питания %1 Тл достигает индукции насыщения "
     "материала %w при %3 °C (%4 Тл; %2 %): сердечник насытится.",
     "The peak induction at the highest supply voltage, %1 T, reaches the saturation induction "
     "of %w at %3 °C (%4 T; %2 %): the core will saturate."},
    {TAssessment_message_id::Above_curie, "assessment.above_curie", TAssessment_severity::Error,
     "Температура сердечника %3 °C не ниже точки Кюри материала %w (%5 °C): феррит не магнитен.",
     "The core temperature %3 °C is not below the Curie temperature of %w (%5 °C): the ferrite "
     "is not magnetic."},
    {TAssessment_message_id::No_loss_model, "assessment.no_loss_model", TAssessment_severity::Warning,
     "Для материала %w нет модели потерь: потери в сердечнике по модели не оценены.",
     "%w has no loss model: the core loss by the model is not assessed."},
    {TAssessment_message_id::Outside_fit, "assessment.outside_fit", TAssessment_severity::Warning,
     "Рабочая точка (%1 кГц, %2 Тл, %3 °C) лежит вне данных, по которым подобрана модель потерь "
     "материала %w: потери в сердечнике по модели — экстраполяция.",
     "The working point (%1 kHz, %2 T, %3 °C) lies beyond the data the loss model of %w was "
     "fitted to: the core loss by the model is an extrapolation."},
    {TAssessment_message_id::Fill_disagrees, "assessment.fill_disagrees", TAssessment_severity::Note,
     "Коэффициент заполнения окна расчёта %1 не отвечает укладке: обмотки с изоляцией занимают "
     "%2 % окна, медь — %3 %.",
     "The calculation's window fill factor %1 does not match the build: the windings with their "
     "insulation take %2 % of the window, the copper %3 %."},
}};

const TMessage_text& Entry(TAssessment_message_id id) {
  return Message_table[static_cast<std::size_t>(id)];
}

// Three significant digits, the language's decimal separator.
std::string Number_text(double value, TLanguage language) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3g", value);
  std::string text = buffer;
  if (language == TLanguage::Russian)
    for (char& c : text)
      if (c == '.') c = ',';
  return text;
}

// The amplitude across the whole primary at the highest supply voltage, V.
double Primary_amplitude(const TDesign& design) {
  const double supply = design[Edit_supply_voltage_max], switch_drop = design[Edit_saturation_voltage];
  switch (design.Converter) {
    case Half_bridge: break;
    case Full_bridge: return supply - 2 * switch_drop;
    case Centre_tapped: return 2 * (supply - switch_drop);
  }
  return supply / 2 - switch_drop;
}

}  // namespace

std::string_view Effective_source_name(TEffective_source source) {
  return source == TEffective_source::Datasheet ? "datasheet" : "iec60205";
}

std::string_view Severity_name(TAssessment_severity severity) {
  switch (severity) {
    case TAssessment_severity::Note: return "note";
    case TAssessment_severity::Warning: return "warning";
    case TAssessment_severity::Error: break;
  }
  return "error";
}

TAssessment_severity TAssessment_message::Severity() const { return Entry(Id).Severity; }
std::string_view TAssessment_message::Name() const { return Entry(Id).Name; }

std::string TAssessment_message::Text(TLanguage language) const {
  const TMessage_text& entry = Entry(Id);
  const std::string pattern = language == TLanguage::English ? entry.English : entry.Russian;
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == 'w') {
        text += Word;
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9') {
        const auto k = static_cast<std::size_t>(next - '1');
        if (k < Numbers.size()) text += Number_text(Numbers[k], language);
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

// Turns come from the volt-seconds of one pulse at the highest supply
// voltage: the primary amplitude U_max is applied for the pulse duration
// t = T / (2 Q) (T the period, Q the pulse ratio), and the flux swings from
// -B to +B in that time, so U_max · t = N · Ae · 2B, and
//   B = U_max · t / (2 · N · Ae).
// The calculation solves this for N with its input "effective induction" and
// its own cross-section and rounds N; so with the calculation's cross-section
// B is that input within the rounding of the turns, and with another Ae (a
// data sheet's, IEC 60205's) it is the peak the core really sees. At lower
// supply voltages the pulse ratio is the same and the amplitude smaller: the
// highest supply voltage gives the highest peak. U in V, t in µs, Ae in mm².
//
// U is the amplitude across the whole primary while a pulse lasts: U/2 - Us
// for the half bridge (one switch from the mid-point of the capacitors), U -
// 2·Us for the full bridge (two switches). The centre-tapped primary of N
// turns is driven half at a time, U - Us across N/2 turns, which is 2·(U - Us)
// across all N; the calculation's amplitude 2·U - Us counts the saturation
// voltage once, so the assessment takes the primary's amplitude from the
// supply itself.
double Peak_induction_of(double primary_voltage, double pulse_duration_us, double turns,
                         double area_mm2) {
  return primary_voltage * (pulse_duration_us * 1e-6) / (2 * turns * (area_mm2 * 1e-6));
}

TAssessment Assess(const TDesign& design, const TOutcome& outcome, const TFerrite_material& material,
                   double core_temperature, const std::optional<TEffective_parameters>& datasheet) {
  using enum TAssessment_message_id;
  TAssessment a;
  a.Material = material.Name;
  a.Core_temperature = core_temperature;
  if (datasheet) {
    a.Source = TEffective_source::Datasheet;
    a.Effective = *datasheet;
  } else {
    std::array<double, 7> dimensions{};
    for (int k = 0; k < 7; ++k) dimensions[static_cast<std::size_t>(k)] = design[Edit_dim_A + k];
    a.Source = TEffective_source::Iec_60205;
    a.Effective = Effective_parameters(design.Shape, dimensions);
  }

  a.Saturation = Saturation_at(material, core_temperature);
  const double turns = outcome.Winding(0).Turns;
  a.Induction_known = outcome.Reached >= TStage::Draft && turns > 0 && a.Effective.Area > 0;
  if (a.Induction_known) {
    a.Peak_induction = Peak_induction_of(Primary_amplitude(design),
                                         outcome.Value(TScalar::Pulse_duration), turns, a.Effective.Area);
    const std::vector<double> numbers{a.Peak_induction, 0, core_temperature, a.Saturation, material.Curie};
    if (!(a.Saturation > 0)) {
      a.Messages.push_back({Above_curie, numbers, material.Name});
    } else {
      a.Saturation_share = a.Peak_induction / a.Saturation * 100;
      a.Saturation_margin = 100 - a.Saturation_share;
      std::vector<double> with_share = numbers;
      with_share[1] = a.Saturation_share;
      if (a.Saturation_share >= 100)
        a.Messages.push_back({Saturation_reached, with_share, material.Name});
      else if (a.Saturation_share > Saturation_warning_share)
        a.Messages.push_back({Saturation_near, with_share, material.Name});
    }

    const double frequency = design[Edit_frequency];
    const double q = design[Edit_pulse_ratio];
    if (!material.Loss) {
      a.Messages.push_back({No_loss_model, {}, material.Name});
    } else {
      a.Loss_density = Push_pull_loss(*material.Loss, frequency, a.Peak_induction, core_temperature, q);
      a.Core_loss = *a.Loss_density * 1e3 * (a.Effective.Volume * 1e-9);  // kW/m³ · m³
      if (!Outside_fitted_range(*material.Loss, frequency, a.Peak_induction, core_temperature).empty())
        a.Messages.push_back({Outside_fit, {frequency, a.Peak_induction, core_temperature}, material.Name});
    }
  }

  if (outcome.Reached >= TStage::Checks) {
    if (a.Core_loss) {
      const double load = outcome.Value(TScalar::Load_power_amplitude);
      a.Efficiency = load /
                     (load + outcome.Value(TScalar::Total_copper_loss) + *a.Core_loss +
                      outcome.Value(TScalar::Total_eddy_loss)) * 100;
    }
    a.Classic_fill = outcome.Value(TScalar::Window_fill_factor);
    const TWindow_use window = Window_use_of(Build_picture_of(design, outcome), outcome);
    if (window.Window_area > 0) {  // no window when the drawing's geometry faulted
      a.Window = window;
      const double taken = window.Taken_share();
      if (std::fabs(*a.Classic_fill - taken) > Fill_disagreement)
        a.Messages.push_back({Fill_disagrees, {*a.Classic_fill, taken * 100, window.Copper_fill() * 100}, {}});
    }
  }
  return a;
}

}  // namespace korvellan
