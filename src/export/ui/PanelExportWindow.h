// The frame the three panel export windows share (frmPanelDXF, frmOffsets,
// frmExportPanelSVG): a file name box, "Change" (the save dialog), "Cancel"
// (hides) and "OK" (writes the whole file, says "Done" or "Done!" and hides).
//
// A window is made hidden by Program at its first use and builds its default
// path at its first showing, in the open design file's folder (the program
// folder while the design has no file), where "Change" opens the dialog too;
// afterwards it is only hidden and shown again, so its path stays from one
// export to the next of the same design. Shown after
// another design file was opened (or the design saved under another name),
// it builds the default path anew for that file. The writers read the Panels
// window's check boxes when "OK" is pressed; the windows are hidden when the
// Panels window closes. The DXF and the SVG write no file when nothing of the
// sheet is selected (the user is told), and name the ticked plates that lie
// outside the sheet area, and so are not written, before "Done". A file that cannot be written gives "could not write" and the path
// (the offsets window its own words) with the system's reason in a message
// box; the window then stays shown with its path, and nothing of the file is
// left behind. The open design's own file is refused, at "Change" and at
// "OK", and the window stays for another name. Tests script the dialog and the message boxes
// through platform::Script.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "export/panelexports.h"
#include "plans/sheet.h"

class QLineEdit;
class QPushButton;

namespace plankora {

class Program;
struct Design;

class PanelExportWindow : public QWidget {
  Q_OBJECT
 public:
  // What one window calls its parts.
  struct Names {
    const char* Window;
    const char* Caption;
    const char* FileBox;
    const char* ChangeButton;
    const char* Filter;
    const char* DefaultExt;
    const char* Suffix;    // after the design name: "_panels.dxf"
    const char* Fallback;  // without a design file: "Panels.dxf"
    const char* Done;      // "Done" or "Done!"
    // What a file that cannot be written is called, before the system's
    // reason; "" for "could not write " and the path.
    const char* NotWritten = "";
  };
  PanelExportWindow(Program& program, const Names& names, bool closeButton);

  // Handlers shared by the three windows.
  void Form_Load();
  void Change_Click();
  void Command2_Click();  // "Cancel"
  void Command4_Click();  // "OK"

  // The Panels window's check boxes as the writers read them now.
  SheetChecks PanelBoxes();

  QLineEdit* FileBox = nullptr;
  QPushButton* ChangeButton = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  // The file's text from the model as it stands.
  virtual std::string FileText(const Design& d) = 0;
  // What the file holds of the sheet's parts as the boxes stand; none for
  // the offsets table, which writes every part whatever the boxes say.
  virtual std::optional<SheetExportContents> Contents(const Design&) { return std::nullopt; }
  // Makes the text and writes it to the file name box's path; true when
  // written (a failure, a number in the text that is not finite or the open
  // design's own file among them, has been reported).
  bool WriteToBox(const std::function<std::string()>& text);
  // Where the default path and the save dialog lie: the design file's
  // folder, or the program folder while the design has no file.
  std::filesystem::path StartFolder() const;
  // Reports why the model cannot be exported; true when it can.
  bool ModelExportable();
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  Program& P;

 private:
  Names names_;
  bool closeButton_;
  QRect FrameEstimate() const;
  void KeepOnScreen();
  bool loaded_ = false;
  bool placed_ = false;
  std::string filledFor_;  // the design file the default path was built for
};

}  // namespace plankora
