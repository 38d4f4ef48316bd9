// SPDX-License-Identifier: GPL-3.0-or-later
// The quantities of the result table in the JSON that korvellan-cli writes:
// each by its JSON name with its value and unit.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "design/engine.h"

namespace korvellan {

struct TAssessment;

// {"value": number, "unit": text}
nlohmann::json Quantity_json(float value, std::string_view unit);

// The design's quantities, one winding's quantities, and the known
// quantities of the assessment, as objects by name.
nlohmann::json Design_quantities_json(const TDesign* design, const TOutcome& outcome);
nlohmann::json Winding_quantities_json(const TDesign* design, const TOutcome& outcome, int winding);
nlohmann::json Assessed_quantities_json(const TDesign* design, const TOutcome& outcome,
                                        const TAssessment& assessment);

}  // namespace korvellan
