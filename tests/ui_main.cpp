// Entry point of the window tests: one QApplication for the whole program.
// Message boxes, file dialogs and the shell's "open" are scripted, so no
// test can block on a modal window or open a browser.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Script.h"

int main(int argc, char** argv) {
  // Without a display (as when the build lists the tests) the windows are
  // made off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  plankora::platform::Script::Enable();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
