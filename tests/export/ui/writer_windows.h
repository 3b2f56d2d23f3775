// The windows through which the writers are reached, opened as a user
// would, for the tests that drive every writer of the program.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <string>

#include "../../hydrostatics/ui/program_fixture.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {

// What a writer needs open: the Panels window with the windows it opens,
// the program alone, or the wizard on its last page (with a kayak imported).
enum class Opens { Panels, Nothing, Wizard, Kayak };

// Every plate box of the Panels window ticked.
inline void TickEveryPlate(frmPrintPanels& w) {
  for (QCheckBox* c : {w.chkDeckPlates, w.chkHullPlates, w.chkMirrorDeckPlates, w.chkMirrorHullPlates,
                       w.chkBulkheads, w.chkTransoms, w.chkCenterLineProfile})
    c->setChecked(true);
}

// Opens what `s` asks for over the program's open design (for the Panels,
// one with a puzzle joint): every plate box ticked and the tiled area over
// the whole sheet, then Render Blueprints, the three export windows and the
// joint editor on joint 1; or the wizard's pages up to Finish.
inline void OpenWriterWindows(Program& p, Opens s) {
  if (s == Opens::Panels) {
    p.form1().PreviewPanels_Click();
    ASSERT_TRUE(p.IsPrintPanelsLoaded());
    frmPrintPanels& w = p.printPanels();
    TickEveryPlate(w);
    p.design.TileAreaCorner1 = {-500, -500, 0};
    p.design.TileAreaCorner2 = {500, 500, 0};
    w.Command1_Click();  // Render Blueprints
    w.Command2_Click();  // DXF
    w.Command3_Click();  // offsets
    w.cmdSVG_Click();
    w.Command4_Click();  // the joint editor, on joint 1
    ASSERT_TRUE(p.IsJointsEDITLoaded());
  } else if (s == Opens::Wizard || s == Opens::Kayak) {
    p.form1().Wizard->trigger();
    frmWizard& w = p.wizard();
    w.Command6_Click();
    w.Command2_Click();
    w.Command3_Click();
    w.Command4_Click();  // on to the last page, where Finish is
    ASSERT_EQ(w.CurrentPage(), 4);
    if (s == Opens::Kayak) {
      platform::Script::QueueDialogAnswer({true, QString::fromStdString(Fixture("yak/small.yak")), 1, false});
      w.cmdYakImport_Click();
      ASSERT_EQ(w.Kayak().YakStationCount, 300);
    }
  }
}

}  // namespace plankora::testing
