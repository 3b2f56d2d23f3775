// Group-box frames painted in bands land on exactly the pixels of the frames
// painted whole, for every size around the band height and under the clip of
// a partial repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <string>

#include "platform/BandedStyle.h"

namespace {

// Paints `w` (or the part of it in `region`) on a fresh image.
QImage Render(QWidget& w, const QRegion& region = QRegion()) {
  QImage img(w.size(), QImage::Format_RGB32);
  img.fill(Qt::magenta);
  w.render(&img, QPoint(), region);
  return img;
}

struct Frame {
  int height;
  bool titled, checkable;
};

class BandedFrames : public ::testing::TestWithParam<Frame> {};

TEST_P(BandedFrames, SamePixelsAsTheFramePaintedWhole) {
  const Frame f = GetParam();
  QWidget page;
  auto* layout = new QVBoxLayout(&page);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* box = new QGroupBox(f.titled ? QStringLiteral("Dimensions") : QString());
  box->setCheckable(f.checkable);
  auto* inner = new QVBoxLayout(box);
  inner->addWidget(new QLabel(QStringLiteral("Length")));
  // A nested frame is banded too.
  auto* nested = new QGroupBox;
  nested->setMinimumHeight(f.height / 2);
  inner->addWidget(nested);
  layout->addWidget(box);
  page.resize(180, f.height);

  const QRegion partial = QRegion(10, 5, 60, f.height / 2) + QRegion(90, f.height / 3, 70, f.height / 2);
  Render(page);  // lays the page out
  const QImage whole = Render(page), wholePart = Render(page, partial);
  plankora::platform::UseBandedFrames(&page);
  ASSERT_NE(box->style(), page.style());
  EXPECT_TRUE(Render(page) == whole);
  EXPECT_TRUE(Render(page, partial) == wholePart);
}

INSTANTIATE_TEST_SUITE_P(Heights, BandedFrames,
                         ::testing::Values(Frame{40, false, false}, Frame{64, true, false},
                                           Frame{65, false, false}, Frame{97, true, true},
                                           Frame{130, false, true}, Frame{333, true, false},
                                           Frame{701, false, false}),
                         [](const ::testing::TestParamInfo<Frame>& i) {
                           return std::to_string(i.param.height) + (i.param.titled ? "Titled" : "") +
                                  (i.param.checkable ? "Checkable" : "");
                         });

}  // namespace
