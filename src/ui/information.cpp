#include "ui/information.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <string>

#include "design/messenger.h"
#include "ui/desktop_shell.h"

namespace korvellan {

QString Site_address() { return QStringLiteral(KORVELLAN_SITE_ADDRESS); }

QString Forum_address() { return QStringLiteral(KORVELLAN_FORUM_ADDRESS); }

void Open_help_file(TMessenger& messenger, TDesktop_shell& shell) {
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  const QFileInfo help(QDir::current(), QString::fromUtf8(Help_file_name));
  if (help.isFile()) {
    shell.Open_file(help.absoluteFilePath());
    return;
  }
  const std::string name = Help_file_name;
  messenger.Show_message("Файл справки \"" + name +
                         "\" в папке с исполняемым файлом не найден. Для исправления данной "
                         "ситуации либо переустановите программу, либо найдите файл \"" +
                         name + "\" и самостоятельно поместите его в папку с данной программой.");
}

void Visit_site(TDesktop_shell& shell) { shell.Open_address(Site_address()); }

void Visit_forum(TDesktop_shell& shell) { shell.Open_address(Forum_address()); }

}  // namespace korvellan
