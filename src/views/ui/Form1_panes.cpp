// The main window's own panes: the side, top and bottom panes with their
// scroll bars, the lower row (front, section, volume graph) and their
// arrangement. They are built hidden at their design places; the strip is
// never tall enough for the arrangement to run from the resize handler.
#include <QPushButton>
#include <algorithm>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <optional>
#include <QAction>
#include <QLabel>
#include <QMouseEvent>

#include "platform/PictureBox.h"
#include "views/drawscreens.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/ViewLayouts.h"
#include "hydrostatics/ui/frmInfo.h"
#include "plans/ui/frmPanels.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/ViewWindowsCommon.h"
#include "views/ui/frmVolDistView.h"

namespace plankora {

namespace {

// The design places are in twips, converted for Qt geometry.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
                 platform::TwipsToPixels(height));
}

}  // namespace

void Form1::BuildPanes(QWidget* holder) {
  struct PaneSpec {
    PictureBox** pane;
    const char* name;
    int left, top, width, height;
    bool shown;
  };
  // Design places in twips. The side, top, bottom and front panes start hidden, and the section
  // and volume graph panes start shown.
  const PaneSpec panes[] = {
      {&RightView, "RightView", 600, 360, 10095, 2415, false},
      {&TopView, "TopView", 720, 2640, 10095, 2175, false},
      {&BottomView, "BottomView", 480, 4920, 10095, 2295, false},
      {&FrontView, "FrontView", 3720, 7320, 3375, 3135, false},
      {&SectionEdit, "SectionEdit", 120, 7320, 3495, 3135, true},
      {&picVolumeDistributionGraph, "picVolumeDistributionGraph", 7200, 7320, 3015, 2535, true},
  };
  for (const PaneSpec& s : panes) {
    // Each pane is a child of holder, which owns it.
    auto* pic = new PictureBox(holder);
    pic->setObjectName(QString::fromLatin1(s.name));
    PlaceTwips(pic, s.left, s.top, s.width, s.height);
    pic->setVisible(s.shown);
    *s.pane = pic;
  }
  struct BarSpec {
    QScrollBar** bar;
    const char* name;
    Qt::Orientation dir;
    int left, top, width, height;
  };
  const BarSpec bars[] = {
      {&RightViewVScroll, "RightViewVScroll", Qt::Vertical, 120, 240, 210, 615},
      {&RightViewHScroll, "RightViewHScroll", Qt::Horizontal, 0, 960, 735, 210},
      {&TopViewVScroll, "TopViewVScroll", Qt::Vertical, 0, 3600, 210, 615},
      {&TopViewHScroll, "TopViewHScroll", Qt::Horizontal, 0, 4200, 735, 210},
      {&BottomViewVScroll, "BottomViewVScroll", Qt::Vertical, 0, 5520, 210, 615},
      {&BottomViewHScroll, "BottomViewHScroll", Qt::Horizontal, 0, 6120, 855, 210},
  };
  for (const BarSpec& s : bars) {
    auto* bar = new QScrollBar(s.dir, holder);
    bar->setObjectName(QString::fromLatin1(s.name));
    // Range 0..100 with the thumb at the midpoint.
    bar->setRange(0, 100);
    bar->setValue(50);
    // Tracking off: valueChanged is the Change event, sliderMoved the Scroll.
    bar->setTracking(false);
    PlaceTwips(bar, s.left, s.top, s.width, s.height);
    bar->setVisible(false);
    *s.bar = bar;
  }
  // These three panes take fixed handlers that ignore the button and modifiers.
  connect(FrontView, &PictureBox::MouseDown, this, [this] { FrontView_MouseDown(); });
  connect(FrontView, &PictureBox::MouseMove, this, [this](int, int, double x, double y) { FrontView_MouseMove(x, y); });
  connect(SectionEdit, &PictureBox::MouseDown, this, [this] { SectionEdit_MouseDown(); });
  connect(SectionEdit, &PictureBox::MouseMove, this,
          [this](int, int, double x, double y) { SectionEdit_MouseMove(x, y); });
  connect(picVolumeDistributionGraph, &PictureBox::MouseDown, this, [this] { picVolumeDistributionGraph_MouseDown(); });
  struct EditedPane {
    PictureBox* pane;
    void (Form1::*down)(int, int, double, double);
    void (Form1::*move)(int, int, double, double);
    void (Form1::*up)(int, int, double, double);
    void (Form1::*keyDown)(int, int);
    void (Form1::*keyUp)(int, int);
  };
  // The editable panes send all five mouse and key events to their members, which pass the view
  // number on.
  const EditedPane edited[] = {
      {RightView, &Form1::RightView_MouseDown, &Form1::RightView_MouseMove, &Form1::RightView_MouseUp,
       &Form1::RightView_KeyDown, &Form1::RightView_KeyUp},
      {TopView, &Form1::TopView_MouseDown, &Form1::TopView_MouseMove, &Form1::TopView_MouseUp,
       &Form1::TopView_KeyDown, &Form1::TopView_KeyUp},
      {BottomView, &Form1::BottomView_MouseDown, &Form1::BottomView_MouseMove, &Form1::BottomView_MouseUp,
       &Form1::BottomView_KeyDown, &Form1::BottomView_KeyUp},
  };
  for (const EditedPane& e : edited) {
    connect(e.pane, &PictureBox::MouseDown, this, e.down);
    connect(e.pane, &PictureBox::MouseMove, this, e.move);
    connect(e.pane, &PictureBox::MouseUp, this, e.up);
    connect(e.pane, &PictureBox::KeyDown, this, e.keyDown);
    connect(e.pane, &PictureBox::KeyUp, this, e.keyUp);
    // Tracking makes moves arrive with no button held, which the cursor read-out needs.
    e.pane->setMouseTracking(true);
  }
  for (QWidget* w : {static_cast<QWidget*>(FrontView), static_cast<QWidget*>(SectionEdit)}) w->setMouseTracking(true);
  // With the window tracking too, a move over the bare window reaches Form1_MouseMove, which
  // clears the read-out.
  setMouseTracking(true);
  // Top bars: Change redraws and arms Timer2, and dragging the thumb redraws at once. The bottom
  // and side bars only arm Timer2, on Change.
  for (QScrollBar* b : {TopViewHScroll, TopViewVScroll}) {
    connect(b, &QScrollBar::valueChanged, this, [this] { TopViewScroll_Change(); });
    connect(b, &QScrollBar::sliderMoved, this, [this] { TopViewScroll_Scroll(); });
  }
  for (QScrollBar* b : {BottomViewHScroll, BottomViewVScroll})
    connect(b, &QScrollBar::valueChanged, this, [this] { BottomViewScroll_Change(); });
  for (QScrollBar* b : {RightViewHScroll, RightViewVScroll})
    connect(b, &QScrollBar::valueChanged, this, [this] { RightViewScroll_Change(); });
}

void Form1::FrontView_MouseDown() {
  // Click codes used here: 5 front, 4 section, 6 volume graph.
  P.design.LastClickedView = 5;
  if (ViewWaterLine->isChecked()) DrawWaterline();
}

void Form1::FrontView_MouseMove(double x, double y) { ShowCursorReadout(P, x, y); }

void Form1::SectionEdit_MouseDown() {
  P.design.LastClickedView = 4;
  if (ViewWaterLine->isChecked()) DrawWaterline();
}

void Form1::SectionEdit_MouseMove(double x, double y) {
  P.design.MouseX = x;
  P.design.MouseY = y;
  ShowCursorReadout(P, x, y);
}

void Form1::picVolumeDistributionGraph_MouseDown() {
  P.design.LastClickedView = 6;
  if (ViewWaterLine->isChecked()) DrawWaterline();
}

void Form1::Form1_MouseMove() { ClearCursorReadout(P); }

void Form1::mouseMoveEvent(QMouseEvent* e) {
  Form1_MouseMove();
  // Passed on so the base class still handles the event.
  QMainWindow::mouseMoveEvent(e);
}

void Form1::TopViewScroll_Change() {
  // Pending events run before the redraw.
  platform::DoEvents();
  drawTOPVIEWSCREEN();
  StartTimer2();
}

void Form1::TopViewScroll_Scroll() { drawTOPVIEWSCREEN(); }

void Form1::BottomViewScroll_Change() {
  platform::DoEvents();
  StartTimer2();
}

void Form1::RightViewScroll_Change() {
  platform::DoEvents();
  StartTimer2();
}

void Form1::ArrangeViewPanes() {
  QWidget* area = centralWidget();
  // When minimised nothing is laid out, but the scroll bars are still fitted below.
  const bool minimised = windowState() & Qt::WindowMinimized;
  if (!minimised) {
    PaneMargin = 4;
  }
  // Mode 0 gives each pane 23.33 % of the height. Modes 1 to 3 give one pane 70 % and the others
  // no height. Example: H 600 gives share 139, tall 420 and a row of 180.
  if (!minimised && PaneMode >= 0 && PaneMode <= 3) {
    const int m = PaneMargin / 2;
    const double W = area->width(), H = area->height();
    const int tall = static_cast<int>(H / 10 * 7), share = static_cast<int>(H / 10 * 2.333);
    auto height = [&](int pane) { return PaneMode == 0 ? share : PaneMode == pane + 1 ? tall : 0; };
    const int paneW = std::max(0, static_cast<int>(W - m));
    RightView->setGeometry(m, m, paneW, height(0));
    TopView->setGeometry(m, RightView->height(), paneW, height(1));
    BottomView->setGeometry(m, TopView->y() + TopView->height(), paneW, height(2));
    // The lower row goes under the side pane in mode 1, the top pane in mode 2, and the bottom
    // pane otherwise; in mode 0 that pane is last.
    const QWidget* above = PaneMode == 1 ? RightView : PaneMode == 2 ? TopView : BottomView;
    const int R = above->y() + above->height();
    // Three equal columns, each a third of the width.
    const int rowH = static_cast<int>(H / 10 * 3), rowW = static_cast<int>(W / 3);
    FrontView->setGeometry(m, R, rowW, rowH);
    SectionEdit->setGeometry(FrontView->x() + FrontView->width(), R, rowW, rowH);
    picVolumeDistributionGraph->setVisible(true);
    picVolumeDistributionGraph->setGeometry(SectionEdit->x() + SectionEdit->width(), R, rowW, rowH);
    // The stepper sits centred on the section pane's width, as laid out in
    // the window's own area (the stepper's holder is that area).
    Command2->setVisible(true);
    Command1->setVisible(true);
    Text1->setVisible(true);
    const int S = SectionEdit->width();
    // Text1 spans S - w/2 to S + w/2, centred on x = S, with Command2 to its left and Command1 to
    // its right. Example: S 300 and Text1 40 wide put Text1 at 280 and Command1 at 320.
    Command2->move(S - Command2->width() - Text1->width() / 2, R);
    Text1->move(Command2->x() + Command2->width(), R);
    Command1->move(S + Text1->width() / 2, R);
  }
  // Runs for every mode, minimised or not.
  FitPaneScrollBars();
  platform::DoEvents();
}

// Each vertical bar down its pane's right edge over its full height, each
// horizontal bar along the bottom edge up to it; visibility untouched.
void Form1::FitPaneScrollBars() {
  const std::pair<PictureBox*, std::pair<QScrollBar*, QScrollBar*>> fits[] = {
      {RightView, {RightViewVScroll, RightViewHScroll}},
      {TopView, {TopViewVScroll, TopViewHScroll}},
      {BottomView, {BottomViewVScroll, BottomViewHScroll}},
  };
  for (const auto& [pane, vb] : fits) {
    QScrollBar* V = vb.first;
    QScrollBar* B = vb.second;
    V->raise();
    B->raise();
    // The horizontal bar stops where the vertical bar begins, clamped at 0 for a narrow pane.
    const int bWidth = std::max(0, pane->width() - V->width());
    V->setGeometry(pane->x() + pane->width() - V->width(), pane->y(), V->width(), pane->height());
    B->setGeometry(pane->x(), pane->y() + pane->height() - B->height(), bWidth, B->height());
  }
}

// The side pane's bars as the side view's drawer leaves them: shown in the
// modes that show the side pane while the panes are zoomed in, otherwise
// hidden and back at 0. The values are set with the bars' signals blocked:
// their Change handler lets pending events run, and doing that in the middle
// of a redraw lets window events reorder the views under it. A value that
// does change still arms Timer2, as the handler would.
void Form1::SetSidePaneScrollBars() {
  // Entry 0 is the side pane's; an empty value leaves visibility as it is.
  const std::optional<bool> shown = PaneScrollBarsVisible(PaneMode, ZoomFactor)[0];
  bool changed = false;
  for (QScrollBar* b : {RightViewVScroll, RightViewHScroll}) {
    if (shown) b->setVisible(*shown);
    // While zoomed in (factor above 1) the values are kept; a bar already at 0 needs nothing.
    if (ZoomFactor > 1.0 || b->value() == 0) continue;
    const QSignalBlocker quiet(b);
    b->setValue(0);
    changed = true;
  }
  if (changed) StartTimer2();
}

void Form1::ShowAllViews() {
  if (!HasDesign()) return;
  // Mode 0 shows all three panes, and the single-view ticks are cleared to match.
  PaneMode = 0;
  for (QAction* a : {SideOnly, TopOnly, BottomOnly}) a->setChecked(false);
  ArrangeViewPanes();
  platform::DoEvents();
  makesections();
  StartTimer1();
}

// Only the zoom-in steps, 200 and 400, refit the bars first.
void Form1::ZoomPanes(double factor, bool fitBars) {
  if (!HasDesign()) return;
  if (fitBars) FitPaneScrollBars();
  ZoomFactor = factor;
  GetCalculations();
  StartTimer1();
}

void Form1::Zoom50() { ZoomPanes(0.5, false); }
void Form1::Zoom75() { ZoomPanes(0.75, false); }
void Form1::Zoom100() { ZoomPanes(1.0, false); }
void Form1::Zoom200() { ZoomPanes(2.0, true); }
void Form1::Zoom400() { ZoomPanes(4.0, true); }

void Form1::ShowDataWindow() {
  frmInfo& info = P.info();
  info.setVisible(true);
  info.raise();
}

void Form1::ShowPanelsWindow() {
  if (!HasDesign()) return;
  P.panelsPreview().show();
}

void Form1::ToggleViewItem(QAction* item, QWidget& window, int viewId, bool needsDesign) {
  // With a design, the tick and window toggle. Without one, items flagged needsDesign stop here,
  // and the others still reach ActivateView without toggling.
  if (HasDesign()) {
    item->setChecked(!item->isChecked());
    if (item->isChecked()) {
      window.setVisible(true);
      window.raise();
      switch (viewId) {
        case 1: drawRIGHTVIEWscreen(); break;
        case 2: drawTOPVIEWSCREEN(); break;
        case 3: drawBOTTOMVIEWSCREEN(); break;
        case 4: drawSECTIONscreens(); break;
        // viewId 5, the volume graph, takes GetCalculations instead of a drawer.
        default: GetCalculations(); break;
      }
    } else {
      window.setVisible(false);
    }
  } else if (needsDesign) {
    return;
  }
  ActivateView(P, viewId);
}

void Form1::SideOnly_Click() { ToggleViewItem(SideOnly, P.rightView(), 1, true); }
void Form1::TopOnly_Click() { ToggleViewItem(TopOnly, P.topView(), 2, true); }
void Form1::BottomOnly_Click() { ToggleViewItem(BottomOnly, P.bottomView(), 3, false); }
void Form1::mnuStationsView_Click() { ToggleViewItem(mnuStationsView, P.stationsView(), 4, false); }
void Form1::mnuVolDistView_Click() { ToggleViewItem(mnuVolDistView, P.volDistView(), 5, false); }

}  // namespace plankora
