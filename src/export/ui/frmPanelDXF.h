// The DXF window ("DXF Panels"): "OK" writes the panels DXF of what lies in
// the tiled area; Export2DDXF writes the older DXF of every developed panel
// as plain lines (no control calls it). The close box discards the window.
#pragma once

#include "export/ui/PanelExportWindow.h"

namespace plankora {

class frmPanelDXF : public PanelExportWindow {
  Q_OBJECT
 public:
  explicit frmPanelDXF(Program& program);

  // Writes the DXF of plain lines to the file name box's path and hides the
  // window; no message on success.
  void Export2DDXF();

  QLineEdit* txtFilenameDXFP = nullptr;
  QPushButton* Command3 = nullptr;  // "Change"

 protected:
  std::string FileText(const Design& d) override;
  std::optional<SheetExportContents> Contents(const Design& d) override;
};

}  // namespace plankora
