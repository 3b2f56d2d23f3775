#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Plankora"));
  QApplication::setApplicationVersion(QStringLiteral("1.4.1"));
  // The program ends only through its own ending (File > Exit or closing
  // the main window), never because some window was the last to close.
  app.setQuitOnLastWindowClosed(false);
  std::unique_ptr<plankora::Program> program = plankora::Main(plankora::DefaultStartOptions());
  if (!program) return 0;  // another copy is running
  const int code = app.exec();
  // Tearing down a few dozen windows, their images and Qt's threads one by
  // one costs the user a visible pause for what the system frees at once.
  if (plankora::PrepareQuickEnd(*program)) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  return code;
}
