// Messages and Yes/No questions of the commands. The window shows modal boxes,
// tests record and answer, the command-line tool prints.
#pragma once

#include <string>

namespace korvellan {

class TMessenger {
 public:
  virtual ~TMessenger() = default;
  // A message alone in a box with an OK button and the application title.
  virtual void Show_message(const std::string& text) = 0;
  // A Yes/No question with the caption "Внимание!"; true only for Yes.
  virtual bool Ask_question(const std::string& text) = 0;
};

}  // namespace korvellan
