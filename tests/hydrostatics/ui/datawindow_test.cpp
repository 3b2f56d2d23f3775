// The Data window driven through its controls on designs opened by File > Open.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hydrostatics/calculations.h"
#include "hydrostatics/display.h"
#include "hydrostatics/setvalues.h"
#include "hydrostatics/ui/frmInfo.h"
#include "program_fixture.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using DataWindow = ProgramTest;

QString Q(const std::string& s) { return QString::fromStdString(s); }

TEST_F(DataWindow, CarriesEveryNamedControlAndEightTabsInTwoRows) {
  Program& p = Start();
  frmInfo& w = p.info();
  const char* names[] = {
      "Label6", "txtX", "Label7", "txtY", "Label2", "txtWaterLevel", "Command1", "cmdDetect", "chkAutoDetect",
      "Label69", "SSTab1", "FrameDimensions", "txtKayakLength", "Command5", "txtKayakWidth", "Command10",
      "txtKayakHeight", "Command23", "txtLWL", "txtBOA", "txtBWL", "txtDraft", "lblFlare", "Line1",
      "txtEntryHalfAngle", "chkEntryHalfAngle", "txtStartMeasuredFrom", "Command6", "txtExitHalfAngle",
      "chkExitHalfAngle", "txtEndMeasuredFrom", "Command11", "Line2", "txtLengthtoBeamRatio",
      "txtWSAtoDisplacementRatio", "txtTheoreticalTopSpeed", "Line3", "txtLCB", "chkLCBVisible",
      "txtLCBPercent", "txtLCBForm", "lblLCF", "chkLCFVisible", "lblLCFPercent", "lblMidship", "chkMidship",
      "lblStartofWaterline", "lblEndofWaterline", "FrameCapacity", "txtPaddlerWeight", "lblWeight1", "Command2",
      "TxtPaddler2Weight", "lblWeight2", "Command13", "txtCargoWeight", "lblWeight3", "Command3",
      "txtMaterialWeightPerSquareFoot", "lblPPSQFT_TO_KGPSQM", "Command4", "txtKayakWeight", "lblWeight4",
      "txtTargetDisplacement", "lblWeight5", "txtTV", "txtTotalVolumeGallons", "txtWV", "txtWetVolumeGallons",
      "txtDisplacement", "lblWeight6", "FrameCockpit", "txtDistanceBetweenCockpits", "Command12",
      "chkAutoPositionCockpit", "txtCockpitLength", "Command7", "txtCockpitWidth", "Command8",
      "txtCockpitAftToCG", "Command9", "lblFrontDepth1", "lblRearDepth1", "txtCockpit2Length", "Command14",
      "txtCockpit2Width", "Command15", "txtCockpit2AfttoCG", "Command16", "lblFrontDepth2", "lblRearDepth2",
      "FrameAreas", "txtTSA", "txtWSA", "txtWaterPlaneArea", "txtAx", "FrameCoefficients", "txtCb", "txtCp",
      "txtCm", "txtCwp", "Command17", "txtShearclamps", "chkBowFlotationCompartment",
      "chkSternFlotationCompartment", "Command21", "Command22", "txtNumberOfSeats", "Command18",
      "txtCurrentSeat", "Command19", "lblPosX", "lblPosY", "txtSeatLength", "Command20", "lblID", "lblType",
      "lblPosition", "txtSelectedVertexX", "cmdSelectedVertexX", "Label67", "txtSelectedVertexY",
      "cmdSelectedVertexY", "Label16", "txtSelectedVertexZ", "cmdSelectedVertexZ", "Label27", "Line4",
      "TxtYakP", "Command24", "Frame1", "chkShowDimensions", "chkShowAngles", "txtStationoffset",
      "txtStationHeight", "txtStationDeckHeight", "txtStationGunnelHeight", "txtStationGunnelWidth",
      "txtStationWaterlineWidth", "txtStationDraft", "txtStationRocker", "txtStationArea", "txtStationWetArea",
      "txtDeckHeightToGunnel", "txtAngles"};
  for (const char* n : names) EXPECT_NE(w.findChild<QWidget*>(n), nullptr) << n;
  ASSERT_EQ(w.SSTab1->TabCount(), 8);
  EXPECT_EQ(w.SSTab1->Tab(), frmInfo::kTabDimensions);
  // Four to a row.
  EXPECT_EQ(w.SSTab1->TabButton(0)->text(), "Dimensions");
  EXPECT_EQ(w.SSTab1->TabButton(7)->text(), "Current Station");
  // Initial states of the marker boxes and the never-shown controls.
  EXPECT_TRUE(w.chkMidship->isChecked());
  EXPECT_TRUE(w.chkShowDimensions->isChecked());
  EXPECT_FALSE(w.chkLCBVisible->isChecked());
  EXPECT_FALSE(w.chkShowAngles->isVisibleTo(&w));
  EXPECT_FALSE(w.Command17->isVisibleTo(&w));
  EXPECT_EQ(w.txtDeckHeightToGunnel->text(), "Text1");
}

TEST_F(DataWindow, CalculationFillsEveryReadoutAndLeavesThemWithoutADesign) {
  Program& p = Start();
  frmInfo& w = p.info();
  w.txtLWL->setText("untouched");
  p.form1().GetCalculations();
  EXPECT_EQ(w.txtLWL->text(), "untouched") << "no design open: the read-outs keep what they showed";

  ASSERT_TRUE(Open(Fixture("full.pko")));
  p.form1().GetCalculations();
  std::string start, end;
  Design copy = p.design;
  CalculationOutput out = GetCalculations(copy, CalculationOptions{});
  ASSERT_TRUE(out.Computed);
  for (const auto& [name, text] : out.Readouts.Fields()) {
    QWidget* c = w.findChild<QWidget*>(name);
    ASSERT_NE(c, nullptr) << name;
    QString shown = qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text() : qobject_cast<QLineEdit*>(c)->text();
    EXPECT_FALSE(shown.isEmpty()) << name;
  }
  EXPECT_TRUE(w.txtLWL->text().endsWith('"'));
  EXPECT_EQ(w.txtWaterLevel->text(), Q(FormatRounded(p.design.WaterLevel, 5)));
}

// The "Cockpits" tab and cockpit 2's fields follow the cockpit count; the
// "Seats" tab never shows; typed but unapplied text is lost on activation.
TEST_F(DataWindow, ActivationRefreshesTabsAndInputBoxes) {
  struct Row {
    const char* fixture;
    bool cockpitsTab;
    bool cockpit2Enabled;
  };
  const Row rows[] = {{"minimal.pko", false, false}, {"full.pko", true, false}, {"tandem.pko", true, true}};
  for (const Row& r : rows) {
    Program& p = StartWith(r.fixture);
    frmInfo& w = p.info();
    p.design.CurrentSeat = 2;
    w.txtPaddlerWeight->setText("999");
    w.Form_Activate();
    EXPECT_EQ(w.SSTab1->TabVisible(frmInfo::kTabCockpits), r.cockpitsTab) << r.fixture;
    EXPECT_FALSE(w.SSTab1->TabVisible(frmInfo::kTabSeats)) << r.fixture;
    EXPECT_EQ(p.design.CurrentSeat, 0);
    EXPECT_EQ(w.txtPaddlerWeight->text(), Q(FormatGeneral(p.design.PaddlerWeights[1]))) << r.fixture;
    if (r.cockpitsTab) {
      for (QWidget* c : std::initializer_list<QWidget*>{w.TxtPaddler2Weight, w.Command13, w.Command14,
                                                        w.Command15, w.Command16, w.txtCockpit2Width,
                                                        w.txtCockpit2Length, w.txtCockpit2AfttoCG})
        EXPECT_EQ(c->isEnabled(), r.cockpit2Enabled) << r.fixture << " " << c->objectName().toStdString();
    }
    EXPECT_EQ(w.chkBowFlotationCompartment->isChecked(), p.design.HasBowCompartment != 0);
    // Writing the stored switches into the boxes changes nothing.
    EXPECT_EQ(p.design.DesignModified, 0) << r.fixture;
    program_.reset();
  }
}

struct Push {
  int id;
  double now, before;
};

// Each Set through its box and button, then its undo replay through the box:
// the model is back exactly, and the replay pushes nothing.
TEST_F(DataWindow, SetButtonsAndTheirUndoReplay) {
  struct Row {
    int id;
    QPushButton* frmInfo::*button;
    const char* typed;   // display units, as typed
    const char* shown;   // the box afterwards
    bool exact;          // the replay restores the value bit for bit
  };
  const Row rows[] = {
      {kFieldWaterLevel, &frmInfo::Command1, "5.25 cm", "5.25", true},
      {kFieldPaddlerWeight, &frmInfo::Command2, " 80.5kg", "80.5", true},
      {kFieldPaddler2Weight, &frmInfo::Command13, "70", "70", true},
      {kFieldCargoWeight, &frmInfo::Command3, "1,5", "1", true},
      {kFieldMaterialWeight, &frmInfo::Command4, "2.2", "2.2", true},
      {kFieldStartMeasuredFrom, &frmInfo::Command6, "60", "60", true},
      {kFieldEndMeasuredFrom, &frmInfo::Command11, "75.5", "75.5", true},
      {kFieldDistanceBetweenCockpits, &frmInfo::Command12, "160", "160", true},
      {kFieldCockpitLength, &frmInfo::Command7, "85", "85", true},
      {kFieldCockpitWidth, &frmInfo::Command8, "44", "44", true},
      {kFieldCockpitAftToCG, &frmInfo::Command9, "30", "30", true},
      {kFieldCockpit2Length, &frmInfo::Command14, "80", "80", true},
      {kFieldCockpit2Width, &frmInfo::Command15, "43", "43", true},
      {kFieldCockpit2AftToCG, &frmInfo::Command16, "28", "28", true},
      {kFieldKayakLength, &frmInfo::Command5, "600", "600", false},
      {kFieldKayakWidth, &frmInfo::Command10, "-62", "62", false},
      {kFieldKayakHeight, &frmInfo::Command23, "40", "40", false},
  };
  for (const Row& r : rows) {
    Program& p = StartWith("tandem.pko", true);
    frmInfo& w = p.info();
    w.Form_Activate();
    Design& d = p.design;
    // The cockpit Sets place the rims over the centre of buoyancy, and so does
    // their replay; the file's rims lie elsewhere, and their points held on the
    // sheer take its height where they are placed. Placed first, the replay
    // puts every vertex back where it was.
    p.form1().PositionCockpits();
    p.form1().GetCalculations();
    std::vector<Push> pushed;
    w.PushUndoValue = [&pushed](int id, double now, double before) { pushed.push_back({id, now, before}); };
    const Design before = d;
    const double old = FieldValue(d, r.id);

    QLineEdit* box = w.FieldBox(r.id);
    ASSERT_NE(box, nullptr);
    box->setText(r.typed);
    // The button beside the box runs the Set.
    QPushButton* set = w.*r.button;
    set->click();
    ASSERT_EQ(pushed.size(), 1u) << r.id;
    EXPECT_EQ(pushed[0].id, r.id);
    EXPECT_EQ(pushed[0].before, old) << r.id;
    EXPECT_NE(FieldValue(d, r.id), old) << r.id;
    // The "Measured From" distances are not saved with the design.
    const bool stored = r.id != kFieldStartMeasuredFrom && r.id != kFieldEndMeasuredFrom;
    EXPECT_EQ(d.DesignModified != 0, stored) << r.id;
    if (r.id != kFieldKayakWidth && r.id != kFieldKayakHeight) { EXPECT_EQ(box->text(), r.shown) << r.id; }

    w.ReplayValue(r.id, pushed[0].before);
    EXPECT_EQ(pushed.size(), 1u) << "a replay pushes no entry (" << r.id << ")";
    EXPECT_EQ(d.IsReplayingUndo, 0);
    if (r.exact) {
      EXPECT_EQ(FieldValue(d, r.id), old) << r.id;
      EXPECT_EQ(d.WaterLevel, before.WaterLevel) << r.id;
      EXPECT_EQ(d.PaddlerWeights[1], before.PaddlerWeights[1]) << r.id;
      EXPECT_EQ(d.Hydro.EntryMeasuredFrom, before.Hydro.EntryMeasuredFrom) << r.id;
      EXPECT_EQ(d.Cockpits[1].Width, before.Cockpits[1].Width) << r.id;
    } else {
      EXPECT_NEAR(FieldValue(d, r.id), old, 1e-9) << r.id;
    }
    // A width places the cockpit rims at half the cockpit width, so the rims keep the
    // replayed width's place rather than the file's.
    const bool rimMoves = r.id == kFieldCockpitWidth || r.id == kFieldCockpit2Width || r.id == kFieldKayakWidth;
    for (int v = 1; v <= d.NumVertices && !rimMoves; ++v) {
      EXPECT_NEAR(d.Vertices[v].Position.Y, before.Vertices[v].Position.Y, 1e-12) << r.id << " vertex " << v;
      EXPECT_NEAR(d.Vertices[v].Position.Z, before.Vertices[v].Position.Z, 1e-12) << r.id << " vertex " << v;
    }
    program_.reset();
  }
}

// Every change of stored model data marks the design modified; refreshes
// that change nothing do not.
TEST_F(DataWindow, EveryEditMarksTheDesignModifiedAndRefreshesDoNot) {
  struct Row {
    const char* what;
    std::function<void(Program&, frmInfo&)> edit;
  };
  auto typeAndSet = [](QLineEdit* frmInfo::*box, void (frmInfo::*set)(), const char* text) {
    return [box, set, text](Program&, frmInfo& w) {
      (w.*box)->setText(text);
      (w.*set)();
    };
  };
  const Row rows[] = {
      {"water level", typeAndSet(&frmInfo::txtWaterLevel, &frmInfo::SetWaterLevel, "6")},
      {"paddler weight", typeAndSet(&frmInfo::txtPaddlerWeight, &frmInfo::SetPaddlerWeight, "200")},
      {"cockpit width", typeAndSet(&frmInfo::txtCockpitWidth, &frmInfo::SetCockpitWidth, "17")},
      {"length", typeAndSet(&frmInfo::txtKayakLength, &frmInfo::SetKayakLength, "210")},
      {"stern compartment", [](Program&, frmInfo& w) { w.chkSternFlotationCompartment->setChecked(false); }},
      {"add seat", [](Program&, frmInfo& w) { w.Command21->click(); }},
      {"remove seat", [](Program&, frmInfo& w) { w.Command22->click(); }},
      {"water-level search",
       [](Program& p, frmInfo& w) {
         p.design.PaddlerWeights[1] += 60;
         p.form1().GetCalculations();
         w.cmdDetect->click();
       }},
      {"vertex coordinate",
       [](Program& p, frmInfo& w) {
         p.design.SelectedVertex = 5;
         w.txtSelectedVertexY->setText(Q(FormatGeneral(p.design.Vertices[5].Position.Y * p.design.LengthScale + 1)));
         w.cmdSelectedVertexY_Click();
       }},
      {"bulkhead place",
       [](Program& p, frmInfo& w) {
         p.design.SelectedBulkhead = 1;
         w.txtSelectedVertexX->setText("100");
         w.cmdSelectedVertexX_Click();
       }},
  };
  for (const Row& r : rows) {
    Program& p = StartWith("tandem.pko");
    frmInfo& w = p.info();
    // Refreshes: activation, calculation, marker boxes.
    w.Form_Activate();
    p.form1().GetCalculations();
    w.chkLCBVisible->setChecked(true);
    w.chkMidship->setChecked(false);
    w.chkEntryHalfAngle->setChecked(true);
    // The "Measured From" distances are not saved with the design.
    w.txtStartMeasuredFrom->setText("20");
    w.SetStartMeasuredFrom();
    w.txtEndMeasuredFrom->setText("30");
    w.SetEndMeasuredFrom();
    ASSERT_EQ(p.design.DesignModified, 0) << r.what;
    r.edit(p, w);
    EXPECT_NE(p.design.DesignModified, 0) << r.what;
    program_.reset();
  }
}

TEST_F(DataWindow, SearchRunsAloneWhileEventsRunBetweenItsPasses) {
  Program& p = StartWith("tandem.pko");
  frmInfo& w = p.info();
  w.Form_Activate();
  w.txtPaddlerWeight->setText("260");
  w.SetPaddlerWeight();
  const double cargo = p.design.CargoWeight;
  const double target = p.design.Hydro.TargetDisplacement;
  ASSERT_NE(RoundDecimals(p.design.Hydro.Displacement, 2), RoundDecimals(target, 2));

  // Handlers that run between the passes: another Set, another search, a
  // recompute. None may act while the search runs.
  bool ran = false, sawSearch = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    sawSearch = w.IsDetecting();
    w.txtCargoWeight->setText("500");
    w.SetCargoWeight();
    w.detect();
    p.form1().GetCalculations();
  });
  w.cmdDetect->click();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(sawSearch);
  EXPECT_FALSE(w.IsDetecting());
  EXPECT_EQ(p.design.CargoWeight, cargo) << "no Set inside the search";
  EXPECT_EQ(RoundDecimals(p.design.Hydro.Displacement, 2), RoundDecimals(p.design.Hydro.TargetDisplacement, 2));
  EXPECT_EQ(w.txtWaterLevel->text(), Q(FormatRounded(p.design.WaterLevel, 5)));
  EXPECT_TRUE(p.form1().Timer1->isActive());
  // After the search the same Set works.
  w.txtCargoWeight->setText("30");
  w.SetCargoWeight();
  EXPECT_EQ(p.design.CargoWeight, 30);
}

// A negative load sends the water line far below the keel; a real load set
// afterwards is still found from there.
TEST_F(DataWindow, SearchFindsTheLoadAfterANegativeOneLeftTheLineBelowTheKeel) {
  Program& p = StartWith("tandem.pko");
  frmInfo& w = p.info();
  w.Form_Activate();
  w.txtPaddlerWeight->setText("-500");
  w.SetPaddlerWeight();
  w.TxtPaddler2Weight->setText("0");
  w.SetPaddler2Weight();
  ASSERT_LT(p.design.Hydro.TargetDisplacement, 0);
  w.cmdDetect->click();
  ASSERT_LT(p.design.WaterLevel, p.design.Hydro.HullBottom - 50);

  w.txtPaddlerWeight->setText("180");
  w.SetPaddlerWeight();
  w.cmdDetect->click();
  EXPECT_EQ(RoundDecimals(p.design.Hydro.Displacement, 2), RoundDecimals(p.design.Hydro.TargetDisplacement, 2));
  EXPECT_GT(p.design.WaterLevel, p.design.Hydro.HullBottom);
  EXPECT_LT(p.design.WaterLevel, p.design.Hydro.HullTop);
  EXPECT_EQ(w.txtWaterLevel->text(), Q(FormatRounded(p.design.WaterLevel, 5)));
}

// A cargo the hull cannot float: Detect says so and the water line stays.
// 1e8 lb is the largest cargo the box takes (a design file holds no more).
TEST_F(DataWindow, DetectRefusesALoadTheHullCannotCarry) {
  for (const char* cargo : {"20000", "1e8"}) {
    SCOPED_TRACE(cargo);
    program_.reset();  // one program at a time holds the single-copy lock
    platform::Script::Reset();
    Program& p = StartWith("tandem.pko");
    frmInfo& w = p.info();
    w.Form_Activate();
    w.txtCargoWeight->setText(cargo);
    w.SetCargoWeight();
    ASSERT_EQ(p.design.CargoWeight, std::stod(cargo));
    const double level = p.design.WaterLevel;
    const QString shown = w.txtWaterLevel->text();
    ASSERT_TRUE(platform::Script::Messages().empty());
    w.cmdDetect->click();
    ASSERT_EQ(platform::Script::Messages().size(), 1u);
    EXPECT_TRUE(platform::Script::Messages()[0].Text.startsWith("The hull cannot carry this load"))
        << platform::Script::Messages()[0].Text.toStdString();
    EXPECT_EQ(p.design.WaterLevel, level);
    EXPECT_EQ(w.txtWaterLevel->text(), shown);
  }
}

TEST_F(DataWindow, BoxesSetByCodeRunTheirHandlers) {
  Program& p = StartWith("minimal.pko");
  frmInfo& w = p.info();
  p.design.PaddlerWeights[1] = 260;
  p.form1().GetCalculations();
  const double level = p.design.WaterLevel;
  w.chkAutoDetect->setChecked(true);
  EXPECT_NE(p.design.WaterLevel, level) << "ticking Auto searches the level";
  EXPECT_EQ(RoundDecimals(p.design.Hydro.Displacement, 2), RoundDecimals(p.design.Hydro.TargetDisplacement, 2));

  // Setting the water level by hand unticks Auto.
  w.txtWaterLevel->setText("3");
  w.SetWaterLevel();
  EXPECT_FALSE(w.chkAutoDetect->isChecked());
  EXPECT_EQ(p.design.WaterLevel, 3);

  // A compartment never placed is put a foot inside the water line's start,
  // four inches above the water; unticking keeps its place.
  ASSERT_EQ(p.design.BowCompartment.Position.X, 0);
  w.chkBowFlotationCompartment->setChecked(true);
  EXPECT_EQ(p.design.HasBowCompartment, 1);
  EXPECT_EQ(p.design.BowCompartment.Position.X, p.design.Hydro.WaterlineStart + 12);
  EXPECT_EQ(p.design.BowCompartment.Position.Y, 3 + 4);
  w.chkBowFlotationCompartment->setChecked(false);
  EXPECT_EQ(p.design.HasBowCompartment, 0);
  EXPECT_EQ(p.design.BowCompartment.Position.X, p.design.Hydro.WaterlineStart + 12);
}

TEST_F(DataWindow, MeasuringDistanceOfZeroGivesAngleZero) {
  Program& p = StartWith("full.pko");
  frmInfo& w = p.info();
  w.txtStartMeasuredFrom->setText("0");
  w.SetStartMeasuredFrom();
  EXPECT_EQ(p.design.Hydro.EntryMeasuredFrom, 0);
  EXPECT_EQ(p.design.Hydro.EntryHalfAngle, 0);
  EXPECT_EQ(w.txtEntryHalfAngle->text(), "0");
  for (QLabel* l : w.findChildren<QLabel*>()) {
    EXPECT_FALSE(l->text().contains("nan", Qt::CaseInsensitive)) << l->objectName().toStdString();
    EXPECT_FALSE(l->text().contains("inf", Qt::CaseInsensitive)) << l->objectName().toStdString();
  }
}

TEST_F(DataWindow, SeatsStepAndNeverShowARemovedSeat) {
  Program& p = StartWith("tandem.pko");
  frmInfo& w = p.info();
  ASSERT_EQ(p.design.NumSeats, 2);
  w.Command21->click();
  EXPECT_EQ(p.design.NumSeats, 3);
  EXPECT_EQ(w.txtNumberOfSeats->text(), "3");
  EXPECT_EQ(w.txtCurrentSeat->text(), "3");
  for (int i = 0; i < 3; ++i) w.Command19->click();
  EXPECT_EQ(p.design.CurrentSeat, 3);
  w.Command22->click();
  w.Command22->click();
  EXPECT_EQ(p.design.NumSeats, 1);
  EXPECT_LE(p.design.CurrentSeat, p.design.NumSeats);
  w.Command18->click();
  w.Command19->click();
  EXPECT_EQ(p.design.CurrentSeat, 1);
  w.Command21->click();
  w.Command19->click();
  EXPECT_EQ(p.design.CurrentSeat, 2);
  EXPECT_EQ(w.txtCurrentSeat->text(), "2");
  EXPECT_EQ(w.lblPosX->text(), Q("X: " + FormatGeneral(p.design.Seats[2].Position.X)));
  EXPECT_EQ(w.txtSeatLength->text(), "10");

  for (int i = 0; i < 4; ++i) w.Command21->click();
  ASSERT_EQ(p.design.NumSeats, 6);
  platform::Script::Reset();
  w.Command21->click();
  EXPECT_EQ(p.design.NumSeats, 6);
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_EQ(platform::Script::Messages()[0].Text, "Only 6 seats allowed...");
}

// The anchor with both its handles moves; the entry holds the state before.
TEST_F(DataWindow, VertexSetMovesAnAnchorWithItsHandles) {
  Program& p = StartWith("minimal.pko");
  frmInfo& w = p.info();
  Design& d = p.design;
  int anchor = -1;
  for (int v = 1; v <= d.NumVertices && anchor == -1; ++v)
    if (d.Vertices[v].Kind == 0 && d.Vertices[v].NumChildren == 2 && d.Vertices[v].LockX == 0 &&
        d.Vertices[v].LockY == 0 && d.Vertices[v].LockZ == 0)
      anchor = v;
  ASSERT_NE(anchor, -1);
  const Vertex before = d.Vertices[anchor];
  const Point3D h1 = d.Vertices[before.Children[1]].Position, h2 = d.Vertices[before.Children[2]].Position;
  int pushedVertex = 0;
  w.PushUndoVertex = [&](int v) { pushedVertex = v; };
  d.SelectedVertex = anchor;
  const double L = d.LengthScale;
  w.txtSelectedVertexZ->setText(Q(FormatGeneral(before.Position.Z * L + 1)));
  w.cmdSelectedVertexZ->setEnabled(true);
  w.cmdSelectedVertexZ_Click();
  EXPECT_EQ(pushedVertex, anchor);
  EXPECT_NEAR(d.Vertices[anchor].Position.Z * L, before.Position.Z * L + 1, 1e-9);
  EXPECT_NEAR(d.Vertices[before.Children[1]].Position.Z * L, h1.Z * L + 1, 1e-9);
  EXPECT_NEAR(d.Vertices[before.Children[2]].Position.Z * L, h2.Z * L + 1, 1e-9);
  EXPECT_EQ(d.Vertices[before.Children[1]].Position.X, h1.X);
  ASSERT_EQ(d.DragStartVertices.size(), 4u);
  EXPECT_EQ(d.DragStartVertices[1].Position.Z, before.Position.Z);
  EXPECT_EQ(d.DragStartVertices[2].Position.Z, h1.Z);
}

TEST_F(DataWindow, SetXWithoutSelectionOnlyReformatsItsBox) {
  Program& p = StartWith("minimal.pko");
  frmInfo& w = p.info();
  const Design before = p.design;
  w.txtSelectedVertexX->setText("abc");
  w.txtSelectedVertexY->setText("abc");
  w.cmdSelectedVertexX_Click();
  w.cmdSelectedVertexY_Click();
  EXPECT_EQ(w.txtSelectedVertexX->text(), "0");
  EXPECT_EQ(w.txtSelectedVertexY->text(), "abc");
  EXPECT_EQ(p.design.DesignModified, 0);
}

TEST_F(DataWindow, BulkheadSetInMetricUnits) {
  Program& p = StartWith("tandem.pko", true);
  frmInfo& w = p.info();
  Design& d = p.design;
  const Point2D old = d.BulkheadHandles[1];
  int pushedIndex = 0;
  double pushedNew = 0, pushedOld = 0;
  w.PushUndoBulkhead = [&](int i, double now, const Point3D& before) {
    pushedIndex = i;
    pushedNew = now;
    pushedOld = before.X;
  };
  d.SelectedVertex = -1;
  d.SelectedBulkhead = 1;
  w.txtSelectedVertexX->setText("100");
  w.cmdSelectedVertexX_Click();
  EXPECT_EQ(d.BulkheadHandles[1].X, 100 / 2.54);
  EXPECT_EQ(d.Bulkheads[1].X, 100 / d.LengthScale / 2.54);
  EXPECT_EQ(pushedIndex, 1);
  EXPECT_EQ(pushedNew, 100 / 2.54);
  EXPECT_EQ(pushedOld, old.X);
  EXPECT_EQ(w.txtSelectedVertexY->text(), "");
}

}  // namespace
}  // namespace plankora::testing

namespace plankora::testing {
namespace {

// A Set whose vertex the transom puts back where it was still moves the
// vertex's other handles: the design has changed and must be marked so.
TEST_F(DataWindow, VertexSetThatMovesOnlyHandlesMarksTheDesignModified) {
  Program& p = StartWith("tandem.pko");
  frmInfo& w = p.info();
  Design& d = p.design;
  int v = 0;
  for (int i = 1; i <= d.NumVertices && !v; ++i)
    if (d.Vertices[i].Kind == 0 && d.Vertices[i].NumChildren >= 2 && d.Vertices[i].LockX == 0 && i != d.EndVertices[1])
      v = i;
  ASSERT_NE(v, 0);
  const int second = d.Vertices[v].Children[2];
  // v on a bow transom: its X follows the transom's line from its height.
  d.HasBowTransom = 1;
  d.BowTransomVertices = {v};
  d.NumBowTransomVertices = 1;
  p.form1().RepositionTransomVertices();
  d.DesignModified = 0;
  const Point3D vBefore = d.Vertices[v].Position;
  const double secondX = d.Vertices[second].Position.X;

  d.SelectedVertex = v;
  w.txtSelectedVertexX->setText(Q(FormatGeneral((vBefore.X + 0.05) * d.LengthScale)));
  w.cmdSelectedVertexX_Click();
  ASSERT_EQ(d.Vertices[v].Position.X, vBefore.X) << "the transom puts the vertex back";
  ASSERT_NE(d.Vertices[second].Position.X, secondX) << "its second handle moved with the edit";
  EXPECT_NE(d.DesignModified, 0);
}

}  // namespace
}  // namespace plankora::testing
