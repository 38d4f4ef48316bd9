// SPDX-License-Identifier: GPL-3.0-or-later
// The window fixture of the tests that type into the design's fields and
// read back the design files the window saves: the program's data from the
// sources and the settings in a scratch folder, typing and choosing a
// material as the user does, saving the design there and reading a saved
// file's bytes or its NAME=VALUE lines.
#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <string>

#include "app/main_window.h"
#include "window_fixture.h"

struct TDesign_window_fixture : TWindow_fixture {
  QTemporaryDir Folder;

  // For initTestCase.
  void Use_source_data_and_scratch_settings() {
    qputenv("KORVELLAN_DATA_DIR", KORVELLAN_SOURCE_DATA);
    qputenv("XDG_CONFIG_HOME", Folder.filePath("config").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
  }

  // Types into a field as the user does: focus, select all, the keys (Delete
  // for an empty text).
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    else QTest::keyClicks(edit, text);
  }

  QComboBox* Chooser() const { return Window->Material_chooser(); }
  // Chooses the material as the user does: an item of the list, «свой» the
  // first.
  void Choose(const QString& name) {
    const int item = name == QString::fromUtf8("свой") ? 0 : Chooser()->findData(name);
    QVERIFY2(item >= 0, qPrintable(name));
    Chooser()->setCurrentIndex(item);
  }

  // Saves the design as the user does, into the scratch folder under the
  // name given; the file's path.
  QString Save_design(const QString& name) {
    const QString path = Folder.filePath(name);
    Window->Choose_design_to_save = [path](const QString&) { return path; };
    Window->Save_design_as();
    return path;
  }

  static QByteArray File_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The lines NAME=VALUE of a design file.
  static std::map<std::string, std::string> Design_lines(const QString& path) {
    std::map<std::string, std::string> lines;
    for (const QByteArray& line : File_bytes(path).split('\n')) {
      const auto equals = line.indexOf('=');
      if (equals > 0) lines[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
    }
    return lines;
  }
};
