#include <cmath>

#include "design/arithmetic.h"
#include "design/calculation.h"
#include "design/messenger.h"
#include "design/warning.h"

namespace korvellan {

namespace {

constexpr const char* Checks_fault_message =
    "При фильтрации результатов расчёта произошла внутренняя ошибка программы.";

// A result that must be above a bound; a value that is not a number fails.
struct TLower_bound_check {
  float TCalculation::*Value;
  float Bound;
  bool Strict;  // greater than the bound, else the bound or more
  const char* Message;
};

bool Passes(const TCalculation& c, const TLower_bound_check& check) {
  const float value = c.*(check.Value);
  return check.Strict ? std::isgreater(value, check.Bound)
                      : std::isgreaterequal(value, check.Bound);
}

constexpr TLower_bound_check Before_current_shape[] = {
    {&TCalculation::Primary_strand_diameter, 0, true,
     "Диаметр провода первичной обмотки меньше нуля, либо равен нулю, а это недопустимо."},
    {&TCalculation::Load_power_amplitude, 0, true,
     "Амплитуда мощности, потребляемая нагрузкой, либо равна нулю, либо меньше нуля, а это "
     "недопустимо."},
    {&TCalculation::Total_copper_loss, 0, true,
     "Мощность омических потерь всех обмоток либо равна нулю, либо меньше нуля, а это "
     "недопустимо."},
    {&TCalculation::Core_loss, 0, true,
     "Потери на гистерезис либо равны нулю, либо меньше нуля, а это недопустимо."},
    {&TCalculation::Total_eddy_loss, 0, true,
     "Потери на вихревые токи (токи Фуко) во всех обмотках либо равны нулю, либо меньше нуля, а "
     "это недопустимо."},
    {&TCalculation::Current_density, 0, true,
     "Плотность тока либо равна нулю, либо меньше нуля, а это недопустимо."},
};

constexpr const char* Current_shape_warning =
    "Предупреждение: амплитуда треугольной составляющей тока превысила 50% от величины амплитуды "
    "прямоугольной составляющей тока первичной обмотки трансформатора. Форма тока первичной "
    "обмотки не близка к прямоугольной. Пожалуйста, попробуйте применить магнитопровод с иными "
    "размерами и параметрами.";

constexpr TLower_bound_check Current_components[] = {
    {&TCalculation::Primary_current_magn_max, 0, true,
     "Амплитуда треугольной составляющей тока первичной обмотки равна нулю, либо меньше нуля, а "
     "это недопустимо."},
    {&TCalculation::Primary_current_rect_max, 0, true,
     "Амплитуда прямоугольной составляющей тока первичной обмотки равна нулю, либо меньше нуля, а "
     "это недопустимо."},
    {&TCalculation::Primary_current_max, 0, true,
     "Максимальная амплитуда полного тока первичной обмотки равна нулю, либо меньше нуля, а это "
     "недопустимо."},
};

constexpr const char* Effective_above_amplitude_message =
    "Эффективная мощность, потребляемая нагрузкой, превысила амплитудную мощность, а это "
    "недопустимо.";
constexpr const char* Efficiency_too_high_message =
    "КПД трансформатора больше 100%, либо равен 100%, а это недопустимо.";

constexpr TLower_bound_check After_efficiency_limit[] = {
    {&TCalculation::Efficiency_percent, 3, false,
     "КПД трансформатора меньше 3%. Пожалуйста, попробуйте увеличить число жил в проводах обмоток, "
     "изменить частоту преобразования или применить магнитопровод с меньшими удельными потерями."},
    {&TCalculation::Primary_proximity_factor, 1, false,
     "Коэффициент близости первичной обмотки меньше единицы, то есть меньше теоретически "
     "возможного значения, а это недопустимо."},
    {&TCalculation::Core_volume, 0, true,
     "Объём магнитопровода меньше нуля или равен нулю, а это недопустимо."},
    {&TCalculation::Total_layers, 0, true,
     "Число слоёв всех обмоток меньше нуля или равно нулю, а это недопустимо."},
};

struct TFill_level {
  double Bound;
  const char* Message;
};

// The first level that the fill factor reaches is shown, no other.
constexpr TFill_level Fill_levels[] = {
    {0.9,
     "Заполнение окна магнитопровода медью и изоляцией составляет более 90%. Наверняка, "
     "рассчитанное число витков в окно заданного магнитопровода не уместится. Повысьте, "
     "пожалуйста, частоту преобразования, примените магнитопровод большего размера или попробуйте "
     "применить литцендрат с большим числом жил."},
    {0.8,
     "Заполнение окна магнитопровода медью и изоляцией составляет более 80%. Скорее всего, "
     "рассчитанное число витков в окно заданного магнитопровода не уместится. Повысьте, "
     "пожалуйста, частоту преобразования, примените магнитопровод большего размера или попробуйте "
     "применить литцендрат с большим числом жил."},
    {0.7,
     "Заполнение окна магнитопровода медью и изоляцией составляет более 70%. Возможно, "
     "рассчитанное число витков в окно заданного магнитопровода не уместится. Повысьте, "
     "пожалуйста, частоту преобразования, примените магнитопровод большего размера или попробуйте "
     "применить литцендрат с большим числом жил."},
};

template <std::size_t N>
bool Run(const TCalculation& c, const TLower_bound_check (&checks)[N], TMessenger& messenger) {
  for (const TLower_bound_check& check : checks) {
    if (!Passes(c, check)) {
      messenger.Show_message(check.Message);
      return false;
    }
  }
  return true;
}

}  // namespace

bool Check_results(const TCalculation& c, TMessenger& messenger) {
  Clear_faults();
  try {
    if (!Run(c, Before_current_shape, messenger)) return false;
    // A warning among the errors: the primary current is far from rectangular.
    const long double half_rectangular =
        Store_extended(0.5L * static_cast<long double>(c.Primary_current_rect_max));
    if (std::isless(half_rectangular, static_cast<long double>(c.Primary_current_magn_max)))
      Show_warning(messenger, Current_shape_warning);
    if (!Run(c, Current_components, messenger)) return false;
    // These two let a value that is not a number pass.
    if (std::isgreater(c.Load_power_eff, c.Load_power_amplitude)) {
      messenger.Show_message(Effective_above_amplitude_message);
      return false;
    }
    if (std::isgreaterequal(c.Efficiency_percent, 100.0f)) {
      messenger.Show_message(Efficiency_too_high_message);
      return false;
    }
    if (!Run(c, After_efficiency_limit, messenger)) return false;
    for (const TFill_level& level : Fill_levels) {
      if (std::isgreaterequal(static_cast<double>(c.Window_fill_factor), level.Bound)) {
        Show_warning(messenger, level.Message);
        break;
      }
    }
    return true;
  } catch (const TArithmetic_fault&) {
    messenger.Show_message(Checks_fault_message);
    return false;
  }
}

}  // namespace korvellan
