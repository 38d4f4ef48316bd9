// SPDX-License-Identifier: GPL-3.0-or-later
// A shown main window with a recording messenger, made anew for every test
// function, and the selector buttons of the window. The window uses the
// desktop shell given to Open, the desktop's own when none is.
#pragma once

#include <QRadioButton>
#include <QtTest>

#include "../core/recording_messenger.h"
#include "app/main_window.h"
#include "ui/desktop_shell.h"

struct TWindow_fixture {
  korvellan::TRecording_messenger Messenger;
  korvellan::TCalculation_of_the_transformer* Window = nullptr;

  bool Open(korvellan::TDesktop_shell* shell = nullptr) {
    Messenger = korvellan::TRecording_messenger{};
    Window = new korvellan::TCalculation_of_the_transformer(&Messenger, shell);
    // The whole form in view beside the results, whatever the test screen's size.
    Window->resize(1600, 1000);
    Window->show();
    return QTest::qWaitForWindowExposed(Window);
  }
  void Close() {
    delete Window;
    Window = nullptr;
  }

  QRadioButton* Converter_button(int item) const {
    return Button("RadioGroup1_calculation_of_the_transformer", item);
  }
  QRadioButton* Core_button(int item) const {
    return Button("RadioGroup2_calculation_of_the_transformer", item);
  }

 private:
  QRadioButton* Button(const char* group, int item) const {
    return Window->findChild<QWidget*>(group)->findChildren<QRadioButton*>().at(item);
  }
};
