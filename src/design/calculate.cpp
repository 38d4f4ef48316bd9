#include "design/calculation.h"
#include "design/main_form.h"

namespace korvellan {

bool To_calculate(TMain_form& form, TMessenger& messenger, char decimal_separator) {
  Reset_results(form.Results);
  TCalculation calculation;
  Set_winding_allowances(calculation.Allowances);
  return Read_and_check_inputs(form, decimal_separator, calculation, messenger) &&
         Constant_data(calculation, messenger) && Draft_calculation(calculation, messenger) &&
         Final_calculation(calculation, messenger) && Check_results(calculation, messenger) &&
         Show_results(calculation, form.Results, decimal_separator, messenger);
}

}  // namespace korvellan
