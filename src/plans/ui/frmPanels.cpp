/*
 * Shows a quick preview of the open design's developed panels on a white sheet that the vertical
 * scroll bar shifts. Each time the window becomes active, Form_Activate centres and sizes it on
 * the screen, lays out the view, sets the sheet window at scroll 0, runs DevelopPanelsQuick,
 * resets the scroll bar and draws once. A scroll change recomputes the sheet window and redraws;
 * Cancel clears the view and hides the window. drawpanels only reads the Design: bulkheads and
 * transoms mirrored about their sheet positions, then each panel strip. A std::exception raised
 * while drawing ends the drawing, keeps what was drawn and returns false.
 */
#include "plans/ui/frmPanels.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <exception>

#include "plans/development.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "runtime/numbers.h"
#include "shell/ui/Program.h"
#include "views/drawcheck.h"

namespace plankora {

frmPanels::frmPanels(Program& program)
    : QWidget(nullptr), P(program) {
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true});
  platform::KeepOnScreen(this);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  setObjectName("frmPanels");
  setWindowTitle(QStringLiteral("Plankora - Panel Preview"));
  PanelView = new PictureBox(this);
  PanelView->setObjectName("PanelView");
  PanelScroll = new QScrollBar(Qt::Vertical, this);
  PanelScroll->setObjectName("PanelScroll");
  PanelScroll->setRange(0, 200);
  PanelScroll->setSingleStep(10);
  PanelScroll->setPageStep(20);
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setObjectName("Command2");
  Command2->resize(platform::TwipsToPixels(1215), platform::TwipsToPixels(375));
  connect(PanelScroll, &QScrollBar::valueChanged, this, [this] { PanelScroll_Change(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmPanels::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Form_Activate raises and resizes the window itself; the activating_ flag keeps an activation
  // change arriving during that work from starting it again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !activating_) Form_Activate();
}

void frmPanels::SetSheetWindow(int scroll) {
  Design& d = P.design;
  const double L = d.LengthScale;
  // For example, L = 200 gives right = 225, and L = 100 gives right = 196; a sum beyond the 16-bit
  // range is held at 32767.
  const int right = L > 156 ? RoundToInt16(L + 25).value_or(32767) : 196;
  d.SheetViewRight = right;
  d.SheetViewLeft = 0;
  // std::max(1, ...) avoids a division by zero while the view still has no width.
  const double ratio = static_cast<double>(PanelView->height()) / std::max(1, PanelView->width());
  // Top follows the view's height-to-width ratio, and the scroll value shifts top and bottom by
  // the same amount. For example, a 1000×600 view with right = 196 and scroll = 20 gives top =
  // round(117.6 + 20) = 138 and bottom = 20.
  d.SheetViewTop = RoundToInt16(ratio * right + scroll).value_or(32767);
  d.SheetViewBottom = scroll;
}

void frmPanels::Form_Activate() {
  activating_ = true;
  raise();
  PanelView->BackColor = RGB(255, 255, 255);
  PanelView->Cls();
  setWindowTitle(QStringLiteral("Plankora Panel Preview - ") + QString::fromStdString(P.design.CurrentFileName));
  const int sw = platform::ScreenWidthTwips(), sh = platform::ScreenHeightTwips();
  // For a screen 19200 twips wide, w = 14400 and h = 8640, and the window is centred on both axes.
  const int w = sw * 3 / 4, h = static_cast<int>(0.6 * w);
  platform::SetWindowRectTwips(this, {sw / 2 - w / 2, sh / 2 - h / 2, w, h});
  const int cw = width(), ch = height();
  // The view takes nineteen twentieths of the client height, which leaves a bottom strip for
  // Cancel.
  PanelView->setGeometry(0, 0, cw, ch * 19 / 20);
  Command2->move(cw - Command2->width(), ch - Command2->height());
  const int sbw = PanelScroll->sizeHint().width();
  PanelScroll->setGeometry(PanelView->width() - sbw, 0, sbw, PanelView->height());
  SetSheetWindow(0);
  PanelView->ScalePixels();
  PanelView->ForeColor = RGB(0, 0, 0);
  PanelView->FillStyle = PictureBox::FillSolid;
  // This is the left x of every panel strip on the sheet, read back as x0 in drawpanels.
  P.design.PanelColumnX = 5;
  DevelopPanelsQuick(P.design);
  {
    // The blocker keeps the reset from calling PanelScroll_Change, so the sheet is drawn only
    // once, by the call below.
    const QSignalBlocker b(PanelScroll);
    PanelScroll->setValue(PanelScroll->minimum());
  }
  drawpanels();
  activating_ = false;
}

void frmPanels::PanelScroll_Change() {
  SetSheetWindow(PanelScroll->value());
  drawpanels();
}

void frmPanels::Command2_Click() {
  PanelView->Cls();
  hide();
}

bool frmPanels::drawpanels() {
  const Design& d = P.design;
  PictureBox& pic = *PanelView;
  pic.Cls();
  try {
    const double L = d.LengthScale;
    pic.Scale(d.SheetViewLeft, d.SheetViewBottom, d.SheetViewRight, d.SheetViewTop);
    pic.DrawWidth = 2;
    pic.BackColor = RGB(255, 255, 255);
    pic.LineBoxFilled(d.SheetViewLeft, d.SheetViewBottom, d.SheetViewRight, d.SheetViewTop, RGB(255, 255, 255));
    auto text = [&](double x, double y, const char* s) {
      pic.CurrentX = x;
      pic.CurrentY = y;
      pic.Print(QString::fromLatin1(s));
    };
    if (d.NumBulkheads != 0)
      text(5, At(d.BulkheadSheetPositions, 1).Y / 2 + d.TransomBandHeight / 2.0, "Bulkheads");
    for (int i = 1; i <= d.NumBulkheads; ++i) {
      const Point2D s = At(d.BulkheadSheetPositions, i);
      const Station& b = At(d.Bulkheads, i);
      for (int j = 1; j <= d.NumPanels; ++j) {
        // Edge j joins point j to point j + 1, so each station needs NumPanels + 1 points, counted
        // from 1. Each edge is drawn twice, once mirrored about s.X, with y measured downward from
        // s.Y.
        const Point3D& q = At(b.Points, j);
        const Point3D& r = At(b.Points, j + 1);
        pic.Line(s.X + L * q.Z, s.Y - L * q.Y, s.X + L * r.Z, s.Y - L * r.Y);
        pic.Line(s.X - L * q.Z, s.Y - L * q.Y, s.X - L * r.Z, s.Y - L * r.Y);
      }
      const Point3D& top = At(b.Points, 1);
      pic.Line(s.X + L * top.Z, s.Y - L * top.Y, s.X - L * top.Z, s.Y - L * top.Y);
      // A cross four units wide marks the water level on the bulkhead's centre line.
      const double yw = s.Y - d.WaterLevel;
      pic.Line(s.X, yw + 2, s.X, yw - 2);
      pic.Line(s.X + 2, yw, s.X - 2, yw);
    }
    // Each transom joins its own vertices (the development shaped them so).
    auto transom = [&](const Point2D& o, const std::vector<Point2D>& shape, int count) {
      // Vertices 0 to count − 1 are joined in order. For example, count = 4 gives edges 0–1, 1–2
      // and 2–3, each with its mirror image.
      for (int k = 0; k <= count - 2; ++k) {
        const Point2D& a = At(shape, k);
        const Point2D& b = At(shape, k + 1);
        pic.Line(o.X + L * a.X, o.Y - L * a.Y, o.X + L * b.X, o.Y - L * b.Y);
        pic.Line(o.X - L * a.X, o.Y - L * a.Y, o.X - L * b.X, o.Y - L * b.Y);
      }
      const Point2D& a = At(shape, 0);
      pic.Line(o.X + L * a.X, o.Y - L * a.Y, o.X - L * a.X, o.Y - L * a.Y);
    };
    if (d.HasBowTransom == 1) {
      text(5, d.BowTransomSheetPos.Y / 2, "Transoms");
      transom(d.BowTransomSheetPos, d.BowTransomShape, d.NumBowTransomVertices);
    }
    if (d.HasSternTransom == 1) {
      // The "Transoms" label is printed only once, by whichever transom comes first.
      if (d.HasBowTransom != 1) text(5, d.SternTransomSheetPos.Y / 2, "Transoms");
      transom(d.SternTransomSheetPos, d.SternTransomShape, d.NumSternTransomVertices);
    }
    text(5, d.TransomBandHeight + d.BulkheadBandHeight, "Panels");
    for (int p = 1; p <= d.NumPanels; ++p) {
      const double x0 = d.PanelColumnX, y0 = At(d.PanelSheetYs, p);
      const std::vector<Point3D>& S = At(d.StripPoints, p);
      const int n = At(d.StripPointCounts, p);
      auto line = [&](int a, int b) {
        pic.Line(x0 + At(S, a).X, y0 + At(S, a).Y, x0 + At(S, b).X, y0 + At(S, b).Y);
      };
      // A strip of one point has nothing to draw.
      if (n < 2) continue;
      // The points form two chains, odd and even indices, that are each joined two apart. For
      // example, n = 6 gives 1–3, 2–4, 3–5 and 4–6; the two lines below then close the ends with
      // 1–2 and 5–6.
      for (int k = 1; k <= n - 2; ++k) line(k, k + 2);
      line(1, 2);
      line(n - 1, n);
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace plankora
