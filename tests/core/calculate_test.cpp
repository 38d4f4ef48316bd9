#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/calculation.h"
#include "design/main_form.h"
#include "example_designs.h"
#include "recording_messenger.h"

namespace korvellan {
namespace {

TEST(Calculate, FailedCommandLeavesTheResetResultsHidden) {
  TMain_form form;
  TRecording_messenger messenger;
  for (int n = 1; n <= Result_label_count; ++n) {
    form.Results.Label(n).Caption = "12.5";
    form.Results.Label(n).Visible = true;
  }
  EXPECT_FALSE(To_calculate(form, messenger, '.'));
  EXPECT_EQ(messenger.Messages.size(), 1u);
  for (int n = 1; n <= 21; ++n) EXPECT_FALSE(form.Results.Label(n).Visible) << n;
  EXPECT_FALSE(form.Results.Label(53).Visible);
  for (int n = 1; n <= Result_label_count; ++n)
    EXPECT_EQ(form.Results.Label(n).Caption, Reset_caption(n)) << n;
}

}  // namespace
}  // namespace korvellan
