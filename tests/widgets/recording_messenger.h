// Records the messages and questions of the commands and answers the questions.
#pragma once

#include <string>
#include <vector>

#include "design/messenger.h"

struct TRecording_messenger : korvellan::TMessenger {
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  bool Answer = true;

  void Show_message(const std::string& text) override { Messages.push_back(text); }
  bool Ask_question(const std::string& text) override {
    Questions.push_back(text);
    return Answer;
  }
};
