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

  // Each tab's page drawn both ways with no events between, so the figures
  // on it cannot change in between.
  QStyle* banded = boxes.front()->style();
  auto render = [](QWidget* page) {
    QImage img(page->size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    page->render(&img);
    return img;
  };
  for (int tab = 0; tab < w.SSTab1->TabCount(); ++tab) {
    w.SSTab1->SetTabVisible(tab, true);
    w.SSTab1->SetTab(tab);
    QApplication::processEvents();
    QWidget* page = w.SSTab1->Page(tab);
    render(page);  // lays the page out
    const QImage bandedImage = render(page);
    for (QGroupBox* b : boxes) b->setStyle(QApplication::style());
    EXPECT_TRUE(render(page) == bandedImage) << "tab " << tab;
    for (QGroupBox* b : boxes) b->setStyle(banded);
  }
}

}  // namespace
}  // namespace plankora::testing
