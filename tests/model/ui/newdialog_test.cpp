// The New dialog: read-outs, refusals that change nothing, and the four
// templates built to the length and beam asked.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/newdesign.h"
#include "model/ui/frmNew.h"
#include "platform/PictureBox.h"
#include "platform/Script.h"
#include "runtime/textfile.h"
#include "shell/ui/Form1.h"
#include "views/ui/frmTopView.h"

namespace plankora::testing {
namespace {

using NewDialog = ProgramTest;

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(NewDialogReadouts, FeetInchesAndMetres) {
  struct Row {
    int v;
    const char* length;
    const char* width;
  };
  const Row rows[] = {
      {204, " 17'  0\", 5.1816m", " 204\" ( 17'  0\") , 5.1816m"},
      {96, " 8'  0\", 2.4384m", " 96\" ( 8'  0\") , 2.4384m"},
      {276, " 23'  0\", 7.0104m", " 276\" ( 23'  0\") , 7.0104m"},
      {23, " 1'  11\", 0.5842m", " 23\" ( 1'  11\") , 0.5842m"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(frmNew::LengthReadout(r.v), r.length) << r.v;
    EXPECT_EQ(frmNew::WidthReadout(r.v), r.width) << r.v;
  }
}

TEST_F(NewDialog, SlidersWriteTheHiddenBoxesInDisplayUnits) {
  Program& p = Start(true);
  frmNew& n = p.newDialog();
  EXPECT_EQ(n.LabelFeet->text(), " 17'  0\", 5.1816m");
  n.SliderLength->setValue(205);
  n.SliderLength->setValue(204);
  EXPECT_EQ(n.txtLength->text(), "518.16");
  n.SliderWidth->setValue(24);
  EXPECT_EQ(n.txtBeam->text(), "60.96");
  EXPECT_EQ(n.lblBeam->text(), " 24\" ( 2'  0\") , 0.6096m");
}

// Each page shows its fixed picture across the top: a kayak from above with
// one or two cockpits (separate dark openings) and dimension lines.
TEST_F(NewDialog, EachPageShowsItsKayakPicture) {
  Program& p = Start(true);
  frmNew& n = p.newDialog();
  struct Row {
    QLabel* picture;
    int page, cockpits;
  };
  for (const Row& r : {Row{n.Picture1, 0, 1}, Row{n.Picture2, 1, 2}}) {
    SCOPED_TRACE(r.picture->objectName().toStdString());
    EXPECT_TRUE(n.SSTab1->widget(r.page)->isAncestorOf(r.picture));
    const QImage img = r.picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    EXPECT_GE(img.width(), 400);
    int ink = 0, blue = 0, runs = 0;
    bool inOpening = false;
    for (int x = 0; x < img.width(); ++x) {
      // A column crosses an opening where it holds a run of its dark grey,
      // more than a line's edge gives.
      int grey = 0;
      for (int y = 0; y < img.height(); ++y) {
        const QColor c = img.pixelColor(x, y);
        ink += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        blue += c.blue() > c.red() + 60;
        grey += std::abs(c.red() - 70) < 8 && std::abs(c.green() - 70) < 8 && std::abs(c.blue() - 70) < 8;
      }
      const bool opening = grey >= 8;
      runs += opening && !inOpening;
      inOpening = opening;
    }
    EXPECT_EQ(runs, r.cockpits);
    EXPECT_GT(ink, img.width());  // the hull's outline runs the picture's length
    EXPECT_GT(blue, 1000);        // dimension lines and their labels
  }
}

// A refused OK shows its message and leaves the open design, its history
// and the dialog as they were.
TEST_F(NewDialog, RefusalChangesNothing) {
  struct Row {
    const char* what;
    std::function<void(Program&, frmNew&)> prepare;
    const char* message;  // nullptr: any message
    const char* ending = nullptr;  // how the message ends
  };
  const Row rows[] = {
      {"beam not above the cockpit", [](Program&, frmNew& n) { n.txtCockpitWidth->setText("23"); },
       "Cockpit width cannot be greater than kayak width"},
      {"empty paddler weight", [](Program&, frmNew& n) { n.txtPaddlerWeight->setText(""); },
       "Please enter paddler weight in lbs"},
      {"second paddler missing",
       [](Program&, frmNew& n) {
         n.SSTab1->setCurrentIndex(1);
         n.txtPaddler2Weight->setText("");
       },
       "Please enter paddler weight in lbs"},
      {"not a number", [](Program&, frmNew& n) { n.txtCockpitLength->setText("32 in"); }, nullptr},
      {"missing template",
       [](Program& p, frmNew&) { std::filesystem::remove(p.ProgramFolder() / "nkpko32"); }, nullptr},
      {"damaged template",
       [](Program& p, frmNew&) {
         std::filesystem::resize_file(p.ProgramFolder() / "nkpko32", 200);
       },
       nullptr},
      // Entries and templates that would give a design no Save can store.
      {"cockpit beyond any hull", [](Program&, frmNew& n) { n.txtCockpitLength->setText("205000"); },
       "Please enter another number for Cockpit Length: 205000 gives a design that cannot be saved"},
      {"second cockpit beyond any hull",
       [](Program&, frmNew& n) {
         n.SSTab1->setCurrentIndex(1);
         n.txtCockpit2Afttocenterofgravity->setText("1e300");
       },
       "Please enter another number for Cockpit 2 Aft to Paddlers Center of Gravity: 1e300 gives a design that "
       "cannot be saved"},
      // Entries a file holds, with which the cockpits placed over the centre
      // of buoyancy would lie beyond any hull.
      {"cockpit placed beyond any hull", [](Program&, frmNew& n) { n.txtCockpitAftToCG->setText("1000000"); },
       "Please enter another number for Cockpit Aft to Paddlers Center of Gravity: 1000000 places a cockpit beyond "
       "what a design can hold"},
      {"second cockpit placed beyond any hull",
       [](Program&, frmNew& n) {
         n.SSTab1->setCurrentIndex(1);
         n.txtDistanceBetweenCockpits->setText("1e6");
       },
       "Please enter another number for Distance Between Cockpits: 1e6 places a cockpit beyond what a design can "
       "hold"},
      {"template breadth scaled beyond any hull",
       [](Program& p, frmNew&) {
         const std::filesystem::path file = p.ProgramFolder() / "nkpko32";
         std::vector<std::string> lines = SplitLines(ReadWhole(file));
         ASSERT_GT(lines.size(), 163u);
         lines[162] = " -999 ";
         std::ofstream out(file, std::ios::binary | std::ios::trunc);
         for (const std::string& l : lines) out << l << "\r\n";
       },
       nullptr, "is damaged (line 163 holds -999: scaled to the chosen length and beam, it gives a design that "
                "cannot be saved)"},
  };
  for (const Row& r : rows) {
    Program& p = StartWith("full.pko");
    // Each row starts from the templates as they ship.
    for (const char* name : {"nkpko32", "ntpko"})
      std::filesystem::copy_file(std::filesystem::path(PLANKORA_DATA_DIR) / name, p.ProgramFolder() / name,
                                 std::filesystem::copy_options::overwrite_existing);
    Form1& f = p.form1();
    f.Undo->setEnabled(true);
    p.UndoHead = 4;
    p.design.DesignModified = -1;
    const Design before = p.design;
    platform::Script::QueueMessageAnswer(platform::MsgResult::No);  // the unsaved work may go
    f.New_Click();
    frmNew& n = p.newDialog();
    r.prepare(p, n);
    platform::Script::Reset();
    n.Command1->click();
    ASSERT_EQ(platform::Script::Messages().size(), 1u) << r.what;
    if (r.message) { EXPECT_EQ(platform::Script::Messages()[0].Text, r.message) << r.what; }
    if (r.ending) { EXPECT_TRUE(platform::Script::Messages()[0].Text.endsWith(r.ending)) << r.what; }
    EXPECT_FALSE(platform::Script::Messages()[0].Text.isEmpty()) << r.what;
    const Design& d = p.design;
    EXPECT_TRUE(WriteDesignText(d) == WriteDesignText(before)) << r.what;
    EXPECT_EQ(d.NumVertices, before.NumVertices) << r.what;
    EXPECT_EQ(d.LengthScale, before.LengthScale) << r.what;
    EXPECT_EQ(d.NumJoints, before.NumJoints) << r.what;
    EXPECT_EQ(d.CurrentFileName, before.CurrentFileName) << r.what;
    EXPECT_NE(d.DesignModified, 0) << r.what;
    EXPECT_TRUE(f.Undo->isEnabled()) << r.what;
    EXPECT_EQ(p.UndoHead, 4) << r.what;
    EXPECT_FALSE(f.isEnabled()) << "the dialog stays for correction (" << r.what << ")";
    EXPECT_FALSE(n.isHidden()) << r.what;
    // Cancel gives the main window back with the design as it was.
    n.Command2->click();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(n.isHidden());
    program_.reset();
  }
}

TEST_F(NewDialog, CloseBoxActsAsCancel) {
  Program& p = StartWith("full.pko");
  Form1& f = p.form1();
  f.New_Click();
  ASSERT_FALSE(f.isEnabled());
  p.newDialog().close();
  EXPECT_TRUE(f.isEnabled());
  EXPECT_TRUE(p.newDialog().isHidden());
}

// View > Water Line is unticked (and the caption and history cleared)
// before anything of the new design is computed or drawn, so the views agree
// with the menu.
TEST_F(NewDialog, WaterLineIsSwitchedOffBeforeTheNewDesignIsDrawn) {
  Program& p = StartWith("full.pko");
  Form1& f = p.form1();
  f.ViewWaterLine_Click();
  ASSERT_TRUE(f.ViewWaterLine->isChecked());
  p.UndoHead = 3;
  f.setWindowTitle("Plankora - full.pko");
  const double oldLength = p.design.LengthScale;
  f.New_Click();
  frmNew& n = p.newDialog();
  n.SliderLength->setValue(static_cast<int>(oldLength) + 7);
  struct Seen {
    int progress = -1;
    double length = 0;
    int undoHead = -1;
  } seen;
  QObject::connect(f.ViewWaterLine, &QAction::toggled, [&](bool on) {
    if (on) return;
    seen = {n.ProgressBar1->value(), p.design.LengthScale, p.UndoHead};
  });
  n.Command1->click();
  EXPECT_FALSE(f.ViewWaterLine->isChecked());
  EXPECT_FALSE(p.design.ShowWaterline);
  EXPECT_EQ(seen.progress, 0) << "before the first drawing (progress 20)";
  EXPECT_EQ(seen.length, oldLength) << "before the template is stretched";
  EXPECT_EQ(seen.undoHead, 0);
  EXPECT_EQ(f.windowTitle(), "Plankora");
  EXPECT_NE(p.design.LengthScale, oldLength);
}

// The dialog is only hidden after a build, so its bar would still show the
// last build's end when File > New shows it again.
TEST_F(NewDialog, ShownAgainWithAnEmptyProgressBar) {
  Program& p = StartWith("full.pko");
  Form1& f = p.form1();
  f.New_Click();
  frmNew& n = p.newDialog();
  EXPECT_EQ(n.ProgressBar1->value(), 0);
  n.Command1->click();
  ASSERT_TRUE(n.isHidden());
  ASSERT_EQ(n.ProgressBar1->value(), 70) << "a build ends at 70";
  f.New_Click();
  EXPECT_TRUE(n.isVisible());
  EXPECT_EQ(n.ProgressBar1->value(), 0);
}

// Each template builds into a design of the length and beam asked.
TEST_F(NewDialog, EachTemplateBuildsToTheLengthAndBeamAsked) {
  struct Row {
    int page;
    QRadioButton* frmNew::*panels;
    int length, beam;
    int cockpits;
  };
  const Row rows[] = {
      {0, &frmNew::opt4hullpan, 180, 22, 1},
      {0, &frmNew::opt6hullpan, 204, 23, 1},
      {0, &frmNew::opt8hullpan, 250, 26, 1},
      {1, &frmNew::opt6hullpan, 240, 30, 2},
  };
  for (bool metric : {false, true}) {
    for (const Row& r : rows) {
      Program& p = StartWith("tandem.pko", metric);
      Form1& f = p.form1();
      f.New_Click();
      frmNew& n = p.newDialog();
      n.SSTab1->setCurrentIndex(r.page);
      (n.*r.panels)->setChecked(true);
      n.SliderLength->setValue(r.length);
      n.SliderWidth->setValue(r.beam);
      platform::Script::Reset();
      n.Command1->click();
      EXPECT_TRUE(platform::Script::Messages().empty())
          << (platform::Script::Messages().empty() ? "" : platform::Script::Messages()[0].Text.toStdString());
      const Design& d = p.design;
      EXPECT_NEAR(d.LengthScale, r.length, 1e-9) << r.length;
      EXPECT_NEAR(TracedBeam(d), r.beam, 1e-6) << r.length << (metric ? " metric" : "");
      EXPECT_EQ(d.NumCockpits, r.cockpits);
      EXPECT_NEAR(d.PaddlerWeights[1], 190, 1e-9);
      EXPECT_NEAR(d.Cockpits[1].Width, 18, 1e-9);
      EXPECT_NE(d.DesignOpen, 0);
      EXPECT_EQ(d.DesignModified, 0);
      EXPECT_EQ(d.CurrentFileName, "");
      EXPECT_EQ(d.NumJoints, 0);
      EXPECT_EQ(d.NumBulkheads, 0);
      EXPECT_EQ(f.windowTitle(), "Plankora");
      EXPECT_TRUE(f.isEnabled());
      EXPECT_TRUE(n.isHidden());
      EXPECT_FALSE(f.Undo->isEnabled());
      program_.reset();
    }
  }
}

}  // namespace
}  // namespace plankora::testing
