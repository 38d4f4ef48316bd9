#include "app/application.h"

#include <QApplication>
#include <QWidget>

namespace korvellan {

int Run_application(QApplication& application) {
  application.setApplicationName("Korvellan");
  QWidget window;
  window.show();
  application.exec();
  return 0;
}

}  // namespace korvellan
