#include "report/display.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

  char buffer[80];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, kept);
  char* const end = result.ptr;
  char* const first_digit = buffer[0] == '-' ? buffer + 1 : buffer;
  const char* const point = static_cast<const char*>(
      std::memchr(first_digit, '.', static_cast<std::size_t>(end - first_digit)));
  const char* const integer_end = point ? point : end;
  if (integer_end - first_digit > precision) return Exponent_text(number, precision, decimal_separator);

  std::string text;
  text.reserve(static_cast<std::size_t>(end - buffer) + static_cast<std::size_t>(decimals) + 1);
  // A value that rounds to zero is written without a sign.
  bool all_zero = true;
  for (const char* digit = first_digit; digit != end; ++digit)
    if (*digit >= '1' && *digit <= '9') all_zero = false;
  const char* const start = all_zero ? first_digit : buffer;
  text.append(start, static_cast<std::size_t>(integer_end - start));
  if (decimals > 0) {
    text.push_back(decimal_separator);
    int written = 0;
    if (point)
      for (const char* digit = point + 1; digit != end; ++digit, ++written) text.push_back(*digit);
    text.append(static_cast<std::size_t>(decimals - written), '0');
  }
  return text;
}

float Round_half_up(float value, int decimals) {
  static constexpr X Multipliers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  static constexpr double Factors[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 1e-6};
  return Store(std::floor(X(value) * Multipliers[decimals] + 0.5L) * X(Factors[decimals]));
}

float Round_whole(float value) { return Store(std::floor(X(value) + 0.5L)); }

namespace {

class TDisplay {
 public:
  TDisplay(TDesign_result& result, char separator) : Result(result), Separator(separator) {}

  void Caption(int label, const std::string& text) { Result.Label(label).Caption = text; }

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
    const char* unit = Watt_unit;
    if (loss > 0.1) {
    } else if (core_loss || loss > 0.001) {
      shown = Store(X(loss) * 1000);
      unit = Milliwatt_unit;
    } else {
      shown = Store(X(loss) * 1000000);
      unit = Microwatt_unit;
    }
    Value(label, shown, 4, 18);
    Hint(label, unit);
  }

  // Millihenries, or microhenries below 0.01 mH.
  void Inductance(int label, float inductance) {
    float shown = inductance;
    const char* unit = Millihenry_unit;
    if (!(inductance >= 0.01)) {
      shown = Store(X(inductance) * 1000);
      unit = Microhenry_unit;
    }
    Value(label, shown, 3, 18);
    Hint(label, unit);
  }

  void Hint(int label, const char* unit) {
    std::string& hint = Result.Label(label).Hint;
    hint = Hint_base_text(label);
    hint += ", ";
    hint += unit;
  }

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
