#include "model/ui/frmNew.h"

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

frmNew::frmNew(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmNew");
  auto* form = new QFormLayout(this);
  txtPaddlerWeight = AddField(form, "txtPaddlerWeight", "Paddler Weight", "190");
  txtCockpitLength = AddField(form, "txtCockpitLength", "Cockpit Length", "32");
  txtCockpitWidth = AddField(form, "txtCockpitWidth", "Cockpit Width", "18");
  txtCockpitAftToCG = AddField(form, "txtCockpitAftToCG", "Aft to Center of Gravity", "11");
  txtBeam = AddField(form, "txtBeam", "Beam", "23");
  txtLength = AddField(form, "txtLength", "Length", "204");
  txtDistanceBetweenCockpits = AddField(form, "txtDistanceBetweenCockpits", "Distance Between Cockpits", "60");
  txtPaddler1Weight = AddField(form, "txtPaddler1Weight", "Paddler 1 Weight", "190");
  txtCockpit1Length = AddField(form, "txtCockpit1Length", "Cockpit 1 Length", "32");
  txtCockpit1Width = AddField(form, "txtCockpit1Width", "Cockpit 1 Width", "18");
  txtCockpit1AftTocenterofgravity = AddField(form, "txtCockpit1AftTocenterofgravity", "Cockpit 1 Aft to Center of Gravity", "11");
  txtPaddler2Weight = AddField(form, "txtPaddler2Weight", "Paddler 2 Weight", "190");
  txtCockpit2Length = AddField(form, "txtCockpit2Length", "Cockpit 2 Length", "32");
  txtCockpit2Width = AddField(form, "txtCockpit2Width", "Cockpit 2 Width", "18");
  txtCockpit2Afttocenterofgravity = AddField(form, "txtCockpit2Afttocenterofgravity", "Cockpit 2 Aft to Center of Gravity", "11");

  txtLength->setVisible(false);
  setWindowTitle(QStringLiteral("New"));
}

void frmNew::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  P.form1().setEnabled(true);
}

}  // namespace plankora
