/*
 * Builds the DXF panels window on top of PanelExportWindow. FileText writes the panel DXF for the
 * current panel boxes, Export2DDXF writes the separate 2D DXF text, and Contents reports the DXF
 * sheet selection.
 */
#include "export/ui/frmPanelDXF.h"

#include "export/panelexports.h"
#include "platform/twips.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

const PanelExportWindow::Names kNames{"frmPanelDXF", "DXF Panels", "txtFilenameDXFP", "Command3",
                                      "Dxf Files (*.DXF)|*.DXF|All Files (*.*)|*.*", "DXF", "_panels.dxf",
                                      "Panels.dxf", "Done"};

}  // namespace

frmPanelDXF::frmPanelDXF(Program& program) : PanelExportWindow(program, kNames, true) {
  txtFilenameDXFP = FileBox;
  Command3 = ChangeButton;
  resize(platform::TwipsToPixels(6435), platform::TwipsToPixels(1335));
}

std::string frmPanelDXF::FileText(const Design& d) { return ExportPanelDXFText(d, PanelBoxes()); }

void frmPanelDXF::Export2DDXF() {
  // Nothing is written unless ModelExportable allows it.
  if (!ModelExportable()) return;
  // The window hides only when WriteToBox returns true.
  if (WriteToBox([this] { return Export2DDXFText(P.design); })) hide();
}

std::optional<SheetExportContents> frmPanelDXF::Contents(const Design& d) {
  return SheetExportSelection(d, PanelBoxes(), SheetExportKind::Dxf);
}

}  // namespace plankora
