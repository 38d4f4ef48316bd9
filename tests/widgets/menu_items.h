// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a table of menu items: each row names an action of the main
// window with its caption and shortcut, and the action has them, a picture
// and a status-bar hint.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QtTest>

#include "app/main_window.h"

// The columns of the table: the action's object name, caption and shortcut.
inline void Add_menu_item_columns() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QKeySequence>("shortcut");
}

// Checks the action of the current row of the table; *found is set to it when
// it is there, for the caller's further checks.
inline void Check_menu_item(const korvellan::TCalculation_of_the_transformer& window,
                            QAction** found = nullptr) {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, shortcut);
  QAction* action = window.Action(name.toLatin1().constData());
  if (found) *found = action;
  QVERIFY(action);
  QCOMPARE(action->text(), caption);
  QCOMPARE(action->shortcut(), shortcut);
  QVERIFY(!action->icon().isNull());
  QVERIFY(!action->statusTip().isEmpty());
}
