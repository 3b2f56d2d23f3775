// The Preferences window: station counts, stitches, buttock lines, the
// puzzle-joint gap and the unit system. OK stores the entries and writes
// prf; the gap and unit options take effect at once.
#pragma once

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plankora {

class Program;
struct Design;
struct PrefValues;

class frmPreferences : public QWidget {
  Q_OBJECT
 public:
  explicit frmPreferences(Program& program);

  static constexpr int kWidthTwips = 4155, kHeightTwips = 3090;

  void Form_Load();
  void Form_Activate();
  void optGap32_Click();
  void optGap64_Click();
  void optGap128_Click();
  void OptCm_Click();
  void OptInches_Click();
  void Command1_Click();

  QLabel* Label1 = nullptr;
  QLineEdit* txtNumberofSections = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* txtNumberofSectionsPrints = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtStitchLength = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* txtStitchMarkLength = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* txtNumbuttocks = nullptr;
  QLabel* Label6 = nullptr;
  QRadioButton* optGap32 = nullptr;
  QRadioButton* optGap64 = nullptr;
  QRadioButton* optGap128 = nullptr;
  QFrame* Line1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* OptInches = nullptr;
  QRadioButton* OptCm = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Fill(bool activating);
  void Recompute();
  // A stitch entry that cannot be kept: the open design could not be saved
  // with it (`trial`, the design with the entry, when the entry enters the
  // design), or prf written with `wanted` would not be read back. Then the box
  // shows `kept` (inches) again, the message names the box and the text
  // typed, and true: the setting stays as it was.
  bool RefuseStitchEntry(QLineEdit* box, const char* boxName, const PrefValues& wanted, const Design* trial,
                         double kept);

  Program& P;
};

}  // namespace plankora
