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
#include <QScreen>
#include <QSlider>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "writer_windows.h"
#include "export/offsets.h"
#include "export/panelexports.h"
#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/Script.h"
#include "runtime/textfile.h"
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
  // the tiled area over the whole sheet. With `far`, control vertex 30 lies
  // at Y = -1e308 first: the panels developed then hold NaN and infinities.
  frmPrintPanels& Panels(bool far = false) {
    Program& p = StartWith("full.pko");
    if (far) p.design.Vertices[30].Position.Y = -1e308;
    p.form1().PreviewPanels_Click();
    EXPECT_TRUE(p.IsPrintPanelsLoaded());
    frmPrintPanels& w = p.printPanels();
    testing::TickEveryPlate(w);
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
  EXPECT_EQ(dxf.txtFilenameDXFP->text().toStdString(), Path("opened_panels.dxf"));
  EXPECT_EQ(dxf.Command3->text(), "Change");
  w.Command3->click();
  frmOffsets& off = p.offsets();
  EXPECT_TRUE(off.isVisible());
  EXPECT_EQ(off.windowTitle(), "Offsets");
  EXPECT_EQ(off.txtFilenameOFFSETS->text().toStdString(), Path("opened_panels.csv"));
  EXPECT_EQ(off.Frame1->title(), "Values output as:");
  EXPECT_TRUE(off.OptDec->isChecked());
  EXPECT_EQ(off.OptMetDec->text(), "Decimals");
  EXPECT_FALSE(off.windowFlags() & Qt::WindowCloseButtonHint);
  w.cmdSVG->click();
  frmExportPanelSVG& svg = p.exportPanelSVG();
  EXPECT_TRUE(svg.isVisible());
  EXPECT_EQ(svg.windowTitle(), "Export SVG");
  EXPECT_EQ(svg.txtFilenameSVG->text().toStdString(), Path("opened_panels.svg"));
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
    EXPECT_EQ(r.box->text().toStdString(), Path((std::string("opened") + r.suffix).c_str()));
    r.box->setText(QString::fromStdString(Path("typed_for_opened")));
    r.window->hide();
  }
  const std::string other = Path("other.pko");
  fs::copy_file(testing::Fixture("tandem.pko"), other);
  ASSERT_TRUE(Open(other));
  for (const Row& r : rows) {
    r.window->show();
    EXPECT_EQ(r.box->text().toStdString(), Path((std::string("other") + r.suffix).c_str())) << r.suffix;
    r.box->setText(QString::fromStdString(Path("typed_for_other")));
    r.window->hide();
    r.window->show();
    EXPECT_EQ(r.box->text().toStdString(), Path("typed_for_other")) << r.suffix;
    r.window->hide();
  }
}

// Each window's default path and its save dialog lie in the design file's
// folder, where the builder keeps the design; only a design without a file
// falls back to the program folder.
TEST_F(ExportWindows, PathsAndDialogsStartInTheDesignsFolder) {
  Panels();
  Program& p = *program_;
  const std::string designFolder = fs::path(Path("opened.pko")).parent_path().string();
  ASSERT_NE(designFolder, p.ProgramFolder().string());
  struct Row {
    const char* window;
    PanelExportWindow& (*get)(Program&);
    const char* name;      // the default file name with a design file
    const char* fallback;  // without one
    const char* ext;
  };
  const Row rows[] = {
      {"DXF", [](Program& q) -> PanelExportWindow& { return q.panelDXF(); }, "opened_panels.dxf", "Panels.dxf", "DXF"},
      {"offsets", [](Program& q) -> PanelExportWindow& { return q.offsets(); }, "opened_panels.csv", "Panels.csv",
       "CSV"},
      {"SVG", [](Program& q) -> PanelExportWindow& { return q.exportPanelSVG(); }, "opened_panels.svg",
       "Panels.svg", "SVG"}};
  const std::string file = p.design.CurrentFileName;
  for (const bool withFile : {true, false}) {
    p.design.CurrentFileName = withFile ? file : std::string();
    const std::string folder = withFile ? designFolder : p.ProgramFolder().string();
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(r.window) + (withFile ? ", with a file" : ", no file"));
      PanelExportWindow& w = r.get(p);
      w.show();
      EXPECT_EQ(w.FileBox->text().toStdString(), (fs::path(folder) / (withFile ? r.name : r.fallback)).string());
      Script::Reset();
      Script::QueueDialogAnswer({false, {}, 0, false});
      w.ChangeButton->click();
      ASSERT_EQ(Script::Dialogs().size(), 1u);
      EXPECT_EQ(Script::Dialogs()[0].DefaultExt, r.ext);
      EXPECT_EQ(Script::Dialogs()[0].InitDir.toStdString(), folder);
      w.hide();
    }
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
}

// A design whose outlines hold numbers that are not finite: each export
// refuses to write them and says why instead of "Done", stays up, and leaves
// an earlier file as it was.
TEST_F(ExportWindows, NumbersThatAreNotFiniteAreNotWritten) {
  frmPrintPanels& w = Panels(true);
  Program& p = *program_;
  w.Command2_Click();
  w.Command3_Click();
  w.cmdSVG_Click();
  struct Row {
    const char* file;
    PanelExportWindow* window;
    std::function<void()> write;
  };
  const Row rows[] = {
      {"panels.dxf", &p.panelDXF(), [&] { p.panelDXF().Command4_Click(); }},
      {"lines.dxf", &p.panelDXF(), [&] { p.panelDXF().Export2DDXF(); }},
      {"panels.csv", &p.offsets(), [&] { p.offsets().Command4_Click(); }},
      {"panels.svg", &p.exportPanelSVG(), [&] { p.exportPanelSVG().Command4_Click(); }},
  };
  for (const Row& r : rows) {
    const std::string path = Path(r.file);
    std::ofstream(path) << "earlier";
    r.window->show();
    r.window->FileBox->setText(QString::fromStdString(path));
    Script::Reset();
    r.write();
    EXPECT_EQ(Read(path), "earlier") << r.file;
    EXPECT_EQ(Messages(), QStringList({QString::fromStdString("could not write " + path + ": " + kNotFiniteReason)}))
        << r.file;
    EXPECT_TRUE(r.window->isVisible()) << r.file;
  }
}

// Closing the Panels window (its title-bar X) hides every export window it
// opened; an "OK" reached afterwards has no boxes to read, so the DXF and
// the SVG write nothing and say so.
TEST_F(ExportWindows, ClosingThePanelsWindowHidesItsExportWindows) {
  frmPrintPanels& w = Panels();
  Program& p = *program_;
  w.Command2_Click();
  w.Command3_Click();
  w.cmdSVG_Click();
  PanelExportWindow* windows[] = {&p.panelDXF(), &p.offsets(), &p.exportPanelSVG()};
  for (PanelExportWindow* e : windows) ASSERT_TRUE(e->isVisible());
  w.close();
  Unloaded();
  ASSERT_FALSE(p.IsPrintPanelsLoaded());
  for (PanelExportWindow* e : windows) EXPECT_FALSE(e->isVisible()) << e->objectName().toStdString();
  for (PanelExportWindow* e : {windows[0], windows[2]}) {
    Script::Reset();
    const std::string late = Path(("late_" + e->objectName().toStdString()).c_str());
    e->FileBox->setText(QString::fromStdString(late));
    e->Command4_Click();
    EXPECT_FALSE(fs::exists(late));
    EXPECT_EQ(Messages(), QStringList({QString::fromStdString(NothingSelectedText({}))}));
  }
}

// With nothing ticked (as the Panels window opens), or with every ticked
// plate outside the sheet area, the DXF and the SVG write no file, say why
// and stay up; ticked plates left outside a file that is written are named
// before "Done".
TEST_F(ExportWindows, NothingSelectedWritesNoFileAndPlatesOutsideAreNamed) {
  frmPrintPanels& w = Panels();
  Program& p = *program_;
  Design& d = p.design;
  std::vector<int> hull;
  for (int i = 1; i <= d.NumPlates; ++i)
    if (d.Panels[d.Plates[i].PanelNo].IsHull == 1) hull.push_back(i);
  ASSERT_GE(hull.size(), 2u);
  QString names;
  for (int i : hull) names += (names.isEmpty() ? "Plate " : ", Plate ") + QString::number(i);
  const std::vector<Plate> kept = d.Plates;
  w.Command2_Click();
  w.cmdSVG_Click();
  for (PanelExportWindow* e : {static_cast<PanelExportWindow*>(&p.panelDXF()),
                               static_cast<PanelExportWindow*>(&p.exportPanelSVG())}) {
    const std::string what = e->objectName().toStdString();
    for (QCheckBox* c : {w.chkDeckPlates, w.chkHullPlates, w.chkMirrorDeckPlates, w.chkMirrorHullPlates,
                         w.chkBulkheads, w.chkTransoms, w.chkCenterLineProfile})
      c->setChecked(false);
    const std::string out = Path(("out_" + what).c_str());
    e->show();
    e->FileBox->setText(QString::fromStdString(out));
    Script::Reset();
    e->Command4_Click();
    EXPECT_FALSE(fs::exists(out)) << what;
    EXPECT_EQ(Messages(), QStringList({QString::fromStdString(NothingSelectedText({}))})) << what;
    EXPECT_TRUE(e->isVisible()) << what;
    // The hull plates ticked, every one of them above the sheet area.
    w.chkHullPlates->setChecked(true);
    for (int i : hull) d.Plates[i].Position.Y = 1000;
    Script::Reset();
    e->Command4_Click();
    EXPECT_FALSE(fs::exists(out)) << what;
    ASSERT_EQ(Messages().size(), 1) << what;
    EXPECT_TRUE(Messages()[0].contains(QString::number(hull.size()) + " ticked plates lie outside the sheet area: " +
                                       names + "."))
        << Messages()[0].toStdString();
    EXPECT_TRUE(e->isVisible()) << what;
    // The deck plates ticked too: they are written, the hull plates named.
    w.chkDeckPlates->setChecked(true);
    Script::Reset();
    e->Command4_Click();
    EXPECT_TRUE(fs::exists(out)) << what;
    EXPECT_EQ(Messages(), QStringList({QString::number(hull.size()) +
                                           " ticked plates lie outside the sheet area and were not written: " +
                                           names + ".",
                                       "Done"}))
        << what;
    EXPECT_FALSE(e->isVisible()) << what;
    d.Plates = kept;
  }
}

// The windows open wholly on the screen: over the middle of the Panels
// window where that fits, pushed into the screen's free area where it does
// not, and brought back when shown again after being left off an edge.
TEST_F(ExportWindows, WindowsOpenWhollyOnTheScreen) {
  frmPrintPanels& w = Panels();
  Program& p = *program_;
  ASSERT_NE(w.screen(), nullptr);
  const QRect area = w.screen()->availableGeometry();
  auto onScreen = [&](QWidget& e) { return area.contains(e.frameGeometry()); };
  w.setGeometry(area.left() + area.width() / 4, area.top() + area.height() / 4, area.width() / 2,
                area.height() / 2);
  w.Command2_Click();
  const QPoint off = p.panelDXF().frameGeometry().center() - w.frameGeometry().center();
  EXPECT_LE(off.manhattanLength(), 1) << off.x() << ", " << off.y();
  EXPECT_TRUE(onScreen(p.panelDXF()));
  w.move(area.right() - 40, area.bottom() - 40);
  w.Command3_Click();
  w.cmdSVG_Click();
  EXPECT_TRUE(onScreen(p.offsets()));
  EXPECT_TRUE(onScreen(p.exportPanelSVG()));
  p.panelDXF().hide();
  p.panelDXF().move(area.right() - 10, area.bottom() - 10);
  w.Command2_Click();
  EXPECT_TRUE(onScreen(p.panelDXF())) << p.panelDXF().frameGeometry().x() << ", " << p.panelDXF().frameGeometry().y();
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
    bool offsets;  // says it in the offsets table's own words
  };
  p.printPanels().Command2_Click();
  p.printPanels().Command3_Click();
  p.printPanels().cmdSVG_Click();
  const std::string why = std::string(" (the file cannot be written: ") + std::strerror(ENOTDIR) + ")";
  for (Window c : {Window{&p.panelDXF(), ".dxf", "Done", false}, Window{&p.offsets(), ".csv", "Done!", true},
                   Window{&p.exportPanelSVG(), ".svg", "Done", false}}) {
    Script::Reset();
    const std::string badPath = bad.string() + c.ext;
    c.w->FileBox->setText(QString::fromStdString(badPath));
    c.w->Command4_Click();
    const QString failed = QString::fromStdString(
        (c.offsets ? std::string("The file is in use by another program. Please close the file and try again")
                   : "could not write " + badPath) +
        why);
    EXPECT_EQ(Messages(), QStringList({failed}));
    EXPECT_TRUE(c.w->isVisible());
    EXPECT_EQ(c.w->FileBox->text().toStdString(), badPath);
    const std::string good = Path((std::string("retry") + c.ext).c_str());
    c.w->FileBox->setText(QString::fromStdString(good));
    c.w->Command4_Click();
    EXPECT_EQ(Messages(), QStringList({failed, c.done}));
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
  EXPECT_EQ(p.panelDXF().txtFilenameDXFP->text().toStdString(), "/boats/ab_panels.dxf");
}

}  // namespace
}  // namespace plankora
