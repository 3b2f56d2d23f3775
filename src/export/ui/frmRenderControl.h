// The Render Blueprints window: the tiled area of the plans sheet drawn tile
// by tile at 72 / 2^s pixels per inch onto the off-screen canvas picRender,
// each tile captured as one byte per pixel, and all tiles written as one GIF.
//
// The Panels window creates it with itself as the sheet's window: the run
// reads and disables that window's check boxes (found by their names) and
// reads the sheet through ReadSheet. The window goes with the Panels window;
// its scale and file name stay with the Program for the program's run (the
// file name while the same design file is open), and the default file name
// lies in the design file's folder. The run lets pending events run after
// each tile's fill and drawing and every 16 ms while it encodes; "Close"
// stays live, and the Panels window closing stops the run without a file.
// Tests construct it hidden and script its message boxes and dialog.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "export/plansimage.h"
#include "export/ui/PlansImageDrawing.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

namespace plankora {

class Program;
class PictureBox;

// The hidden form that holds the canvas; never shown.
class frmPicRender : public QWidget {
  Q_OBJECT
 public:
  frmPicRender();
  PictureBox* picRender = nullptr;
};

class frmRenderControl : public QWidget {
  Q_OBJECT
 public:
  frmRenderControl(Program& program, QWidget* panelsWindow);
  ~frmRenderControl() override;

  static constexpr int kWidthTwips = 8415, kHeightTwips = 1950, kLeftTwips = 6000, kTopTwips = 5790;

  // The sheet as the Panels window holds it, read when a run starts and
  // again for every tile; unset, the design's tiled area, tile size and
  // visible window with the Panels window's scroll bars.
  std::function<PlansSheetFrame()> ReadSheet;
  // The sheet plotters the drawing steps use (the development's own).
  SheetPlotters Plotters;

  void Form_Load();
  void Form_Activate();
  void sldrScale_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // The printed size of the tiled area at the slider's scale.
  QString ImageSizeText() const;
  bool IsRunning() const { return running_; }
  // Ends a run at its next pause without writing the file (the Panels
  // window is closing).
  void StopRun();

  // The last run's capture: one buffer per tile, row by row from the top,
  // one byte (the pixel's blue component) a pixel.
  struct BitmapInfo {
    int Type = 0, Width = 0, Height = 0, WidthBytes = 0, Planes = 1, BitsPixel = 32;
  };
  std::vector<std::vector<uint8_t>> TileBits;
  BitmapInfo TileBitmapInfo;
  int BytesPerPixel = 1;

  QLabel* Label1 = nullptr;
  QLineEdit* txtFilename = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label2 = nullptr;
  QSlider* sldrScale = nullptr;
  QLabel* lblScale = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command2 = nullptr;
  QLabel* Label4 = nullptr;

  frmPicRender* PicRenderForm();
  PictureBox* picRender();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The eleven boxes the run disables, in the order it disables them.
  std::vector<QCheckBox*> RunBoxes() const;
  QCheckBox* Box(const char* name) const;
  PlansImageChoices ReadChoices() const;
  PlansSheetFrame Sheet() const;
  // The design file's folder (the program folder while the design has no
  // file): the default path's folder and where "Change" starts.
  std::filesystem::path StartFolder() const;
  void SetScaleLabel(bool withBlank);
  // Enables the eleven boxes in the order of the run's end.
  void EnableRunBoxes();
  void EndRun();

  Program& P;
  QPointer<QWidget> panels_;
  frmPicRender* picForm_ = nullptr;
  bool loaded_ = false;
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace plankora
