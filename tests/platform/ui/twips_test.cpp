#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/System.h"
#include "platform/twips.h"

namespace plankora::platform {
namespace {

TEST(Twips, FifteenToThePixel) {
  EXPECT_EQ(TwipsToPixels(690), 46);
  EXPECT_EQ(TwipsToPixels(3975), 265);
  EXPECT_EQ(PixelsToTwips(863), 12945);
}

// The place of a window is its outer frame: once the frame is known,
// setting and reading a place agree, whatever the frame's size.
TEST(Twips, OuterFramePlacesReadBack) {
  QWidget w;
  w.show();
  QCoreApplication::processEvents();
  const TwipsRect places[] = {{1500, 690, 6000, 3000}, {0, 0, 12000, 690}, {300, 4500, 1500, 1500}};
  for (const TwipsRect& want : places) {
    SetWindowRectTwips(&w, want);
    QCoreApplication::processEvents();
    TwipsRect got = WindowRectTwips(&w);
    EXPECT_EQ(got.Left, want.Left);
    EXPECT_EQ(got.Top, want.Top);
    EXPECT_EQ(got.Width, want.Width);
    EXPECT_EQ(got.Height, want.Height);
  }
  MoveWindowTwips(&w, 750, 1500);
  EXPECT_EQ(WindowRectTwips(&w).Left, 750);
  EXPECT_EQ(WindowRectTwips(&w).Top, 1500);
}

}  // namespace
}  // namespace plankora::platform
