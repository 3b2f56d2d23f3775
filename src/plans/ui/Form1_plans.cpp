// The Plans menu: "Quick Preview Panels" and "High Quality Panels".
#include <QAction>

#include "hydrostatics/ui/frmInfo.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmWorking.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

// Both Plans menu items land here; highQuality goes into IsHighQuality (0 for the quick preview, 1
// for high quality). Without an open design nothing happens.
void ShowPanelsWindow(Program& P, Form1& f, int highQuality) {
  Design& d = P.design;
  if (d.DesignOpen == 0) return;
  // The count is saved before the section rebuild on the next line, so it holds the value from
  // before that rebuild.
  d.SavedNumStations = d.NumStations;
  d.IsHighQuality = highQuality;
  f.makesectionsWITHVERTICES();
  // The info window is disabled only when it is already loaded and visible, so an unloaded window
  // is never created here.
  if (P.IsInfoLoaded() && P.info().isVisible()) P.info().setEnabled(false);
  f.Render3D->setEnabled(false);
  frmWorking& w = P.working();
  // The progress window is reset and shown before the panels window loads, so Form_Load runs with
  // it already on screen.
  w.SetProgress(0);
  w.show();
  frmPrintPanels& panels = P.printPanels();
  panels.show();
  panels.Form_Load();
}

}  // namespace

void Form1::PreviewPanels_Click() { plankora::ShowPanelsWindow(P, *this, 0); }

void Form1::PrintPanels_Click() { plankora::ShowPanelsWindow(P, *this, 1); }

}  // namespace plankora
