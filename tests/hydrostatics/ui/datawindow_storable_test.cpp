// The Data window's boxes against values that no design file can hold: each
// is refused by its box, and the design stays exactly as it was.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hydrostatics/setvalues.h"
#include "hydrostatics/ui/calculationview.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/storablechange.h"
#include "program_fixture.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using DataWindowStorable = ProgramTest;
using platform::Script;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Stored(const Design& d) { return WriteDesignText(d, SaveFormFor(d)); }

// A vertex that no floater, transom, lock or end holds: a Set on its Y moves it.
int FreeAnchor(const Design& d) {
  auto listed = [](const std::vector<int>& ids, int v) { return std::find(ids.begin(), ids.end(), v) != ids.end(); };
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& x = d.Vertices[v];
    bool floater = false;
    for (int f = 1; f <= d.NumFloaters; ++f) floater = floater || d.Floaters[f].VertexId == v;
    if (x.Kind == 0 && x.LockX == 0 && x.LockY == 0 && x.LockZ == 0 && v != d.EndVertices[1] &&
        v != d.EndVertices[2] && !floater && !listed(d.BowTransomVertices, v) && !listed(d.SternTransomVertices, v))
      return v;
  }
  return 0;
}

// A box of the Data window and what runs its Set: the handler its button and
// the undo ring run, or the selection's Set with something selected.
struct Box {
  QLineEdit* frmInfo::*box;
  std::function<void(Program&, frmInfo&)> set;
};

Box SetBox(QLineEdit* frmInfo::*box, void (frmInfo::*handler)()) {
  return {box, [handler](Program&, frmInfo& w) { (w.*handler)(); }};
}

// The vertex FreeAnchor finds, its Y.
const Box kVertexY = {&frmInfo::txtSelectedVertexY, [](Program& p, frmInfo& w) {
                        p.design.SelectedVertex = FreeAnchor(p.design);
                        w.cmdSelectedVertexY_Click();
                      }};
// Bulkhead 1, its place.
const Box kBulkheadX = {&frmInfo::txtSelectedVertexX, [](Program& p, frmInfo& w) {
                          p.design.SelectedVertex = -1;
                          p.design.SelectedBulkhead = 1;
                          w.cmdSelectedVertexX_Click();
                        }};

struct Entry {
  Box box;
  const char* typed;
  std::string refusedAs;  // the box's name in the refusal; empty for a value that is taken
  const char* why = kDesignCannotBeSaved;  // the refusal's reason
};

// Each entry once on the open design. A refused one shows one message that
// names the box and the text typed, puts the kept value back into its box
// and leaves the design, its modified mark and the undo ring as they were; a
// taken one changes the design as the window's Set always has.
void RunEntries(Program& p, const std::vector<Entry>& entries) {
  frmInfo& w = p.info();
  w.Form_Activate();
  int pushed = 0;
  // The window's own undo hooks come back when the entries are done (or a
  // check ends them early), so that no later Set counts into `pushed`.
  struct KeptHooks {
    frmInfo& w;
    decltype(frmInfo::PushUndoValue) value = w.PushUndoValue;
    decltype(frmInfo::PushUndoVertex) vertex = w.PushUndoVertex;
    decltype(frmInfo::PushUndoBulkhead) bulkhead = w.PushUndoBulkhead;
    ~KeptHooks() {
      w.PushUndoValue = value;
      w.PushUndoVertex = vertex;
      w.PushUndoBulkhead = bulkhead;
    }
  } kept{w};
  w.PushUndoValue = [&pushed](int, double, double) { ++pushed; };
  w.PushUndoVertex = [&pushed](int) { ++pushed; };
  w.PushUndoBulkhead = [&pushed](int, double, const Point3D&) { ++pushed; };
  for (const Entry& e : entries) {
    QLineEdit* box = w.*e.box.box;
    SCOPED_TRACE(box->objectName().toStdString() + " " + e.typed);
    Script::Reset();
    pushed = 0;
    Design& d = p.design;
    const std::string before = Stored(d);
    ASSERT_TRUE(CheckStorable(d, SaveFormFor(d)).ok());
    const int modified = d.DesignModified;
    box->setText(QString::fromUtf8(e.typed));
    e.box.set(p, w);
    EXPECT_TRUE(CheckStorable(d, SaveFormFor(d)).ok()) << CheckStorable(d, SaveFormFor(d)).Reason;
    if (!e.refusedAs.empty()) {
      ASSERT_EQ(Script::Messages().size(), 1u);
      EXPECT_EQ(Script::Messages()[0].Text,
                Q(e.refusedAs) + " may not be " + QString::fromUtf8(e.typed).trimmed() + ": " + e.why);
      EXPECT_EQ(Script::Messages()[0].Buttons, platform::MsgButtons::OK);
      EXPECT_EQ(Stored(d), before);
      EXPECT_EQ(d.DesignModified, modified);
      EXPECT_EQ(pushed, 0);
      EXPECT_NE(box->text(), QString::fromUtf8(e.typed)) << "the box shows the value kept";
    } else {
      EXPECT_TRUE(Script::Messages().empty()) << Script::Messages()[0].Text.toStdString();
      EXPECT_NE(Stored(d), before);
      EXPECT_EQ(pushed, 1);
    }
  }
}

// Values typed on full.pko that every Save then refused, and ordinary ones.
TEST_F(DataWindowStorable, ValuesNoDesignFileHoldsAreRefusedByTheirBox) {
  Program& p = StartWith("full.pko");
  ASSERT_EQ(p.design.NumCockpits, 1);
  ASSERT_GE(p.design.NumBulkheads, 1);
  using W = frmInfo;
  const Box cargo = SetBox(&W::txtCargoWeight, &W::SetCargoWeight);
  const Box cockpitLength = SetBox(&W::txtCockpitLength, &W::SetCockpitLength);
  const Box cockpitWidth = SetBox(&W::txtCockpitWidth, &W::SetCockpitWidth);
  const Box beam = SetBox(&W::txtKayakWidth, &W::SetKayakWidth);
  RunEntries(p, {
                    {cargo, "1.5e8", "Cargo Weight"},
                    {cargo, " 1e300 ", "Cargo Weight"},
                    {SetBox(&W::txtWaterLevel, &W::SetWaterLevel), "2e8", "Water Level"},
                    {SetBox(&W::txtPaddlerWeight, &W::SetPaddlerWeight), "1e300", "Paddler 1 Weight"},
                    {SetBox(&W::TxtPaddler2Weight, &W::SetPaddler2Weight), "1e9", "Paddler 2 Weight"},
                    {SetBox(&W::txtMaterialWeightPerSquareFoot, &W::SetMaterialWeight), "1e300", "Wood Weight"},
                    {cockpitLength, "1e9", "Cockpit 1 Length"},
                    {SetBox(&W::txtCockpitAftToCG, &W::SetCockpitAftToCG), "1e300", "Cockpit 1 Aft to CG"},
                    {SetBox(&W::txtDistanceBetweenCockpits, &W::SetDistanceBetweenCockpits), "1e300",
                     "Distance between cockpits"},
                    {cockpitWidth, "-1e9", "Cockpit 1 Width"},
                    {beam, "1e300", "Width"},
                    {SetBox(&W::txtKayakHeight, &W::SetKayakHeight), "1e300", "Height"},
                    {kVertexY, "1e9", "Vertex " + std::to_string(FreeAnchor(p.design)) + " Y"},
                    {kBulkheadX, "1e12", "Bulkhead 1 X"},
                    // Ordinary values, and the bound itself, are taken.
                    {cargo, "1e8", ""},
                    {cargo, "40", ""},
                    {cockpitLength, "30", ""},
                    {cockpitWidth, "17", ""},
                    {beam, "25", ""},
                    {kVertexY, "2", ""},
                    {kBulkheadX, "60", ""},
                });
  // The box refused shows the value the design kept.
  frmInfo& w = p.info();
  w.txtCargoWeight->setText("1e300");
  w.SetCargoWeight();
  EXPECT_EQ(p.design.CargoWeight, 40);
  EXPECT_EQ(w.txtCargoWeight->text(), "40");
}

// A metric entry is refused by what it is in pounds or inches; the cockpits
// placed over the centre of buoyancy and the search of the water level (Auto
// ticked) take part in what the Set leaves.
TEST_F(DataWindowStorable, MetricEntriesAndTheAutomaticSteps) {
  Program& p = StartWith("full.pko", true);
  frmInfo& w = p.info();
  w.chkAutoPositionCockpit->setChecked(true);
  using W = frmInfo;
  const Box cargo = SetBox(&W::txtCargoWeight, &W::SetCargoWeight);
  const Box cockpitLength = SetBox(&W::txtCockpitLength, &W::SetCockpitLength);
  const Box paddler = SetBox(&W::txtPaddlerWeight, &W::SetPaddlerWeight);
  RunEntries(p, {
                    {cargo, "1e8", "Cargo Weight"},  // 2.2e8 lb
                    {cargo, "4e7", ""},
                    {cockpitLength, "1e9", "Cockpit 1 Length"},
                    {cockpitLength, "80", ""},
                    {cargo, "20", ""},
                });
  w.chkAutoDetect->setChecked(true);
  RunEntries(p, {{paddler, "1e300", "Paddler 1 Weight"}, {paddler, "90", ""}});
}

// Weights of -1e8 lb each can be stored, but the water-level search walks the
// line more than 1e8 in below the keel for them: the search is refused
// before the line moves, and with Auto ticked the weight that would start it.
TEST_F(DataWindowStorable, WaterLevelSearchThatNoDesignFileHoldsIsRefused) {
  Program& p = StartWith("tandem.pko");
  frmInfo& w = p.info();
  using W = frmInfo;
  const Box cargo = SetBox(&W::txtCargoWeight, &W::SetCargoWeight);
  RunEntries(p, {{SetBox(&W::txtPaddlerWeight, &W::SetPaddlerWeight), "-1e8", ""},
                 {SetBox(&W::TxtPaddler2Weight, &W::SetPaddler2Weight), "-1e8", ""},
                 {cargo, "-1e8", ""}});
  const std::string before = Stored(p.design);
  const char* refusal =
      "The water level that floats this load lies beyond what a design can hold. The water level is left where it "
      "was.";
  for (const auto& search : std::vector<std::function<void()>>{[&w] { w.cmdDetect->click(); },
                                                                [&w] { w.chkAutoDetect->setChecked(true); }}) {
    Script::Reset();
    search();
    ASSERT_EQ(Script::Messages().size(), 1u);
    EXPECT_EQ(Script::Messages()[0].Text, refusal);
    EXPECT_EQ(Stored(p.design), before);
  }
  ASSERT_TRUE(w.chkAutoDetect->isChecked());
  RunEntries(p, {{cargo, "-9e7", "Cargo Weight"}, {cargo, "0", ""}});
}

// tandem.pko with values of its own, saved at `path` as an earlier version
// could save it.
void KeepTandem(const std::string& path, const std::function<void(Design&)>& change) {
  Design kept;
  ASSERT_TRUE(ReadDesign(Fixture("tandem.pko"), kept).ok());
  change(kept);
  ASSERT_TRUE(WriteDesignFile(path, kept));
}

// Values a design file holds, but with which the cockpits placed over the
// centre of buoyancy would lie beyond any hull, or carry a rim point held on
// the sheer past its ends: the box that takes one
// refuses it, whether Auto Position Cockpits is ticked or not, and a box
// whose value makes no such difference is not refused.
TEST_F(DataWindowStorable, ValuesThatPlaceACockpitBeyondAreRefusedByTheirBox) {
  using W = frmInfo;
  const Box paddler = SetBox(&W::txtPaddlerWeight, &W::SetPaddlerWeight);
  const Box paddler2 = SetBox(&W::TxtPaddler2Weight, &W::SetPaddler2Weight);
  const Box aftToCG = SetBox(&W::txtCockpitAftToCG, &W::SetCockpitAftToCG);
  const Box aftToCG2 = SetBox(&W::txtCockpit2AfttoCG, &W::SetCockpit2AftToCG);
  const Box distance = SetBox(&W::txtDistanceBetweenCockpits, &W::SetDistanceBetweenCockpits);
  const Box length = SetBox(&W::txtCockpitLength, &W::SetCockpitLength);
  const Box hullLength = SetBox(&W::txtKayakLength, &W::SetKayakLength);
  for (bool autoPosition : {false, true}) {
    SCOPED_TRACE(autoPosition ? "Auto Position Cockpits ticked" : "Auto Position Cockpits not ticked");
    Program& p = StartWith("tandem.pko");
    ASSERT_EQ(p.design.NumCockpits, 2);
    p.info().chkAutoPositionCockpit->setChecked(autoPosition);
    const double hull = p.design.LengthScale;
    const std::string justBeyond = FormatGeneral(std::ceil(1001 * hull));
    RunEntries(p, {
                      {aftToCG, "1000000", "Cockpit 1 Aft to CG", kCockpitsCannotBePlaced},
                      {aftToCG2, "1000000", "Cockpit 2 Aft to CG", kCockpitsCannotBePlaced},
                      {aftToCG, justBeyond.c_str(), "Cockpit 1 Aft to CG", kCockpitsCannotBePlaced},
                      {distance, "1e6", "Distance between cockpits", kCockpitsCannotBePlaced},
                      {length, "-1e6", "Cockpit 1 Length", kCockpitsCannotBePlaced},
                      {paddler, "189", ""},
                      {paddler, "190", ""},
                      {paddler2, "-189.99", "Paddler 2 Weight", kCockpitsCannotBePlaced},
                      // Within what a file holds, but the rim points held on the
                      // sheer would be carried past its ends.
                      {aftToCG, "500", "Cockpit 1 Aft to CG", kCockpitsLeaveTheirChine},
                      {distance, "-300", "Distance between cockpits", kCockpitsLeaveTheirChine},
                      // Ordinary values place as ever.
                      {aftToCG, "12", ""},
                      {distance, "66", ""},
                      {paddler2, "150", ""},
                  });
    program_.reset();
  }
  // The hull's length divides the sizes: 120000 in forward of the rim is 588
  // lengths of a 204 in hull, 1200 of a 100 in one. The rims hold no point on
  // a chine here: carried 588 lengths, such a point would leave its chine's
  // ends whatever the hull's length.
  Program& p = Start();
  const std::string file = Path("far-aft.pko");
  KeepTandem(file, [](Design& d) {
    d.Cockpits[1].AftToCG = 120000;
    d.NumFloaters = 0;
    d.Floaters.resize(1);
  });
  ASSERT_TRUE(Open(file));
  RunEntries(p, {{hullLength, "100", "Length", kCockpitsCannotBePlaced}, {hullLength, "250", ""}});
}

// A design saved with such values (an earlier version took them) opens and
// can be saved, with Auto Position Cockpits ticked or not. Ticking it is
// refused naming the value, and the box stays unticked; a Set of a box whose
// value is not at fault is taken. Unticking shows nothing and leaves the
// design as it is, whether the tick came before Open or was just taken.
TEST_F(DataWindowStorable, ADesignKeptWithSuchValuesOpensAndTheTickIsRefused) {
  struct Row {
    const char* what;
    std::function<void(Design&)> keep;
    const char* named;  // the value the refusal names; null where the tick is taken
    const char* why = " would lie beyond what a design can hold.";
    const char* whole = nullptr;  // a refusal that names no value
  };
  const char* pastTheChine = " would carry a rim point held on a chine past the chine's end.";
  // Each named value is the first of the placement's values whose leaving out
  // lets the cockpits be placed, the others of tandem.pko being ordinary.
  const Row rows[] = {
      {"aft to CG", [](Design& d) { d.Cockpits[1].AftToCG = 1e6; }, "Cockpit 1 Aft to CG 1000000"},
      {"distance", [](Design& d) { d.Cockpits[1].DistanceBetweenCockpits = 1e6; }, "Distance between cockpits 1000000"},
      {"weights",
       [](Design& d) {
         d.PaddlerWeights[1] = 190;
         d.PaddlerWeights[2] = -189.99;
       },
       "Paddler 1 Weight 190 and Paddler 2 Weight -189.99"},
      {"length", [](Design& d) { d.Cockpits[1].Length = -1e6; }, "Cockpit 1 Length -1000000"},
      {"second length", [](Design& d) { d.Cockpits[2].Length = -1e6; }, "Cockpit 2 Length -1000000"},
      {"second aft to CG", [](Design& d) { d.Cockpits[2].AftToCG = 1e6; }, "Cockpit 2 Aft to CG 1000000"},
      {"ordinary values", [](Design&) {}, nullptr},
      // Within what a file holds, but the rim points held on the sheer would
      // leave it; and a vertex on both rims, which would be pulled two ways.
      {"aft to CG past the sheer", [](Design& d) { d.Cockpits[1].AftToCG = 500; }, "Cockpit 1 Aft to CG 500",
       pastTheChine},
      {"rims sharing a vertex", [](Design& d) { d.Cockpits[2].RimVertices[5] = d.Cockpits[1].RimVertices[5]; },
       nullptr, nullptr,
       "Cockpits 1 and 2 share rim vertex 11, so they cannot be placed over the centre of buoyancy. Auto Position "
       "Cockpits is left unticked."},
  };
  for (const Row& r : rows) {
    for (bool tickedBefore : {false, true}) {
      SCOPED_TRACE(std::string(r.what) + (tickedBefore ? ", ticked before Open" : ""));
      Program& p = Start();
      const std::string file = Path("kept.pko");
      KeepTandem(file, r.keep);
      frmInfo& w = p.info();
      w.chkAutoPositionCockpit->setChecked(tickedBefore);
      ASSERT_TRUE(Open(file));
      EXPECT_TRUE(CheckStorable(p.design, SaveFormFor(p.design)).ok());
      EXPECT_EQ(w.chkAutoPositionCockpit->isChecked(), tickedBefore);
      const auto untick = [&p, &w] {
        Script::Reset();
        const std::string ticked = Stored(p.design);
        const int modified = p.design.DesignModified;
        w.chkAutoPositionCockpit->setChecked(false);
        EXPECT_TRUE(Script::Messages().empty()) << Script::Messages()[0].Text.toStdString();
        EXPECT_FALSE(w.chkAutoPositionCockpit->isChecked());
        EXPECT_EQ(Stored(p.design), ticked);
        EXPECT_EQ(p.design.DesignModified, modified);
      };
      {
        SCOPED_TRACE("the untick after Open");
        untick();
      }
      w.Form_Activate();

      // The tick.
      Script::Reset();
      const std::string before = Stored(p.design);
      w.chkAutoPositionCockpit->setChecked(true);
      if (r.named || r.whole) {
        ASSERT_EQ(Script::Messages().size(), 1u);
        EXPECT_EQ(Script::Messages()[0].Text.toStdString(),
                  r.whole ? std::string(r.whole)
                          : std::string("The cockpits placed with ") + r.named + r.why +
                                " Auto Position Cockpits is left unticked.");
        EXPECT_FALSE(w.chkAutoPositionCockpit->isChecked());
        EXPECT_EQ(Stored(p.design), before);
      } else {
        EXPECT_TRUE(Script::Messages().empty()) << Script::Messages()[0].Text.toStdString();
        EXPECT_TRUE(w.chkAutoPositionCockpit->isChecked());
        SCOPED_TRACE("the untick after the tick taken");
        untick();
      }

      // A box not at fault set to an ordinary value, and Cockpit 1 Length to
      // what it holds (at fault in one design, and then still not refused).
      const std::string current = w.txtCockpitLength->text().toStdString();
      RunEntries(p, {{SetBox(&frmInfo::txtCockpitWidth, &frmInfo::SetCockpitWidth), "17", ""}});
      Script::Reset();
      const std::string unchanged = Stored(p.design);
      w.txtCockpitLength->setText(Q(current));
      w.SetCockpitLength();
      EXPECT_TRUE(Script::Messages().empty());
      EXPECT_EQ(Stored(p.design), unchanged);

      // Saved as it stands.
      Script::QueueDialogAnswer({true, QString::fromStdString(Path("saved.pko")), 1, false});
      EXPECT_TRUE(SaveDesignAs(p));
      program_.reset();
    }
  }
}

// With the water over the hull's top the centre sweep finds no centre of
// buoyancy: the tick is taken without a word and nothing moves, whether the
// rim is held on the sheer or has no floaters; once the water is down and a
// centre is found again, the next calculation places the cockpits over it.
TEST_F(DataWindowStorable, TheTickWaitsForACentreOfBuoyancyThatWasFound) {
  for (const char* fixture : {"full.pko", "joints.pko"}) {
    SCOPED_TRACE(fixture);
    Program& p = StartWith(fixture);
    frmInfo& w = p.info();
    w.Form_Activate();
    Design& d = p.design;
    ASSERT_FALSE(w.chkAutoPositionCockpit->isChecked());
    ASSERT_EQ(d.NumCockpits, 1);
    const QString level = w.txtWaterLevel->text();
    w.txtWaterLevel->setText(Q(FormatGeneral(d.Hydro.HullTop + 2)));
    w.SetWaterLevel();
    ASSERT_GT(d.Hydro.Draft, 0);
    ASSERT_FALSE(d.Hydro.LCBFound);

    Script::Reset();
    const std::string before = Stored(d);
    w.chkAutoPositionCockpit->setChecked(true);
    EXPECT_TRUE(Script::Messages().empty()) << Script::Messages()[0].Text.toStdString();
    EXPECT_TRUE(w.chkAutoPositionCockpit->isChecked());
    p.form1().GetCalculations();
    EXPECT_EQ(Stored(d), before) << "nothing moves";

    w.txtWaterLevel->setText(level);
    w.SetWaterLevel();
    ASSERT_TRUE(d.Hydro.LCBFound);
    p.form1().GetCalculations();
    const double aft = d.Vertices[d.Cockpits[1].RimVertices[8]].Position.X * d.LengthScale;
    EXPECT_NEAR(aft - d.Cockpits[1].AftToCG, d.Hydro.LCBPosition, 1e-9) << "the paddler over the centre";
    EXPECT_TRUE(Script::Messages().empty());
    program_.reset();
  }
}

// What a Set leaves is what its trial on a copy foretold, so that the check
// judges the design the user gets.
TEST_F(DataWindowStorable, TheTrialOnACopyForetellsTheSet) {
  struct Row {
    int id;
    double typed;  // inches or pounds
    bool autoDetect;
  };
  const Row rows[] = {{kFieldCockpitLength, 28, false}, {kFieldPaddlerWeight, 210, true},
                      {kFieldKayakWidth, 24, true},     {kFieldKayakLength, 220, true},
                      {kFieldKayakHeight, 15, false},   {kFieldCockpitAftToCG, 12, false},
                      {kFieldCockpitWidth, 19, true},   {kFieldWaterLevel, 4, true}};
  Program& p = StartWith("full.pko");
  frmInfo& w = p.info();
  w.Form_Activate();
  w.chkAutoPositionCockpit->setChecked(true);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    w.chkAutoDetect->setChecked(r.autoDetect);
    Design trial = p.design;
    std::string start, end;
    ASSERT_TRUE(TrySet(trial, r.id, FormatGeneral(r.typed), DataWindowOptions(w, start, end), r.autoDetect));
    // The box gets the value and its Set runs, as an undo replays it.
    w.ReplayValue(r.id, r.typed);
    EXPECT_TRUE(Script::Messages().empty());
    EXPECT_EQ(Stored(p.design), Stored(trial));
  }
}

}  // namespace
}  // namespace plankora::testing
