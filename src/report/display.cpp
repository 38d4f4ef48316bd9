#include "report/display.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <array>

#include "design/arithmetic.h"
#include "design/calculation.h"
#include "design/messenger.h"

namespace korvellan {

namespace {

using X = long double;

constexpr const char* Display_failure =
    "При отображении на форме результатов расчёта произошла внутренняя ошибка программы.";

constexpr const char* Milliwatt_unit = "мВт";
constexpr const char* Microwatt_unit = "мкВт";
constexpr const char* Microhenry_unit = "мкГн";

// Number of digits of the integer part of a finite magnitude.
int Integer_digits(double magnitude) {
  if (magnitude < 1) return 0;
  if (magnitude >= 1e18) return 19;  // beyond every precision in use
  std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
  int digits = 0;
  while (whole != 0) {
    whole /= 10;
    ++digits;
  }
  return digits;
}

std::string Exponent_text(double value, int precision, char separator) {
  char buffer[64];
  const int digits_after_point = precision > 1 ? precision - 1 : 0;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, digits_after_point);
  std::string text(buffer, result.ptr);
  for (char& character : text) {
    if (character == '.') character = separator;
    else if (character == 'e') character = 'E';
  }
  return text;
}

}  // namespace

std::string Format_fixed(float value, int precision, int decimals, char decimal_separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  const double number = value;
  const double magnitude = std::fabs(number);

  // Decimals that p significant digits allow; below 1 the leading zeros of
  // the fraction do not count.
  int kept = decimals;
  if (magnitude != 0) {
    const int position = magnitude >= 1
                             ? Integer_digits(magnitude)
                             : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    if (precision - position < kept) kept = precision - position;
  }
  if (kept < 0) return Exponent_text(number, precision, decimal_separator);

  // The float times 10^kept (kept at most 12) is exact in a double, so the
  // rounding to a whole number of units of the last decimal is exact too:
  // to nearest, halves away from zero.
  static constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6,
                                      1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  static constexpr std::uint64_t Whole_powers[] = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
      10000000000ULL, 100000000000ULL, 1000000000000ULL};
  if (kept > 12 || magnitude * Powers[kept] >= 4e15) {
    // Out of the exact range: the standard conversion (to nearest, halves to even).
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, kept);
    std::string text(buffer, result.ptr);
    const std::size_t point = text.find('.');
    const std::size_t digits = (point == std::string::npos ? text.size() : point) -
                               (text[0] == '-' ? 1 : 0);
    if (static_cast<int>(digits) > precision)
      return Exponent_text(number, precision, decimal_separator);
    if (point != std::string::npos) text[point] = decimal_separator;
    else if (decimals > 0) text.push_back(decimal_separator);
    text.append(static_cast<std::size_t>(decimals - kept), '0');
    return text;
  }
  const std::uint64_t units =
      static_cast<std::uint64_t>(std::floor(magnitude * Powers[kept] + 0.5));
  const std::uint64_t whole = units / Whole_powers[kept];
  std::uint64_t fraction = units % Whole_powers[kept];

  char buffer[64];
  char* end = buffer + sizeof buffer;
  char* first = end;
  // Fraction digits (the kept ones, then zeros up to d), written backwards.
  for (int i = decimals; i > kept; --i) *--first = '0';
  for (int i = 0; i < kept; ++i) {
    *--first = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  if (decimals > 0) *--first = decimal_separator;
  char* const integer_end = first;
  std::uint64_t rest = whole;
  do {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (integer_end - first > precision) return Exponent_text(number, precision, decimal_separator);
  if (number < 0 && units != 0) *--first = '-';  // a value that rounds to zero has no sign
  return std::string(first, end);
}

float Round_half_up(float value, int decimals) {
  static constexpr X Multipliers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  static constexpr double Factors[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 1e-6};
  // A float times 10^d (d ≤ 6) has at most 38 significant bits: exact in a
  // double. From 1 up to 2^52 adding 0.5 is exact too, so the floor taken in
  // double precision is the extended one, only cheaper.
  const double scaled = static_cast<double>(value) * static_cast<double>(Multipliers[decimals]);
  const double size = std::fabs(scaled);
  const X whole = (size >= 1 && size < 0x1p52) || scaled == 0
                      ? X(std::floor(scaled + 0.5))
                      : std::floor(X(value) * Multipliers[decimals] + 0.5L);
  return Store(whole * X(Factors[decimals]));
}

float Round_whole(float value) { return Store(std::floor(X(value) + 0.5L)); }

namespace {

enum TUnit { Watt, Milliwatt, Microwatt, Millihenry, Microhenry, Unit_count };

// Hint of a loss or inductance label with the given unit: its base text, a
// comma, a blank and the unit. Built once for every label and unit.
const std::string& Scaled_hint(int label, TUnit unit) {
  using TTable = std::array<std::array<std::string, Unit_count>, Result_label_count + 1>;
  static const TTable table = [] {
    const char* const units[Unit_count] = {Watt_unit, Milliwatt_unit, Microwatt_unit,
                                           Millihenry_unit, Microhenry_unit};
    TTable hints;
    for (int n = 1; n <= Result_label_count; ++n) {
      const std::string base = Hint_base_text(n);
      if (base.empty()) continue;
      for (int u = 0; u < Unit_count; ++u) hints[n][u] = base + ", " + units[u];
    }
    return hints;
  }();
  return table[static_cast<std::size_t>(label)][unit];
}

class TDisplay {
 public:
  TDisplay(TDesign_result& result, char separator) : Result(result), Separator(separator) {}

  void Caption(int label, std::string text) { Result.Label(label).Caption = std::move(text); }

  // Rounds half up to d decimals and writes the value.
  void Value(int label, float value, int decimals, int precision) {
    Caption(label, Format_fixed(Round_half_up(value, decimals), precision, decimals, Separator));
  }

  // A whole number written as it is.
  void Whole(int label, float value, int precision) {
    Caption(label, Format_fixed(value, precision, 0, Separator));
  }

  void Layers(int label, float value) { Whole(label, Round_whole(value), 18); }

  void Power(int label, float power) {
    if (power > 10) Value(label, power, 1, 7);
    else Value(label, power, 3, 4);
  }

  // Watts, milliwatts or (for the winding losses) microwatts.
  void Loss(int label, float loss, bool core_loss) {
    float shown = loss;
    TUnit unit = Watt;
    if (loss > 0.1) {
    } else if (core_loss || loss > 0.001) {
      shown = Store(X(loss) * 1000);
      unit = Milliwatt;
    } else {
      shown = Store(X(loss) * 1000000);
      unit = Microwatt;
    }
    Value(label, shown, 4, 18);
    Hint(label, unit);
  }

  // Millihenries, or microhenries below 0.01 mH.
  void Inductance(int label, float inductance) {
    float shown = inductance;
    TUnit unit = Millihenry;
    if (!(inductance >= 0.01)) {
      shown = Store(X(inductance) * 1000);
      unit = Microhenry;
    }
    Value(label, shown, 3, 18);
    Hint(label, unit);
  }

  void Hint(int label, TUnit unit) { Result.Label(label).Hint = Scaled_hint(label, unit); }

  TDesign_result& Result;
  char Separator;
};

void Write_captions(const TCalculation& c, TDisplay& display) {
  const TDesign_input& in = c.Input;
  display.Power(1, c.Load_power_eff);
  display.Power(53, c.Load_power_amplitude);
  display.Power(23, c.Input_power_amplitude);

  display.Value(4, c.Primary_voltage_max, 1, 5);
  display.Whole(6, c.Primary_turns, 7);
  display.Value(5, c.Primary_current_max, 2, 18);
  display.Value(3, c.Efficiency_percent, 1, 6);
  display.Value(2, c.Primary_proximity_factor, 6, 18);
  for (int k = 0; k < Output_count; ++k) display.Value(72 + k, c.Secondary_proximity_factor[k], 6, 18);
  for (int k = 0; k < Output_count; ++k) {
    if (c.Secondary_turns[k] > 1) display.Whole(7 + k, c.Secondary_turns[k], 15);
    else display.Caption(7 + k, "0");
  }
  display.Value(14, c.Primary_strand_diameter, 2, 18);
  TPer_output strand_diameter{};  // as shown, for the inductance condition
  for (int k = 0; k < Output_count; ++k) {
    strand_diameter[k] = Round_half_up(c.Secondary_strand_diameter[k], 2);
    display.Caption(15 + k, Format_fixed(strand_diameter[k], 18, 2, display.Separator));
  }
  display.Value(24, c.Current_density, 3, 8);
  display.Value(103, c.Form_factor, 3, 8);
  for (int k = 0; k < Output_count; ++k) display.Value(25 + k, c.Secondary_voltage_eff[k], 1, 18);
  for (int k = 0; k < Output_count; ++k) display.Value(32 + k, c.Secondary_current_eff[k], 2, 18);
  display.Value(39, c.Primary_voltage_eff_max, 1, 18);
  display.Value(41, c.Window_fill_area, 3, 18);
  display.Value(40, c.Field_strength, 3, 18);
  display.Value(42, c.Primary_current_rect_max, 2, 18);
  display.Value(43, c.Primary_current_magn_max, 2, 18);
  display.Value(44, c.Skin_depth, 4, 18);

  display.Loss(63, c.Primary_copper_loss, false);
  for (int k = 0; k < Output_count; ++k) display.Loss(64 + k, c.Secondary_copper_loss[k], false);
  display.Loss(45, c.Total_copper_loss, false);
  display.Loss(46, c.Core_loss, true);
  display.Loss(79, c.Primary_eddy_loss, false);
  for (int k = 0; k < Output_count; ++k) display.Loss(80 + k, c.Secondary_eddy_loss[k], false);
  display.Loss(47, c.Total_eddy_loss, false);

  display.Value(48, c.Core_area, 3, 18);
  display.Value(49, c.Window_area, 3, 18);
  display.Value(50, c.Path_length, 3, 18);
  display.Value(71, c.Core_volume, 3, 18);
  display.Value(102, c.Core_mass, 1, 18);
  display.Value(51, c.Primary_current_eff_max, 2, 18);
  display.Value(52, c.Window_fill_factor, 3, 18);
  display.Layers(87, c.Primary_layers);
  for (int k = 0; k < Output_count; ++k) display.Layers(88 + k, c.Secondary_layers[k]);
  display.Layers(54, c.Total_layers);
  display.Value(55, c.Primary_wire_length, 3, 18);
  for (int k = 0; k < Output_count; ++k) display.Value(56 + k, c.Secondary_wire_length[k], 3, 18);

  display.Inductance(22, c.Primary_inductance);
  for (int k = 0; k < Output_count; ++k) {
    if (c.Secondary_inductance[k] != 0 && strand_diameter[k] != 0 && in.Secondary_current[k] != 0 &&
        in.Secondary_strands[k] != 0 && in.Secondary_voltage[k] != 0)
      display.Inductance(95 + k, c.Secondary_inductance[k]);
    else
      display.Caption(95 + k, "0");
  }
}

}  // namespace

bool Show_results(const TCalculation& c, TDesign_result& result, char decimal_separator,
                  TMessenger& messenger) {
  TDisplay display(result, decimal_separator);
  try {
    Clear_faults();
    Write_captions(c, display);
  } catch (const TArithmetic_fault&) {
    messenger.Show_message(Display_failure);
    return false;
  }

  for (const int label : {1, 53, 3, 4, 5, 6, 14}) result.Label(label).Visible = true;
  const TDesign_input& in = c.Input;
  for (int k = 0; k < Output_count; ++k) {
    const bool used = X(in.Secondary_voltage[k]) * in.Secondary_current[k] * in.Secondary_strands[k] != 0;
    for (const int label : {7 + k, 15 + k}) {
      if (!used) result.Label(label).Caption.assign(1, '0');
      result.Label(label).Visible = used;
    }
  }
  return true;
}

}  // namespace korvellan
