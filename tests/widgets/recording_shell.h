// Records what the commands ask the desktop shell to open.
#pragma once

#include <QStringList>

#include "ui/desktop_shell.h"

struct TRecording_shell : korvellan::TDesktop_shell {
  QStringList Files;
  QStringList Addresses;

  void Open_file(const QString& path) override { Files << path; }
  void Open_address(const QString& address) override { Addresses << address; }
};
