/*
 * Builds the Working window around one progress bar ranged 0 to 100 and starting at 0: a captioned
 * window kept on screen and out of the task bar. SetProgress moves that bar.
 */
#include "plans/ui/frmWorking.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "platform/System.h"

namespace plankora {

frmWorking::frmWorking(Program&)
    : QWidget(nullptr) {
  platform::SetWindowFrame(this, {.Caption = true, .InTaskBar = false});
  platform::KeepOnScreen(this);
  setObjectName("frmWorking");
  setWindowTitle(QStringLiteral("Working"));
  resize(platform::TwipsToPixels(4800), platform::TwipsToPixels(900));
  auto* v = new QVBoxLayout(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  v->addWidget(ProgressBar1);
}

void frmWorking::SetProgress(int value) {
  ProgressBar1->setValue(value);
  // A hidden window gets no immediate repaint; the new value is still stored and shows when the
  // window appears.
  if (isVisible()) ProgressBar1->repaint();
}

}  // namespace plankora
