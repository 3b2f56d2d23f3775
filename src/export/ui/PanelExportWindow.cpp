#include "export/ui/PanelExportWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "export/panelexports.h"
#include "model/ui/filecommands.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/MessageBox.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "shell/programfolder.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

int Px(int twips) { return platform::TwipsToPixels(twips); }

// The area a window may take on the screen it shows on (the primary one when
// it has none yet).
QRect ScreenArea(const QWidget& w, QPoint at) {
  QScreen* s = QGuiApplication::screenAt(at);
  if (!s) s = w.screen();
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect();
}

// The top-left corner that puts `frame` wholly inside `area` (at its top-left
// corner when it is larger than the area).
QPoint Clamped(const QRect& frame, const QRect& area) {
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  return {x, y};
}

}  // namespace

PanelExportWindow::PanelExportWindow(Program& program, const Names& names, bool closeButton)
    : QWidget(nullptr), P(program), names_(names), closeButton_(closeButton) {
  setObjectName(QString::fromLatin1(names.Window));
  setWindowTitle(QString::fromLatin1(names.Caption));
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = closeButton, .MinButton = closeButton,
                                  .MaxButton = closeButton});
  if (closeButton) setAttribute(Qt::WA_DeleteOnClose);
  FileBox = new QLineEdit(this);
  FileBox->setObjectName(QString::fromLatin1(names.FileBox));
  FileBox->setGeometry(0, 0, Px(5535), Px(375));
  ChangeButton = new QPushButton(QStringLiteral("Change"), this);
  ChangeButton->setObjectName(QString::fromLatin1(names.ChangeButton));
  ChangeButton->setGeometry(Px(5640), 0, Px(735), Px(375));
  Command4 = new QPushButton(QStringLiteral("OK"), this);
  Command4->setObjectName("Command4");
  Command4->setGeometry(Px(4320), Px(480), Px(1095), Px(375));
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(Px(5520), Px(480), Px(855), Px(375));
  connect(ChangeButton, &QPushButton::clicked, this, [this] { Change_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void PanelExportWindow::showEvent(QShowEvent* e) {
  // Nothing gives these windows a place of their own: the first showing
  // centres one over the Panels window (else the screen), and every showing
  // keeps it wholly on the screen, so the window manager cannot leave it
  // hanging off an edge.
  if (!placed_) {
    placed_ = true;
    QRect frame = FrameEstimate();
    frame.moveCenter(P.IsPrintPanelsLoaded() ? P.printPanels().frameGeometry().center()
                                             : ScreenArea(*this, pos()).center());
    // A top-level window's place is its frame's corner.
    move(frame.topLeft());
  }
  KeepOnScreen();
  // The default path names the open design's file: a box filled for another
  // design (one opened or saved under another name since) is filled anew,
  // while a path typed for this design stays.
  if (!loaded_ || P.design.CurrentFileName != filledFor_) {
    loaded_ = true;
    Form_Load();
  }
  QWidget::showEvent(e);
}

QRect PanelExportWindow::FrameEstimate() const {
  // Before its first showing the window manager has not framed the window:
  // the Panels window's frame, drawn by the same manager, stands for its own.
  QRect frame = frameGeometry();
  if (frame == geometry() && P.IsPrintPanelsLoaded()) {
    const QWidget& panels = P.printPanels();
    const QRect pf = panels.frameGeometry(), pg = panels.geometry();
    frame.adjust(pf.left() - pg.left(), pf.top() - pg.top(), pf.right() - pg.right(), pf.bottom() - pg.bottom());
  }
  return frame;
}

void PanelExportWindow::KeepOnScreen() {
  const QRect frame = FrameEstimate();
  const QRect area = ScreenArea(*this, frame.center());
  if (area.isEmpty()) return;
  const QPoint to = Clamped(frame, area);
  if (to != frame.topLeft()) move(to);
}

void PanelExportWindow::closeEvent(QCloseEvent* e) {
  // The offsets window has no close box: whatever closes it only hides it.
  if (!closeButton_) {
    e->ignore();
    hide();
    return;
  }
  QWidget::closeEvent(e);
}

void PanelExportWindow::Form_Load() {
  filledFor_ = P.design.CurrentFileName;
  FileBox->setText(QString::fromStdString(
      DefaultExportPath(StartFolder(), P.design.CurrentFileName, names_.Suffix, names_.Fallback).string()));
}

std::filesystem::path PanelExportWindow::StartFolder() const {
  return ExportStartFolder(P.ProgramFolder(), P.design.CurrentFileName);
}

void PanelExportWindow::Change_Click() {
  std::string fileName, fileTitle, filter = names_.Filter;
  int filterIndex = 1, flags = 0;
  if (mCommonDialog::ShowSave(fileName, fileTitle, true, filter, filterIndex, StartFolder().string(), "",
                              names_.DefaultExt, this, flags) &&
      !RefuseOpenDesignFile(P, fileName, this))
    FileBox->setText(QString::fromStdString(fileName));
}

void PanelExportWindow::Command2_Click() { hide(); }

SheetChecks PanelExportWindow::PanelBoxes() {
  if (!P.IsPrintPanelsLoaded()) {
    SheetChecks none;
    return none;
  }
  return P.printPanels().Checks();
}

bool PanelExportWindow::ModelExportable() {
  const std::string problem = PanelExportProblem(P.design);
  if (problem.empty()) return true;
  platform::MsgBox(QStringLiteral("could not write ") + FileBox->text() + QStringLiteral(": ") +
                       QString::fromStdString(problem),
                   platform::MsgButtons::OK, platform::MsgIcon::None, this);
  return false;
}

bool PanelExportWindow::WriteToBox(const std::function<std::string()>& text) {
  // The window stays for another name.
  if (RefuseOpenDesignFile(P, FileBox->text().toStdString(), this)) return false;
  const std::string failed = WriteExportText(FileBox->text().toStdString(), text, names_.NotWritten);
  if (failed.empty()) return true;
  platform::MsgBox(QString::fromStdString(failed), platform::MsgButtons::OK, platform::MsgIcon::None, this);
  return false;
}

void PanelExportWindow::Command4_Click() {
  if (!ModelExportable()) return;
  const std::optional<SheetExportContents> contents = Contents(P.design);
  auto say = [this](const std::string& text) {
    platform::MsgBox(QString::fromStdString(text), platform::MsgButtons::OK, platform::MsgIcon::None, this);
  };
  // A file without a part would only be an empty drawing: nothing is
  // written and the window stays for another try.
  if (contents && contents->Parts == 0) {
    say(NothingSelectedText(*contents));
    return;
  }
  if (!WriteToBox([this] { return FileText(P.design); })) return;
  if (contents && !contents->PlatesOutside.empty()) say(PlatesOutsideText(*contents));
  platform::MsgBox(QString::fromLatin1(names_.Done), platform::MsgButtons::OK, platform::MsgIcon::None, this);
  hide();
}

}  // namespace plankora
