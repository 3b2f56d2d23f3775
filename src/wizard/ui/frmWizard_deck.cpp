// The wizard's deck page: the starting deck lines, the two deck views with
// their rulers, deck lines and handles, and the chine points of the front
// view brought up to date on every redraw.
#include <QCheckBox>
#include <QSlider>

#include <array>
#include <vector>

#include "geometry/bezier.h"
#include "platform/PictureBox.h"
#include "shell/ui/Program.h"
#include "views/colour.h"
#include "wizard/deckscreens.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/wizardstate.h"

namespace plankora {

namespace {

// Plane picks which coordinate becomes the vertical one: XY is the side view, XZ the top view; X
// is the horizontal coordinate in both.
enum class Plane { XY, XZ };

double Across(const Point3D& p, Plane plane) { return plane == Plane::XY ? p.Y : p.Z; }

// One cubic as 101 chords, t accumulated by 0.01 as the deck drawings do,
// handed to the picture in one batch.
void DrawBezier(PictureBox* b, Plane plane, const Point3D& p0, const Point3D& p1, const Point3D& p2,
                const Point3D& p3) {
  // The buffer is reused from call to call, and clear() empties it, so a redraw that draws many
  // curves does not allocate a new vector for each one.
  thread_local std::vector<std::array<double, 4>> chords;
  chords.clear();
  // The first chord starts at P0, and the first sample (t = 0) is P0 itself, so that chord has
  // zero length.
  double px = p0.X, py = Across(p0, plane);
  double t = 0;
  do {
    const Point3D c = BezierPoint(p0, p1, p2, p3, t);
    chords.push_back({px, py, c.X, Across(c, plane)});
    px = c.X;
    py = Across(c, plane);
    t += 0.01;
  } while (t <= 1);
  // The closing chord reaches P3 exactly, whatever sample the floating-point loop on t stopped at.
  chords.push_back({px, py, p3.X, Across(p3, plane)});
  b->Lines(chords, RGB(0, 0, 0));
}

// Handles are circles of radius r in the view's scaled units; the fill that the caller last set on
// the box decides how they look.
void Handle(PictureBox* b, Plane plane, const Point3D& p, double r) {
  b->Circle(p.X, Across(p, plane), r, RGB(0, 0, 0));
}

}  // namespace

void frmWizard::ConnectDeckPage() {
  connect(picWizardSideView, &PictureBox::MouseDown, this, &frmWizard::picWizardSideView_MouseDown);
  connect(picWizardSideView, &PictureBox::MouseMove, this, &frmWizard::picWizardSideView_MouseMove);
  connect(picWizardSideView, &PictureBox::MouseUp, this, &frmWizard::picWizardSideView_MouseUp);
  connect(picWizardTopView, &PictureBox::MouseDown, this, &frmWizard::picWizardTopView_MouseDown);
  connect(picWizardTopView, &PictureBox::MouseMove, this, &frmWizard::picWizardTopView_MouseMove);
  connect(picWizardTopView, &PictureBox::MouseUp, this, &frmWizard::picWizardTopView_MouseUp);
}

// The controls are synced into the wizard state first, so that InitDeckScreens starts from what
// the page currently shows.
void frmWizard::WizardDeckScreensInit() {
  SyncControls();
  InitDeckScreens(State(), &P.design.Yak);
}

void frmWizard::DrawWizardDeckScreens() {
  WizardState& s = State();
  SyncControls();
  // IsYakBased is tested as nonzero because the import sets it to -1 rather than 1.
  const DeckScreenHead h = DeckScreensHead(s, Kayak().IsYakBased != 0);
  const int black = RGB(0, 0, 0);
  PictureBox* top = picWizardTopView;
  PictureBox* side = picWizardSideView;
  // Each view is cleared before Scale, so nothing drawn under the old scale is left behind.
  for (PictureBox* b : {side, top}) b->Cls();
  // The scale set here must come before any drawing, because every ruler, curve and handle below
  // is given in design units.
  top->Scale(h.TopView.Left, h.TopView.Top, h.TopView.Right, h.TopView.Bottom);
  side->Scale(h.SideView.Left, h.SideView.Top, h.SideView.Right, h.SideView.Bottom);
  for (PictureBox* b : {side, top}) {
    b->Cls();
    // The vertical axis runs at x = 0 from -h to h, and the horizontal axis at y = 0 from xl to
    // xr.
    b->Line(0, -h.h, 0, h.h, black);
    b->Line(h.xl, 0, h.xr, 0, black);
    std::vector<std::array<double, 4>> ticks;
    ticks.reserve(h.LengthTicks.size() + h.HeightTicks.size());
    // Length ticks hang down from the top edge h, 2 units long for a long tick and 1 for a short
    // one; height ticks stick out to the right of xl in the same way.
    for (const RulerTick& t : h.LengthTicks) ticks.push_back({t.At, h.h, t.At, h.h - (t.Long ? 2 : 1)});
    for (const RulerTick& t : h.HeightTicks) ticks.push_back({h.xl, t.At, h.xl + (t.Long ? 2 : 1), t.At});
    // All ticks of one view go to the box in a single batch.
    b->Lines(ticks, black);
  }
  // ComputeDeckLines fills DeckPanelPoints, which the drawLines lambda reads through D, so it has
  // to run before any branch draws.
  ComputeDeckLines(s, h);
  const double r = s.HandleRadius;
  const int code = s.DeckStyleCode;
  const auto& D = s.DeckPanelPoints;
  // With no panel count set, n is 1 and drawLines draws nothing. With n = 4 it draws three deck
  // lines, reading columns 0 to 2.
  const int n = s.DeckPanelCount.value_or(1);
  auto drawLines = [&](bool fromRimRear) {
    for (int k = 1; k <= n - 1; ++k) {
      const size_t e = static_cast<size_t>(k - 1);
      // Each deck line is drawn twice, in the top view (XZ) and in the side view (XY), as two
      // cubics joined end to end.
      for (auto [b, plane] : {std::pair{top, Plane::XZ}, std::pair{side, Plane::XY}}) {
        DrawBezier(b, plane, D[1][e], D[2][e], D[7][e], D[5][e]);
        // When fromRimRear is false the second cubic starts at D[5], where the first one ended;
        // when true it starts at D[6].
        DrawBezier(b, plane, fromRimRear ? D[6][e] : D[5][e], D[8][e], D[4][e], D[3][e]);
      }
    }
  };
  // Code 907 draws the plan, the sheer, the crown and the opening outlines with no handles, so
  // none of its points can be grabbed in this view.
  if (code == 907) {
    // The imported kayak: its outlines and the deck lines, without handles.
    for (PictureBox* b : {side, top}) {
      b->FillStyle = PictureBox::FillSolid;
      b->FillColor = RGB(0, 255, 255);
    }
    DrawBezier(top, Plane::XZ, s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam);
    DrawBezier(top, Plane::XZ, s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd);
    DrawBezier(side, Plane::XY, s.SheerBowEnd, s.SheerBowHandleA, s.SheerBowHandleB, s.SheerMaxBeam);
    DrawBezier(side, Plane::XY, s.SheerMaxBeam, s.SheerSternHandleB, s.SheerSternHandleA, s.SheerSternEnd);
    DrawBezier(side, Plane::XY, s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop);
    DrawBezier(side, Plane::XY, s.CrownTop2, s.CrownSternHandleB, s.CrownSternHandleA, s.PlanSternEnd);
    DrawBezier(top, Plane::XZ, s.CrownTop, s.OpeningHandle3, s.OpeningHandle1, s.OpeningSide);
    DrawBezier(top, Plane::XZ, s.CrownTop2, s.OpeningHandle4, s.OpeningHandle2, s.OpeningSide);
    drawLines(true);
  } else if (HasDeckLines(code)) {
    // The fill is set solid cyan before any Handle call, so every handle below is drawn as a
    // filled disc.
    for (PictureBox* b : {side, top}) {
      b->FillStyle = PictureBox::FillSolid;
      b->FillColor = RGB(0, 255, 255);
    }
    DrawBezier(top, Plane::XZ, s.PlanBowEnd, s.PlanBowHandleA, s.PlanBowHandleB, s.PlanMaxBeam);
    DrawBezier(top, Plane::XZ, s.PlanMaxBeam, s.PlanSternHandleB, s.PlanSternHandleA, s.PlanSternEnd);
    // For these transom codes the stern handle sits on the side view at CrownSternEnd, not in plan
    // at PlanSternEnd.
    const bool transom = code == 16 || code == 17 || code == 1601 || code == 1701 || code == 11 || code == 12;
    Handle(top, Plane::XZ, s.PlanBowEnd, r);
    if (transom)
      Handle(side, Plane::XY, s.CrownSternEnd, r);
    else
      Handle(top, Plane::XZ, s.PlanSternEnd, r);
    Handle(top, Plane::XZ, s.PlanMaxBeam, r);
    // The plan's maximum beam has a handle on each side of the centreline.
    Handle(top, Plane::XZ, s.PlanMaxBeamMirror, r);
    DrawBezier(side, Plane::XY, s.SheerBowEnd, s.SheerBowHandleA, s.SheerBowHandleB, s.SheerMaxBeam);
    DrawBezier(side, Plane::XY, s.SheerMaxBeam, s.SheerSternHandleB, s.SheerSternHandleA, s.SheerSternEnd);
    // Codes 11 and 12 are in both the transom and the ends sets, and the ends branch is tested
    // first.
    const bool covered = code == 0 || code == 1 || code == 9 || code == 10 || code == 27;
    const bool ends = code == 2 || code == 3 || code == 11 || code == 12;
    // In the ends style, each end has its own crown, one finishing at CrownTop and one starting at
    // CrownTop2, with an opening on each side: one reaching OpeningSide and one OpeningSide2.
    if (ends) {
      DrawBezier(side, Plane::XY, s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop);
      DrawBezier(side, Plane::XY, s.CrownTop2, s.CrownSternHandleB, s.CrownSternHandleA,
                 transom ? s.CrownSternEnd : s.PlanSternEnd);
      for (PictureBox* b : {side, top}) {
        const Plane plane = b == side ? Plane::XY : Plane::XZ;
        DrawBezier(b, plane, s.CrownTop, s.OpeningHandle3, s.OpeningHandle1, s.OpeningSide);
        DrawBezier(b, plane, s.CrownTop2, s.OpeningHandle4, s.OpeningHandle2, s.OpeningSide2);
      }
      // Six crown handles are drawn on the side view: the two tops and their four control handles.
      for (const Point3D* p : {&s.CrownTop, &s.CrownBowHandleB, &s.CrownTop2, &s.CrownSternHandleB,
                               &s.CrownBowHandleA, &s.CrownSternHandleA})
        Handle(side, Plane::XY, *p, r);
      for (const Point3D* p : {&s.CrownTop, &s.CrownTop2, &s.OpeningSide}) Handle(top, Plane::XZ, *p, r);
      Handle(side, Plane::XY, s.OpeningSide, r);
      Handle(top, Plane::XZ, s.OpeningSide2, r);
      Handle(side, Plane::XY, s.OpeningSide2, r);
      drawLines(true);
    } else if (covered) {
      // Codes 0 and 1 end the crown at the plan's stern end; codes 9, 10 and 27 end it at
      // CrownSternEnd.
      const Point3D& E = code == 0 || code == 1 ? s.PlanSternEnd : s.CrownSternEnd;
      DrawBezier(side, Plane::XY, s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop);
      // A covered deck is a single crown through CrownTop, so there is no CrownTop2 and no opening
      // curve.
      DrawBezier(side, Plane::XY, s.CrownTop, s.CrownSternHandleB, s.CrownSternHandleA, E);
      for (const Point3D* p :
           {&s.CrownTop, &s.CrownBowHandleB, &s.CrownSternHandleB, &s.CrownBowHandleA, &s.CrownSternHandleA})
        Handle(side, Plane::XY, *p, r);
      drawLines(false);
    } else {
      DrawBezier(side, Plane::XY, s.PlanBowEnd, s.CrownBowHandleA, s.CrownBowHandleB, s.CrownTop);
      DrawBezier(side, Plane::XY, s.CrownTop2, s.CrownSternHandleB, s.CrownSternHandleA,
                 transom ? s.CrownSternEnd : s.PlanSternEnd);
      DrawBezier(side, Plane::XY, s.CrownTop, s.OpeningHandle3, s.OpeningHandle1, s.OpeningSide);
      DrawBezier(side, Plane::XY, s.CrownTop2, s.OpeningHandle4, s.OpeningHandle2, s.OpeningSide);
      DrawBezier(top, Plane::XZ, s.CrownTop, s.OpeningHandle3, s.OpeningHandle1, s.OpeningSide);
      DrawBezier(top, Plane::XZ, s.CrownTop2, s.OpeningHandle4, s.OpeningHandle2, s.OpeningSide);
      // Codes 701, 801, 1601 and 1701 add a recess in plan as two cubics that meet at R[1].
      if (code == 701 || code == 801 || code == 1601 || code == 1701) {
        const auto& R = s.RecessPoint;
        DrawBezier(top, Plane::XZ, R[6], R[4], R[2], R[1]);
        DrawBezier(top, Plane::XZ, R[7], R[5], R[3], R[1]);
      }
      for (const Point3D* p : {&s.CrownTop, &s.CrownBowHandleB, &s.CrownTop2, &s.CrownSternHandleB,
                               &s.CrownBowHandleA, &s.CrownSternHandleA})
        Handle(side, Plane::XY, *p, r);
      for (const Point3D* p : {&s.CrownTop, &s.CrownTop2, &s.OpeningSide}) Handle(top, Plane::XZ, *p, r);
      Handle(side, Plane::XY, s.OpeningSide, r);
      drawLines(true);
    }
  }

  // The tail: the chine points on the front view, over what it shows.
  if (chkDeckHullMatch->isChecked()) s.HullPanelCount = sldrNumberOfDeckPanels->value();
  // The tail runs after HullPanelCount may have taken the deck slider's value, so it works with
  // the matched count when the box is checked.
  DeckScreensTail(s);
  PictureBox* f = picWizardFrontView;
  // The front view plots Z across and Y up.
  auto line = [f, black](const Point3D& a, const Point3D& c) { f->Line(a.Z, a.Y, c.Z, c.Y, black); };
  auto disc = [f, black](const Point3D& p, double radius) { f->Circle(p.Z, p.Y, radius, black); };
  f->FillStyle = PictureBox::FillSolid;
  f->FillColor = RGB(255, 255, 17);
  // The points hp5, hp6 and hp7 each get their own fill colour and are chained by lines: hp5 to
  // hp6, then hp6 to hp7.
  disc(s.hp5, r);
  f->FillColor = RGB(17, 255, 17);
  disc(s.hp6, r);
  line(s.hp5, s.hp6);
  f->FillColor = RGB(17, 255, 170);
  disc(s.hp7, r);
  line(s.hp6, s.hp7);
  const int hn = s.HullPanelCount;
  // The loops read SectionChinePoints[0..hn], so the guard needs hn + 1 entries. With hn = 3 the
  // vector needs at least 4 points.
  if (hn >= 1 && static_cast<int>(s.SectionChinePoints.size()) > hn) {
    // Index 0 gets no disc, only the first line; it is the start of the chain.
    for (int i = 1; i <= hn; ++i) {
      disc(s.SectionChinePoints[static_cast<size_t>(i)], r / 2);
      line(s.SectionChinePoints[static_cast<size_t>(i - 1)], s.SectionChinePoints[static_cast<size_t>(i)]);
    }
    // outline draws one end's chine points pts[0..hn], chains them, and ties each point to the
    // section chine point with the same index.
    auto outline = [&](const Point3D& e1, const Point3D& e2, const Point3D& e3, const Point3D& e4, bool transom,
                       const std::vector<Point3D>& pts, int colour) {
      f->FillStyle = PictureBox::FillSolid;
      f->FillColor = colour;
      disc(e1, r);
      disc(e4, r);
      // Only a transom end draws e2 and e3 and joins them to e1 and e4; otherwise just the two
      // outer points e1 and e4 are marked.
      if (transom) {
        disc(e2, r);
        line(e1, e2);
        disc(e3, r);
        line(e3, e4);
      }
      for (int i = 0; i <= hn; ++i) {
        disc(pts[static_cast<size_t>(i)], r / 2);
        if (i > 0) line(pts[static_cast<size_t>(i - 1)], pts[static_cast<size_t>(i)]);
        line(pts[static_cast<size_t>(i)], s.SectionChinePoints[static_cast<size_t>(i)]);
      }
    };
    // The stern is drawn in magenta and the bow in green.
    outline(s.stp1, s.stp2, s.stp3, s.stp4, s.SternIsTransom != 0, s.SternChinePoints, RGB(255, 0, 255));
    outline(s.btp1, s.btp2, s.btp3, s.btp4, s.BowIsTransom != 0, s.BowChinePoints, RGB(0, 255, 0));
  }
  // update is called once, after all three boxes are drawn, to repaint them.
  for (PictureBox* b : {side, top, f}) b->update();
}

// Presses and drags are ignored while the finish step runs; releases are still passed on.
void frmWizard::picWizardSideView_MouseDown(int, int, double, double) {
  if (!IsFinishing()) DeckSideViewMouseDown(State());
}

void frmWizard::picWizardSideView_MouseMove(int, int, double x, double y) {
  // The views are redrawn only when the move handler reports that it changed something.
  if (!IsFinishing() && DeckSideViewMouseMove(State(), x, y)) DrawWizardDeckScreens();
}

void frmWizard::picWizardSideView_MouseUp(int, int, double, double) {
  // A release may end a drag that changed the state, so it can trigger a redraw even during
  // finishing.
  if (DeckSideViewMouseUp(State())) DrawWizardDeckScreens();
}

void frmWizard::picWizardTopView_MouseDown(int, int, double, double) {
  if (!IsFinishing()) DeckTopViewMouseDown(State());
}

void frmWizard::picWizardTopView_MouseMove(int, int, double x, double y) {
  if (!IsFinishing() && DeckTopViewMouseMove(State(), x, y)) DrawWizardDeckScreens();
}

void frmWizard::picWizardTopView_MouseUp(int, int, double, double) {
  if (DeckTopViewMouseUp(State())) DrawWizardDeckScreens();
}

}  // namespace plankora
