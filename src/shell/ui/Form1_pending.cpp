// Procedures and commands of the main window that other parts of the program
// fill in. Each stays empty here until its owner moves it into its own file.
#include "shell/ui/Form1.h"

#include <QTimer>

namespace plankora {

void Form1::Render3D_Click() {}                  // render3d

}  // namespace plankora
