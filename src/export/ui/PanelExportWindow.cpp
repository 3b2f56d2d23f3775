#include "export/ui/PanelExportWindow.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "export/panelexports.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/MessageBox.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

int Px(int twips) { return platform::TwipsToPixels(twips); }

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
  // The default path names the open design's file: a box filled for another
  // design (one opened or saved under another name since) is filled anew,
  // while a path typed for this design stays.
  if (!loaded_ || P.design.CurrentFileName != filledFor_) {
    loaded_ = true;
    Form_Load();
  }
  QWidget::showEvent(e);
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
      DefaultExportPath(P.ProgramFolder(), P.design.CurrentFileName, names_.Suffix, names_.Fallback).string()));
}

void PanelExportWindow::Change_Click() {
  std::string fileName, fileTitle, filter = names_.Filter;
  int filterIndex = 1, flags = 0;
  if (mCommonDialog::ShowSave(fileName, fileTitle, true, filter, filterIndex, "", "", names_.DefaultExt, this, flags))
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

bool PanelExportWindow::WriteToBox(const std::string& text) {
  const std::string failed = WriteExportFile(FileBox->text().toStdString(), text);
  if (failed.empty()) return true;
  platform::MsgBox(QString::fromStdString(failed), platform::MsgButtons::OK, platform::MsgIcon::None, this);
  return false;
}

void PanelExportWindow::Command4_Click() {
  if (!ModelExportable()) return;
  if (!WriteToBox(FileText(P.design))) return;
  platform::MsgBox(QString::fromLatin1(names_.Done), platform::MsgButtons::OK, platform::MsgIcon::None, this);
  hide();
}

}  // namespace plankora
