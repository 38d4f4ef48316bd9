#include "design/calculation.h"
#include "design/main_form.h"

namespace korvellan {

bool To_calculate(TMain_form& form, TMessenger&, char) {
  Reset_results(form.Results);
  TCalculation calculation;
  Set_winding_allowances(calculation.Allowances);
  return false;
}

}  // namespace korvellan
