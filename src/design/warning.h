// Warnings of the computing stages: the message is shown and the stage goes
// on where it was.
#pragma once

#include <cfenv>
#include <string>

#include "design/messenger.h"

namespace korvellan {

// The fault flags of the stage are kept across the message box, so that
// whatever the box does with floating point cannot be taken for a fault of the
// next stored value (nor clear one of ours).
inline void Show_warning(TMessenger& messenger, const std::string& text) {
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  messenger.Show_message(text);
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
}

}  // namespace korvellan
