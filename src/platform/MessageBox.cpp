/*
 * Shows a message box or, under scripting, records the message with the program title and returns
 * a queued answer. DefaultAnswer gives the result for a box with nothing queued or an unknown exec
 * result: OK for an OK box, No for Yes/No and Cancel for both boxes with Cancel.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace plankora::platform {
namespace {

MsgResult DefaultAnswer(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
  }
  // Reached only for a value outside the enumeration.
  return MsgResult::Cancel;
}

}  // namespace

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, QWidget* owner) {
  if (Script::Enabled()) {
    Script::RecordMessage({text, QString::fromLatin1(kProgramTitle), buttons, icon});
    return Script::NextMessageAnswer().value_or(DefaultAnswer(buttons));
  }
  QMessageBox box(owner);
  box.setWindowTitle(QString::fromLatin1(kProgramTitle));
  box.setText(text);
  // Plain text, so markup-like characters in the message show as typed.
  box.setTextFormat(Qt::PlainText);
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
  }
  switch (buttons) {
    case MsgButtons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MsgButtons::OKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // Any exec result not matched below falls back to the same answer as an empty script queue.
  switch (box.exec()) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return DefaultAnswer(buttons);
  }
}

}  // namespace plankora::platform
