#include "ui/desktop_shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace korvellan {

void TQt_desktop_shell::Open_file(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TQt_desktop_shell::Open_address(const QString& address) {
  QDesktopServices::openUrl(QUrl(address));
}

}  // namespace korvellan
