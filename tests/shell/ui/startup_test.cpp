/*
 * Runs start-up against a fresh program folder. It checks that a first or damaged start writes the
 * default prf and comes up in English units, and that a metric prf converts the windows' first
 * texts before any window shows. It also checks that a second copy is refused while the lock file
 * is held, and that the Preferences unit switch converts every unit-bearing field and brings it
 * back. Each test starts through ShellTest::Start, which uses the same lock file every time, so a
 * loop resets program_ before it starts again.
 */
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>

#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/frmNew.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmPreferences.h"
#include "shell_fixture.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

// The two files differ only in their sixth line, and UnitCodesOtherThanOneAreMetric rewrites just
// that line.
const QByteArray kDefaultPrf(" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 7 \r\n");
const QByteArray kMetricPrf(" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 2 \r\n 7 \r\n");

using StartUp = ShellTest;

TEST_F(StartUp, FirstStartWritesDefaultsAndComesUpInEnglishUnits) {
  Program& p = Start();
  // A first start writes prf byte for byte, spaces and CR-LF endings included.
  EXPECT_EQ(ReadHomeFile("prf"), kDefaultPrf);
  EXPECT_FALSE(p.design.Prefs.IsMetric());
  EXPECT_EQ(p.design.ProgramVersion, "1.4.1");
  EXPECT_EQ(p.design.SelectedVertex, -1);
  EXPECT_EQ(p.design.DraggedVertex, -1);
  EXPECT_EQ(p.design.SelectedBulkhead, -1);
  EXPECT_EQ(p.design.DesignOpen, 0);
  frmNew& n = p.newDialog();
  EXPECT_EQ(n.txtPaddlerWeight->text(), "190");
  EXPECT_EQ(n.txtCockpitLength->text(), "32");
  EXPECT_EQ(n.txtCockpitWidth->text(), "18");
  EXPECT_EQ(n.txtCockpitAftToCG->text(), "11");
  EXPECT_EQ(p.info().lblWeight1->text(), " lbs");
  EXPECT_EQ(p.info().lblPPSQFT_TO_KGPSQM->text(), " lbs/ft^2");
  EXPECT_EQ(p.wizard().lblWeight3->text(), " lbs");
  // The unit-bearing windows are loaded but not shown; the strip and the
  // five views are.
  EXPECT_FALSE(p.info().isVisible());
  EXPECT_FALSE(n.isVisible());
  EXPECT_FALSE(p.wizard().isVisible());
  EXPECT_TRUE(p.form1().isVisible());
  EXPECT_EQ(p.form1().windowTitle(), " Plankora");
  for (int v = 1; v <= 5; ++v) EXPECT_TRUE(p.viewWindow(v)->isVisible()) << v;
  EXPECT_FALSE(ReadHomeFile("defaultLayout.txt").isEmpty());
  // Only the first seven bytes of the copied text are compared.
  EXPECT_EQ(ReadHomeFile("terms.txt").left(7), "Plankor");
}

TEST_F(StartUp, MetricPrfConvertsTheInitialTextsBeforeAnyWindowShows) {
  WriteHomeFile("prf", kMetricPrf);
  Program& p = Start();
  EXPECT_EQ(ReadHomeFile("prf"), kMetricPrf);
  EXPECT_TRUE(p.design.Prefs.IsMetric());
  frmNew& n = p.newDialog();
  frmWizard& w = p.wizard();
  frmInfo& i = p.info();
  struct Case { QLineEdit* field; const char* want; };
  // Each metric figure is the English text times the usual factor: 190 lbs × 0.45359237 =
  // 86.1825503 kg, and 32 in × 2.54 = 81.28 cm.
  const Case cases[] = {
      {n.txtPaddlerWeight, "86.1825503"},
      {n.txtCockpitLength, "81.28"},
      {n.txtLength, "518.16"},
      {n.txtBeam, "58.42"},
      {n.txtDistanceBetweenCockpits, "152.4"},
      {n.txtCockpit2Afttocenterofgravity, "27.94"},
      {w.txtPaddlerWeight, "90.718474"},
      {w.txtCargoWeight, "22.6796185"},
      {w.TxtPaddler2Weight, "0"},
      {w.txtCockpitLength, "83.82"},
      {i.txtStartMeasuredFrom, "91.44"},
      {i.txtEndMeasuredFrom, "91.44"},
      {i.txtPaddlerWeight, "0"},
      // Not converted at start-up.
      {i.txtSelectedVertexX, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.field->text(), c.want) << c.field->objectName().toStdString();
  EXPECT_FALSE(n.txtLength->isVisibleTo(&n));
  EXPECT_EQ(i.lblWeight6->text(), " kg");
  EXPECT_EQ(i.lblPPSQFT_TO_KGPSQM->text(), " kg/m^2");
  EXPECT_EQ(w.lblWeight1->text(), " kg");
}

TEST_F(StartUp, UnitCodesOtherThanOneAreMetric) {
  // Codes 0, 3 and -1 all give metric, so only 1 counts as English.
  for (const char* code : {" 0 ", " 3 ", "-1 "}) {
    SCOPED_TRACE(code);
    WriteHomeFile("prf", QByteArray(" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n") + code + "\r\n 7 \r\n");
    Program& p = Start();
    EXPECT_TRUE(p.design.Prefs.IsMetric());
    program_.reset();
  }
}

TEST_F(StartUp, DamagedPrfGivesEnglishDefaults) {
  // This file has six lines, one short of the default seven, so the whole file is replaced by the
  // defaults, even the lines it does have.
  WriteHomeFile("prf", " 50 \r\n 1500 \r\n 2 \r\n .5 \r\n 5 \r\n 2 \r\n");
  Program& p = Start();
  EXPECT_EQ(ReadHomeFile("prf"), kDefaultPrf);
  EXPECT_FALSE(p.design.Prefs.IsMetric());
  EXPECT_EQ(p.design.NumStations, 100);
  EXPECT_EQ(p.design.Prefs.NumButtocks, 3);
  EXPECT_EQ(p.newDialog().txtPaddlerWeight->text(), "190");
}

TEST_F(StartUp, SecondCopyEndsWithoutTouchingPrf) {
  // This is a one-line prf that a normal start would overwrite, so any change to it shows that the
  // refused copy touched the folder.
  const QByteArray damaged(" 0 \r\n");
  WriteHomeFile("prf", damaged);
  QLockFile first(Options().LockFile);
  ASSERT_TRUE(first.tryLock(0));
  // With the lock held elsewhere, Main returns null before it writes either prf or
  // defaultLayout.txt.
  EXPECT_EQ(Main(Options()), nullptr);
  EXPECT_EQ(ReadHomeFile("prf"), damaged);
  EXPECT_EQ(ReadHomeFile("defaultLayout.txt"), "<missing>");
  first.unlock();
  // Once the first copy has ended, the next start runs.
  Start();
  // After the unlock, the same Options start normally and the damaged file is replaced.
  EXPECT_EQ(ReadHomeFile("prf"), kDefaultPrf);
}

TEST_F(StartUp, SecondCopyWhileTheFirstRunsIsRefused) {
  Program& p = Start();
  // The running program's own lock refuses a second Main with the same Options, and the first copy
  // stays up.
  EXPECT_EQ(Main(Options()), nullptr);
  EXPECT_TRUE(p.form1().isVisible());
}

// Every unit-bearing field comes back exactly after metric and back.
TEST_F(StartUp, MetricAndBackRestoresEveryField) {
  Program& p = Start();
  // An open design, a selected vertex and two cockpits bring the vertex and second-cockpit fields
  // into the switch; UnitSwitchLeavesConditionalFieldsAlone shows them left out otherwise.
  p.design.DesignOpen = 1;
  p.design.SelectedVertex = 3;
  p.design.NumCockpits = 2;
  frmInfo& i = p.info();
  i.txtSelectedVertexX->setText("12.5");
  i.txtSelectedVertexY->setText("-3.25");
  i.txtSelectedVertexZ->setText("7");
  i.txtCockpit2Length->setText("30.1");
  i.txtMaterialWeightPerSquareFoot->setText("0.17");
  // The switch drops the "in" suffix: 19.75 × 2.54 = 50.165, and on the way back the field reads
  // "19.75", which the comparison after OptInches_Click expects.
  p.wizard().txtCockpitWidth->setText("19.75in");
  frmPreferences& pr = p.preferences();
  // The fields are collected once, so before[k] and fields[k] name the same box when they are
  // compared.
  QList<QLineEdit*> fields;
  for (QWidget* w : std::initializer_list<QWidget*>{&i, &p.newDialog(), &p.wizard(), &pr})
    fields += w->findChildren<QLineEdit*>();
  std::vector<QString> before;
  for (QLineEdit* f : fields) before.push_back(f->text());

  pr.OptCm_Click();
  EXPECT_EQ(i.txtStartMeasuredFrom->text(), "91.44");
  // 12.5 × 2.54 = 31.75 and 30.1 × 2.54 = 76.454.
  EXPECT_EQ(i.txtSelectedVertexX->text(), "31.75");
  EXPECT_EQ(i.txtCockpit2Length->text(), "76.454");
  EXPECT_EQ(pr.txtStitchLength->text(), "10.16");
  EXPECT_EQ(p.newDialog().txtLength->text(), "518.16");
  EXPECT_EQ(p.wizard().txtCockpitWidth->text(), "50.165");
  EXPECT_EQ(i.lblWeight1->text(), " kg");

  pr.OptInches_Click();
  for (size_t k = 0; k < before.size(); ++k) {
    QString want = before[k] == "19.75in" ? QString("19.75") : before[k];
    EXPECT_EQ(fields[k]->text(), want) << fields[k]->objectName().toStdString();
  }
  EXPECT_EQ(i.lblWeight1->text(), " lbs");
}

TEST_F(StartUp, UnitSwitchLeavesConditionalFieldsAlone) {
  Program& p = Start();
  // With no selected vertex and one cockpit, the vertex and second-cockpit fields stay as typed,
  // while the first cockpit's width goes to 10 × 2.54 = 25.4.
  p.design.SelectedVertex = -1;
  p.design.NumCockpits = 1;
  frmInfo& i = p.info();
  i.txtSelectedVertexX->setText("10");
  i.txtCockpit2Width->setText("10");
  i.txtCockpitWidth->setText("10");
  p.preferences().OptCm_Click();
  EXPECT_EQ(i.txtSelectedVertexX->text(), "10");
  EXPECT_EQ(i.txtCockpit2Width->text(), "10");
  EXPECT_EQ(i.txtCockpitWidth->text(), "25.4");
  // A number field that holds no number is left as it is.
  i.txtCargoWeight->setText("heavy");
  p.preferences().OptInches_Click();
  EXPECT_EQ(i.txtCargoWeight->text(), "heavy");
  // 25.4 / 2.54 brings back exactly "10".
  EXPECT_EQ(i.txtCockpitWidth->text(), "10");
}

}  // namespace
}  // namespace plankora::testing
