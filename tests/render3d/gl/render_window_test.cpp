// The 3D window on a real OpenGL context (run under xvfb-run): opening and
// closing, its controls, frames read back from the picture, the exports and
// the failure roads.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../hydrostatics/ui/program_fixture.h"
#include "export/stl.h"
#include "hydrostatics/ui/frmInfo.h"
#include "platform/Device3D.h"
#include "render3d/ui/frmRender.h"
#include "runtime/textfile.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using platform::Script;

// Fixture for the 3D window tests. It builds on ProgramTest, whose Start, StartWith, Path and
// program_ are used here. saved_ keeps the station count from before the window opened, so each
// test can check that closing gives it back.
class RenderWindow : public ProgramTest {
 protected:
  // Opens the window through the main window's command and returns it. The count is stored before
  // the click because opening raises it with the vertex stations, so saved_ holds the plain count
  // that the close steps must restore.
  frmRender& Open3D(const char* fixture = "full.pko", bool metric = false) {
    Program& p = StartWith(fixture, metric);
    saved_ = p.design.NumStations;
    p.form1().Render3D_Click();
    // ASSERT_ macros cannot be used in a function that returns a value, so a failed opening is
    // only recorded here and the caller carries on.
    EXPECT_TRUE(p.IsRenderLoaded());
    return p.render();
  }
  // Shows the next frame and reads it back.
  QImage Frame(frmRender& w) {
    // RenderPass draws a frame before the read, so the image shows the layer and design changes
    // made just before the call.
    w.RenderPass();
    return w.Picture1->ReadFrame();
  }
  // Compares only the low 24 bits, so alpha is ignored: qRgb(35, 140, 60) matches 0xFF238C3C as
  // well as 0x00238C3C. It returns on the first match and gives false for an empty image.
  static bool HasColour(const QImage& img, QRgb rgb) {
    for (int y = 0; y < img.height(); ++y) {
      // Reading each scan line as QRgb words relies on the frame having a 32-bit pixel format.
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x)
        if ((line[x] & 0xFFFFFF) == (rgb & 0xFFFFFF)) return true;
    }
    return false;
  }
  // The four arguments map to Check1, Check2, chkBulkheads and Check3, whose captions are Solid
  // Panels, Wire Frame, Bulkheads and Water in the control table below.
  static void Layers(frmRender& w, bool solid, bool wire, bool bulkheads, bool water) {
    w.Check1->setChecked(solid);
    w.Check2->setChecked(wire);
    w.chkBulkheads->setChecked(bulkheads);
    w.Check3->setChecked(water);
  }
  // Binary mode makes exports compare byte for byte. A file that cannot be opened reads as an
  // empty string, which the tests use to tell whether anything was written.
  std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // True only when at least one message was shown and the latest one has exactly this text;
  // earlier messages do not count.
  bool LastMessageIs(const char* text) {
    return !Script::Messages().empty() && Script::Messages().back().Text == QString::fromLatin1(text);
  }
  int saved_ = 0;
};

TEST_F(RenderWindow, CommandDoesNothingWithoutADesign) {
  Program& p = Start();
  // Without a loaded design the command must not load the render window at all.
  p.form1().Render3D_Click();
  EXPECT_FALSE(p.IsRenderLoaded());
}

TEST_F(RenderWindow, OpensWithItsControlsAndClosesGivingEverythingBack) {
  frmRender& w = Open3D();
  Program& p = *program_;
  ASSERT_TRUE(w.RenderRunning);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Plankora - 3D Render");
  // Opening disables the main window, raises the stations while keeping the plain count in
  // SavedNumStations, and turns the screen saver off; Close must undo each of these.
  EXPECT_FALSE(p.form1().isEnabled());
  EXPECT_GT(p.design.NumStations, saved_);  // the vertex stations
  EXPECT_EQ(p.design.SavedNumStations, saved_);
  EXPECT_TRUE(w.IsScreenSaverOff);
  struct Control {
    const char* name;
    const char* caption;
    bool visible;
  } controls[] = {
      {"Label1", "Zoom", true},           {"Label3", "Explode", true},
      {"chkDeck", "Deck", true},          {"chkHull", "Hull", true},
      {"chkBulkheads", "Bulkheads", true}, {"Check1", "Solid Panels", true},
      {"Check2", "Wire Frame", true},     {"Check3", "Water", true},
      {"chkStress", "Stress Analysis", true}, {"Label2", "Line Thickness", false},
      {"Command4", "DXF Wire Frame", true}, {"Command3", " DXF Model", true},
      {"cmdSTL", "STL Model", true},      {"CmdExit", "Close", true},
      {"cmdSetCustomMinBendRadius", "Set", false}, {"Command2", "?", false},
  };
  // Each control is found by object name and checked through its generic "text" property, so
  // labels, checkboxes and buttons all go through one loop.
  for (const Control& c : controls) {
    QWidget* x = w.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(x, nullptr) << c.name;
    QString caption = x->property("text").toString();
    EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.name;
    EXPECT_EQ(x->isVisible(), c.visible) << c.name;
  }
  EXPECT_TRUE(w.Check1->isChecked() && w.Check2->isChecked() && w.chkBulkheads->isChecked());
  EXPECT_FALSE(w.Check3->isChecked() || w.chkStress->isChecked());
  // Of the 13 material entries, index 4 is selected at start, and its bend radius of 16 inches is
  // shown in the label.
  ASSERT_EQ(w.cmbMaterialThickness->count(), 13);
  EXPECT_EQ(w.cmbMaterialThickness->itemText(0), ".035\"  (.889 mm)");
  EXPECT_EQ(w.cmbMaterialThickness->itemText(10), ".315\" (8 mm)");
  EXPECT_EQ(w.cmbMaterialThickness->currentIndex(), 4);
  EXPECT_EQ(w.lblBendRadius->text(), "Minimum Bend Radius - 16\"");
  EXPECT_EQ(w.lblBendRadius->toolTip(), "AC43.13-1B Table 1-2");
  EXPECT_EQ(w.Slider1->value(), 125);
  EXPECT_EQ(w.ThicknessSlider->value(), 5);
  EXPECT_DOUBLE_EQ(w.LineThickness, 0.0005);
  EXPECT_DOUBLE_EQ(w.ExplodeDistance, 0.005);
  EXPECT_FALSE(w.findChild<QWidget*>("txtCustomMinBendRadius")->isVisible());
  // The picture ends exactly where the control frame begins, with no gap and no overlap.
  EXPECT_EQ(w.Picture1->y() + w.Picture1->height(), w.Frame1->y());

  w.CmdExit->click();
  EXPECT_FALSE(w.RenderRunning);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(p.design.NumStations, saved_);
  // After closing, the stations are evenly spaced again: with saved_ = 10, station i sits at X = i
  // / 10.
  for (int i = 0; i <= saved_; ++i) EXPECT_DOUBLE_EQ(p.design.Stations[i].X, (1.0 / saved_) * i) << i;
  EXPECT_TRUE(p.form1().isEnabled());
  EXPECT_TRUE(p.info().isEnabled());
  EXPECT_FALSE(w.IsScreenSaverOff);
}

TEST_F(RenderWindow, ClosingFromTheTitleBarGivesEverythingBackToo) {
  frmRender& w = Open3D();
  Program& p = *program_;
  // Closing from the title bar goes through close() and not CmdExit, yet it must still run the
  // same restoring steps.
  w.close();
  EXPECT_FALSE(w.RenderRunning);
  EXPECT_TRUE(p.form1().isEnabled());
  EXPECT_EQ(p.design.NumStations, saved_);
}

TEST_F(RenderWindow, SlidersThicknessAndStressRebuildTheMesh) {
  frmRender& w = Open3D("full.pko", true);
  Program& p = *program_;
  // With metric units the same 16-inch radius shows as 16 × 2.54 = 40.64 cm.
  EXPECT_EQ(w.lblBendRadius->text(), "Minimum Bend Radius - 40.64 cm");
  struct Zoom {
    int value, thickness;
  } zooms[] = {{62, 2}, {79, 2}, {116, 5}, {133, 5}, {240, 12}, {399, 20}, {400, 21}};
  // The zoom slider drives the line thickness slider, and LineThickness is that value × 0.0001.
  // For example, zoom 240 gives thickness 12 and 0.0012.
  for (const Zoom& z : zooms) {
    w.Slider1->setValue(z.value);
    EXPECT_EQ(w.ThicknessSlider->value(), z.thickness) << z.value;
    EXPECT_DOUBLE_EQ(w.LineThickness, z.thickness * 0.0001);
  }
  w.SliderExplode->setValue(50);
  EXPECT_DOUBLE_EQ(w.ExplodeDistance, 0.055);
  // The explode distance is also pushed into the mesh, so the next frame draws the panels with the
  // new shift.
  EXPECT_DOUBLE_EQ(w.Mesh.ExplodeDistance, 0.055);
  // CUSTOM shows the box and its Set button; Set uses the new radius while
  // the label keeps the one of the last rebuild.
  w.cmbMaterialThickness->setCurrentIndex(12);
  EXPECT_TRUE(w.txtCustomMinBendRadius->isVisible());
  EXPECT_TRUE(w.cmdSetCustomMinBendRadius->isVisible());
  EXPECT_EQ(w.lblBendRadius->text(), "Minimum Bend Radius - 60.96 cm");
  w.txtCustomMinBendRadius->setText("30");
  w.cmdSetCustomMinBendRadius->click();
  // The custom radius lands in slot 13 of the mesh's table. The label is not refreshed by Set.
  EXPECT_EQ(w.Mesh.MinBendRadii[13], 30);
  EXPECT_EQ(w.lblBendRadius->text(), "Minimum Bend Radius - 60.96 cm");
  // Stress: evenly spaced stations at the plain count, and back.
  const int vertexStations = p.design.NumStations;
  w.chkStress->setChecked(true);
  EXPECT_EQ(p.design.NumStations, saved_);
  EXPECT_EQ(w.Mesh.NumStations, saved_);
  w.chkStress->setChecked(false);
  EXPECT_EQ(p.design.NumStations, vertexStations);
  w.CmdExit->click();
}

TEST_F(RenderWindow, FramesShowTheLayersInTheDevicesColourOrder) {
  frmRender& w = Open3D();
  Design& d = program_->design;
  // Widening the window makes the picture wider, so sampled pixels cover more of the hull.
  w.resize(1200, w.height());
  // All layers off: only the clear colour.
  Layers(w, false, false, false, false);
  QImage img = Frame(w);
  ASSERT_FALSE(img.isNull());
  // Sampling every seventh pixel checks the clear colour 0xAABBCC across the whole picture without
  // reading each pixel.
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, 0xAABBCCu) << x << "," << y;
  // Only the water: it lies under the target in the middle of the picture.
  Layers(w, false, false, false, true);
  img = Frame(w);
  EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF, 0x4444FFu);
  // The bulkhead at 0.3 alone: word (60, 140, 35) shows red 35, green 140, blue 60.
  Layers(w, false, false, true, false);
  // Only bulkhead 1 stays, and compartments, transoms and seats are switched off, so nothing else
  // draws in the bulkhead layer.
  d.NumBulkheads = 1;
  d.HasBowCompartment = d.HasSternCompartment = 0;
  d.HasBowTransom = d.HasSternTransom = 0;
  const int seats = d.NumSeats;
  d.NumSeats = 0;
  img = Frame(w);
  EXPECT_TRUE(HasColour(img, qRgb(35, 140, 60)));
  // The unswapped colour must be absent, which shows the channel swap is applied and not drawn
  // alongside.
  EXPECT_FALSE(HasColour(img, qRgb(60, 140, 35)));
  // The seat alone: its top (20, 235, 235) shows yellow, its section
  // (235, 20, 235) magenta.
  d.NumBulkheads = 0;
  // Restores the design's own seat count so the seat is the only thing left in the bulkhead layer.
  d.NumSeats = seats;
  img = Frame(w);
  EXPECT_TRUE(HasColour(img, qRgb(235, 235, 20)));
  EXPECT_TRUE(HasColour(img, qRgb(235, 20, 235)));
  // The solid panels hide what lies behind them; the hull shows its ramp.
  Layers(w, true, true, true, false);
  const QImage hull = Frame(w);
  // With solid panels on, the middle of the picture is no longer the clear colour.
  EXPECT_NE(hull.pixel(hull.width() / 2, hull.height() / 2) & 0xFFFFFF, 0xAABBCCu);
  // Turning with the mouse changes the picture.
  QTest::mousePress(w.Picture1, Qt::LeftButton, {}, QPoint(100, 100));
  // The move carries the left button among its held buttons, so the picture handles it as a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(300, 160), QPointF(300, 160), Qt::NoButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(w.Picture1, &move);
  // The azimuth is read after the move but before the pass, because the drag only takes effect in
  // RenderPass.
  const double az = w.Camera.Azimuth;
  w.RenderPass();
  EXPECT_DOUBLE_EQ(w.Camera.Azimuth, az - 1.0);
  QTest::mouseRelease(w.Picture1, Qt::LeftButton, {}, QPoint(300, 160));
  // Read straight from the picture after the release, with no new pass; the turned view must
  // differ from the frame taken before.
  EXPECT_NE(w.Picture1->ReadFrame(), hull);
  w.CmdExit->click();
}

// Every opening of the window shows the same hull, also the first one when
// the main window's recompute is still pending (an edit or File > Open just
// before the command).
TEST_F(RenderWindow, TheFirstOpeningShowsTheSameHullAsTheNext) {
  Program& p = StartWith("full.pko");
  struct Opening {
    QImage frame;
    std::vector<LitVertex> strips;
    int stations = 0;
  };
  // Each opening records the frame, all panel strips joined together and the station count. It
  // then closes and processes events, so the next click starts from a fully closed window.
  auto open = [&] {
    p.form1().Render3D_Click();
    frmRender& w = p.render();
    EXPECT_TRUE(w.RenderRunning);
    Opening o;
    o.frame = Frame(w);
    for (const auto& strip : w.Mesh.PanelStrips) o.strips.insert(o.strips.end(), strip.begin(), strip.end());
    o.stations = p.design.NumStations;
    w.CmdExit->click();
    QCoreApplication::processEvents();
    return o;
  };
  // Leaves the main window's recompute pending, so the first opening meets the case described
  // above.
  p.form1().StartTimer1();
  const Opening first = open();
  const Opening next = open();
  ASSERT_FALSE(first.frame.isNull());
  EXPECT_NE(first.frame.pixel(first.frame.width() / 2, first.frame.height() / 2) & 0xFFFFFF, 0xAABBCCu);
  EXPECT_EQ(next.stations, first.stations);
  ASSERT_EQ(next.strips.size(), first.strips.size());
  // memcmp compares the strip vertices bit for bit, so even the smallest float difference between
  // openings fails.
  EXPECT_EQ(std::memcmp(next.strips.data(), first.strips.data(), first.strips.size() * sizeof(LitVertex)), 0);
  ASSERT_EQ(next.frame.size(), first.frame.size());
  EXPECT_TRUE(next.frame == first.frame);
}

// The window is presented while it sets up, before its loop runs: that
// first frame already shows the loop's first view.
TEST_F(RenderWindow, TheFirstFramePresentedShowsTheFirstView) {
  Program& p = StartWith("full.pko");
  // Reads the picture back when it presents its first frame.
  struct FirstFrame : QObject {
    QImage image;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show)
        if (auto* pic = qobject_cast<platform::Device3D*>(o))
          connect(pic, &QOpenGLWidget::frameSwapped, this, [this, pic] {
            if (image.isNull()) image = pic->ReadFrame();
          });
      // Returning false lets every event go on to its target untouched.
      return false;
    }
  } first;
  // Installed on the whole application because the picture widget is shown during Render3D_Click.
  // It is removed right after, so later shows are not watched.
  qApp->installEventFilter(&first);
  p.form1().Render3D_Click();
  qApp->removeEventFilter(&first);
  frmRender& w = p.render();
  ASSERT_TRUE(w.RenderRunning);
  // The first swap can come after the click returns, so the test waits for it, up to five seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !first.image.isNull(); }, 5000));
  EXPECT_TRUE(first.image == Frame(w));
  w.CmdExit->click();
}

TEST_F(RenderWindow, RepeatedExportsWriteTheSameFilesAndKeepTheStationCount) {
  frmRender& w = Open3D();
  Program& p = *program_;
  const int opened = p.design.NumStations;
  // Stress analysis is checked before exporting. Each STL export unchecks it and leaves the raised
  // station count.
  w.chkStress->setChecked(true);
  for (const char* name : {"a.stl", "b.stl"}) {
    Script::QueueDialogAnswer({true, QString::fromStdString(Path(name)), 1, false});
    w.cmdSTL->click();
    EXPECT_TRUE(LastMessageIs("Done!"));
    EXPECT_FALSE(w.chkStress->isChecked());
    EXPECT_EQ(p.design.NumStations, opened);
  }
  const std::string a = ReadAll(Path("a.stl"));
  EXPECT_EQ(a, ReadAll(Path("b.stl")));
  // An ASCII STL has seven lines per facet plus two for the solid header and footer; for example,
  // 100 facets give 702 lines.
  EXPECT_EQ(SplitLines(a).size(), size_t(2 + 7 * CountSTLFacets(p.design, w.Mesh)));
  ASSERT_FALSE(Script::Dialogs().empty());
  EXPECT_EQ(Script::Dialogs().back().DefaultExt, "STL");
  for (const char* name : {"a.dxf", "b.dxf"}) {
    Script::QueueDialogAnswer({true, QString::fromStdString(Path(name)), 1, false});
    w.Command3->click();
    EXPECT_EQ(p.design.NumStations, opened);
  }
  EXPECT_EQ(ReadAll(Path("a.dxf")), ReadAll(Path("b.dxf")));
  // The wire frame writes 300 intervals and gives back the window's sections.
  const std::vector<Station> before = p.design.Stations;
  for (const char* name : {"w1.dxf", "w2.dxf"}) {
    Script::QueueDialogAnswer({true, QString::fromStdString(Path(name)), 1, false});
    w.Command4->click();
    EXPECT_TRUE(LastMessageIs("Done!"));
    ASSERT_EQ(p.design.NumStations, opened);
    for (int i = 0; i <= opened; ++i) ASSERT_EQ(p.design.Stations[i].X, before[i].X);
  }
  const std::string wire = ReadAll(Path("w1.dxf"));
  EXPECT_EQ(wire, ReadAll(Path("w2.dxf")));
  EXPECT_NE(wire.find("Plankora - 3D WIREFRAME DXF"), std::string::npos);
  // Cancel writes nothing and still says "Done!".
  Script::QueueDialogAnswer({false, {}, 0, false});
  w.cmdSTL->click();
  EXPECT_TRUE(LastMessageIs("Done!"));
  // While one export runs, another (or Close) does nothing.
  const size_t dialogs = Script::Dialogs().size();
  // Setting IsExporting by hand stands for an export in progress. Both entry points must return
  // before opening a dialog, which the unchanged dialog count shows.
  w.IsExporting = true;
  w.ExportSTL();
  w.ExportWireFrameDXF();
  EXPECT_EQ(Script::Dialogs().size(), dialogs);
  w.IsExporting = false;
  for (QPushButton* b : {w.cmdSTL, w.Command3, w.Command4, w.CmdExit}) EXPECT_TRUE(b->isEnabled());
  w.CmdExit->click();
  // Closing after the exports still brings the plain station count back.
  EXPECT_EQ(p.design.NumStations, saved_);
}

// Every export dialog opens in the design file's folder; a design without a
// file leaves the folder to the dialog.
TEST_F(RenderWindow, ExportDialogsOpenInTheDesignsFolder) {
  frmRender& w = Open3D();
  Program& p = *program_;
  // The folder is worked out from the file name the fixture opened, as an absolute path.
  const QString folder = QFileInfo(QString::fromStdString(Path("opened.pko"))).absolutePath();
  struct Case { const char* name; QPushButton* button; const char* ext; };
  const Case cases[] = {{"STL", w.cmdSTL, "STL"}, {"model DXF", w.Command3, "DXF"}, {"wire frame", w.Command4, "DXF"}};
  // The cases run first with the design's file name, then with none; an empty name must leave
  // InitDir empty.
  for (const std::string& file : {p.design.CurrentFileName, std::string()}) {
    p.design.CurrentFileName = file;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (file.empty() ? ", no file" : ", with a file"));
      // Each dialog is answered with cancel, so nothing is written and only the dialog's settings
      // are checked.
      Script::QueueDialogAnswer({false, {}, 0, false});
      c.button->click();
      ASSERT_FALSE(Script::Dialogs().empty());
      EXPECT_EQ(Script::Dialogs().back().DefaultExt, c.ext);
      EXPECT_EQ(Script::Dialogs().back().InitDir, file.empty() ? QString() : folder);
    }
  }
  w.CmdExit->click();
}

// No export writes over the open design's own file, however the path names
// it: each says so, writes nothing (no "Done!") and leaves the design's file
// and its modified mark; another file it still writes.
TEST_F(RenderWindow, ExportsRefuseTheOpenDesignsOwnFile) {
  frmRender& w = Open3D();
  Program& p = *program_;
  const std::string own = Path("opened.pko");
  const std::string link = Path("link.pko");
  // Three spellings name the same file: the path itself, a symbolic link to it, and a path that
  // steps up with ".." and back into its folder.
  std::filesystem::create_symlink(own, link);
  const std::string dotted =
      (std::filesystem::path(own).parent_path() / ".." / std::filesystem::path(own).parent_path().filename() /
       "opened.pko")
          .string();
  const std::string bytes = ReadAll(own);
  struct Case { const char* name; QPushButton* button; const char* other; };
  const Case cases[] = {
      {"STL", w.cmdSTL, "other.stl"}, {"model DXF", w.Command3, "other.dxf"}, {"wire frame", w.Command4, "wire.dxf"}};
  for (const Case& c : cases) {
    for (const std::string& t : {own, dotted, link}) {
      SCOPED_TRACE(std::string(c.name) + ", " + t);
      // -1 is checked after each refusal to show that the modified mark was not touched.
      p.design.DesignModified = -1;
      // The wire frame raises the station count only to write its file.
      const int stations = p.design.NumStations;
      // Clearing earlier messages lets the test demand exactly one message from this click.
      Script::Reset();
      Script::QueueDialogAnswer({true, QString::fromStdString(t), 1, false});
      c.button->click();
      EXPECT_EQ(p.design.NumStations, stations);
      ASSERT_EQ(Script::Messages().size(), 1u);
      EXPECT_EQ(Script::Messages()[0].Text.toStdString(),
                "Nothing was written: '" + t + "' is the open design's own file. Please choose another name.");
      EXPECT_EQ(ReadAll(own), bytes);
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      EXPECT_EQ(p.design.CurrentFileName, own);
      EXPECT_EQ(p.design.DesignModified, -1);
      EXPECT_TRUE(w.RenderRunning);
    }
    SCOPED_TRACE(std::string(c.name) + ", another file");
    // A different file name must still export normally after the refusals, ending with "Done!" and
    // a non-empty file.
    Script::Reset();
    Script::QueueDialogAnswer({true, QString::fromStdString(Path(c.other)), 1, false});
    c.button->click();
    EXPECT_TRUE(LastMessageIs("Done!"));
    EXPECT_FALSE(ReadAll(Path(c.other)).empty());
  }
  w.CmdExit->click();
}

TEST_F(RenderWindow, AnExportThatCannotWriteSaysSo) {
  frmRender& w = Open3D();
  // A path inside a folder that does not exist fails with ENOENT, and the message carries that
  // error's text.
  const std::string path = Path("no/such/folder/x.stl");
  Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false});
  w.cmdSTL->click();
  ASSERT_FALSE(Script::Messages().empty());
  EXPECT_EQ(Script::Messages().back().Text.toStdString(),
            "Failed to save to the file: '" + path + "' (the file cannot be written: " + std::strerror(ENOENT) + ")");
  // A failed write leaves the window running.
  EXPECT_TRUE(w.RenderRunning);
  w.CmdExit->click();
}

// A hull whose sections and mesh hold numbers that are not finite (a
// control vertex at -1e308): each export writes nothing, keeps an earlier
// file and says why, never "Done!".
TEST_F(RenderWindow, ExportsRefuseNumbersThatAreNotFinite) {
  Program& p = StartWith("full.pko");
  // One vertex at -1e308 before opening makes the sections and mesh hold numbers that are not
  // finite.
  p.design.Vertices[30].Position.Y = -1e308;
  p.form1().Render3D_Click();
  ASSERT_TRUE(p.IsRenderLoaded());
  frmRender& w = p.render();
  struct Case {
    const char* file;
    QPushButton* button;
  };
  for (const Case& c : {Case{"hull.stl", w.cmdSTL}, Case{"faces.dxf", w.Command3}, Case{"wires.dxf", w.Command4}}) {
    const std::string path = Path(c.file);
    // "earlier" is written first, so the test can see that the refused export left the file as it
    // was.
    std::ofstream(path) << "earlier";
    Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false});
    c.button->click();
    EXPECT_EQ(ReadAll(path), "earlier") << c.file;
    ASSERT_FALSE(Script::Messages().empty());
    EXPECT_EQ(Script::Messages().back().Text.toStdString(),
              "Failed to save to the file: '" + path + "' (" + kNotFiniteReason + ")");
  }
  w.CmdExit->click();
}

TEST_F(RenderWindow, ADeviceThatCannotBeMadeRunsTheCloseStepsThenSaysSo) {
  Program& p = StartWith("full.pko");
  const int saved = p.design.NumStations;
  // Opening the info window first lets the test check that the failure path enables it again too.
  p.form1().ViewData_Click();
  // From here the 3D device cannot be made, so opening takes the failure path.
  Script::SetDevice3DUnavailable(true);
  p.form1().Render3D_Click();
  ASSERT_TRUE(LastMessageIs("could not initialize d3d"));
  frmRender& w = p.render();
  EXPECT_FALSE(w.RenderRunning);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.form1().isEnabled());
  EXPECT_TRUE(p.info().isEnabled());
  EXPECT_EQ(p.design.NumStations, saved);
  EXPECT_FALSE(w.IsScreenSaverOff);
}

TEST_F(RenderWindow, AFrameThatFailsEndsTheWindowCleanly) {
  frmRender& w = Open3D();
  Program& p = *program_;
  // The window is expected to end itself after the failing frame, not within this call, hence the
  // wait below.
  Script::SetFrame3DFails(true);
  w.RenderPass();
  w.Picture1->ReadFrame();
  // A bound for a loaded machine and the sanitizer build, not a timing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.RenderRunning; }, 20000));
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(p.form1().isEnabled());
  // Ending after a failed frame still runs the close steps and restores the plain station count.
  EXPECT_EQ(p.design.NumStations, saved_);
}

}  // namespace
}  // namespace plankora::testing
