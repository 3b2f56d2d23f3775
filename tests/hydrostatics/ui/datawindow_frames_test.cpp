// The Data window's framed pages look exactly as the application's style
// paints them, though their frames are painted in bands.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>

#include "hydrostatics/ui/frmInfo.h"
#include "program_fixture.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using DataWindowFrames = ProgramTest;

TEST_F(DataWindowFrames, EveryTabHasTheApplicationStylesPixels) {
  Program& p = StartWith("full.pko");
  p.form1().ViewData->trigger();
  frmInfo& w = p.info();
  const QList<QGroupBox*> boxes = w.findChildren<QGroupBox*>();
  ASSERT_FALSE(boxes.isEmpty());
  for (QGroupBox* b : boxes) EXPECT_NE(b->style(), QApplication::style()) << b->objectName().toStdString();

  // A tab's page (the strip above it shows live figures).
  auto render = [&](int tab) {
    w.SSTab1->SetTabVisible(tab, true);
    w.SSTab1->SetTab(tab);
    QApplication::processEvents();
    QWidget* page = w.SSTab1->Page(tab);
    QImage img(page->size(), QImage::Format_RGB32);
    page->render(&img);
    return img;
  };
  std::vector<QImage> banded;
  for (int tab = 0; tab < w.SSTab1->TabCount(); ++tab) banded.push_back(render(tab));
  for (QGroupBox* b : boxes) b->setStyle(QApplication::style());
  for (int tab = 0; tab < w.SSTab1->TabCount(); ++tab)
    EXPECT_TRUE(render(tab) == banded[static_cast<std::size_t>(tab)]) << "tab " << tab;
}

}  // namespace
}  // namespace plankora::testing
