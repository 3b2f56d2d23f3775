// The wizard window: opening from the File menu, the page flow, the deck-style
// page, the front view, the finish step with generators of the test's own,
// and the loader of the generated design.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../hydrostatics/ui/program_fixture.h"
#include "../../pixel_probe.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "wizard/generators.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/wizardstate.h"

namespace plankora::testing {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Generators of the tests: a generated design (a "1.3.1" hull of the
// fixtures), a file the reader refuses, and one that counts its runs and
// presses Next once more while it runs.
int gRuns = 0;
frmWizard* gWizard = nullptr;
std::string GoodDesign(WizardState&, const Design&) {
  ++gRuns;
  if (gWizard) {
    gWizard->Command8_Click();
    gWizard->Command4_Click();
  }
  return ReadAll(Fixture("model/full-1.3.1.pko"));
}
std::string BadDesign(WizardState&, const Design&) { return "1.3.1\r\n 204 \r\nnot a number\r\n"; }
std::string KayakDesign(WizardState&, const Design&) { return "1.5\r\n 204 \r\n"; }

// Installs a generator for the length of a test.
class GeneratorSwap {
 public:
  GeneratorSwap(const char* name, WizardGeneratorFn fn) : name_(name), before_(SwapGeneratorBuild(name, fn)) {}
  ~GeneratorSwap() { SwapGeneratorBuild(name_, before_); }

 private:
  std::string name_;
  WizardGeneratorFn before_;
};

class Wizard : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    gRuns = 0;
    gWizard = nullptr;
  }
  frmWizard& Open(Program& p) {
    p.form1().Wizard->trigger();
    return p.wizard();
  }
  // Page 0 Next with no question pending, then the size page's Next.
  void ToDeckPage(frmWizard& w) {
    w.Command6_Click();
    w.Command2_Click();
  }
  QString LastMessage() const {
    const auto& m = platform::Script::Messages();
    return m.empty() ? QString() : m.back().Text;
  }
};

TEST_F(Wizard, MenuOpensPageZeroAndCancelGivesTheMainWindowBack) {
  Program& p = Start();
  frmWizard& w = Open(p);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Plankora - Boat Wizard");
  EXPECT_EQ(w.CurrentPage(), 0);
  EXPECT_FALSE(p.form1().isEnabled());
  EXPECT_EQ(w.lblFeet->text(), " 17'  0\", 5.1816 meters");
  EXPECT_EQ(w.lblBeamFeet->text(), " 1'  11\", 0.5842 meters");
  EXPECT_EQ(w.LblBeamLengthPercent->text(), "Beam Over All At  55% of Length Over All ");
  EXPECT_EQ(p.Wizard.WizardLength, 204);
  EXPECT_EQ(p.Wizard.HullPanelCount, 2);

  w.txtFileName->setText("Skiff");
  w.Command6_Click();
  w.cmbStern->setCurrentIndex(1);
  EXPECT_FALSE(w.picSternTransom->isHidden());
  EXPECT_TRUE(w.picSternStandard->isHidden());
  w.Command1->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.form1().isEnabled());

  Open(p);
  EXPECT_EQ(w.CurrentPage(), 0);
  EXPECT_EQ(w.txtFileName->text(), "Skiff");
  EXPECT_EQ(w.cmbStern->currentIndex(), 0);
  EXPECT_FALSE(w.picSternStandard->isHidden());
}

// The size page carries its heading, whole in the font the machine gives it
// and clear of the page's other controls.
TEST_F(Wizard, SizePageShowsItsHeading) {
  Program& p = Start();
  frmWizard& w = Open(p);
  w.Command6_Click();
  ASSERT_EQ(w.CurrentPage(), 1);
  QLabel* heading = nullptr;
  for (QLabel* l : w.Pages->currentWidget()->findChildren<QLabel*>())
    if (l->text() == "Select Bow and Stern Styles") heading = l;
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->isVisible());
  const QFontMetrics m = heading->fontMetrics();
  EXPECT_LE(m.horizontalAdvance(heading->text()), heading->contentsRect().width());
  EXPECT_LE(m.height(), heading->contentsRect().height());
  const QWidget* page = heading->parentWidget();
  EXPECT_TRUE(page->rect().contains(heading->geometry()));
  for (QWidget* other : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == heading || !other->isVisible()) continue;
    EXPECT_FALSE(other->geometry().intersects(heading->geometry())) << other->objectName().toStdString();
  }
}

TEST_F(Wizard, APageChangeLetsGoOfADeckHandle) {
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.Command3_Click();
  w.Command4_Click();
  p.Wizard.DraggingHandle = p.Wizard.DraggingCrownTop = -1;  // released outside every window
  w.Command9_Click();
  w.Command4_Click();
  EXPECT_EQ(p.Wizard.DraggingHandle, 0);
  EXPECT_EQ(p.Wizard.DraggingCrownTop, 0);
}

TEST_F(Wizard, PagesByNextAndBack) {
  Program& p = Start();
  frmWizard& w = Open(p);
  struct Step {
    void (frmWizard::*press)();
    int page;
  } steps[] = {
      {&frmWizard::Command6_Click, 1}, {&frmWizard::Command10_Click, 0}, {&frmWizard::Command6_Click, 1},
      {&frmWizard::Command2_Click, 2}, {&frmWizard::Command7_Click, 1},  {&frmWizard::Command2_Click, 2},
      {&frmWizard::Command3_Click, 3}, {&frmWizard::Command5_Click, 2},  {&frmWizard::Command3_Click, 3},
      {&frmWizard::Command4_Click, 4}, {&frmWizard::Command9_Click, 3},
  };
  int i = 0;
  for (const Step& s : steps) {
    (w.*s.press)();
    EXPECT_EQ(w.CurrentPage(), s.page) << "step " << i++;
  }
  EXPECT_TRUE(platform::Script::Messages().empty());
}

TEST_F(Wizard, DeckStylePageFollowsItsOptions) {
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  EXPECT_EQ(p.Wizard.DeckStyleCode, 701);
  EXPECT_EQ(w.pic_WizardDeckStyle->property("previewFile").toString(), "DeckStylesBothStandardRecessed2Center.bmp");
  EXPECT_FALSE(w.pic_WizardDeckStyle->pixmap().isNull());
  EXPECT_FALSE(w.frmWizardCockpit->isHidden());
  struct Step {
    QRadioButton* option;
    int code;
    bool frame;
  } steps[] = {
      {w.optEdge, 801, true},         {w.optCoveredEnds, 3, false}, {w.optCenterline, 2, false},
      {w.optOneCockpit, 7, true},     {w.optCoveredDeck, 0, false}, {w.optNoDeck, 6, false},
      {w.optEdge, 6, false},          {w.optOneRecessedCockpit, 801, true},
  };
  for (const Step& s : steps) {
    s.option->click();
    EXPECT_EQ(p.Wizard.DeckStyleCode, s.code) << s.option->objectName().toStdString();
    EXPECT_EQ(!w.frmWizardCockpit->isHidden(), s.frame) << s.option->objectName().toStdString();
  }
}

TEST_F(Wizard, MissingPreviewShowsNone) {
  Program& p = Start();
  std::filesystem::remove(p.ProgramFolder() / "DeckStylesBothStandardRecessed2Center.bmp");
  frmWizard& w = Open(p);
  ToDeckPage(w);
  EXPECT_EQ(p.Wizard.DeckStyleCode, 701);
  EXPECT_TRUE(w.pic_WizardDeckStyle->pixmap().isNull());
}

TEST_F(Wizard, FrontViewDrawsDividesAndDrags) {
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.Command3_Click();
  WizardState& s = p.Wizard;
  ASSERT_EQ(w.CurrentPage(), 3);
  EXPECT_NEAR(s.HandleRadius, 0.2415, 1e-12);
  EXPECT_EQ(s.SectionChinePoints.size(), 3u);
  EXPECT_EQ(w.Text7->text(), "2");
  w.SliderHullPanels->setValue(20);
  EXPECT_EQ(s.HullPanelCount, 20);
  EXPECT_EQ(s.BowChinePoints.size(), 21u);
  // hp1 is drawn blue at its place (its centre carries the lines to it).
  PictureBox* b = w.picWizardFrontView;
  EXPECT_GT(DiscShare(*b, s.hp1.Z, s.hp1.Y, s.HandleRadius, RGB(0, 0, 255)), 0.5);

  // Press where the pointer last moved (on hp1), drag, release.
  emit b->MouseMove(0, 0, s.hp1.Z, s.hp1.Y);
  emit b->MouseDown(1, 0, 0, 0);
  ASSERT_TRUE(s.FrontGrabbed);
  emit b->MouseMove(1, 0, 9.0, 8.0);
  emit b->MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(s.FrontGrabbed);
  EXPECT_EQ(s.hp1.Z, 9.0);
  EXPECT_EQ(s.SectionChinePoints[0].Z, 9.0);
  EXPECT_EQ(s.SectionChinePoints[0].Y, 8.0);

  // The size page's Next again puts the handles back.
  w.Command5_Click();
  w.Command7_Click();
  w.Command2_Click();
  EXPECT_EQ(s.hp1.Z, 11.5);
}

TEST_F(Wizard, RefusedCodesAndStylesWithoutAGeneratorKeepTheWizard) {
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  p.Wizard.DeckStyleCode = 4;
  w.Command3_Click();
  EXPECT_EQ(LastMessage(), "Not yet functional");
  EXPECT_EQ(w.CurrentPage(), 2);

  // Default walk to the end with the recessed cockpit's generator taken out.
  GeneratorSwap unbuilt("DoBothStandardRecessed2Center", nullptr);
  w.Command2_Click();
  w.Command3_Click();
  w.Command4_Click();
  ASSERT_EQ(w.CurrentPage(), 4);
  w.Command8_Click();
  EXPECT_EQ(LastMessage(), "Not yet functional");
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(p.form1().isEnabled());
  EXPECT_FALSE(std::filesystem::exists(p.ProgramFolder() / "Design 1.pko"));

  // No Deck finishes from the front view: the open hull's generator writes
  // the design and the wizard loads it and closes.
  w.Command9_Click();
  w.Command5_Click();
  w.optNoDeck->click();
  w.Command3_Click();
  w.Command4_Click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.form1().isEnabled());
  EXPECT_TRUE(std::filesystem::exists(p.ProgramFolder() / "Design 1.pko"));
  EXPECT_NE(p.design.DesignOpen, 0);
  EXPECT_EQ(p.design.NumPanels, 2);
  EXPECT_EQ(p.design.NumVertices, 29);
}

// The wizard's defaults all the way: the recessed-cockpit kayak is written,
// opened and computed, with its cockpit one cockpit length long; in metric
// units the cockpit boxes' centimetres reach the design as inches.
class WizardDefaults : public Wizard, public ::testing::WithParamInterface<bool> {};

TEST_P(WizardDefaults, WalkOpensTheRecessedCockpitKayak) {
  const bool metric = GetParam();
  Program& p = Start(metric);
  frmWizard& w = Open(p);
  EXPECT_EQ(w.txtCockpitLength->text(), metric ? "83.82" : "33");
  ToDeckPage(w);
  w.Command3_Click();
  w.Command4_Click();
  ASSERT_EQ(w.CurrentPage(), 4);
  w.Command8_Click();
  EXPECT_TRUE(platform::Script::Messages().empty()) << LastMessage().toStdString();
  EXPECT_FALSE(w.isVisible());
  Design& d = p.design;
  EXPECT_TRUE(d.DesignOpen);
  ASSERT_EQ(d.NumCockpits, 1);
  const Cockpit& c = d.Cockpits[1];
  EXPECT_NEAR(c.Length, 33, 1e-9);
  EXPECT_NEAR(c.Width, 18, 1e-9);
  EXPECT_NEAR(c.AftToCG, 11, 1e-9);
  const int cutLines = (c.NumRimVertices - 16) / 4;
  EXPECT_EQ(d.NumPanels, 3 + cutLines + 2 + 1);  // the recess, deck strips, two hull panels
  EXPECT_EQ(d.Chines[1].Kind, 1);
  const double front = d.Vertices[c.RimVertices[2]].Position.X, back = d.Vertices[c.RimVertices[8]].Position.X;
  EXPECT_NEAR((back - front) * d.LengthScale, 33, 1e-6);
  EXPECT_TRUE(std::isfinite(d.Hydro.Displacement));
  EXPECT_GT(d.Hydro.Displacement, 0);
}

INSTANTIATE_TEST_SUITE_P(Units, WizardDefaults, ::testing::Values(false, true));

TEST_F(Wizard, FinishLoadsTheGeneratedDesign) {
  GeneratorSwap swap("DoBothStandardRecessed2Center", &GoodDesign);
  Program& p = Start();
  frmInfo& info = p.info();
  info.chkBowFlotationCompartment->setChecked(true);
  info.chkSternFlotationCompartment->setChecked(true);
  p.design.CurrentSeat = 2;
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.Command3_Click();
  w.Command4_Click();
  gWizard = &w;  // the generator presses Next again while it runs
  w.Command8_Click();
  gWizard = nullptr;
  EXPECT_EQ(gRuns, 1);

  const std::string path = (p.ProgramFolder() / "Design 1.pko").string();
  Design& d = p.design;
  EXPECT_TRUE(d.DesignOpen);
  EXPECT_EQ(d.CurrentFileName, path);
  EXPECT_EQ(p.form1().windowTitle().toStdString(), "Plankora - " + path);
  EXPECT_EQ(d.CompartmentsEnabled, 0);
  EXPECT_EQ(d.CurrentSeat, 0);
  EXPECT_FALSE(info.chkBowFlotationCompartment->isChecked());
  EXPECT_FALSE(info.chkSternFlotationCompartment->isChecked());
  EXPECT_EQ(d.HasBowCompartment, 0);
  EXPECT_TRUE(p.form1().isEnabled());
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(std::isfinite(d.Hydro.Displacement));
  // The file was saved again as "1.4.1" and reads back to the same model.
  const std::string onDisk = ReadAll(path);
  EXPECT_EQ(onDisk.substr(0, 7), "1.4.1\r\n");
  Design again;
  ASSERT_TRUE(ReadDesign(path, again).ok());
  EXPECT_EQ(WriteDesignText(again), onDisk);
  EXPECT_TRUE(platform::Script::Messages().empty());
}

TEST_F(Wizard, ImportedKayakGeneratorLoadsNothing) {
  GeneratorSwap swap("DoBothStandardRecessedCenterIMPYAK", &KayakDesign);
  Program& p = Start();
  frmWizard& w = Open(p);
  w.Command6_Click();
  w.Command2_Click();  // the starting shape: the cockpit fits it
  p.Wizard.DeckStyleCode = 907;
  w.FinishWizard();
  EXPECT_TRUE(std::filesystem::exists(p.ProgramFolder() / "Design 1.pko"));
  EXPECT_FALSE(p.design.DesignOpen);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.form1().isEnabled());
}

TEST_F(Wizard, DeckPageShowsTheRecessedCockpitAndDrags) {
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.Command3_Click();
  w.Command4_Click();
  ASSERT_EQ(w.CurrentPage(), 4);
  WizardState& s = p.Wizard;
  EXPECT_NEAR(s.HandleRadius, 1.071, 1e-12);
  EXPECT_EQ(s.PointCounter, 2);
  // The deck lines are drawn: a deck line's fore end is black in the side view.
  PictureBox* side = w.picWizardSideView;
  const QPoint crown = side->ToPixel(s.CrownTop2.X, s.CrownTop2.Y);
  EXPECT_NE(side->PixelColor(crown.x(), crown.y()), RGB(255, 255, 255));

  // Drag CrownTop2 up by its handle: the press tests where the pointer last moved.
  const double y0 = s.CrownTop2.Y, x0 = s.CrownTop2.X;
  emit side->MouseMove(0, 0, x0, y0);
  emit side->MouseDown(1, 0, 0, 0);
  emit side->MouseMove(1, 0, x0 + 20, y0 + 2);
  emit side->MouseUp(1, 0, 0, 0);
  EXPECT_EQ(s.CrownTop2.Y, y0 + 2);
  EXPECT_EQ(s.CrownTop2.X, x0);
  EXPECT_EQ(s.DraggingHandle, 0);

  w.sldrNumberOfDeckPanels->setValue(20);
  EXPECT_EQ(s.DeckPanelPoints[1].size(), 21u);
  EXPECT_EQ(s.PointCounter, 17);

  // Back and Next place the deck lines afresh.
  w.Command9_Click();
  w.Command4_Click();
  EXPECT_EQ(s.CrownTop2.Y, y0);
}

// A "1.5" design's kayak carries no half-breadth of its own: the wizard takes
// it from the kayak's plan sheer, and the deck page of its kayak cockpit
// (code 907) spans the boat's height and draws the imported sheer inside the
// views.
TEST_F(Wizard, ImportedKayakFromADesignFileHasADeckPage) {
  Program& p = Start();
  std::string error;
  ASSERT_TRUE(ReadDesignFile(std::filesystem::path(PLANKORA_FIXTURES) / "model" / "full-1.5-kayak.pko", p.design,
                             &error))
      << error;
  ASSERT_NE(p.design.Yak.IsYakBased, 0);
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.optOneCockpit->click();
  w.optCenterline->click();
  ASSERT_EQ(p.Wizard.DeckStyleCode, 907);
  w.Command3_Click();
  w.Command4_Click();
  ASSERT_EQ(w.CurrentPage(), 4);
  WizardState& s = p.Wizard;
  double widest = -10000;
  for (size_t k = 1; k <= 10; ++k) widest = std::max(widest, p.design.Yak.YakSheerCurve[k].Y);
  EXPECT_EQ(s.Kayak.YakMaxHalfBreadth, widest);
  EXPECT_GT(widest, 0);
  PictureBox* top = w.picWizardTopView;
  const QPoint edge = top->ToPixel(s.PlanMaxBeam.X, s.PlanMaxBeam.Z);
  const QPoint axis = top->ToPixel(s.PlanMaxBeam.X, 0);
  EXPECT_LT(edge.y(), axis.y());  // the half-breadth is drawn above the centreline
  EXPECT_GE(edge.y(), 0);
  for (size_t i = 1; i <= 8; ++i)
    for (const Point3D& q : s.DeckPanelPoints[i]) EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y) && std::isfinite(q.Z));
}

// --- faults mended ------------------------------------------------------------------

TEST_F(Wizard, NamesThatLeaveTheFolderAreRefused) {
  Program& p = Start();
  frmWizard& w = Open(p);
  for (const char* name : {"../x", "", "   ", "..", "a/b"}) {
    platform::Script::Reset();
    w.txtFileName->setText(QString::fromUtf8(name));
    w.Command6_Click();
    EXPECT_EQ(w.CurrentPage(), 0) << name;
    ASSERT_EQ(platform::Script::Messages().size(), 1u) << name;
    EXPECT_TRUE(p.Wizard.WizardOutputPath.empty()) << name;
  }
  w.txtFileName->setText("Kayak 2");
  w.Command6_Click();
  EXPECT_EQ(w.CurrentPage(), 1);
  EXPECT_EQ(p.Wizard.WizardOutputPath, (p.ProgramFolder() / "Kayak 2.pko").string());
}

// A weight that no design file can hold is refused on page 0, where it was
// typed, with its box and the text typed; the wizard stays there and stores
// none of the weights. Weights a file holds go through as before, one that
// the file's 15 digits bring back to the bound among them.
TEST_F(Wizard, AWeightNoDesignCanStoreIsRefusedOnPageZero) {
  struct Case {
    bool metric;
    QLineEdit* frmWizard::*box;
    const char* text;
    const char* message;  // nullptr: page 1 follows
  };
  const Case cases[] = {
      {false, &frmWizard::txtPaddlerWeight, "1e300",
       "Paddler 1 Weight 1e300 is beyond any boat: a design cannot store it."},
      {false, &frmWizard::TxtPaddler2Weight, "1e9", "Paddler 2 Weight 1e9 is beyond any boat: a design cannot store it."},
      {false, &frmWizard::txtCargoWeight, " -1e9 lbs ",
       "Cargo Weight -1e9 lbs is beyond any boat: a design cannot store it."},
      {false, &frmWizard::txtPaddlerWeight, "100000001",
       "Paddler 1 Weight 100000001 is beyond any boat: a design cannot store it."},
      {true, &frmWizard::txtCargoWeight, "45359237.1",
       "Cargo Weight 45359237.1 is beyond any boat: a design cannot store it."},
      {false, &frmWizard::txtPaddlerWeight, "100000000", nullptr},
      {false, &frmWizard::TxtPaddler2Weight, "100000000.0000001", nullptr},
      {true, &frmWizard::txtPaddlerWeight, "45359237", nullptr},
      {false, &frmWizard::txtCargoWeight, "-5", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    program_.reset();  // one program at a time holds the single-copy lock
    platform::Script::Reset();
    QDir(Home()).removeRecursively();  // the units of this case alone
    Program& p = Start(c.metric);
    frmWizard& w = Open(p);
    (w.*c.box)->setText(QString::fromLatin1(c.text));
    w.Command6_Click();
    const auto& shown = platform::Script::Messages();
    if (!c.message) {
      EXPECT_TRUE(shown.empty()) << LastMessage().toStdString();
      EXPECT_EQ(w.CurrentPage(), 1);
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text.toStdString(), c.message);
    EXPECT_EQ(shown[0].Icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(w.CurrentPage(), 0);
    EXPECT_EQ(p.Wizard.WizardPaddlerWeight, 0);
    EXPECT_EQ(p.Wizard.WizardCargoWeight, 0);
    EXPECT_TRUE(p.Wizard.WizardOutputPath.empty());
  }
}

TEST_F(Wizard, AnEarlierDesignIsReplacedOnlyWhenTheUserSaysSo) {
  Program& p = Start();
  { std::ofstream(p.ProgramFolder() / "Design 1.pko") << "kept"; }
  frmWizard& w = Open(p);
  platform::Script::QueueMessageAnswer(platform::MsgResult::No);
  w.Command6_Click();
  EXPECT_EQ(w.CurrentPage(), 0);
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_EQ(platform::Script::Messages()[0].Buttons, platform::MsgButtons::YesNo);
  platform::Script::QueueMessageAnswer(platform::MsgResult::Yes);
  w.Command6_Click();
  EXPECT_EQ(w.CurrentPage(), 1);
}

TEST_F(Wizard, MetricAfterTheCloseBoxConvertsLikeStartUp) {
  Program& p = Start(true);
  frmWizard& first = Open(p);
  EXPECT_EQ(first.txtPaddlerWeight->text(), "90.718474");
  first.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p.IsWizardLoaded());
  EXPECT_TRUE(p.form1().isEnabled());
  frmWizard& w = Open(p);
  EXPECT_EQ(w.txtPaddlerWeight->text(), "90.718474");
  EXPECT_EQ(w.lblWeight1->text(), " kg");
  EXPECT_EQ(w.txtCockpitLength->text(), "83.82");
  w.Command6_Click();
  EXPECT_NEAR(p.Wizard.WizardPaddlerWeight, 200, 1e-9);
}

TEST_F(Wizard, ComingBackFromAnotherWindowKeepsThePage) {
  Program& p = Start();
  frmWizard& w = Open(p);
  w.Command6_Click();
  w.cmbStern->setCurrentIndex(1);
  w.Command2_Click();
  w.Command3_Click();
  ASSERT_EQ(w.CurrentPage(), 3);
  QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&w, &deactivate);
  QCoreApplication::sendEvent(&w, &activate);
  EXPECT_EQ(w.CurrentPage(), 3);
  EXPECT_EQ(w.cmbStern->currentIndex(), 1);
  EXPECT_EQ(p.Wizard.SternIsTransom, -1);
}

TEST_F(Wizard, AWriteFailureIsReportedAndKeepsTheWizard) {
  GeneratorSwap swap("DoBothStandardRecessed2Center", &GoodDesign);
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  p.Wizard.WizardOutputPath = (p.ProgramFolder() / "no such folder" / "Design 1.pko").string();
  w.FinishWizard();
  EXPECT_EQ(LastMessage().toStdString(), "Failed to save to the file: '" + p.Wizard.WizardOutputPath +
                                             "' (the file cannot be written: " + std::strerror(ENOENT) + ")");
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(p.design.DesignOpen);
  EXPECT_FALSE(p.form1().isEnabled());
}

TEST_F(Wizard, AFileTheReaderRefusesLeavesTheOpenDesign) {
  GeneratorSwap swap("DoBothStandardRecessed2Center", &BadDesign);
  Program& p = StartWith("full.pko");
  const std::string opened = p.design.CurrentFileName;
  const int vertices = p.design.NumVertices;
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.FinishWizard();
  EXPECT_EQ(LastMessage(), "Error opening file - File is corrupt");
  EXPECT_EQ(p.design.CurrentFileName, opened);
  EXPECT_EQ(p.design.NumVertices, vertices);
  EXPECT_EQ(ReadAll(p.Wizard.WizardOutputPath), BadDesign(p.Wizard, p.design));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(Wizard, CockpitBoxesAreCheckedBeforeTheFrontView) {
  Program& p = Start();
  frmWizard& w = Open(p);
  ToDeckPage(w);
  w.txtCockpitWidth->setText("-18");
  w.Command3_Click();
  EXPECT_EQ(w.CurrentPage(), 2);
  EXPECT_EQ(LastMessage(), "Cockpit width must be greater than 0.");
  w.txtCockpitWidth->setText("30");
  w.Command3_Click();
  EXPECT_EQ(LastMessage(), "Cockpit width cannot be greater than kayak width");
  EXPECT_EQ(w.CurrentPage(), 2);
  // Styles without a cockpit do not read the boxes.
  w.optCoveredDeck->click();
  w.Command3_Click();
  EXPECT_EQ(w.CurrentPage(), 3);
}

// The front view can narrow the sheer after the deck-style page let the
// cockpit through: the finish checks again and writes nothing.
TEST_F(Wizard, CockpitNarrowedOnTheFrontViewIsRefusedAtTheFinish) {
  struct Case {
    QRadioButton* frmWizard::*style;
    QRadioButton* frmWizard::*origin;
    int code;
  };
  const Case cases[] = {{&frmWizard::optOneCockpit, &frmWizard::optCenterline, 7},
                        {&frmWizard::optOneCockpit, &frmWizard::optEdge, 8},
                        {&frmWizard::optOneRecessedCockpit, &frmWizard::optCenterline, 701},
                        {&frmWizard::optOneRecessedCockpit, &frmWizard::optEdge, 801}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    program_.reset();  // one program at a time holds the single-copy lock
    platform::Script::Reset();
    Program& p = Start();
    frmWizard& w = Open(p);
    ToDeckPage(w);
    (w.*c.style)->click();
    (w.*c.origin)->click();
    ASSERT_EQ(p.Wizard.DeckStyleCode, c.code);
    w.Command3_Click();
    ASSERT_EQ(w.CurrentPage(), 3);
    ASSERT_TRUE(platform::Script::Messages().empty());
    // hp1 dragged in to a half-breadth of 7": a 14" sheer for the 18" cockpit.
    WizardState& s = p.Wizard;
    PictureBox* b = w.picWizardFrontView;
    emit b->MouseMove(0, 0, s.hp1.Z, s.hp1.Y);
    emit b->MouseDown(1, 0, 0, 0);
    emit b->MouseMove(1, 0, 7.0, s.hp1.Y);
    emit b->MouseUp(1, 0, 0, 0);
    ASSERT_EQ(s.hp1.Z, 7.0);
    w.Command4_Click();
    ASSERT_EQ(w.CurrentPage(), 4);
    w.Command8_Click();
    EXPECT_EQ(LastMessage(), "Cockpit width cannot be greater than kayak width");
    EXPECT_FALSE(std::filesystem::exists(p.ProgramFolder() / "Design 1.pko"));
    EXPECT_FALSE(p.design.DesignOpen);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.CurrentPage(), 4);
    EXPECT_FALSE(p.form1().isEnabled());
  }
}

}  // namespace
}  // namespace plankora::testing
