// Entry point of the window tests: one QApplication for the whole program.
// Message boxes, file dialogs and the shell's "open" are scripted, so no
// test can block on a modal window or open a browser.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include "platform/Script.h"

int main(int argc, char** argv) {
  // Without a display (as when the build lists the tests) the windows are
  // made off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Where the session names no runtime folder, Qt makes one in the
  // temporary folder and leaves it: the tests' own goes with them.
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.emplace().isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  plankora::platform::Script::Enable();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
