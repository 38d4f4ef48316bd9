#pragma once

class QApplication;

namespace korvellan {

// Sets the title and the translations, creates the main window and runs the
// message loop. Returns the exit code (0).
int Run_application(QApplication& application);

}  // namespace korvellan
