// SPDX-License-Identifier: GPL-3.0-or-later
// Constant data (pulse timing, skin depth, load powers with the load checks,
// primary voltages, turns, inductances) and the draft calculation (efficiency
// estimate, primary-current sweep, current density, strand diameters).
#include <cmath>
#include <string>

#include "design/arithmetic.h"
#include "design/primary_current.h"
#include "design/as_built.h"
#include "design/calculation.h"
#include "design/messenger.h"

namespace korvellan {

namespace {

using X = long double;

// The mathematical functions work in double precision.
X Square_root(X value) { return std::sqrt(static_cast<double>(value)); }
X Power(X base, X exponent) {
  return std::exp(static_cast<double>(exponent * X(std::log(static_cast<double>(base)))));
}


// Round half up of a quotient: the quotient is stored first.
float Round_turns(X quotient) {
  const float stored = Keep(quotient);
  return Keep(Floor(X(stored) + 0.5L));
}

struct TStage_end {};  // an error message has been added

void End(TMessages& messages, TMessage_id id, int subject = -1) {
  Check_faults();  // an earlier fault of the stage has the first word
  messages.push_back({id, subject});
  throw TStage_end{};
}

// Primary voltage amplitude at the supply voltage U.
X Primary_voltage(TConverter_type converter, X U, X saturation) {
  switch (converter) {
    case Half_bridge: return U * 0.5 - saturation;
    case Full_bridge: return U - 2 * saturation;
    case Centre_tapped: return 2 * U - saturation;
  }
  return U * 0.5 - saturation;
}

// Inductance in mH of a winding of the given turns on the core.
X Inductance(const TCalculation& c, float turns) {
  return X(0.01) * turns * turns * c.Input.Effective_permeability * c.Mu0 * c.Core_area /
         c.Path_length * 1000;
}

// Turns of the primary for the turns quotient: a centre-tapped primary gets
// an even number, so that both halves are whole.
float Primary_turns_of(TConverter_type converter, X quotient) {
  if (converter == Centre_tapped) return Keep(2 * X(Round_turns(quotient / 2)));
  return Round_turns(quotient);
}

void Compute_constant_data(TCalculation& c, TMessages& messages) {
  const TDesign_input& in = c.Input;
  const float f = in.Frequency_kHz;
  const float Q = in.Pulse_ratio;

  c.Duty_factor = Keep(1 / X(Q));
  c.Period_us = Keep(1000 / X(f));
  c.Pulse_duration_us = Keep(c.Period_us / (2 * X(Q)));
  const X half_root_2 = X(std::sqrt(2.0)) * 0.5;
  c.Form_factor = Keep(Square_root(X(c.Period_us) / c.Pulse_duration_us) * half_root_2);
  c.Mu0 = Keep(1.256637e-6);
  c.Copper_resistivity = Keep(2.35e-8);
  c.Skin_depth =
      Keep(Square_root(2 * X(c.Pulse_duration_us) * c.Copper_resistivity / (X(Pi) * c.Mu0)));

  // Load powers and the load checks
  X load = 0;
  for (int k = 0; k < Output_count; ++k) load += X(in.Secondary_current[k]) * in.Secondary_voltage[k];
  c.Load_power_amplitude = Keep(load);
  X complete_load = 0;
  for (int k = 0; k < Output_count; ++k)
    complete_load += X(in.Secondary_strands[k]) * in.Secondary_voltage[k] * in.Secondary_current[k];
  if (complete_load == 0) End(messages, TMessage_id::Load_none);
  if (c.Load_power_amplitude < 0.25 || c.Load_power_amplitude > 50000)
    End(messages, TMessage_id::Load_range);

  c.Field_strength = Keep(in.Effective_induction / (X(c.Mu0) * in.Effective_permeability));

  // Primary voltages
  c.Primary_voltage_max =
      Keep(Primary_voltage(in.Converter_type, in.Supply_voltage_max, in.Saturation_voltage));
  const X root_duty = Square_root(c.Duty_factor);
  c.Primary_voltage_eff_max = Keep(root_duty * c.Primary_voltage_max);
  c.Primary_voltage_min =
      Keep(Primary_voltage(in.Converter_type, in.Supply_voltage_min, in.Saturation_voltage));

  for (int k = 0; k < Output_count; ++k)
    c.Secondary_voltage_eff[k] = Keep(root_duty * in.Secondary_voltage[k]);
  for (int k = 0; k < Output_count; ++k)
    c.Secondary_current_eff[k] = Keep(root_duty * in.Secondary_current[k]);
  X load_eff = 0;
  for (int k = 0; k < Output_count; ++k)
    load_eff += X(c.Secondary_voltage_eff[k]) * c.Secondary_current_eff[k];
  c.Load_power_eff = Keep(load_eff);
  c.Core_fill_factor = 1.0f;

  // Turns of the primary
  c.Primary_turns = Primary_turns_of(
      in.Converter_type, X(c.Primary_voltage_max) * 10000 /
                             (4 * X(in.Effective_induction) * Q * c.Core_area * f *
                              c.Core_fill_factor * 1000));
  if (c.Primary_turns < 1)
    End(messages, TMessage_id::Primary_turns_below_one);
  if (c.Primary_turns > 1000000)
    End(messages, TMessage_id::Primary_turns_above_million);

  c.Primary_inductance = Keep(Inductance(c, c.Primary_turns));
  if (c.Primary_inductance < 1e-9)
    End(messages, TMessage_id::Primary_inductance_tiny);

  // Turns and inductances of the outputs
  for (int k = 0; k < Output_count; ++k)
    c.Secondary_turns[k] =
        Round_turns(X(c.Primary_turns) * in.Secondary_voltage[k] /
                    Turns_reference_voltage<X>(c.Primary_voltage_max, c.Primary_voltage_min));
  for (int k = 0; k < Output_count; ++k) {
    if (in.Output_present(k)) {
      c.Secondary_inductance[k] = Keep(Inductance(c, c.Secondary_turns[k]));
      if (c.Secondary_inductance[k] < 1e-9) End(messages, TMessage_id::Output_inductance_tiny, k + 1);
    } else {
      c.Secondary_inductance[k] = 0;
    }
  }
}

void Draft_current_sweep(TCalculation& c, TMessages& messages) {
  c.Input_power_amplitude = Keep(X(c.Load_power_amplitude) / c.Efficiency_estimate);
  c.Primary_current_max = 0;
  if (!Sweep_primary_current(c)) End(messages, TMessage_id::Draft_sweep_limit);
  c.Primary_current_eff_max = Keep(Square_root(c.Duty_factor) * c.Primary_current_max);
}

void Compute_strand_diameters(TCalculation& c) {
  const TDesign_input& in = c.Input;
  c.Current_density =
      Keep(X(std::exp(static_cast<double>(X(-0.073241) * c.Load_power_amplitude))) * 6.4559378 + 4);
  c.Primary_strand_diameter = Keep(Square_root(
      4 * X(c.Primary_current_eff_max) / (X(Pi) * c.Current_density * in.Primary_strands)));
  for (int k = 0; k < Output_count; ++k) {
    if (in.Output_present(k))
      c.Secondary_strand_diameter[k] = Keep(Square_root(
          4 * X(c.Secondary_current_eff[k]) /
          (X(Pi) * c.Current_density * in.Secondary_strands[k])));
    else
      c.Secondary_strand_diameter[k] = 0;
  }
}

// Runs one guarded step: an arithmetic fault shows the step's message.
template <typename TStep>
bool Guarded(TMessages& messages, TMessage_id failure, TStep step) {
  try {
    Clear_faults();
    step();
    Check_faults();
    return true;
  } catch (const TStage_end&) {
    return false;
  } catch (const TArithmetic_fault&) {
    messages.push_back({failure});
    return false;
  }
}

}  // namespace

bool Constant_data(TCalculation& c, TMessages& messages) {
  return Guarded(messages, TMessage_id::Constant_data_failure,
                 [&] { Compute_constant_data(c, messages); });
}

bool Constant_data(TCalculation& c, TMessenger& messenger) {
  return Shown(messenger, [&](TMessages& messages) { return Constant_data(c, messages); });
}

bool Draft_calculation(TCalculation& c, TMessenger& messenger) {
  return Shown(messenger, [&](TMessages& messages) { return Draft_calculation(c, messages); });
}

bool Draft_calculation(TCalculation& c, TMessages& messages) {
  // Efficiency estimate; it cannot fail with accepted inputs, so it has no guard.
  const X f = c.Input.Frequency_kHz;
  c.Efficiency_coef_a = 0.975 - 1.15 / Power(f + 8.45, 0.975);
  c.Efficiency_coef_b = (35.5f / Power(f + 0.28, 0.15) + 2.02) * 0.59;
  c.Efficiency_estimate = static_cast<float>(
      c.Efficiency_coef_a - c.Efficiency_coef_b / Power(X(c.Load_power_amplitude) + 2.95, 3.1));

  c.Draft_efficiency = c.Efficiency_estimate;
  if (!Guarded(messages, TMessage_id::Draft_sweep_failure,
               [&] { Draft_current_sweep(c, messages); }))
    return false;
  if (!Guarded(messages, TMessage_id::Draft_strand_failure, [&] { Compute_strand_diameters(c); }))
    return false;
  c.Draft_current_density = c.Current_density;
  return true;
}

}  // namespace korvellan
