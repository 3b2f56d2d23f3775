// The SVG window ("Export SVG"): "OK" writes the panels SVG of what lies in
// the tiled area, in millimetres at the scale of sldrScale (1:1 to 1:12),
// with stitch marks of sldrStitchMartkRadius x 0.025 mm. The close box
// discards the window; a new one starts at 1:1 and 0.125 mm.
#pragma once

#include "export/panelexports.h"
#include "export/ui/PanelExportWindow.h"

class QLabel;
class QSlider;

namespace plankora {

class frmExportPanelSVG : public PanelExportWindow {
  Q_OBJECT
 public:
  explicit frmExportPanelSVG(Program& program);

  void Form_Load();
  void sldrScale_Change();
  void sldrStitchMartkRadius_Change();

  // The sliders as the writer reads them.
  SvgOptions Options() const;

  QLineEdit* txtFilenameSVG = nullptr;
  QPushButton* cmdSVGFileName = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblScale = nullptr;
  QSlider* sldrScale = nullptr;
  QLabel* lblStitchRadius = nullptr;
  QSlider* sldrStitchMartkRadius = nullptr;

  // 1 / the scale slider's value, and the radius slider's value x 0.025 mm.
  double ScaleFactor = 1;
  double StitchMarkRadius = 0;

 protected:
  std::string FileText(const Design& d) override;
  std::optional<SheetExportContents> Contents(const Design& d) override;
  void showEvent(QShowEvent* e) override;

 private:
  void SetRadiusLabel();
  bool svgLoaded_ = false;
};

}  // namespace plankora
