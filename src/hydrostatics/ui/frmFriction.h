// The resistance curves window: residual, frictional and total resistance of
// the hull against speed, drawn once when the window is loaded.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace plankora {

class Program;
class PictureBox;

class frmFriction : public QWidget {
  Q_OBJECT
 public:
  // The window belongs to `owner` (the main window) and is deleted when it
  // closes, so that the next opening draws anew.
  frmFriction(Program& program, QWidget* owner);

  // The load step: lets pending events run once, then draws the graph from
  // the figures of the last calculation.
  void Form_Load();

  PictureBox* picFriction = nullptr;
  QLabel* lblResidual = nullptr;
  QLabel* lblFrictional = nullptr;
  QLabel* lblTotal = nullptr;
  QFrame* lineResidual = nullptr;
  QFrame* lineFrictional = nullptr;
  QFrame* lineTotal = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Program& P;
};

// Most knot ticks the graph draws; past that a tick stands for whole multiples.
inline constexpr int kMaxKnotTicks = 1000;

// Draws the resistance graph for the given figures into a picture. Nothing is
// drawn without a design, and only the white background without a usable
// graph (a water line of 0 or less, or a top speed not above 1.5 knots).
void DrawResistanceGraph(PictureBox& pic, bool designOpen, double lwlInches, double wettedSquareInches,
                         double topSpeed);

}  // namespace plankora
