// The Data window as View > Data shows it: active, at the left, about as
// narrow as it was designed, and with nothing of its controls cut off.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "hydrostatics/ui/frmInfo.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "program_fixture.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using ShownDataWindow = ProgramTest;

// Lets events run until the condition holds or `ms` have passed. The bound
// is generous: a loaded machine and the sanitizer build are slow.
template <typename F>
bool WaitFor(F condition, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

TEST_F(ShownDataWindow, ViewDataMakesItActiveSoThatItsRefreshRuns) {
  Program& p = StartWith("full.pko");
  frmInfo& w = p.info();
  w.SSTab1->SetTabVisible(frmInfo::kTabSeats, true);
  w.txtPaddlerWeight->setText("999");
  p.form1().ViewData->trigger();
  ASSERT_TRUE(w.isVisible());
  EXPECT_TRUE(WaitFor([&] { return !w.SSTab1->TabVisible(frmInfo::kTabSeats); }))
      << "the Seats tab is hidden by the activation refresh";
  EXPECT_NE(w.txtPaddlerWeight->text(), "999");
}

// Every control a tab shows gets at least the room it needs: no caption
// cut short, no read-out narrower than its figure.
void ExpectNothingCut(frmInfo& w, int tab) {
  w.SSTab1->SetTab(tab);
  QApplication::processEvents();
  QWidget* page = w.SSTab1->Page(tab);
  if (page->layout()) page->layout()->activate();
  QApplication::processEvents();
  const std::string where = "tab " + std::to_string(tab) + ": ";
  for (QWidget* c : page->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(&w)) continue;
    const std::string name = where + c->objectName().toStdString();
    if (auto* l = qobject_cast<QLabel*>(c)) {
      if (l->wordWrap()) {
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name << " '" << l->text().toStdString() << "'";
      } else {
        EXPECT_GE(l->width(), l->sizeHint().width()) << name << " '" << l->text().toStdString() << "'";
      }
    } else if (auto* box = qobject_cast<QCheckBox*>(c)) {
      EXPECT_GE(box->width(), box->sizeHint().width()) << name;
    } else if (auto* b = qobject_cast<QPushButton*>(c)) {
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 6) << name;
    }
  }
}

TEST_F(ShownDataWindow, FitsNearItsDesignedWidthWithEveryTabReadable) {
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    Program& p = StartWith("tandem.pko", metric);
    frmInfo& w = p.info();
    // The start-up placement, due kFramePlacementDelayMs after the start, is
    // done: a timer of the same delay armed now falls due after it, and
    // timers fire in the order they fall due, however late the machine
    // gets to them.
    bool placed = false;
    QTimer::singleShot(Form1::kFramePlacementDelayMs, Qt::PreciseTimer, &p.form1(), [&placed] { placed = true; });
    ASSERT_TRUE(WaitFor([&placed] { return placed; }));
    p.form1().ViewData->trigger();
    ASSERT_TRUE(w.isVisible());
    const platform::TwipsRect r = platform::WindowRectTwips(&w);
    EXPECT_EQ(r.Left, 0);
    // Fonts differ from those the window was drawn for; a quarter more than
    // its designed width is still a narrow column beside the views.
    EXPECT_LE(r.Width, frmInfo::kWidthTwips * 5 / 4);
    EXPECT_EQ(platform::WindowRectTwips(&p.form1()).Left, r.Width);
    for (int tab = 0; tab < w.SSTab1->TabCount(); ++tab) {
      if (w.SSTab1->TabVisible(tab)) ExpectNothingCut(w, tab);
    }
    // The tabs' captions themselves.
    for (int tab = 0; tab < w.SSTab1->TabCount(); ++tab) {
      QPushButton* b = w.SSTab1->TabButton(tab);
      if (!b->isVisibleTo(&w)) continue;
      EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->text().toStdString();
      EXPECT_GE(b->height(), b->heightForWidth(b->width())) << b->text().toStdString();
    }
    program_.reset();
  }
}

// A long figure written into a narrow box shows its first digits, not its
// last ones.
TEST_F(ShownDataWindow, BoxesWrittenByTheProgramShowTheirFirstDigits) {
  Program& p = StartWith("full.pko");
  frmInfo& w = p.info();
  // The recompute the start asked for runs now, not inside the activation
  // below (where it would read the box back over the figure), however slow
  // the build.
  if (p.form1().Timer1->isActive()) {
    p.form1().Timer1->stop();
    p.form1().Timer1_Timer();
  }
  p.design.Hydro.EntryMeasuredFrom = 36.123456789012345;
  w.Form_Activate();
  EXPECT_TRUE(w.txtStartMeasuredFrom->text().startsWith("36.1234567890")) << w.txtStartMeasuredFrom->text().toStdString();
  EXPECT_EQ(w.txtStartMeasuredFrom->cursorPosition(), 0);
  // Written again with the same figure.
  w.txtStartMeasuredFrom->setText(w.txtStartMeasuredFrom->text());
  EXPECT_EQ(w.txtStartMeasuredFrom->cursorPosition(), 0);
}

}  // namespace
}  // namespace plankora::testing
