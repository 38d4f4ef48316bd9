#include "ui/qt_messenger.h"

#include <QApplication>
#include <QMessageBox>

#include "design/texts.h"

namespace korvellan {

void TQt_messenger::Show_message(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok, Parent);
  box.exec();
}

bool TQt_messenger::Ask_question(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(Question_caption),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, Parent);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void Show_error_box(QWidget* parent, const std::string& error_text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(Error_box_text(error_text)), QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace korvellan
