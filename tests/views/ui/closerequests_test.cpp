// The view windows have no control box: a window manager that draws close
// buttons anyway cannot take one of them out of the layout.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include "shell/ui/Program.h"
#include "views/ui/frmStationsView.h"

using namespace plankora;

namespace {

TEST(ViewWindowsWithoutControlBox, CloseRequestsAreRefused) {
  QTemporaryDir dir;
  Program p{std::filesystem::path(dir.path().toStdString())};
  const char* names[] = {"side", "top", "bottom", "stations", "volume distribution"};
  for (int id = 1; id <= 5; ++id) {
    QWidget* w = p.viewWindow(id);
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(names[id - 1]);
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool) << "a tool window stays out of the task bar";
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    w->show();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    w->hide();  // hiding (the layouts do) still works
    EXPECT_FALSE(w->isVisible());
  }
}

}  // namespace
