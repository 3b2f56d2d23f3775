// Holding the screen saver off while a window needs the screen, through the
// desktop's inhibit service (org.freedesktop.ScreenSaver on the session bus)
// where there is one. Where there is none, holding simply has no effect: that
// is not an error. Tests read Held() for the effect the program asked for.
#pragma once

#include <QString>

namespace plankora::platform {

class ScreenSaverHold {
 public:
  ~ScreenSaverHold() { Release(); }
  // Asks the desktop to keep the screen saver off; does nothing when already
  // held. True when the desktop granted it.
  bool Hold(const QString& reason);
  // Lets the screen saver run again.
  void Release();
  bool Held() const { return held_; }
  bool GrantedByDesktop() const { return cookie_ != 0; }

 private:
  bool held_ = false;
  unsigned cookie_ = 0;
};

}  // namespace plankora::platform
