#include "design/winding_layout.h"

#include <cmath>
#include <string_view>

#include "design/arithmetic.h"
#include "design/messenger.h"
#include "design/proximity.h"
#include "design/warning.h"

namespace korvellan {

namespace {

constexpr int Layer_limit = 1000;

constexpr std::string_view Layer_limit_primary =
    "Нахождение длины провода в первичной обмотке трансформатора и числа слоёв в ней не удалось.";
constexpr std::string_view Layer_limit_output =
    "Нахождение длины провода во вторичной обмотке 1 выхода трансформатора и числа слоёв в ней не "
    "удалось.";
constexpr std::string_view Window_full_primary =
    "Окно магнитопровода полностью заполнено. Некуда мотать последний слой первичной обмотки "
    "трансформатора. Если частота высокая, можно попробовать применить литцендрат с большим числом "
    "жилок, но меньшего диаметра.";
constexpr std::string_view Window_full_output =
    "Окно магнитопровода полностью заполнено. Некуда мотать последний слой вторичной обмотки 1 "
    "выхода трансформатора. Если частота высокая, можно попробовать применить литцендрат с большим "
    "числом жилок, но меньшего диаметра.";

float Bundle_diameter(float strand_diameter, float strands) {
  return Store(strand_diameter * static_cast<long double>(std::sqrt(static_cast<double>(strands))));
}

}  // namespace

void Compute_bundle_diameters(TCalculation& c) {
  c.Primary_bundle_diameter = Bundle_diameter(c.Primary_strand_diameter, c.Input.Primary_strands);
  for (int k = 0; k < Output_count; ++k)
    c.Secondary_bundle_diameter[k] =
        Bundle_diameter(c.Secondary_strand_diameter[k], c.Input.Secondary_strands[k]);
}

bool Lay_winding(TCalculation& c, const TWinding_geometry& geometry, int winding,
                 TMessenger& messenger) {
  const bool primary = winding == 0;
  const float turns = primary ? c.Primary_turns : c.Secondary_turns[winding - 1];
  const float d = primary ? c.Primary_bundle_diameter : c.Secondary_bundle_diameter[winding - 1];
  const float interlayer = primary ? c.Allowances.Primary_interlayer_insulation
                                   : c.Allowances.Secondary_interlayer_insulation[winding - 1];

  float layers = 0;
  float length = 0;  // mm until the winding is closed, then m
  float turns_left = turns;
  float layer_length = 0;
  for (int layer = 1;; ++layer) {
    if (layer > Layer_limit) {
      messenger.Show_message(Winding_text(Layer_limit_primary, Layer_limit_output, winding));
      return false;
    }
    if (!(c.Winding_room > d)) {
      messenger.Show_message(Winding_text(Window_full_primary, Window_full_output, winding));
      return false;
    }
    layers = Store(layers + 1.0L);
    if (c.Winding_room < 2.0L * d) Show_warning(messenger, geometry.Little_room_warning(winding));
    c.Winding_build = Store(static_cast<long double>(c.Winding_build) + d);
    const float mean_turn_length = geometry.Mean_turn_length(c.Winding_build, d);
    layer_length = geometry.Layer_length(c.Winding_room, d);
    const float turns_per_layer = Store(static_cast<long double>(layer_length) / d - 1);
    if (!(turns_per_layer >= 1)) {
      messenger.Show_message(geometry.No_room_for_a_turn_message(winding));
      return false;
    }
    if (turns_per_layer >= turns_left) {  // the last layer; a tie fits
      length = Store(length + static_cast<long double>(turns_left) * mean_turn_length);
      break;
    }
    turns_left = Store(static_cast<long double>(turns_left) - turns_per_layer);
    c.Winding_room = geometry.Room_after_layer(c.Winding_room, d, interlayer);
    length = Store(length + static_cast<long double>(turns_per_layer) * mean_turn_length);
    c.Winding_build = Store(static_cast<long double>(c.Winding_build) + interlayer);
  }
  length = Store(static_cast<long double>(length) * 0.001);
  c.Winding_room = geometry.Room_after_last_layer(c.Winding_room, d);

  TWinding_layout& record = primary ? c.Primary_layout : c.Secondary_layout[winding - 1];
  record.Layers = layers;
  record.Wire_length = length;
  record.Build_after = c.Winding_build;
  record.Last_layer_turns = turns_left;
  record.Last_layer_length = layer_length;
  (primary ? c.Primary_layers : c.Secondary_layers[winding - 1]) = layers;
  (primary ? c.Primary_wire_length : c.Secondary_wire_length[winding - 1]) = length;
  return true;
}

bool Winding_layout(TCalculation& c, TMessenger& messenger) {
  Compute_bundle_diameters(c);
  const TWinding_geometry geometry(c.Input, c.Allowances);
  c.Winding_build = Store(c.Allowances.Core_insulation);
  c.Winding_room = geometry.Start_room();

  if (!Lay_winding(c, geometry, 0, messenger)) return false;
  Winding_losses(c, 0);
  c.Winding_build_after[0] = c.Winding_build;

  for (int output = 1; output <= Output_count; ++output) {
    const int k = output - 1;
    if (c.Input.Output_present(k)) {
      c.Winding_build = Store(static_cast<long double>(c.Winding_build) +
                              c.Allowances.Interwinding_insulation[k]);
      c.Winding_room =
          geometry.Room_after_insulation(c.Winding_room, c.Allowances.Interwinding_insulation[k]);
      if (!Lay_winding(c, geometry, output, messenger)) return false;
      Winding_losses(c, output);
    } else {
      c.Secondary_layout[k] = TWinding_layout{0, 0, c.Winding_build, 0, 0};
      c.Secondary_layers[k] = 0;
      c.Secondary_wire_length[k] = 0;
      No_winding_losses(c, output);
    }
    c.Winding_build_after[output] = c.Winding_build;
  }
  return true;
}

}  // namespace korvellan
