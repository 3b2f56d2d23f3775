// The wizard's hidden tools for an imported kayak on page 0: the import of a
// kayak curve file with its preview in three hidden picture boxes, the
// clearing of the flag, and the kayak 3D DXF. Nothing shows them; tests
// drive their handlers. They act on the wizard's own kayak, never on the
// kayak the open design draws and saves with.
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>

#include "geometry/bezier.h"
#include "model/ui/filecommands.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "runtime/textfile.h"
#include "shell/ui/Program.h"
#include "views/colour.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/ui/yakdrawing.h"
#include "wizard/wizardstate.h"
#include "yak/yakdxf.h"
#include "yak/yakfile.h"
#include "yak/yakstations.h"

namespace plankora {

namespace {

// Each twip value is converted to pixels on its own, so rounding can differ slightly between
// position and size.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
                 platform::TwipsToPixels(height));
}

// The message has only an OK button and no icon, and it is owned by the given widget.
void Say(QWidget* owner, const QString& text) {
  platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None, owner);
}

// The kayak's "fall thru" messages, each shown once, as the open design's are.
std::function<void(const std::string&)> YakMessages(Program& p) {
  // The lambda captures the Program by reference, so the Program must outlive every use of the
  // returned function.
  return [&p](const std::string& text) { p.ShowYakMessage(text); };
}

}  // namespace

// The three buttons and three picture boxes are children of page frmWizard0, so Qt deletes them
// along with it; all are hidden when created.
void frmWizard::BuildYakTools() {
  QFrame* p = frmWizard0;
  auto button = [p](const char* name, const char* caption, int left, int top) {
    auto* b = new QPushButton(QString::fromLatin1(caption), p);
    b->setObjectName(QString::fromLatin1(name));
    PlaceTwips(b, left, top, 1500, 375);
    b->hide();
    return b;
  };
  // The buttons stack at the same left edge, 480 twips apart, each 1500 by 375 twips.
  cmdYakImport = button("cmdYakImport", "Import YAK data", 4440, 3600);
  cmdYakDxf = button("cmdYakDxf", "YAK to DXF", 4440, 4080);
  Command11 = button("Command11", "Clear YAK data", 4440, 4560);
  auto picture = [p](const char* name, int left, int top, int width, int height) {
    auto* b = new PictureBox(p);
    b->setObjectName(QString::fromLatin1(name));
    PlaceTwips(b, left, top, width, height);
    b->hide();
    return b;
  };
  picLeft = picture("picLeft", 6480, 1200, 6015, 975);
  picTop = picture("picTop", 6480, 2280, 6015, 1575);
  picSections = picture("picSections", 3960, 4680, 1575, 975);
  // The export's least spacings of the rows, in inches.
  for (QSlider* s : {sldrDeckPanels, sldrHullPanels}) {
    // Both sliders start at 1 and move 5 per page step.
    s->setValue(1);
    s->setPageStep(5);
  }
  // Each click is forwarded through a lambda, so the Click methods keep a signature without
  // arguments.
  connect(cmdYakImport, &QPushButton::clicked, this, [this] { cmdYakImport_Click(); });
  connect(cmdYakDxf, &QPushButton::clicked, this, [this] { cmdYakDxf_Click(); });
  connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
}

// The kayak is always copied, but the extents in State().Kayak are filled in only for a
// kayak-based design that has section controls and table rows.
void frmWizard::TakeOpenDesignsKayak() {
  kayak_ = P.design.Yak;
  if (kayak_.IsYakBased == 0 || kayak_.NumSectionControls < 1 || kayak_.YakTableRows.empty()) return;
  // A design file keeps no extents: the front view and the deck page take
  // them from the kayak's own curves, as a kayak file's import finds them.
  SetYakExtents(kayak_);
  WizardKayakExtents& e = State().Kayak;
  e.YakTopY = kayak_.YakDeckTop;
  e.YakBottomY = kayak_.YakHullBottom;
  e.YakMaxHalfBreadth = kayak_.YakMaxHalfBreadth;
  // A station count of zero means no preview has been stored yet. The sweep runs here without a
  // station callback, only to fill in the opening, the plan outlines and the stored preview.
  if (kayak_.YakStationCount == 0) {
    const YakPreviewResult r = ComputeYakPreview(kayak_, Opening, YakMessages(P));
    if (r.OpeningSet) Opening = r.Opening;
    PlanOutline = r.Outlines.Plan;
    PlanOutlineMirror = r.Outlines.PlanMirror;
    StoreYakPreview(kayak_, r);
  }
  // The beam values are read only after the optional preview step, so they see whatever
  // StoreYakPreview left in the kayak.
  e.YakMaxBeamPosition = kayak_.YakMaxBeamPosition;
  e.YakMaxHalfBeam = kayak_.YakMaxBeam;
}

void frmWizard::cmdYakImport_Click() {
  std::string name, title, filter = "YAK Files (*.YAK)|*.YAK|All Files (*.*)|*.*";
  bool readOnly = false;
  int index = 1, flags = 0;
  // The filter holds description|pattern pairs, and index 1 selects the YAK pair.
  if (!mCommonDialog::ShowOpen(name, title, true, false, readOnly, false, filter, index, "", "", "YAK", this,
                               flags))
    return;  // Cancel changes nothing
  QFile f(QString::fromStdString(name));
  if (!f.open(QIODevice::ReadOnly)) {
    Say(this, QStringLiteral("The kayak file cannot be read: ") + QString::fromStdString(name));
    return;
  }
  const QByteArray bytes = f.readAll();
  // The reader receives the whole file as one byte view along with the current kayak; kayak_ is
  // replaced only when the result is Ok, so a failed import leaves it untouched.
  YakFileResult r = ReadYakText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), kayak_);
  if (!r.Ok) {
    Say(this, QStringLiteral("The kayak file cannot be imported: ") + QString::fromStdString(r.Reason));
    return;
  }
  Text1->setText(QString::fromStdString(r.Pass2));
  kayak_ = std::move(r.Kayak);
  // The flag is set to -1, which the rest of the code tests as nonzero.
  kayak_.IsYakBased = -1;
  // The cockpit frame stays hidden while a kayak is imported; Command11_Click shows it again.
  frmWizardCockpit->hide();
  DrawYakPreview();
}

void frmWizard::Command11_Click() {
  kayak_.IsYakBased = 0;  // the imported data stays
  // All three preview boxes are cleared, but kayak_ keeps its curves, so setting the flag again
  // needs no re-import.
  for (PictureBox* b : {picLeft, picTop, picSections}) b->Cls();
  frmWizardCockpit->show();
}

void DrawBezier(PictureBox* Pic, int Red, int Green, int Blue, const Point3D& P0, const Point3D& P1,
                           const Point3D& P2, const Point3D& P3) {
  const int colour = RGB(Red, Green, Blue);
  double px = P0.X, py = P0.Y;
  // Each chord runs from the new sample back to the previous one; the first chord has zero length
  // because the sample at t = 0 equals P0.
  for (double t = 0; t <= 1; t += 0.01) {
    const Point3D q = BezierPoint(P0, P1, P2, P3, t);
    Pic->Line(static_cast<float>(q.X), static_cast<float>(q.Y), static_cast<float>(px), static_cast<float>(py),
              colour);
    px = q.X;
    py = q.Y;
  }
  Pic->Line(static_cast<float>(P3.X), static_cast<float>(P3.Y), static_cast<float>(px), static_cast<float>(py),
            colour);
}

void DrawBezierInPlane(PictureBox* Pic, const std::string& Plane, int Red, int Green, int Blue,
                       const Point3D& P0, const Point3D& P1, const Point3D& P2, const Point3D& P3) {
  const int colour = RGB(Red, Green, Blue);
  // across returns false for any other plane name, and then no chord is drawn at all, including
  // the closing one.
  auto across = [&Plane](const Point3D& p, double& h, double& v) {
    if (Plane == "ZX") { h = p.Z; v = p.X; return true; }
    if (Plane == "XY") { h = p.X; v = p.Y; return true; }
    if (Plane == "ZY") { h = p.Z; v = p.Y; return true; }
    return false;
  };
  Point3D prev = P0;
  double h0 = 0, v0 = 0, h1 = 0, v1 = 0;
  for (double t = 0; t <= 1; t += 0.01) {
    const Point3D q = BezierPoint(P0, P1, P2, P3, t);
    Pic->DrawWidth = 1;
    if (across(q, h1, v1) && across(prev, h0, v0)) Pic->Line(h1, v1, h0, v0, colour);
    prev = q;
  }
  if (across(P3, h1, v1) && across(prev, h0, v0)) Pic->Line(h1, v1, h0, v0, colour);
}

void frmWizard::DrawYakPreview() {
  YakBlock& y = kayak_;
  // Millimetres are divided by 25.4 to give inches. A deck top of 254 mm gives D = 10.
  const double L = y.YakLengthMM / 25.4, D = y.YakDeckTop / 25.4, H = y.YakHullBottom / 25.4;
  const double W = y.YakMaxHalfBreadth / 25.4;
  // Heights are negated, so the section box spans -D at the top to -H at the bottom, and ±W about
  // the centreline.
  picSections->Scale(-W, -D, W, -H);
  picTop->Scale(0, W, L, -W);
  // The side view leaves 5 inches beyond each end and 2 inches above and below the hull.
  picLeft->Scale(-5, -D + 2, L + 5, -H - 2);
  // White filled boxes clear each preview before drawing.
  picLeft->LineBoxFilled(-5, -D + 2, L + 5, -H - 2, RGB(255, 255, 255));
  picSections->LineBoxFilled(-W, -D, W, -H, RGB(255, 255, 255));
  picTop->LineBoxFilled(0, W, L, -W, RGB(255, 255, 255));
  picLeft->Line(0, -y.YakWaterline / 25.4, L, -y.YakWaterline / 25.4, RGB(0, 0, 0));

  // Only X and Y are converted to inches; Z is left as a default Point3D value. A sign of -1
  // mirrors Y.
  auto inches = [](const Point3D& p, double sign) {
    Point3D q;
    q.X = p.X / 25.4;
    q.Y = sign * p.Y / 25.4;
    return q;
  };
  auto black = [](PictureBox* pic, const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    DrawBezier(pic, 0, 0, 0, a, b, c, d);
  };
  const auto& plan = y.YakSheerCurve;  // the sheer's half-breadth in plan
  // With k = 1, 4 and 7, three joined cubics run through plan[1..10]; each is drawn for both
  // signs, one per side of the centreline.
  for (double sign : {1.0, -1.0})
    for (int k = 1; k <= 7; k += 3)
      black(picTop, inches(plan[k], sign), inches(plan[k + 1], sign), inches(plan[k + 2], sign),
            inches(plan[k + 3], sign));

  // The preview is built in an immediately invoked lambda so that r can be const and still collect
  // the stations on the way.
  const YakPreviewResult r = [&] {
    std::vector<YakPreviewStation> stations;
    // The sweep runs first; the mesh is drawn from its rows below.
    YakPreviewResult res = ComputeYakPreview(y, Opening, YakMessages(P), [&stations](const YakPreviewStation& s) {
      stations.push_back(s);
    });
    for (int n = 0; n < 3; ++n) {
      // Only spans of Kind 1 have outlines drawn; their points go to the box as given, without the
      // inches conversion.
      if (y.YakSpans[static_cast<size_t>(n + 1)].Kind != 1) continue;
      const auto& o = res.Outlines.Line[n];
      const auto& m = res.Outlines.LineMirror[n];
      black(picTop, o[1], o[2], o[3], o[4]);
      black(picTop, m[1], m[2], m[3], m[4]);
    }
    for (const auto* c : {&y.YakDeckCurve2, &y.YakDeckCurve})
      black(picLeft, inches((*c)[1], -1), inches((*c)[2], -1), inches((*c)[3], -1), inches((*c)[4], -1));
    // Each Kind 1 span is joined to the end of the span before it by a cubic whose handles lie at
    // the thirds in X. Each handle keeps the height of its own end, so the join leaves each end
    // level.
    for (int n = 2; n <= 3; ++n) {
      const YakSpan& a = y.YakSpans[static_cast<size_t>(n - 1)];
      const YakSpan& b = y.YakSpans[static_cast<size_t>(n)];
      if (b.Kind != 1) continue;
      picLeft->DrawWidth = 1;
      Point3D p1, p2, p3, p4;
      p1.X = a.End.X;
      p1.Y = -a.End.Y;
      p2.X = a.End.X + (b.Start.X - a.End.X) / 3;
      p2.Y = -a.End.Y;
      p3.X = a.End.X + 2 * (b.Start.X - a.End.X) / 3;
      p3.Y = -b.Start.Y;
      p4.X = b.Start.X;
      p4.Y = -b.Start.Y;
      black(picLeft, p1, p2, p3, p4);
    }
    // With k = 1, 4, 7 and 10, four joined cubics run through YakHullCurve[1..13]; with k = 1 and
    // 4, the sheer's Z curve uses points 1 to 7.
    for (int k = 1; k <= 10; k += 3)
      black(picLeft, inches(y.YakHullCurve[k], -1), inches(y.YakHullCurve[k + 1], -1),
            inches(y.YakHullCurve[k + 2], -1), inches(y.YakHullCurve[k + 3], -1));
    for (int k = 1; k <= 4; k += 3)
      black(picLeft, inches(y.YakSheerZCurve[k], -1), inches(y.YakSheerZCurve[k + 1], -1),
            inches(y.YakSheerZCurve[k + 2], -1), inches(y.YakSheerZCurve[k + 3], -1));

    // Both rows are seeded with a single point at the deck's start height, so the first station's
    // mesh lines all fan out from that point.
    PointRow prevDeck, prevHull;
    Point3D start;
    start.Y = -y.YakDeckCurve2[1].Y / 25.4;
    prevDeck.Points = {start};
    prevDeck.Count = 1;
    prevHull = prevDeck;
    for (const YakPreviewStation& s : stations) {
      // P is a copy, so negating X below leaves the station's own points as they were.
      auto P = s.SectionPoints;
      DrawBezier(picSections, s.Colour[0], s.Colour[1], s.Colour[2], P[1], P[2], P[3], P[4]);
      DrawBezier(picSections, s.Colour[0], s.Colour[1], s.Colour[2], P[4], P[5], P[6], P[7]);
      auto mesh = [&](const PointRow& prev, const PointRow& cur, bool plan) {
        std::vector<std::array<double, 4>> top, side;
        // Point j of the previous row is paired with point j of the current row, with the index
        // clamped to each row's last point. If the previous row has 1 point and the current one
        // has 5, all five lines start from that one point.
        for (int j = 0; j <= std::max(cur.Count - 1, prev.Count - 1); ++j) {
          const Point3D& a = prev.Points[static_cast<size_t>(std::min(j, prev.Count - 1))];
          const Point3D& b = cur.Points[static_cast<size_t>(std::min(j, cur.Count - 1))];
          if (plan) {
            // In plan the mesh is drawn on both sides, at X and at -X.
            top.push_back({a.Z / 25.4, a.X, b.Z / 25.4, b.X});
            top.push_back({a.Z / 25.4, -a.X, b.Z / 25.4, -b.X});
          }
          side.push_back({a.Z / 25.4, a.Y, b.Z / 25.4, b.Y});
        }
        if (plan) picTop->Lines(top, RGB(0, 0, 0));
        picLeft->Lines(side, RGB(0, 0, 0));
      };
      mesh(prevDeck, s.DeckRow, true);
      mesh(prevHull, s.HullRow, false);
      prevDeck = s.DeckRow;
      prevHull = s.HullRow;
      // X is negated to draw the other half of the section.
      for (int k = 1; k <= 7; ++k) P[static_cast<size_t>(k)].X = -P[static_cast<size_t>(k)].X;
      DrawBezier(picSections, s.Colour[0], s.Colour[1], s.Colour[2], P[1], P[2], P[3], P[4]);
      DrawBezier(picSections, s.Colour[0], s.Colour[1], s.Colour[2], P[4], P[5], P[6], P[7]);
    }
    return res;
  }();

  // The outlines, the opening and the stored preview are taken from the result only after all
  // drawing is done.
  PlanOutline = r.Outlines.Plan;
  PlanOutlineMirror = r.Outlines.PlanMirror;
  if (r.OpeningSet) Opening = r.Opening;
  StoreYakPreview(y, r);
  // The wizard's front view and beam section read the extents and the widest station.
  WizardKayakExtents& e = State().Kayak;
  e.YakMaxBeamPosition = y.YakMaxBeamPosition;
  e.YakTopY = y.YakDeckTop;
  e.YakBottomY = y.YakHullBottom;
  e.YakMaxHalfBreadth = y.YakMaxHalfBreadth;
  e.YakMaxHalfBeam = y.YakMaxBeam;
}

void frmWizard::cmdYakDxf_Click() {
  // Refused before the dialog: there is nothing to sweep yet.
  if (kayak_.NumSectionControls < 1 || kayak_.YakTableRows.empty() || kayak_.YakStationCount < 1) {
    Say(this, QStringLiteral("Import and preview a kayak first."));
    return;
  }
  std::string name, title, filter = "DXF Files (*.DXF)|*.DXF|All Files (*.*)|*.*";
  int index = 1, flags = 0;
  if (!mCommonDialog::ShowSave(name, title, true, filter, index, "", "", "DXF", this, flags)) return;
  // The chosen file is refused when it is the open design's own file.
  if (RefuseOpenDesignFile(P, name, this)) return;
  // The two slider values go to the export as the least spacings of the deck rows and the hull
  // rows.
  const KayakDxfResult r = KayakDxfText(kayak_, kayak_.YakStationCount, sldrDeckPanels->value(),
                                        sldrHullPanels->value(), YakMessages(P));
  if (!r.Ok) {
    Say(this, QString::fromStdString(r.Reason));
    return;
  }
  std::string why;
  // The file is written atomically, and the failure reason is reworded by CannotWriteReason before
  // it is shown.
  if (!WriteFileAtomic(name, r.Text, &why)) {
    Say(this, QString::fromStdString(FailedToSaveText(name, CannotWriteReason(why))));
    return;
  }
  Say(this, QStringLiteral("done!"));
}

}  // namespace plankora
