// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of inputs: each input (or family of seven, one per output
// or per dimension letter) described once: its name, unit, winding, classic
// edit number, hint in both languages and the limits the reading stage
// checks with the message for each. The input catalogue (names and units),
// the hints and the checks of the reading stage are generated from it.
#pragma once

#include <span>
#include <string_view>

#include "engine/design_record.h"
#include "engine/messages.h"

namespace korvellan {

// What the reading stage checks of an input, in this order, each with its
// message: not a number, negative, zero, below Lower, above Upper.
struct TInput_limits {
  TMessage_id Non_numeric = TMessage_id::Input_non_numeric;
  TMessage_id Negative = TMessage_id::Count;
  TMessage_id Zero = TMessage_id::Count;  // Count: zero passes
  double Lower = 0;                       // 0: no lower bound
  TMessage_id Too_small = TMessage_id::Count;
  double Upper = 0;  // 0: no upper bound
  TMessage_id Too_large = TMessage_id::Count;
};

enum class TInput_family {
  Single,      // one input
  Per_output,  // seven, outputs 1 ... 7: the name "output<n>_" + stem, the hint's digit 1 the
               // output's number
  Dimension,   // seven, dimensions A ... G: the name "dim_<letter>_mm", the hint's letter A the
               // dimension's
};

struct TInput_entry {
  std::string_view Stem;  // the name, or what follows "output<n>_"; a dimension's "dim_a_mm"
  std::string_view Unit;  // "V", "kHz", "T", "W/kg", "mm", "" for pure numbers
  int Edit;               // its classic edit number, of the first of a family
  TInput_family Family = TInput_family::Single;
  int Winding = -1;                    // 0 primary, -1 none; the outputs' families their output
  const char* Hint = nullptr;          // Russian, with unit
  const char* English_hint = nullptr;  // English
  TInput_limits Limits{};
};

// Every entry in edit order.
std::span<const TInput_entry> Input_entries();
// The entry of an edit (a family's for each of its seven) and the place in
// it (0 for a single input).
const TInput_entry& Input_entry(int edit, int* place = nullptr);
// The limits the reading stage checks an input with.
const TInput_limits& Input_limits(int edit);

}  // namespace korvellan
