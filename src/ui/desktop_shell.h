// The desktop shell's "open" action on a file name or a web address.
#pragma once

#include <QString>

namespace korvellan {

class TDesktop_shell {
 public:
  virtual ~TDesktop_shell() = default;
  virtual void Open_file(const QString& path) = 0;
  virtual void Open_address(const QString& address) = 0;
};

// Opens through QDesktopServices; the result is not examined.
class TQt_desktop_shell : public TDesktop_shell {
 public:
  void Open_file(const QString& path) override;
  void Open_address(const QString& address) override;
};

}  // namespace korvellan
