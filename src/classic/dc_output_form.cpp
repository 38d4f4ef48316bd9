// SPDX-License-Identifier: GPL-3.0-or-later
#include "classic/dc_output_form.h"

#include "catalogue/core_catalogue.h"

namespace korvellan {

std::optional<TDc_form_change> Dc_output_change(const TDc_output& output, const TDesign& design,
                                                char decimal_separator) {
  const std::optional<TDc_conversion> conversion = Convert_dc_output(output, design);
  if (!conversion) return std::nullopt;
  TDc_form_change change{*conversion, {}};
  const int index = output.Output - 1;
  change.Edits.emplace_back(Edit_secondary_voltage + index,
                            Field_number_text(conversion->Amplitude, decimal_separator));
  change.Edits.emplace_back(Edit_secondary_current + index,
                            Field_number_text(conversion->Current, decimal_separator));
  if (!(design[Edit_secondary_strands + index] > 0))
    change.Edits.emplace_back(Edit_secondary_strands + index, "1");
  return change;
}

}  // namespace korvellan
