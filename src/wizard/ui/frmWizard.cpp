#include "wizard/ui/frmWizard.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCloseEvent>

#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {
namespace {

QLineEdit* AddField(QFormLayout* form, const char* name, const char* caption, const char* text) {
  auto* e = new QLineEdit(QString::fromLatin1(text));
  e->setObjectName(QString::fromLatin1(name));
  form->addRow(QString::fromUtf8(caption), e);
  return e;
}

[[maybe_unused]] QLabel* AddLabel(QFormLayout* form, const char* name, const char* beside) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromLatin1(name));
  form->addRow(QString::fromUtf8(beside), l);
  return l;
}

}  // namespace

frmWizard::frmWizard(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmWizard");
  auto* form = new QFormLayout(this);
  txtPaddlerWeight = AddField(form, "txtPaddlerWeight", "Paddler 1 Weight", "200");
  TxtPaddler2Weight = AddField(form, "TxtPaddler2Weight", "Paddler 2 Weight", "0");
  txtCargoWeight = AddField(form, "txtCargoWeight", "Cargo Weight", "50");
  txtCockpitLength = AddField(form, "txtCockpitLength", "Cockpit Length", "33");
  txtCockpitWidth = AddField(form, "txtCockpitWidth", "Cockpit Width", "18");
  txtCockpitAftToCG = AddField(form, "txtCockpitAftToCG", "Cockpit Aft to CG", "11");
  lblWeight1 = AddLabel(form, "lblWeight1", "Paddler 1 Weight");
  lblWeight2 = AddLabel(form, "lblWeight2", "Paddler 2 Weight");
  lblWeight3 = AddLabel(form, "lblWeight3", "Cargo Weight");
  setWindowTitle(QStringLiteral("Boat Wizard"));
}

void frmWizard::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  P.form1().setEnabled(true);
}

}  // namespace plankora
