// The simple test hull as the view-window tests edit it, and the drawing
// windows shown for it off the screen.
#pragma once

#include <QString>
#include <QWidget>

#include "model/design.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"

namespace plankora::testviews {

// Plan curves equal to the profile curves.
inline void PlanAsProfile(Design& d) {
  for (int c = 1; c <= d.NumChines; ++c) {
    d.Chines[c].PlanSegments = d.Chines[c].ProfileSegments;
    d.Chines[c].NumPlanSegments = d.Chines[c].NumProfileSegments;
  }
}

// The design put in, the side, top, bottom and stations windows shown off the
// screen at 800 by 300 (so that sizes apply at once), and one recompute.
inline void ShowInViews(Program& P, const Design& d) {
  P.design = d;
  P.form1().VertexKindNames = {QStringLiteral("Parent vertex"), QStringLiteral("Child vertex")};
  for (QWidget* w : {static_cast<QWidget*>(&P.rightView()), static_cast<QWidget*>(&P.topView()),
                     static_cast<QWidget*>(&P.bottomView()), static_cast<QWidget*>(&P.stationsView())}) {
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    w->resize(800, 300);
  }
  P.form1().Timer1_Timer();
}

}  // namespace plankora::testviews
