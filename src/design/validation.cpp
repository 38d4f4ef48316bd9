// Reading and checking of the inputs, then the core's cross-section, window
// and magnetic path with their checks.
#include <string>

#include "design/arithmetic.h"
#include "design/calculation.h"
#include "design/input_number.h"
#include "design/main_form.h"
#include "design/message_parts.h"
#include "design/messenger.h"

namespace korvellan {

const char* const Not_processed = "Программа такие данные обрабатывать не будет.";

namespace {

using X = long double;

constexpr double Pi = 3.141592653589793;
constexpr double Quarter_pi = 0.7853981633974483;

// Any failure of the reading stage other than a conversion error.
struct TInput_failure {};
// A message has been shown; the command ends.
struct TInput_rejected {};

constexpr const char* General_input_failure =
    "При вводе и проверке исходных данных произошла ошибка. Проверьте, пожалуйста, все исходные "
    "данные.";

constexpr const char* Picture_remark = " (смотрите рисунок в окне программы)";
const std::string Unacceptable_tail = std::string(", а это недопустимо. ") + Not_processed;

std::string Quoted_field(const std::string& name, const char* remark) {
  return "В поле ввода \"" + name + "\"" + remark;
}

std::string Negative_message(const std::string& name, const char* remark, const char* phrase) {
  return Quoted_field(name, remark) + " введено отрицательное " + phrase + Unacceptable_tail +
         " Используйте в данной программе, пожалуйста, только положительные значения величин.";
}

std::string Too_large_message(const std::string& name, const char* phrase, const char* bound,
                              const char* advice) {
  return Quoted_field(name, "") + " введено недопустимо большое " + phrase + " (более " + bound +
         "). " + Not_processed + " " + advice;
}

std::string Non_numeric_message(const std::string& name, const char* remark) {
  return Quoted_field(name, remark) + " введены нечисловые данные. Введите, пожалуйста, число.";
}

std::string Zero_dimension_message(const std::string& name) {
  return Quoted_field(name, Picture_remark) +
         " введено равное нулю значение размера магнитопровода" + Unacceptable_tail;
}

// Name of the specific-loss field in messages: the row caption, which is
// shorter than the edit's hint.
const std::string Specific_core_loss_name = Specific_core_loss_caption;

const std::string& Field_name(int edit_index) {
  return edit_index == Edit_specific_core_loss ? Specific_core_loss_name : Edit_hint(edit_index);
}

// Parts of the Negative and Too large messages of an electrical field.
struct TField_texts {
  const char* Negative_phrase;
  const char* Too_large_phrase;
  const char* Bound;
  const char* Advice;
};

constexpr const char* Voltage_phrase = "значение напряжения";
constexpr const char* Reduce_voltage = "Уменьшите, пожалуйста, напряжение.";
constexpr const char* Supply_bound = "2000 В";
constexpr const char* Saturation_phrase = "значение напряжения насыщения";
constexpr const char* Induction_phrase = "значение эффективной индукции магнитопровода";
constexpr const char* Permeability_phrase = "значение эффективной магнитной проницаемости магнитопровода";
constexpr const char* Specific_loss_phrase = "значение удельной мощность полных потерь";
constexpr const char* Frequency_phrase = "значение частоты преобразования";
constexpr const char* Frequency_range_advice =
    "Введите, пожалуйста, значение частоты от 400 Гц до 20 МГц.";
constexpr const char* Pulse_ratio_phrase = "значение скважности импульсов";
constexpr const char* Strands_phrase = "число жил";
constexpr const char* Thousand = "1000";
constexpr const char* Reduce_strands = "Уменьшите, пожалуйста, число жил.";
constexpr const char* Secondary_voltage_phrase = "значение амплитуды напряжения";
constexpr const char* Current_phrase = "значение амплитуды тока";
constexpr const char* Current_phrase_output_4 = "значение амплитуда тока";

const std::string Negative_specific_loss_phrase = std::string("значение ") + Specific_loss_phrase;
const std::string Frequency_too_large_advice =
    std::string("Уменьшите, пожалуйста, частоту преобразования. ") + Frequency_range_advice;

const TField_texts Supply_texts{Voltage_phrase, Voltage_phrase, Supply_bound, Reduce_voltage};
const TField_texts Saturation_texts{Saturation_phrase, Saturation_phrase, "10 В",
                                    "Уменьшите, пожалуйста, значение напряжения насыщения."};
const TField_texts Induction_texts{
    Induction_phrase, Induction_phrase, "100 Тл",
    "Уменьшите, пожалуйста, значение индукции насыщения магнитопровода."};
const TField_texts Permeability_texts{
    Permeability_phrase, Permeability_phrase, "1000000",
    "Уменьшите, пожалуйста, значение эффективной магнитной проницаемости магнитопровода."};
const TField_texts Specific_loss_texts{
    Negative_specific_loss_phrase.c_str(), Specific_loss_phrase, "10000 Вт/кг",
    "Уменьшите, пожалуйста, значение удельной мощности потерь в магнитопроводе."};
const TField_texts Frequency_texts{Frequency_phrase, Frequency_phrase, "20 МГц",
                                   Frequency_too_large_advice.c_str()};
const TField_texts Pulse_ratio_texts{Pulse_ratio_phrase, Pulse_ratio_phrase, Thousand,
                                     "Уменьшите, пожалуйста, значение скважности импульсов."};
const TField_texts Strands_texts{Strands_phrase, Strands_phrase, Thousand, Reduce_strands};
const TField_texts Secondary_voltage_texts{Secondary_voltage_phrase, Secondary_voltage_phrase,
                                           "15000 В", Reduce_voltage};
constexpr const char* Current_bound = "5000 A";  // Latin A
constexpr const char* Reduce_current = "Уменьшите, пожалуйста, ток.";
const TField_texts Current_texts{Current_phrase, Current_phrase, Current_bound, Reduce_current};
const TField_texts Current_texts_output_4{Current_phrase_output_4, Current_phrase_output_4,
                                          Current_bound, Reduce_current};

// Messages that follow no template.
std::string Supply_zero_message(int edit_index) {
  const char* middle = edit_index == Edit_supply_voltage_min
                           ? " введено значение напряжения равное нулю"
                           : " введено равное нулю значение напряжения";
  return Quoted_field(Field_name(edit_index), "") + middle +
         ", то есть на преобразователь не подаётся напряжение питания. " + Not_processed +
         " Пожалуйста, подайте напряжение на преобразователь.";
}

std::string Too_small_message(int edit_index, const char* phrase, const char* bound,
                              const char* advice) {
  return Quoted_field(Field_name(edit_index), "") + " введено недопустимо малое " + phrase +
         " (менее " + bound + "). " + Not_processed + " " + advice;
}

std::string Supply_too_small_message(int edit_index) {
  return Too_small_message(edit_index, Voltage_phrase, "3,5 В", "Увеличьте, пожалуйста, напряжение.");
}

std::string Zero_message(int edit_index, const char* phrase, const char* tail) {
  return Quoted_field(Field_name(edit_index), "") + " введено равное нулю " + phrase + tail;
}

class TReader {
 public:
  TReader(TMain_form& form, char separator, TMessenger& messenger)
      : Form(form), Separator(separator), Messenger(messenger) {}

  void Reject(const std::string& message) {
    Messenger.Show_message(message);
    throw TInput_rejected{};
  }

  // Reads the text of an edit; a rejected text shows the Non-numeric message.
  float Read(int edit_index, const std::string& name, const char* remark) {
    const TNumber_reading reading = Text_to_number(Form.Edit_text(edit_index), Separator);
    if (reading.Status == TNumber_status::Non_numeric) Reject(Non_numeric_message(name, remark));
    if (reading.Status == TNumber_status::Too_large) throw TInput_failure{};
    return reading.Value;
  }

  // Reads an electrical field and checks its sign; the caller checks the rest.
  float Read_electrical(int edit_index, const TField_texts& texts) {
    const std::string& name = Field_name(edit_index);
    const float value = Read(edit_index, name, "");
    if (value < 0) Reject(Negative_message(name, "", texts.Negative_phrase));
    return value;
  }

  void Check_too_large(bool too_large, int edit_index, const TField_texts& texts) {
    if (too_large)
      Reject(Too_large_message(Field_name(edit_index), texts.Too_large_phrase, texts.Bound,
                               texts.Advice));
  }

  float Read_dimension(int letter_index) {
    const std::string name(1, static_cast<char>('A' + letter_index));
    const float value = Read(Edit_dim_A + letter_index, name, Picture_remark);
    if (value < 0)
      Reject(Negative_message(name, Picture_remark, "значение размера магнитопровода"));
    if (value == 0) Reject(Zero_dimension_message(name));
    return value;
  }

  TMain_form& Form;
  char Separator;
  TMessenger& Messenger;
};

float Read_supply_voltage(TReader& reader, int edit_index) {
  const float value = reader.Read_electrical(edit_index, Supply_texts);
  if (value == 0) reader.Reject(Supply_zero_message(edit_index));
  if (value < 3.5) reader.Reject(Supply_too_small_message(edit_index));
  reader.Check_too_large(value > 2000, edit_index, Supply_texts);
  return value;
}

std::string Current_order_warning(int k) {
  return Quoted_field(Edit_hint(Edit_secondary_current + k), "") +
         " введено большее значение тока, чем в поле ввода \"" +
         Edit_hint(Edit_secondary_current + k - 1) +
         "\". Это делать на высоких частотах не рекомендуется, так как провода обмоток могут не "
         "уместиться в окно магнитопровода. Продолжайте расчёт, пожалуйста, только если уверены в "
         "том, что делаете.";
}

// Relation of two dimensions that the shape requires.
std::string Relation_message(char larger, char smaller, bool equal_passes, const char* core,
                             const char* advice) {
  return Quoted_field(std::string(1, larger), "") + " введено число, " +
         (equal_passes ? "большее числа, введённого" : "большее или равное числу, введённому") +
         " в поле ввода \"" + smaller + "\", а это при расчёте " + core +
         " трансформатора недопустимо. " + Not_processed + " " + advice;
}

constexpr const char* Change_core_data =
    "Измените исходные данные для расчёта параметров магнитопровода.";
constexpr const char* E_core_words = "Ш-образного магнитопровода";
constexpr const char* U_core_words = "П-образного магнитопровода";
constexpr const char* Pot_core_words = "горшкообразного магнитопровода";

void Check_relation(TReader& reader, bool fails, char larger, char smaller, const char* core,
                    bool equal_passes = false) {
  if (fails) reader.Reject(Relation_message(larger, smaller, equal_passes, core, Change_core_data));
}

void Read_dimensions(TReader& reader, TDesign_input& in) {
  const int used = Dimensions_used(in.Core_shape);
  float* const dimensions[] = {&in.Dim_A, &in.Dim_B, &in.Dim_C, &in.Dim_D,
                               &in.Dim_E, &in.Dim_F, &in.Dim_G};
  for (int letter = 0; letter < used; ++letter) *dimensions[letter] = reader.Read_dimension(letter);
  for (int letter = used; letter < 7; ++letter) reader.Form.Set_edit_text(Edit_dim_A + letter, "0");

  const float A = in.Dim_A, B = in.Dim_B, C = in.Dim_C, D = in.Dim_D, E = in.Dim_E, F = in.Dim_F,
              G = in.Dim_G;
  switch (in.Core_shape) {
    case Toroidal:
      if (B >= A)
        reader.Reject(Relation_message('B', 'A', false, "магнитопровода тороидального",
                                       "Внешний диаметр должен быть всегда больше внутреннего."));
      break;
    case ETD_core:
    case E_core:
      Check_relation(reader, C >= A, 'C', 'A', E_core_words);
      Check_relation(reader, D >= B, 'D', 'B', E_core_words);
      break;
    case U_core:
      Check_relation(reader, C >= B, 'C', 'B', U_core_words);
      Check_relation(reader, D >= A, 'D', 'A', U_core_words);
      Check_relation(reader, F >= E, 'F', 'E', U_core_words);
      Check_relation(reader, G >= E, 'G', 'E', U_core_words);
      break;
    case Pot_core:
      Check_relation(reader, D >= A, 'D', 'A', Pot_core_words);
      Check_relation(reader, E >= D, 'E', 'D', Pot_core_words);
      Check_relation(reader, F > E, 'F', 'E', Pot_core_words, true);
      Check_relation(reader, G >= F, 'G', 'F', Pot_core_words);
      Check_relation(reader, C >= B, 'C', 'B', Pot_core_words);
      break;
  }
}

void Read_inputs(TReader& reader, TDesign_input& in) {
  // 1, 2, 3: supply voltages
  in.Supply_voltage_min = Read_supply_voltage(reader, Edit_supply_voltage_min);
  in.Supply_voltage_max = Read_supply_voltage(reader, Edit_supply_voltage_max);
  if (in.Supply_voltage_min > in.Supply_voltage_max)
    reader.Reject(Quoted_field(Field_name(Edit_supply_voltage_min), "") +
                  " введено большее значение напряжения, чем в поле ввода \"" +
                  Field_name(Edit_supply_voltage_max) + "\". " + Not_processed +
                  " Скорректируйте, пожалуйста, минимальное и максимальное напряжения питания.");

  // 4: saturation voltage
  float x = reader.Read_electrical(Edit_saturation_voltage, Saturation_texts);
  if (x == 0)
    reader.Reject(Zero_message(Edit_saturation_voltage, Saturation_phrase, ".") + " " +
                  Not_processed + " Увеличьте, пожалуйста, значение напряжения насыщения.");
  reader.Check_too_large(x > 10, Edit_saturation_voltage, Saturation_texts);
  in.Saturation_voltage = x;

  // 5: effective induction
  x = reader.Read_electrical(Edit_effective_induction, Induction_texts);
  if (x == 0)
    reader.Reject(Zero_message(Edit_effective_induction, Induction_phrase, Unacceptable_tail.c_str()) +
                  " Используйте, пожалуйста, значение эффективной индукции магнитопровода большее "
                  "нуля.");
  reader.Check_too_large(x > 100, Edit_effective_induction, Induction_texts);
  in.Effective_induction = x;

  // 6: effective permeability
  x = reader.Read_electrical(Edit_effective_permeability, Permeability_texts);
  if (x == 0)
    reader.Reject(
        Zero_message(Edit_effective_permeability, Permeability_phrase, Unacceptable_tail.c_str()) +
        " Используйте, пожалуйста, значение эффективной магнитной проницаемости магнитопровода "
        "большее нуля.");
  reader.Check_too_large(x > 1000000, Edit_effective_permeability, Permeability_texts);
  in.Effective_permeability = x;

  // 7: specific core loss
  x = reader.Read_electrical(Edit_specific_core_loss, Specific_loss_texts);
  if (x == 0)
    reader.Reject(
        Zero_message(Edit_specific_core_loss, Specific_loss_phrase, Unacceptable_tail.c_str()) +
        " Используйте, пожалуйста, значение удельной мощности потерь в магнитопроводе больше нуля.");
  reader.Check_too_large(x > 10000, Edit_specific_core_loss, Specific_loss_texts);
  in.Specific_core_loss = x;

  // 8: frequency; the lower bound is the double 0.4
  x = reader.Read_electrical(Edit_frequency, Frequency_texts);
  if (x == 0)
    reader.Reject(Zero_message(Edit_frequency, Frequency_phrase, Unacceptable_tail.c_str()) + " " +
                  Frequency_range_advice);
  if (x < 0.4)
    reader.Reject(Too_small_message(Edit_frequency, Frequency_phrase, "400 Гц", Frequency_range_advice));
  reader.Check_too_large(x > 20000, Edit_frequency, Frequency_texts);
  in.Frequency_kHz = x;

  // 9: pulse ratio
  x = reader.Read_electrical(Edit_pulse_ratio, Pulse_ratio_texts);
  if (x == 0)
    reader.Reject(Zero_message(Edit_pulse_ratio, Pulse_ratio_phrase, Unacceptable_tail.c_str()) +
                  " Используйте, пожалуйста, значение скважности импульсов больше нуля.");
  if (x < 1)
    reader.Reject(Too_small_message(Edit_pulse_ratio, Pulse_ratio_phrase, "1",
                                    "Увеличьте, пожалуйста, значение скважности импульсов."));
  reader.Check_too_large(x > 1000, Edit_pulse_ratio, Pulse_ratio_texts);
  in.Pulse_ratio = x;

  // 10: strands of the primary
  x = reader.Read_electrical(Edit_primary_strands, Strands_texts);
  if (x == 0)
    reader.Reject(Zero_message(Edit_primary_strands, Strands_phrase, Unacceptable_tail.c_str()));
  reader.Check_too_large(x > 1000, Edit_primary_strands, Strands_texts);
  in.Primary_strands = x;

  // 11, 12, 13: the outputs; 0 means the output is not used
  for (int k = 0; k < Output_count; ++k) {
    x = reader.Read_electrical(Edit_secondary_strands + k, Strands_texts);
    reader.Check_too_large(x > 1000, Edit_secondary_strands + k, Strands_texts);
    in.Secondary_strands[k] = x;
  }
  for (int k = 0; k < Output_count; ++k) {
    x = reader.Read_electrical(Edit_secondary_voltage + k, Secondary_voltage_texts);
    reader.Check_too_large(x > 15000, Edit_secondary_voltage + k, Secondary_voltage_texts);
    in.Secondary_voltage[k] = x;
  }
  for (int k = 0; k < Output_count; ++k) {
    const TField_texts& texts = k == 3 ? Current_texts_output_4 : Current_texts;
    x = reader.Read_electrical(Edit_secondary_current + k, texts);
    reader.Check_too_large(x > 5000, Edit_secondary_current + k, texts);
    in.Secondary_current[k] = x;
  }

  // 14: a later output carrying more current only warns
  for (int k = 1; k < Output_count; ++k)
    if (in.Secondary_current[k - 1] < in.Secondary_current[k])
      reader.Messenger.Show_message(Current_order_warning(k));

  // 15: dimensions of the chosen shape and their relations
  Read_dimensions(reader, in);
}

void Compute_core_geometry(TCalculation& c) {
  const TDesign_input& in = c.Input;
  const X A = in.Dim_A, B = in.Dim_B, C = in.Dim_C, D = in.Dim_D, E = in.Dim_E, F = in.Dim_F,
          G = in.Dim_G;
  switch (in.Core_shape) {
    case Toroidal:
      c.Core_area = Store((A - B) * C * 0.5 * 0.01);
      c.Window_area = Store(Pi * B * B * 0.25 * 0.01);
      c.Path_length = Store((A + B) * Pi * 0.5 * 0.1);
      break;
    case ETD_core:
      c.Core_area = Store(Pi * E * E * 0.25 * 0.01);
      c.Window_area = Store((D - E) * 0.5 * C * 0.01);
      c.Path_length = Store((C + A + B - E) * 0.1);
      break;
    case E_core:
      c.Core_area = Store(F * E * 0.01);
      c.Window_area = Store((D - E) * 0.5 * C * 0.01);
      c.Path_length = Store((B + A + C - E) * 0.1);
      break;
    case U_core:
      c.Core_area = Store((Pi * E * E * 0.25 - F * G) * 0.01);
      c.Window_area = Store(D * C * 0.01);
      c.Path_length = Store((B + C + A + D) * 0.1);
      break;
    case Pot_core:
      c.Core_area = Store((F * F - G * G) * Quarter_pi * 0.01);
      c.Window_area = Store((2 * C + (A - E) - 2 * B) * C * 0.01);
      c.Path_length = Store(((C + B) * 2 + A - F) * 0.1);
      break;
  }
}

constexpr const char* Check_core_dimensions =
    ", а это недопустимо. Проверьте, пожалуйста, исходные данные размеров магнитопровода.";

void Check_core_geometry(TReader& reader, const TCalculation& c) {
  const char* const Less_or_zero = " меньше либо равна нулю";
  if (!(c.Core_area > 0))
    reader.Reject(std::string("Площадь сечения магнитопровода") + Less_or_zero + Check_core_dimensions);
  if (!(c.Window_area > 0))
    reader.Reject(std::string("Площадь окна выбранного магнитопровода") + Less_or_zero +
                  Check_core_dimensions);
  if (!(c.Path_length > 0))
    reader.Reject(std::string("Длина средней линии магнитопровода") + Less_or_zero +
                  Check_core_dimensions);
}

}  // namespace

bool Read_and_check_inputs(TMain_form& form, char decimal_separator, TCalculation& c,
                           TMessenger& messenger) {
  TReader reader(form, decimal_separator, messenger);
  try {
    c.Input.Converter_type = form.Converter_type();
    c.Input.Core_shape = form.Core_shape();
    Read_inputs(reader, c.Input);
    Clear_faults();
    Compute_core_geometry(c);
    Check_core_geometry(reader, c);
    return true;
  } catch (const TInput_rejected&) {
    return false;
  } catch (const TInput_failure&) {
  } catch (const TArithmetic_fault&) {
  }
  messenger.Show_message(General_input_failure);
  return false;
}

}  // namespace korvellan
