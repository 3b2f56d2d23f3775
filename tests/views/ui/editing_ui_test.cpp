// Editing in the view windows driven through their handlers: a side-view
// drag with Undo and Redo from the Edit menu, the water line's value entry in
// both unit systems, an arrow-key hold as Qt delivers it, Timer3's settle
// chain, the stations read-out and the volume window's delayed redraw.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "../../geometry/test_hulls.h"
#include "geometry/sections.h"
#include "hydrostatics/ui/frmInfo.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/ui/ViewWindowsCommon.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/frmVolDistView.h"
#include "view_session.h"

using namespace plankora;

namespace {

constexpr int kGunnelMid = 3;

// Members are initialised in declaration order, so dir must stay above P: P's initialiser reads
// dir.path() to root the Program in the temporary directory.
struct Session {
  QTemporaryDir dir;
  Program P{std::filesystem::path(dir.path().toStdString())};
  // A lengthFactor other than 1 also switches the length unit to " cm", so the same hull can be
  // edited in both unit systems.
  explicit Session(double lengthFactor = 1.0) {
    Design d = testhulls::SimpleHull();
    testviews::PlanAsProfile(d);
    d.Hydro.HullTop = 16;
    d.Hydro.HullBottom = 0;
    d.BOA = 24;
    d.CurrentStationSection.X = 0.3;
    if (lengthFactor != 1.0) {
      d.Prefs.LengthFactor = lengthFactor;
      d.Prefs.LengthUnit = " cm";
    }
    // The sections are rebuilt from the adjusted design before ShowInViews hands it to the
    // Program.
    makesections(d);
    testviews::ShowInViews(P, d);
  }
  Design& D() { return P.design; }
  frmInfo& Info() { return P.info(); }
};

// The event goes through QApplication::sendEvent and is handled before Key returns; autoRepeat
// carries the flag Qt sets on events produced while a key is held.
void Key(QWidget* target, QEvent::Type type, bool autoRepeat) {
  QKeyEvent e(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(target, &e);
}

}  // namespace

// A fresh Session has pushed nothing, so both items start disabled.
TEST(EditMenu, UndoAndRedoItems) {
  Session s;
  Form1& f = s.P.form1();
  EXPECT_EQ(f.Undo->text(), "Undo");
  EXPECT_EQ(f.Undo->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(f.Redo->text(), "Redo");
  EXPECT_EQ(f.Redo->shortcut(), QKeySequence("Ctrl+Y"));
  EXPECT_FALSE(f.Undo->isEnabled());
  EXPECT_FALSE(f.Redo->isEnabled());
}

TEST(SideViewEditing, VertexDragThenUndoAndRedoThroughTheEditMenu) {
  Session s;
  Design& d = s.D();
  Form1& f = s.P.form1();
  frmRightView& w = s.P.rightView();
  s.Info().chkAutoDetect->setChecked(true);
  // The press at (100, 12) lands on vertex 3, whose model position (0.5, 0.06) reads as 100 and 12
  // in the view: view coordinates are 200 times model ones here.
  w.Picture_MouseDown(1, 0, 100, 12);
  EXPECT_EQ(d.SelectedVertex, kGunnelMid);
  EXPECT_EQ(s.Info().lblType->text(), "Parent vertex");
  EXPECT_EQ(s.Info().lblID->text(), "3");
  w.Picture_MouseMove(1, 0, 105, 12.5);
  w.Picture_MouseMove(1, 0, 110, 13);
  // The Data window follows the drag while the button is still down and shows view units, not
  // model ones.
  EXPECT_EQ(s.Info().txtSelectedVertexX->text(), "110");
  w.Picture_MouseUp(1, 0, 110, 13);
  EXPECT_EQ(d.DraggedVertex, -1);
  EXPECT_EQ(d.IsDragging, 0);
  // Ending a drag unticks auto-detect, and then Timer1 and the Undo item become active.
  EXPECT_FALSE(s.Info().chkAutoDetect->isChecked());
  EXPECT_TRUE(f.Timer1->isActive());
  EXPECT_TRUE(f.Undo->isEnabled());
  EXPECT_FALSE(f.Redo->isEnabled());
  // Kept so that the Redo check compares exactly what the drag left, including the Y the
  // assertions do not spell out; 110 / 200 gives the 0.55.
  const Point3D dragged = d.Vertices[kGunnelMid].Position;
  EXPECT_DOUBLE_EQ(dragged.X, 0.55);

  // Undo restores both coordinates and refreshes the Data window to the pre-drag "100".
  f.Undo->trigger();
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.X, 0.5);
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.Y, 0.06);
  EXPECT_EQ(s.Info().txtSelectedVertexX->text(), "100");
  EXPECT_FALSE(f.Undo->isEnabled());
  EXPECT_TRUE(f.Redo->isEnabled());
  f.Redo->trigger();
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.X, dragged.X);
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.Y, dragged.Y);
  EXPECT_TRUE(f.Undo->isEnabled());
  EXPECT_FALSE(f.Redo->isEnabled());
}

// The first drag (100 to 110) pushes entry 1; the second press picks the same vertex at its new
// place 110, so the vertex is still being dragged when Undo arrives.
TEST(SideViewEditing, UndoIsIgnoredDuringADrag) {
  Session s;
  Design& d = s.D();
  frmRightView& w = s.P.rightView();
  w.Picture_MouseDown(1, 0, 100, 12);
  w.Picture_MouseMove(1, 0, 110, 12);
  w.Picture_MouseUp(1, 0, 110, 12);
  w.Picture_MouseDown(1, 0, 110, 12);
  w.Picture_MouseMove(1, 0, 120, 12);
  s.P.form1().Undo_Click();  // Ctrl+Z with the button still held
  // 120 / 200 = 0.6: the move made before the ignored Undo stays in place.
  EXPECT_DOUBLE_EQ(d.Vertices[kGunnelMid].Position.X, 0.6);
  EXPECT_EQ(d.DraggedVertex, kGunnelMid);
  w.Picture_MouseUp(1, 0, 120, 12);
  // One entry for each completed drag.
  EXPECT_EQ(s.P.Ring.UndoHead, 2);
  // Nor while a replayed Set handler lets events run.
  d.IsReplayingUndo = -1;
  s.P.form1().Undo_Click();
  // With IsReplayingUndo set, Undo_Click leaves UndoCurrent unchanged; the flag is cleared
  // afterwards so the rest of the test edits normally.
  EXPECT_EQ(s.P.Ring.UndoCurrent, 2);
  d.IsReplayingUndo = 0;
  // A release ends the drag even when the vertex lost its mark meanwhile.
  frmBottomView& b = s.P.bottomView();
  // The bottom view reads the vertex's Z, which is 0.06 (12 in view units), so this press picks
  // the same vertex again.
  b.Picture_MouseDown(1, 0, 120, 12);
  ASSERT_EQ(d.DraggedVertex, kGunnelMid);
  d.Vertices[kGunnelMid].Position.Flag = 0;
  b.Picture_MouseUp(1, 0, 120, 12);
  EXPECT_EQ(d.DraggedVertex, -1);
}

// The handle sits at Y 4 and moves to 6 in both unit systems, so WaterLevel follows the handle's
// view coordinate whatever unit the Data window shows.
TEST(SideViewEditing, WaterLineDragIsUndoneThroughTheWaterLevelSetInBothUnits) {
  for (double lf : {1.0, 2.54}) {
    SCOPED_TRACE(lf);
    Session s(lf);
    Design& d = s.D();
    frmRightView& w = s.P.rightView();
    // Without this and the redraw, WaterlineHandle holds no position to press on.
    d.LastClickedView = 1;  // the side view shows its handles once clicked
    s.P.form1().drawRIGHTVIEWscreen();
    const Point3D handle = d.WaterlineHandle;
    ASSERT_DOUBLE_EQ(handle.Y, 4);
    w.Picture_MouseDown(1, 0, handle.X, handle.Y);
    EXPECT_NE(d.WaterlineHandle.Flag, 0);
    w.Picture_MouseMove(1, 0, handle.X, 6);
    EXPECT_DOUBLE_EQ(d.WaterLevel, 6);
    w.Picture_MouseUp(1, 0, handle.X, 6);
    EXPECT_EQ(d.WaterlineHandle.Flag, 0);
    // Entries are counted from 1. The drag is recorded as a value entry with Id 18, not as a
    // vertex entry, so Undo replays it through the water level's Set.
    ASSERT_EQ(s.P.Ring.UndoHead, 1);
    EXPECT_EQ(s.P.Ring.UndoEntries[1].Kind, kUndoValue);
    EXPECT_EQ(s.P.Ring.UndoEntries[1].Id, 18);
    s.P.form1().Undo_Click();
    // A tolerance is used because, in centimetres, the replay can round-trip the value through the
    // displayed unit.
    EXPECT_NEAR(d.WaterLevel, 4, 1e-12);
    EXPECT_EQ(d.IsReplayingUndo, 0);
    EXPECT_EQ(s.P.Ring.UndoHead, 1);  // the replayed Set pushed nothing
    s.P.form1().Redo_Click();
    EXPECT_NEAR(d.WaterLevel, 6, 1e-12);
  }
}

// Session builds no deck panels, so the top view has nothing to pick at (100, 12). The bottom
// view's vertical axis is Z, so moving from 12 to 14 gives Z 0.07.
TEST(TopViewEditing, NothingToPickWithoutDeckPanelsAndBottomViewDrags) {
  Session s;
  Design& d = s.D();
  s.P.topView().Picture_MouseDown(1, 0, 100, 12);
  EXPECT_EQ(d.SelectedVertex, -1);
  s.P.topView().Picture_MouseUp(1, 0, 100, 12);
  frmBottomView& b = s.P.bottomView();
  b.Picture_MouseDown(1, 0, 100, 12);
  ASSERT_EQ(d.SelectedVertex, kGunnelMid);
  b.Picture_MouseMove(1, 0, 100, 14);
  b.Picture_MouseUp(1, 0, 100, 14);
  EXPECT_DOUBLE_EQ(d.Vertices[kGunnelMid].Position.Z, 0.07);
  EXPECT_EQ(s.Info().txtSelectedVertexZ->text(), "14");
  s.P.form1().Undo_Click();
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.Z, 0.06);
}

// One unmarked press, then 24 marked release and press pairs, then 5 unmarked pairs: 30 presses.
// At 0.1 view units each, X ends at 0.5 + 30 × 0.1 / 200 = 0.515, which reads "103".
TEST(ArrowKeys, AnAutoRepeatedHoldGivesOneReleaseAndOneEntry) {
  Session s;
  Design& d = s.D();
  Form1& f = s.P.form1();
  frmRightView& w = s.P.rightView();
  w.Picture_MouseDown(1, 0, 100, 12);
  w.Picture_MouseUp(1, 0, 100, 12);
  ASSERT_EQ(d.SelectedVertex, kGunnelMid);
  PictureBox* pic = w.RightView;
  Key(pic, QEvent::KeyPress, false);
  for (int i = 1; i < 25; ++i) {
    Key(pic, QEvent::KeyRelease, true);
    Key(pic, QEvent::KeyPress, true);
    // At i == 9 the initial press plus nine repeats make ten presses.
    if (i == 9) {
      EXPECT_TRUE(f.Timer1->isActive());  // the tenth press runs the chain
    }
  }
  // Repeats the window system does not mark: a release and a press at once.
  for (int i = 0; i < 5; ++i) {
    Key(pic, QEvent::KeyRelease, false);
    Key(pic, QEvent::KeyPress, false);
  }
  // No release has closed the run yet, so the ring stays empty.
  EXPECT_EQ(s.P.Ring.UndoHead, 0);
  Key(pic, QEvent::KeyRelease, false);
  EXPECT_EQ(s.P.Ring.UndoHead, 0);  // held back until it is known to be the last
  // FlushKeyUp delivers the held-back release, which closes the run as a single entry and starts
  // Timer3.
  pic->FlushKeyUp();
  EXPECT_EQ(s.P.Ring.UndoHead, 1);
  EXPECT_NEAR(d.Vertices[kGunnelMid].Position.X, 0.5 + 30 * 0.1 / 200, 1e-12);
  EXPECT_TRUE(f.Timer3->isActive());
  EXPECT_EQ(s.Info().txtSelectedVertexX->text(), "103");
  f.Undo_Click();
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.X, 0.5);
}

// Key 38 is the Windows virtual-key code for the up arrow. In the top view it raises Z, so two
// presses take 12 to 12.2 view units.
TEST(ArrowKeys, Timer3SettlesOnceOnTheFifthTickAfterTheLastRelease) {
  Session s;
  Design& d = s.D();
  Form1& f = s.P.form1();
  frmTopView& w = s.P.topView();
  d.SelectedVertex = kGunnelMid;
  w.Picture_KeyDown(38, 0);
  w.Picture_KeyUp(38, 0);
  ASSERT_TRUE(f.Timer3->isActive());
  // The ticks are driven by hand rather than by the event loop.
  for (int tick = 0; tick < 3; ++tick) f.Timer3_Timer();  // 300 ms
  w.Picture_KeyDown(38, 0);
  w.Picture_KeyUp(38, 0);
  // A new press and release restarts the count, so the five ticks needed to settle are counted
  // from this last release.
  EXPECT_EQ(d.NudgeTicks, 0);
  for (int tick = 1; tick <= 4; ++tick) {
    f.Timer3_Timer();
    EXPECT_TRUE(f.Timer3->isActive()) << tick;
  }
  d.Hydro.HullTop = -1;  // the chain's GetCalculations writes it afresh
  f.Timer3_Timer();
  EXPECT_FALSE(f.Timer3->isActive());
  EXPECT_GT(d.Hydro.HullTop, 0);
  // Each release closes its own run, so the two presses leave two entries.
  EXPECT_EQ(s.P.Ring.UndoHead, 2);
  EXPECT_EQ(s.Info().txtSelectedVertexZ->text(), "12.2");
}

// The text is X × LengthScale × LengthFactor plus the unit: 0.5 × 192 = 96 with the inch mark, and
// 96 × 2.54 = 243.84 cm.
TEST(StationsReadout, PositionTextInBothUnits) {
  Design d;
  d.LengthScale = 192;
  d.CurrentStationSection.X = 12.0 / 24;
  EXPECT_EQ(StationPositionText(d), "96\"");
  d.Prefs.LengthFactor = 2.54;
  d.Prefs.LengthUnit = " cm";
  EXPECT_EQ(StationPositionText(d), "243.84 cm");
}

TEST(VolumeWindow, ResizeAsksForOneRedrawAndATickWithoutADesignOnlyStops) {
  Session s;
  frmVolDistView& w = s.P.volDistView();
  // The attribute lets show() and resize() deliver their events without a visible window.
  w.setAttribute(Qt::WA_DontShowOnScreen);
  w.show();
  w.resize(400, 200);
  EXPECT_EQ(w.VolDistView->size(), QSize(400, 200));
  EXPECT_TRUE(w.TmrVolDistViewRedraw->isActive());
  s.D().DesignOpen = 0;
  // HullTop set to -1 marks whether a calculation runs on the tick; it is still -1 afterwards, so
  // none did.
  s.D().Hydro.HullTop = -1;
  w.TmrVolDistViewRedraw_Timer();
  EXPECT_FALSE(w.TmrVolDistViewRedraw->isActive());
  EXPECT_EQ(s.D().Hydro.HullTop, -1);
}

// Member pointers let one loop type into each box and call its Set handler. 45.359237 kg /
// 0.45359237 gives 100 lb, and 12.7 cm / 2.54 gives 5.
TEST(DataWindowValues, SetEntriesReplayThroughTheirSetHandlersInBothUnits) {
  struct Case {
    const char* what;
    double lengthFactor, weightFactor;
    QLineEdit* frmInfo::*box;
    void (frmInfo::*set)();
    double Design::*value;
    const char* typed;
    double stored;  // model units after the Set
  };
  const Case cases[] = {
      {"cargo in pounds", 1, 1, &frmInfo::txtCargoWeight, &frmInfo::SetCargoWeight, &Design::CargoWeight, "30", 30},
      {"cargo in kilograms", 2.54, 0.45359237, &frmInfo::txtCargoWeight, &frmInfo::SetCargoWeight,
       &Design::CargoWeight, "45.359237", 100},
      {"water level in centimetres", 2.54, 0.45359237, &frmInfo::txtWaterLevel, &frmInfo::SetWaterLevel,
       &Design::WaterLevel, "12.7", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(c.lengthFactor);
    Design& d = s.D();
    // Set after Session is built, because the Session constructor only changes length preferences.
    d.Prefs.WeightFactor = c.weightFactor;
    frmInfo& info = s.Info();
    // Captured before typing, so the Undo check compares against the design's own starting value.
    const double before = d.*c.value;
    (info.*c.box)->setText(QString::fromLatin1(c.typed));
    (info.*c.set)();
    ASSERT_NEAR(d.*c.value, c.stored, 1e-9);
    ASSERT_EQ(s.P.Ring.UndoHead, 1);
    EXPECT_TRUE(s.P.form1().Undo->isEnabled());
    s.P.form1().Undo_Click();
    EXPECT_NEAR(d.*c.value, before, 1e-9);
    s.P.form1().Redo_Click();
    EXPECT_NEAR(d.*c.value, c.stored, 1e-9);
    EXPECT_EQ(s.P.Ring.UndoHead, 1);  // the replays pushed nothing
    // Redo has used up the only entry it could replay.
    EXPECT_FALSE(s.P.form1().Redo->isEnabled());
  }
}
