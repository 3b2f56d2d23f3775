// The wizard's hidden kayak tools driven through their handlers: the import
// with its preview, Cancel and a refused file changing nothing, the clearing
// of the flag, and the kayak 3D DXF with its refusals and write failure. The
// open design's own kayak is never touched.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../hydrostatics/ui/program_fixture.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/frmWizard.h"
#include "wizard/ui/yakdrawing.h"
#include "wizard/wizardstate.h"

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
