/*
 * Builds the fixed-size Friction Calculations window and draws the resistance curves into its
 * picture box. The constructor lays out the picture box and a colour legend. Form_Load, called
 * once after construction, lets pending events run and then passes the design's water-line length,
 * wetted surface and top speed to DrawResistanceGraph, which scales the box in knots across and
 * pounds up.
 */
#include "hydrostatics/ui/frmFriction.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <cmath>

#include "hydrostatics/resistance.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "runtime/numbers.h"
#include "shell/ui/Program.h"
#include "views/colour.h"

namespace plankora {

namespace {

int Px(int twips) { return platform::TwipsToPixels(twips); }

}  // namespace

frmFriction::frmFriction(Program& program, QWidget* owner) : QWidget(owner, Qt::Window), P(program) {
  setObjectName("frmFriction");
  setWindowTitle(QStringLiteral("Plankora - Friction Calculations"));
  // Fixed single border with the close box only.
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true});
  platform::KeepOnScreen(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(11160), Px(6990));

  picFriction = new PictureBox(this);
  picFriction->setObjectName("picFriction");
  picFriction->setGeometry(Px(120), Px(120), Px(9735), Px(6495));
  picFriction->AutoRedraw = true;

  // Each legend entry is a 3-pixel coloured bar centred on y twips, with its label 120 twips
  // below.
  auto legend = [this](QLabel*& label, QFrame*& line, const char* name, const char* text, int y, int colour) {
    line = new QFrame(this);
    line->setObjectName(QString::fromLatin1(name) + QStringLiteral("Line"));
    line->setGeometry(Px(9960), Px(y) - 1, Px(11040 - 9960), 3);
    line->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                            .arg(RedOf(colour))
                            .arg(GreenOf(colour))
                            .arg(BlueOf(colour)));
    label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name));
    label->move(Px(9960), Px(y + 120));
  };
  legend(lblResidual, lineResidual, "Residual", "Residual", 120, RGB(0, 255, 0));
  legend(lblFrictional, lineFrictional, "Frictional", "Frictional", 600, RGB(255, 0, 0));
  legend(lblTotal, lineTotal, "Total", "Total", 1080, RGB(0, 0, 255));

  // Centred on the screen.
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void frmFriction::closeEvent(QCloseEvent* e) {
  // Closing unloads the window: it is deleted once the event has run, and
  // the next Drag Curves finds it gone.
  setObjectName(QString());
  QWidget::closeEvent(e);
}

void frmFriction::Form_Load() {
  platform::DoEvents();
  const auto& h = P.design.Hydro;
  DrawResistanceGraph(*picFriction, P.design.DesignOpen != 0, h.LWL, h.WettedSurface, h.TheoreticalTopSpeed);
}

void DrawResistanceGraph(PictureBox& pic, bool designOpen, double lwlInches, double wettedSquareInches,
                         double topSpeed) {
  // Returns before scaling or clearing, so a closed design leaves the box as it was.
  if (!designOpen) return;
  pic.ScalePixels();
  pic.BackColor = RGB(255, 255, 255);
  pic.Cls();
  // Without a water line or above 1.5 knots of top speed there is no graph.
  if (!(lwlInches > 0) || !(topSpeed > 1.5) || !std::isfinite(lwlInches) || !std::isfinite(topSpeed) ||
      !std::isfinite(wettedSquareInches))
    return;
  // X runs from 1.5 knots to the top speed, and Y from 30 lbs at the top down to -3.
  pic.Scale(1.5, 30, topSpeed, -3);
  // A knot a tick up to kMaxKnotTicks knots; past that, whole multiples, so the loops stay short.
  const double tick = topSpeed <= kMaxKnotTicks ? 1 : std::ceil(topSpeed / kMaxKnotTicks);
  pic.LineBoxFilled(1.5, 30, topSpeed, -3, RGB(255, 255, 255));
  // Minor ticks are 1 lb high and start from 0 knots.
  for (double d = 0; d <= topSpeed; d += tick) pic.Line(d, 0, d, 1);
  for (int y = 0; y <= 30; ++y) {
    // Every fifth pound gets a dotted grid line and a label; the rest get a short tick at the left
    // edge.
    if (y % 5 == 0) {
      pic.DrawStyle = PictureBox::DrawDot;
      pic.Line(1.5, y, 30, y, RGB(100, 0, 0));
      pic.DrawStyle = PictureBox::DrawSolid;
      pic.CurrentX = 1.5;
      pic.CurrentY = y;
      pic.Print(QString::number(y) + QStringLiteral("lbs"));
    } else {
      pic.Line(1.5, y, 1.5 + 5.5 / 60, y);
    }
  }
  // Labels start at the first tick rather than 0 and sit below the axis at y -1.
  for (double e = tick; e <= topSpeed; e += tick) {
    pic.Line(e, 0, e, 2, RGB(0, 0, 0));
    pic.CurrentX = e;
    pic.CurrentY = -1;
    pic.Print(QString::number(e, 'g', 15) + QStringLiteral("Knots"));
  }
  // Each sample plots three small dots: residual green, frictional red, total blue.
  for (const ResistanceSample& s : ResistanceCurves(lwlInches, wettedSquareInches, topSpeed)) {
    pic.Circle(s.Speed, s.Residual, 0.005, RGB(0, 200, 0));
    pic.Circle(s.Speed, s.Frictional, 0.005, RGB(200, 0, 0));
    pic.Circle(s.Speed, s.Total, 0.005, RGB(0, 0, 200));
  }
}

}  // namespace plankora
