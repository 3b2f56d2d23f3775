// The interface font: captions and figures fit the boxes the windows' layouts
// give them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>

#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"
#include "views/ui/frmStationsView.h"

namespace plankora {
namespace {

// Room for text inside a line edit: its width less the frame and the margins.
int TextRoom(const QLineEdit* box) {
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins m = box->textMargins();
  return box->width() - 2 * frame - 4 - m.left() - m.right();
}

TEST(InterfaceFont, FiguresAndCaptionsFitTheirBoxes) {
  QTemporaryDir dir;
  StartOptions o;
  o.ProgramFolder = std::filesystem::path(dir.filePath("home").toStdString());
  o.ShippedData = std::filesystem::path(PLANKORA_DATA_DIR);
  o.LockFile = dir.filePath("plankora.lock");
  std::unique_ptr<Program> p = Main(o);
  ASSERT_TRUE(p);
  EXPECT_EQ(QApplication::font().pointSizeF(), 8);

  // The stations window's read-out: the longest positions of a 23-foot boat.
  QLineEdit* station = p->stationsView().Text1;
  for (const char* text : {"116.03 cm", "701.04 cm", "276.12\""}) {
    EXPECT_LE(station->fontMetrics().horizontalAdvance(QString::fromUtf8(text)), TextRoom(station)) << text;
  }

  // The Data window's tab captions stay on one line.
  frmInfo& info = p->info();
  for (int tab = 0; tab < info.SSTab1->TabCount(); ++tab) {
    QPushButton* b = info.SSTab1->TabButton(tab);
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, b->width()) << b->text().toStdString();
  }
}

}  // namespace
}  // namespace plankora
