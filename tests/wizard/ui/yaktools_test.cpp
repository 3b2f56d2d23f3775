// The wizard's hidden kayak tools driven through their handlers: the import
// with its preview, Cancel and a refused file changing nothing, the clearing
// of the flag, and the kayak 3D DXF with its refusals and write failure. The
// open design's own kayak is never touched.
#include <QGroupBox>
#include <QLineEdit>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../hydrostatics/ui/program_fixture.h"
#include "../../strict_dxf.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/ui/yakdrawing.h"
#include "wizard/wizardstate.h"
#include "yak/yaksections.h"

namespace plankora::testing {
namespace {

std::string YakFixture() { return std::string(PLANKORA_FIXTURES) + "/yak/small.yak"; }

class YakTools : public ProgramTest {
 protected:
  frmWizard& Open(Program& p) {
    p.form1().Wizard->trigger();
    return p.wizard();
  }
  void Answer(const std::string& path) {
    platform::Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false});
  }
  void Cancel() { platform::Script::QueueDialogAnswer({false, {}, 0, false}); }
};

TEST_F(YakTools, HiddenControlsWithTheirNames) {
  Program& p = Start();
  frmWizard& w = Open(p);
  for (const char* name : {"cmdYakImport", "cmdYakDxf", "Command11"}) {
    auto* b = w.findChild<QPushButton*>(name);
    ASSERT_TRUE(b) << name;
    EXPECT_TRUE(b->isHidden()) << name;
  }
  for (const char* name : {"picLeft", "picTop", "picSections"}) {
    auto* b = w.findChild<PictureBox*>(name);
    ASSERT_TRUE(b) << name;
    EXPECT_TRUE(b->isHidden()) << name;
  }
  EXPECT_EQ(w.cmdYakImport->text(), "Import YAK data");
  EXPECT_EQ(w.Command11->text(), "Clear YAK data");
  EXPECT_EQ(w.cmdYakDxf->text(), "YAK to DXF");
}

TEST_F(YakTools, ImportPreviewsTheWizardsOwnKayak) {
  Program& p = Start();
  frmWizard& w = Open(p);
  const YakBlock before = p.design.Yak;
  Answer(YakFixture());
  w.cmdYakImport_Click();
  EXPECT_TRUE(platform::Script::Messages().empty());
  const YakBlock& k = w.Kayak();
  EXPECT_EQ(k.IsYakBased, -1);
  EXPECT_EQ(k.NumSectionControls, 3);
  EXPECT_EQ(k.YakStationCount, 300);
  EXPECT_EQ(k.YakMaxBeam, 290);
  EXPECT_TRUE(w.frmWizardCockpit->isHidden());
  EXPECT_TRUE(w.Text1->text().startsWith(" 2\r\n 3\r\n 2\r\n"));
  EXPECT_EQ(p.Wizard.Kayak.YakTopY, -150);
  // The open design's kayak is left as it was.
  EXPECT_EQ(p.design.Yak.IsYakBased, before.IsYakBased);
  EXPECT_EQ(p.design.Yak.NumSectionControls, before.NumSectionControls);
  // The preview drew its plan view: the middle row crosses mesh lines.
  int drawn = 0;
  for (int x = 0; x < w.picTop->width(); ++x)
    if (w.picTop->PixelColor(x, w.picTop->height() / 2) != RGB(255, 255, 255)) ++drawn;
  EXPECT_GT(drawn, 0);

  w.Command11_Click();
  EXPECT_EQ(w.Kayak().IsYakBased, 0);
  EXPECT_EQ(w.Kayak().NumSectionControls, 3);  // the data stays
  EXPECT_FALSE(w.frmWizardCockpit->isHidden());
}

TEST_F(YakTools, WizardTakesTheOpenDesignsKayakAsItOpens) {
  Program& p = StartWith("yak/small-kayak-1.5.pko");
  ASSERT_EQ(p.design.Yak.IsYakBased, -1);
  frmWizard& w = Open(p);
  EXPECT_EQ(w.Kayak().IsYakBased, -1);
  EXPECT_EQ(w.Kayak().NumSectionControls, 3);
  // Its widest station is found for the beam section, which a design file does not keep.
  EXPECT_EQ(w.Kayak().YakStationCount, 300);
  EXPECT_EQ(w.Kayak().YakMaxBeam, 290);
  EXPECT_DOUBLE_EQ(p.Wizard.Kayak.YakMaxBeamPosition, 100.0 / 300);
  EXPECT_EQ(p.design.Yak.YakStationCount, 0);
  // Page 0's Next goes on past the sizes, which the kayak gives.
  w.Command6_Click();
  EXPECT_EQ(w.CurrentPage(), 2);
}

TEST_F(YakTools, CancelAndRefusedFilesChangeNothing) {
  Program& p = Start();
  frmWizard& w = Open(p);
  const bool cockpitHidden = w.frmWizardCockpit->isHidden();
  Cancel();
  w.cmdYakImport_Click();
  EXPECT_EQ(w.Kayak().IsYakBased, 0);
  EXPECT_TRUE(platform::Script::Messages().empty());

  const std::string bad = Path("bad.yak");
  {
    std::ifstream in(YakFixture(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    text.replace(text.find("<r2>1.5</r2>"), 12, "<r2>1,5</r2>");
    std::ofstream(bad, std::ios::binary) << text;
  }
  Answer(bad);
  w.cmdYakImport_Click();
  EXPECT_EQ(w.Kayak().IsYakBased, 0);
  EXPECT_EQ(w.Kayak().NumSectionControls, 0);
  EXPECT_EQ(w.frmWizardCockpit->isHidden(), cockpitHidden);
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_TRUE(platform::Script::Messages()[0].Text.contains("comma"));
}

TEST_F(YakTools, KayakDxfRefusedBeforeAPreviewAndWrittenAfter) {
  Program& p = Start();
  frmWizard& w = Open(p);
  w.cmdYakDxf_Click();  // nothing imported: refused before any dialog
  EXPECT_TRUE(platform::Script::Dialogs().empty());
  ASSERT_EQ(platform::Script::Messages().size(), 1u);

  Answer(YakFixture());
  w.cmdYakImport_Click();
  // A folder that does not exist: the failure names the path, nothing is left.
  const std::string nowhere = Path("missing/kayak.dxf");
  Answer(nowhere);
  w.cmdYakDxf_Click();
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  EXPECT_TRUE(platform::Script::Messages().back().Text.contains("missing"));

  const std::string out = Path("kayak.dxf");
  Answer(out);
  w.cmdYakDxf_Click();
  EXPECT_EQ(platform::Script::Messages().back().Text, "done!");
  std::ifstream f(out, std::ios::binary);
  std::string first;
  std::getline(f, first);
  EXPECT_EQ(first, "999\r");
  if (!HasEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const std::string read = ReadDxfStrictly({out}, "print('faces', len(doc.modelspace().query('3DFACE')) > 0)",
                                           std::filesystem::path(out).parent_path());
  EXPECT_EQ(read, CleanAudit(out) + "\nfaces True\n");
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line where two files differ, with its number; empty when equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string p, q;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(x, p)), other = static_cast<bool>(std::getline(y, q));
    if (!more && !other) return {};
    if (more != other || p != q) return "line " + std::to_string(line) + ": '" + p + "' against '" + q + "'";
  }
}

// As a new user: a "1.5" design of a small fair kayak is open; the wizard
// (Ctrl+W) builds a kayak cockpit on the centreline with both ends Standard;
// File > Open reads the written design, whose hull lies on the imported
// sections and whose deck lines are the deck page's; File > Save and a
// second open and save leave the bytes as they were.
TEST_F(YakTools, CockpitKayakOnTheOpenDesignsKayakOpensAndSavesUnchanged) {
  Program& p = StartWith("yak/small-kayak-1.5.pko");
  frmWizard& w = Open(p);
  // The extents come from the design's own kayak.
  EXPECT_EQ(p.Wizard.Kayak.YakTopY, -150);
  EXPECT_EQ(p.Wizard.Kayak.YakBottomY, 185);
  EXPECT_EQ(p.Wizard.Kayak.YakMaxHalfBreadth, 290);
  w.Command6_Click();
  ASSERT_EQ(w.CurrentPage(), 2);
  w.optOneCockpit->click();
  w.optCenterline->click();
  ASSERT_EQ(p.Wizard.DeckStyleCode, 907);
  w.Command3_Click();
  {
    // The front view frames the beam section, scaled by the kayak's extents.
    const WizardState& s = p.Wizard;
    for (const Point3D* h : {&s.hp1, &s.hp2, &s.hp3, &s.hp4, &s.hp5, &s.hp6, &s.hp7}) {
      EXPECT_GE(h->Z, s.FrontViewX1);
      EXPECT_LE(h->Z, s.FrontViewX2);
      EXPECT_GE(h->Y, std::min(s.FrontViewY1, s.FrontViewY2));
      EXPECT_LE(h->Y, std::max(s.FrontViewY1, s.FrontViewY2));
    }
    // The section fills a good part of the frame, not a corner of it.
    EXPECT_GT(s.hp1.Z, (s.FrontViewX2 - s.FrontViewX1) / 3);
  }
  w.Command4_Click();
  ASSERT_EQ(w.CurrentPage(), 4);
  const WizardState deckPage = p.Wizard;
  w.Command8_Click();
  ASSERT_TRUE(platform::Script::Messages().empty()) << platform::Script::Messages().back().Text.toStdString();
  EXPECT_FALSE(w.isVisible());
  const std::string path = (p.ProgramFolder() / "Design 1.pko").string();
  const std::string written = ReadBytes(path);
  ASSERT_EQ(written.substr(0, 5), "1.5\r\n");

  ASSERT_TRUE(ProgramTest::Open(path));
  const Design& d = p.design;
  ASSERT_NE(d.Yak.IsYakBased, 0);
  const int n = deckPage.HullPanelCount, D = *deckPage.DeckPanelCount;
  const int E = (d.Cockpits[1].NumRimVertices - 9) / 4;
  ASSERT_EQ(d.NumPanels, n + D + E);
  // The hull chines' middle anchors lie on the imported sections.
  int onSections = 0;
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& x = d.Vertices[static_cast<size_t>(v)];
    if (x.YakCurve != 2 || x.Kind != 0 || x.NumChildren != 2) continue;
    EXPECT_NEAR(x.Position.Y, YakCurveValue(d, x.Position.X, x.Position.Z, 2, 0), 1e-6) << "vertex " << v;
    ++onSections;
  }
  EXPECT_EQ(onSections, 2 * (n - 1));
  // The keel is the imported hull line.
  const double S = d.Yak.YakHullCurve[13].X / 25.4;
  const int K = 28 + 7 * (D - 1) + E;
  for (int k = 2; k <= 12; ++k) {
    const Point3D& v = d.Vertices[static_cast<size_t>(K + k - 1)].Position;
    EXPECT_NEAR(v.X * S, d.Yak.YakHullCurve[k].X / 25.4, 1e-9) << "keel point " << k;
    EXPECT_NEAR(v.Y * S, -d.Yak.YakHullCurve[k].Y / 25.4, 1e-9) << "keel point " << k;
  }
  // The deck lines are those of the deck page: ends, middles, handles.
  for (int i = 0; i <= D - 2; ++i) {
    const int b = 28 + 7 * i + std::min(i, E);
    const auto& P = deckPage.DeckPanelPoints;
    const size_t e = static_cast<size_t>(i);
    const Point3D* page[] = {&P[1][e], &P[2][e], &P[7][e], &P[5][e]};
    for (int k = 0; k < 4; ++k) {
      const Point3D& v = d.Vertices[static_cast<size_t>(b + 1 + k)].Position;
      EXPECT_NEAR(v.X * S, page[k]->X, 1e-9) << "deck line " << i << " point " << k;
      EXPECT_NEAR(v.Z * S, page[k]->Z, 1e-9) << "deck line " << i << " point " << k;
    }
  }
  EXPECT_TRUE(std::isfinite(d.Hydro.Displacement));
  EXPECT_GT(d.Hydro.Displacement, 0);

  // The open put the tied deck-line ends on the imported deck; from then on
  // a save and an open change nothing.
  p.form1().Save->trigger();
  const std::string saved = ReadBytes(path);
  ASSERT_TRUE(ProgramTest::Open(path));
  p.form1().Save->trigger();
  EXPECT_EQ(FirstDifference(ReadBytes(path), saved), "");
  ASSERT_TRUE(ProgramTest::Open(path));
  p.form1().Save->trigger();
  EXPECT_EQ(FirstDifference(ReadBytes(path), saved), "");
  EXPECT_TRUE(platform::Script::Messages().empty());
}

TEST(YakDrawing, BezierChordsAndPlanes) {
  auto drawn = [](PictureBox& b) {
    int n = 0;
    const QImage& img = b.Image();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (b.PixelColor(x, y) != RGB(255, 255, 255)) ++n;
    return n;
  };
  auto box = [](PictureBox& b) {
    b.resize(100, 100);
    b.Scale(0, 10, 10, 0);
    b.LineBoxFilled(0, 10, 10, 0, RGB(255, 255, 255));
  };
  Point3D a, c;
  a.X = 5;
  a.Y = 5;
  c.X = 5;
  c.Y = 5;
  c.Z = 3;
  {
    // Four equal points leave a dot.
    PictureBox b;
    box(b);
    DrawBezier(&b, 0, 0, 0, a, a, a, a);
    EXPECT_GT(drawn(b), 0);
    EXPECT_LT(drawn(b), 10);
  }
  {
    // An unknown plane (names are compared exactly) draws nothing and leaves DrawWidth 1.
    PictureBox b;
    box(b);
    b.DrawWidth = 3;
    DrawBezierInPlane(&b, "zx", 0, 0, 0, a, c, c, a);
    EXPECT_EQ(drawn(b), 0);
    EXPECT_EQ(b.DrawWidth, 1);
    DrawBezierInPlane(&b, "ZY", 0, 0, 0, a, c, c, a);
    EXPECT_GT(drawn(b), 0);
  }
}

}  // namespace
}  // namespace plankora::testing
