// The combined drawer: one pass over every view into the main window's own
// panes and the stations window's pictures. Its set-up (chine colours,
// scroll bars, extents, fits and zoom) is views/drawscreens.h; the panes are
// never tall enough for the drawer to go further than the entry.
#include <QScrollBar>

#include "platform/PictureBox.h"
#include "platform/System.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/drawcheck.h"
#include "views/drawscreens.h"
#include "views/frame.h"
#include "views/ui/frmStationsView.h"

namespace plankora {

void Form1::drawscreens() {
  if (IsMainWindowShort) return;
  Design& d = P.design;
  try {
    AssignChineColours(d);
    if (!d.DesignOpen) return;

    const auto visible = PaneScrollBarsVisible(PaneMode, ZoomFactor);
    QScrollBar* const bars[3][2] = {{RightViewVScroll, RightViewHScroll},
                                    {TopViewVScroll, TopViewHScroll},
                                    {BottomViewVScroll, BottomViewHScroll}};
    for (int pane = 0; pane < 3; ++pane)
      if (visible[pane])
        for (QScrollBar* b : bars[pane]) b->setVisible(*visible[pane]);
    // Setting a new value raises the bar's Change handler at once.
    if (!(ZoomFactor > 1.0))
      for (auto& pair : bars)
        for (QScrollBar* b : pair) b->setValue(0);

    platform::DoEvents();

    auto geometry = [](const PictureBox* pane, const QScrollBar* h, const QScrollBar* v) {
      return PaneGeometry{static_cast<double>(pane->width()), static_cast<double>(pane->height()), h->value(),
                          h->maximum(), v->value(), v->maximum()};
    };
    PaneSetupInput in;
    in.PaneMode = PaneMode;
    in.ZoomFactor = ZoomFactor;
    in.IsDragging = d.IsDragging != 0;
    in.Side = geometry(RightView, RightViewHScroll, RightViewVScroll);
    in.Top = geometry(TopView, TopViewHScroll, TopViewVScroll);
    in.Bottom = geometry(BottomView, BottomViewHScroll, BottomViewVScroll);
    const PictureBox* body = P.stationsView().FrontView;
    in.BodyPlanWidth = body->width();
    in.BodyPlanHeight = body->height();
    drawscreensSetup(d, in);
  } catch (const DrawFailure&) {
    // A damaged design or a degenerate pane stops the drawing quietly.
  }
}

}  // namespace plankora
