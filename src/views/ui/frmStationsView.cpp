/*
 * Builds the stations window from two picture boxes and a stepper made of "<", a text box and ">".
 * It wires their clicks, mouse moves and Control keys to the shared Program. LayOut places the
 * pictures and the stepper again on each resize above a minimum size. A step moves Design's
 * CurrentStation around a cycle, loads that station as the current section, and has Form1 redraw
 * every view. Clicks, activation and resizes report this window to ActivateView as view 4, and a
 * close is always refused.
 */
#include "views/ui/frmStationsView.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"
#include "views/ui/ViewWindowsCommon.h"

namespace plankora {

frmStationsView::frmStationsView(Program& program)
    : QWidget(nullptr), P(program) {
  setObjectName("frmStationsView");
  // No control box and no task-bar button.
  platform::SetWindowFrame(this, {.Caption = true, .InTaskBar = false});
  setWindowTitle("Stations");
  FrontView = new PictureBox(this);
  FrontView->setObjectName("FrontView");
  FrontView->ForeColor = RGB(180, 180, 180);
  SectionEdit = new PictureBox(this);
  SectionEdit->setObjectName("SectionEdit");
  SectionEdit->FontName = QStringLiteral("Arial Narrow");
  SectionEdit->FontSize = 8.25;
  // Converts twips to pixels, so that the sizes below can be written in twips.
  auto px = [](int twips) { return platform::TwipsToPixels(twips); };
  Command2 = new QPushButton(QStringLiteral("<"), this);
  Command2->setObjectName("Command2");
  Command2->resize(px(255), px(255));
  Text1 = new QLineEdit(QStringLiteral("0"), this);
  Text1->setObjectName("Text1");
  // At least as wide as the longest position it shows ("701.04 cm" at 23
  // feet) needs in its own font.
  Text1->resize(std::max(px(975), platform::LineEditWidthFor(Text1, QStringLiteral("888.88 cm"))), px(285));
  Command1 = new QPushButton(QStringLiteral(">"), this);
  Command1->setObjectName("Command1");
  Command1->resize(px(255), px(255));
  for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command1)})
    w->raise();  // the stepper sits in front of the pictures
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  Text1->installEventFilter(this);
  for (PictureBox* pic : {FrontView, SectionEdit}) {
    // MouseMove carries two ints and two doubles; only the doubles are passed on.
    connect(pic, &PictureBox::MouseMove, this, [this](int, int, double x, double y) { Picture_MouseMove(x, y); });
    connect(pic, &PictureBox::Click, this, [this] { ActivateView(P, kViewId); });
    connect(pic, &PictureBox::KeyDown, this, [this](int key, int) {
      if (key == 17) P.form1().raise();
    });
  }
  // Runs once before the window has its final size; resizeEvent runs it again later.
  LayOut();
}

void frmStationsView::LayOut() {
  // frameGeometry includes the window frame, so w and h are the outer size, which the pictures are
  // then sized to.
  const QRect outer = frameGeometry();
  const int w = outer.width(), h = outer.height();
  // Each picture keeps its current y. FrontView takes w / 2, rounded down, and SectionEdit takes
  // the rest, so w = 801 gives 400 and 401.
  FrontView->setGeometry(0, FrontView->y(), w / 2, h);
  SectionEdit->setGeometry(FrontView->width(), SectionEdit->y(), w - FrontView->width(), h);
  // Centres Text1 at the top and hangs the buttons on either side of it. For example, w = 800 and
  // a Text1 width of 80 put Text1 at 360, Command1 at 440 and Command2 at 360 minus its own width.
  Text1->move(w / 2 - Text1->width() / 2, 0);
  Command1->move(Text1->x() + Text1->width(), 0);
  Command2->move(Text1->x() - Command2->width(), 0);
}

void frmStationsView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const QRect outer = frameGeometry();
  // If either outer side is 500 twips or less, the old layout stays, and the window neither
  // activates nor redraws.
  if (platform::PixelsToTwips(outer.width()) <= 500 || platform::PixelsToTwips(outer.height()) <= 500) return;
  LayOut();
  // No activation happens while P.IsApplyingLayout is set or while the window is hidden.
  if (!P.IsApplyingLayout && isVisible()) ActivateView(P, kViewId);
  if (P.design.DesignOpen != 0) P.form1().drawSECTIONscreens();
}

// The window has no control box, so ignoring the event keeps it open.
void frmStationsView::closeEvent(QCloseEvent* e) { e->ignore(); }

void frmStationsView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // ActivationChange fires both when the window gains focus and when it loses it; isActiveWindow
  // keeps only the gain.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) ActivateView(P, kViewId);
}

void frmStationsView::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Control) P.form1().raise();
  // The base handler still runs for every key, Control included.
  QWidget::keyPressEvent(e);
}

bool frmStationsView::eventFilter(QObject* watched, QEvent* e) {
  // A text box has no click signal: a release of the left button over it is
  // its click.
  if (watched == Text1 && e->type() == QEvent::MouseButtonRelease) {
    const auto* m = static_cast<QMouseEvent*>(e);
    // The release point must still be inside the box, so a press that is dragged out of it is not
    // a click.
    if (m->button() == Qt::LeftButton && Text1->rect().contains(m->position().toPoint())) Text1_Click();
  }
  // Never consumes the event: the base filter passes it on, so Text1 still receives it.
  return QWidget::eventFilter(watched, e);
}

void frmStationsView::Text1_Click() { ActivateView(P, kViewId); }

// Wraps around the range 0..NumStations. With NumStations = 5, a forward step goes from 5 to 0 and
// a backward step goes from 0 to 5.
void frmStationsView::Step(int delta) {
  Design& d = P.design;
  if (delta > 0)
    d.CurrentStation = d.CurrentStation < d.NumStations ? d.CurrentStation + 1 : 0;
  else
    d.CurrentStation = d.CurrentStation > 0 ? d.CurrentStation - 1 : d.NumStations;
  // CurrentStation has already moved when this returns for an index that Stations does not hold;
  // nothing is then loaded or redrawn.
  if (d.CurrentStation < 0 || d.CurrentStation >= static_cast<int>(d.Stations.size())) return;
  d.CurrentStationSection = d.Stations[static_cast<std::size_t>(d.CurrentStation)];
  MakeCurrentSection(P, d.CurrentStationSection.X);
  Text1->setText(StationPositionText(d));
  Form1& f = P.form1();
  f.drawTOPVIEWSCREEN();
  f.drawRIGHTVIEWscreen();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
  // The waterline is drawn only while its menu item is checked.
  if (f.ViewWaterLine->isChecked()) f.DrawWaterline();
}

void frmStationsView::Command1_Click() {
  // With no design open, ">" does nothing at all. "<" below still records the click and activates
  // the window before it returns.
  if (P.design.DesignOpen == 0) return;
  P.design.LastClickedView = 0;
  ActivateView(P, kViewId);
  Step(1);
}

void frmStationsView::Command2_Click() {
  P.design.LastClickedView = 0;
  ActivateView(P, kViewId);
  if (P.design.DesignOpen == 0) return;
  Step(-1);
}

void frmStationsView::Picture_MouseMove(double x, double y) {
  // Stores the position in the design before the readout is shown.
  P.design.MouseX = x;
  P.design.MouseY = y;
  ShowCursorReadout(P, x, y);
}

}  // namespace plankora
