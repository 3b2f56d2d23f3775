// The Offsets window: "OK" writes the offsets table of every panel, bulkhead
// and the stern transom in decimal inches, sixteenths or centimetres, as its
// option buttons choose (Decimals at creation). It has no close box and
// lives until the program ends.
#pragma once

#include "export/offsets.h"
#include "export/ui/PanelExportWindow.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace plankora {

class frmOffsets : public PanelExportWindow {
  Q_OBJECT
 public:
  explicit frmOffsets(Program& program);

  // The units the option buttons choose.
  OffsetUnits Units() const;

  QLineEdit* txtFilenameOFFSETS = nullptr;
  QPushButton* Command3 = nullptr;  // "Change"
  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;  // "English"
  QLabel* Label2 = nullptr;  // "Metric"
  QFrame* Line1 = nullptr;
  QRadioButton* OptDec = nullptr;
  QRadioButton* Optfrac = nullptr;
  QRadioButton* OptMetDec = nullptr;

 protected:
  std::string FileText(const Design& d) override;
};

}  // namespace plankora
