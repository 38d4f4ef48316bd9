// A messenger for tests: records every message and question in order and
// answers the questions with Answer.
#pragma once

#include <string>
#include <vector>

#include "design/messenger.h"

namespace korvellan {

struct TRecording_messenger : TMessenger {
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  bool Answer = true;

  void Show_message(const std::string& text) override { Messages.push_back(text); }
  bool Ask_question(const std::string& text) override {
    Questions.push_back(text);
    return Answer;
  }
};

}  // namespace korvellan
