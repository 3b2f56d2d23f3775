// The Data window's "Current Station" boxes follow the current section only
// while the Data window is shown.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "hydrostatics/ui/frmInfo.h"
#include "program_fixture.h"
#include "runtime/numbers.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using CurrentStationTexts = ProgramTest;

// While the window is hidden, makesections still computes the station but leaves the boxes as they
// were.
TEST_F(CurrentStationTexts, WrittenOnlyWhileTheDataWindowIsShown) {
  Program& p = StartWith("full.pko");
  frmInfo& info = p.info();
  info.hide();
  info.txtStationoffset->setText("untouched");
  p.design.CurrentStationSection.X = 0.5;
  p.form1().makesections();
  EXPECT_EQ(info.txtStationoffset->text(), "untouched");
  // X 0.5 gives station 50.
  EXPECT_EQ(p.design.CurrentStation, 50) << "the figures are still computed";

  info.show();
  p.form1().makesections();
  const double L = p.design.LengthScale;
  // Half the length in inches, rounded to hundredths, then an inch mark: L of 204 gives 102".
  EXPECT_EQ(info.txtStationoffset->text().toStdString(), FormatGeneral(std::round(L * 50) / 100) + "\"");
  const Station& s = p.design.CurrentStationSection;
  ASSERT_GT(s.Draft, 0) << "a midship section of the fixture floats";
  // The box may carry a unit after the number, so only its leading figure is compared.
  EXPECT_DOUBLE_EQ(LeadingNumber(info.txtStationDraft->text().toStdString()), std::round(s.Draft * 100) / 100);
  EXPECT_TRUE(info.txtStationWetArea->text().endsWith(QString::fromStdString(p.design.Prefs.SurfaceUnit)));
  const double area = LeadingNumber(info.txtStationArea->text().toStdString());
  const double wet = LeadingNumber(info.txtStationWetArea->text().toStdString());
  EXPECT_GT(wet, 0);
  // The wet area must be positive yet smaller than the whole section's area.
  EXPECT_LT(wet, area) << "a section whose deck is above the water is partly dry";
}

TEST_F(CurrentStationTexts, MetricBoxesShowCentimetres) {
  Program& p = StartWith("full.pko", /*metric=*/true);
  frmInfo& info = p.info();
  info.show();
  p.design.CurrentStationSection.X = 0.5;
  p.form1().makesections();
  const std::string text = info.txtStationoffset->text().toStdString();
  const double L = p.design.LengthScale;
  // 0.005 is half of the last shown decimal.
  EXPECT_NEAR(LeadingNumber(text), L * 0.5 * p.design.Prefs.LengthFactor, 0.005);
  EXPECT_NE(p.design.Prefs.LengthFactor, 1.0);
  EXPECT_EQ(text.substr(text.size() - p.design.Prefs.LengthUnit.size()), p.design.Prefs.LengthUnit);
}

}  // namespace
}  // namespace plankora::testing

namespace plankora::testing {
namespace {

TEST_F(CurrentStationTexts, EveryRebuildEmptiesTheShearClampReport) {
  Program& p = StartWith("full.pko");
  // Both rebuild paths are run, and the report box is filled again before each call, so each one
  // is checked on its own.
  for (void (Form1::*rebuild)() : {&Form1::makesections, &Form1::makesectionsWITHVERTICES}) {
    p.info().txtShearclamps->setPlainText("12.5,  1, 2, 3, 4");
    (p.form1().*rebuild)();
    EXPECT_TRUE(p.info().txtShearclamps->toPlainText().isEmpty());
  }
}

}  // namespace
}  // namespace plankora::testing
