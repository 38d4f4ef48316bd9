// Sentence shared by many messages of the Calculate command.
#pragma once

namespace korvellan {

extern const char* const Not_processed;  // the program will not process such data

}  // namespace korvellan
