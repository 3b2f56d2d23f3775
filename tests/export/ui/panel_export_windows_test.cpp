// The Panels window's three export windows: their opening from its buttons,
// default paths, the save dialog, hiding and discarding, what "OK" writes,
// and a write that fails.
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../hydrostatics/ui/program_fixture.h"
#include "export/offsets.h"
#include "export/panelexports.h"
#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;
using platform::Script;

void Unloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

QStringList Messages() {
  QStringList t;
  for (const auto& m : Script::Messages()) t << m.Text;
  return t;
}

class ExportWindows : public testing::ProgramTest {
 protected:
  // full.pko open and the Panels window on it, every plate box ticked and
  // the tiled area over the whole sheet.
  frmPrintPanels& Panels() {
    Program& p = StartWith("full.pko");
    p.form1().PreviewPanels_Click();
    EXPECT_TRUE(p.IsPrintPanelsLoaded());
    frmPrintPanels& w = p.printPanels();
    for (QCheckBox* c : {w.chkDeckPlates, w.chkHullPlates, w.chkMirrorDeckPlates, w.chkMirrorHullPlates,
                         w.chkBulkheads, w.chkTransoms, w.chkCenterLineProfile})
      c->setChecked(true);
    p.design.TileAreaCorner1 = {-500, -500, 0};
    p.design.TileAreaCorner2 = {500, 500, 0};
    Script::Reset();
    return w;
  }
  std::string Home(const char* name) const { return (fs::path(testing::ProgramTest::Home().toStdString()) / name).string(); }
};

TEST_F(ExportWindows, ButtonsShowTheWindowsWithTheirDefaultPaths) {
  frmPrintPanels& w = Panels();
  Program& p = *program_;
  EXPECT_FALSE(p.IsPanelDXFLoaded());
  w.Command2->click();
  frmPanelDXF& dxf = p.panelDXF();
  EXPECT_TRUE(dxf.isVisible());
  EXPECT_EQ(dxf.objectName(), "frmPanelDXF");
  EXPECT_EQ(dxf.windowTitle(), "DXF Panels");
  EXPECT_EQ(dxf.txtFilenameDXFP->text().toStdString(), Home("opened_panels.dxf"));
  EXPECT_EQ(dxf.Command3->text(), "Change");
  w.Command3->click();
  frmOffsets& off = p.offsets();
  EXPECT_TRUE(off.isVisible());
  EXPECT_EQ(off.windowTitle(), "Offsets");
  EXPECT_EQ(off.txtFilenameOFFSETS->text().toStdString(), Home("opened_panels.csv"));
  EXPECT_EQ(off.Frame1->title(), "Values output as:");
  EXPECT_TRUE(off.OptDec->isChecked());
  EXPECT_EQ(off.OptMetDec->text(), "Decimals");
  EXPECT_FALSE(off.windowFlags() & Qt::WindowCloseButtonHint);
  w.cmdSVG->click();
  frmExportPanelSVG& svg = p.exportPanelSVG();
  EXPECT_TRUE(svg.isVisible());
  EXPECT_EQ(svg.windowTitle(), "Export SVG");
  EXPECT_EQ(svg.txtFilenameSVG->text().toStdString(), Home("opened_panels.svg"));
  EXPECT_EQ(svg.lblScale->text(), "1:1");
  EXPECT_EQ(svg.lblStitchRadius->text(), "Stitch Mark Radius 0.125mm");
  EXPECT_EQ(svg.ScaleFactor, 1);
  // None is modal: the Panels window stays usable.
  EXPECT_FALSE(dxf.isModal() || off.isModal() || svg.isModal());
  EXPECT_TRUE(w.isEnabled());
  // Without a design file the names fall back to "Panels".
  dxf.close();
  Unloaded();
  EXPECT_FALSE(p.IsPanelDXFLoaded());
  p.design.CurrentFileName.clear();
  w.Command2_Click();
  EXPECT_EQ(p.panelDXF().txtFilenameDXFP->text().toStdString(), Home("Panels.dxf"));
}

TEST_F(ExportWindows, ChangeCancelAndThePathKeptBetweenShowings) {
  frmPrintPanels& w = Panels();
  Program& p = *program_;
  w.Command2_Click();
  frmPanelDXF& dxf = p.panelDXF();
  Script::QueueDialogAnswer({true, QString::fromStdString(Path("chosen.dxf")), 1, false});
  dxf.Command3->click();
  ASSERT_EQ(Script::Dialogs().size(), 1u);
  EXPECT_EQ(Script::Dialogs()[0].Kind, platform::DialogKind::Save);
  EXPECT_EQ(Script::Dialogs()[0].DefaultExt, "DXF");
  EXPECT_EQ(Script::Dialogs()[0].FileName, "");
  EXPECT_EQ(dxf.txtFilenameDXFP->text().toStdString(), Path("chosen.dxf"));
  Script::QueueDialogAnswer({false, {}, 0, false});
  dxf.Command3->click();
  EXPECT_EQ(dxf.txtFilenameDXFP->text().toStdString(), Path("chosen.dxf"));
  dxf.Command2->click();
  EXPECT_FALSE(dxf.isVisible());
  EXPECT_FALSE(fs::exists(Path("chosen.dxf")));
  w.Command2_Click();
  EXPECT_EQ(&p.panelDXF(), &dxf);
  EXPECT_EQ(dxf.txtFilenameDXFP->text().toStdString(), Path("chosen.dxf"));
  // The offsets window's close only hides it; its option stays.
  w.Command3_Click();
  p.offsets().Optfrac->setChecked(true);
  p.offsets().close();
  Unloaded();
  EXPECT_FALSE(p.offsets().isVisible());
  w.Command3_Click();
  EXPECT_TRUE(p.offsets().Optfrac->isChecked());
  EXPECT_EQ(p.offsets().Units(), OffsetUnits::Fractions);
}

// A window kept from one design names the next design's file when shown
// after another design was opened, and then keeps a path typed for it.
TEST_F(ExportWindows, ThePathFollowsTheOpenDesign) {
  Panels();
  Program& p = *program_;
  struct Row {
    PanelExportWindow* window;
    QLineEdit* box;
    const char* suffix;
  };
  const Row rows[] = {{&p.panelDXF(), p.panelDXF().txtFilenameDXFP, "_panels.dxf"},
                      {&p.offsets(), p.offsets().txtFilenameOFFSETS, "_panels.csv"},
                      {&p.exportPanelSVG(), p.exportPanelSVG().txtFilenameSVG, "_panels.svg"}};
  for (const Row& r : rows) {
    r.window->show();
    EXPECT_EQ(r.box->text().toStdString(), Home((std::string("opened") + r.suffix).c_str()));
    r.box->setText(QString::fromStdString(Path("typed_for_opened")));
    r.window->hide();
  }
  const std::string other = Path("other.pko");
  fs::copy_file(testing::Fixture("tandem.pko"), other);
  ASSERT_TRUE(Open(other));
  for (const Row& r : rows) {
    r.window->show();
    EXPECT_EQ(r.box->text().toStdString(), Home((std::string("other") + r.suffix).c_str())) << r.suffix;
    r.box->setText(QString::fromStdString(Path("typed_for_other")));
    r.window->hide();
    r.window->show();
    EXPECT_EQ(r.box->text().toStdString(), Path("typed_for_other")) << r.suffix;
    r.window->hide();
  }
}

TEST_F(ExportWindows, OkWritesWhatTheWritersGiveAndHides) {
  frmPrintPanels& w = Panels();
  Program& p = *program_;
  const Design& d = p.design;
  w.chkMirrorDeckPlates->setChecked(false);
  w.Command2_Click();
  p.panelDXF().txtFilenameDXFP->setText(QString::fromStdString(Path("a.dxf")));
  p.panelDXF().Command4->click();
  EXPECT_EQ(Read(Path("a.dxf")), ExportPanelDXFText(d, w.Checks()));
  EXPECT_NE(Read(Path("a.dxf")).find("\r\nPOLYLINE\r\n8\r\nPanel1Plate1\r\n"), std::string::npos);
  EXPECT_FALSE(p.panelDXF().isVisible());
  w.Command3_Click();
  p.offsets().OptMetDec->setChecked(true);
  p.offsets().txtFilenameOFFSETS->setText(QString::fromStdString(Path("a.csv")));
  p.offsets().Command4->click();
  EXPECT_EQ(Read(Path("a.csv")), ExportOffsetsText(d, OffsetUnits::MetricDecimals));
  w.cmdSVG_Click();
  frmExportPanelSVG& svg = p.exportPanelSVG();
  svg.sldrScale->setValue(3);
  EXPECT_EQ(svg.lblScale->text(), "1: 3");
  svg.sldrStitchMartkRadius->setValue(40);
  EXPECT_EQ(svg.lblStitchRadius->text(), "Stitch Mark Radius 1mm");
  svg.txtFilenameSVG->setText(QString::fromStdString(Path("a.svg")));
  svg.Command4->click();
  SvgOptions o;
  o.Scale = 3;
  o.StitchRadius = 40;
  EXPECT_EQ(Read(Path("a.svg")), ExportPanelSVGText(d, w.Checks(), o));
  EXPECT_EQ(Messages(), QStringList({"Done", "Done!", "Done"}));
  EXPECT_FALSE(svg.isVisible());
  // The older DXF of lines: written, hidden, no message.
  p.panelDXF().show();
  p.panelDXF().txtFilenameDXFP->setText(QString::fromStdString(Path("lines.dxf")));
  p.panelDXF().Export2DDXF();
  EXPECT_EQ(Read(Path("lines.dxf")), Export2DDXFText(d));
  EXPECT_FALSE(p.panelDXF().isVisible());
  EXPECT_EQ(Messages().size(), 3);
  // The export windows outlive the Panels window, whose boxes then count as unticked.
  w.close();
  Unloaded();
  ASSERT_FALSE(p.IsPrintPanelsLoaded());
  p.panelDXF().txtFilenameDXFP->setText(QString::fromStdString(Path("b.dxf")));
  p.panelDXF().Command4_Click();
  EXPECT_EQ(Read(Path("b.dxf")), ExportPanelDXFText(d, SheetChecks{}));
}

TEST_F(ExportWindows, AFailedWriteKeepsTheWindowAndARetryWorks) {
  Panels();
  Program& p = *program_;
  std::ofstream(Path("blocker")) << "x";
  const fs::path bad = fs::path(Path("blocker")) / "out";
  struct Window {
    PanelExportWindow* w;
    const char* ext;
    QString done;
  };
  p.printPanels().Command2_Click();
  p.printPanels().Command3_Click();
  p.printPanels().cmdSVG_Click();
  for (Window c : {Window{&p.panelDXF(), ".dxf", "Done"}, Window{&p.offsets(), ".csv", "Done!"},
                   Window{&p.exportPanelSVG(), ".svg", "Done"}}) {
    Script::Reset();
    const std::string badPath = bad.string() + c.ext;
    c.w->FileBox->setText(QString::fromStdString(badPath));
    c.w->Command4_Click();
    EXPECT_EQ(Messages(), QStringList({QString::fromStdString("could not write " + badPath)}));
    EXPECT_TRUE(c.w->isVisible());
    EXPECT_EQ(c.w->FileBox->text().toStdString(), badPath);
    const std::string good = Path((std::string("retry") + c.ext).c_str());
    c.w->FileBox->setText(QString::fromStdString(good));
    c.w->Command4_Click();
    EXPECT_EQ(Messages(), QStringList({QString::fromStdString("could not write " + badPath), c.done}));
    EXPECT_FALSE(c.w->isVisible());
    EXPECT_GT(fs::file_size(good), 10u);
  }
  int left = 0;
  for (const auto& e : fs::directory_iterator(fs::path(Path("x")).parent_path()))
    left += e.path().filename().string().find("retry") == std::string::npos &&
            e.path().filename().string().find(".tmp") != std::string::npos;
  EXPECT_EQ(left, 0);
  // A design title shorter than an extension keeps its name.
  p.panelDXF().close();
  Unloaded();
  p.design.CurrentFileName = "/boats/ab";
  p.printPanels().Command2_Click();
  EXPECT_EQ(p.panelDXF().txtFilenameDXFP->text().toStdString(), Home("ab_panels.dxf"));
}

}  // namespace
}  // namespace plankora
