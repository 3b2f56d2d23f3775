#include "hydrostatics/ui/frmInfo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

frmInfo::frmInfo(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmInfo");
  auto* form = new QFormLayout(this);
  txtStartMeasuredFrom = AddField(form, "txtStartMeasuredFrom", "Entry measured from", "36");
  txtEndMeasuredFrom = AddField(form, "txtEndMeasuredFrom", "Exit measured from", "36");
  txtPaddlerWeight = AddField(form, "txtPaddlerWeight", "Paddler 1 Weight", "0");
  TxtPaddler2Weight = AddField(form, "TxtPaddler2Weight", "Paddler 2 Weight", "0");
  txtCargoWeight = AddField(form, "txtCargoWeight", "Cargo Weight", "0");
  txtMaterialWeightPerSquareFoot = AddField(form, "txtMaterialWeightPerSquareFoot", "Wood Weight ", "0");
  txtSelectedVertexX = AddField(form, "txtSelectedVertexX", "X", "0");
  txtSelectedVertexY = AddField(form, "txtSelectedVertexY", "Y", "0");
  txtSelectedVertexZ = AddField(form, "txtSelectedVertexZ", "Z", "0");
  txtCockpitLength = AddField(form, "txtCockpitLength", "Cockpit Length", "0");
  txtCockpitWidth = AddField(form, "txtCockpitWidth", "Cockpit Width", "0");
  txtCockpitAftToCG = AddField(form, "txtCockpitAftToCG", "Aft to CG", "0");
  txtDistanceBetweenCockpits = AddField(form, "txtDistanceBetweenCockpits", "Distance Between Cockpits", "0");
  txtCockpit2Length = AddField(form, "txtCockpit2Length", "Cockpit 2 Length", "0");
  txtCockpit2Width = AddField(form, "txtCockpit2Width", "Cockpit 2 Width", "0");
  txtCockpit2AfttoCG = AddField(form, "txtCockpit2AfttoCG", "Cockpit 2 Aft to CG", "0");
  lblWeight1 = AddLabel(form, "lblWeight1", "Paddler 1 Weight");
  lblWeight2 = AddLabel(form, "lblWeight2", "Paddler 2 Weight");
  lblWeight3 = AddLabel(form, "lblWeight3", "Cargo Weight");
  lblWeight4 = AddLabel(form, "lblWeight4", "Boat Weight");
  lblWeight5 = AddLabel(form, "lblWeight5", "Target Displacement");
  lblWeight6 = AddLabel(form, "lblWeight6", "Design Displacement");
  lblPPSQFT_TO_KGPSQM = AddLabel(form, "lblPPSQFT_TO_KGPSQM", "Wood Weight ");
  lblID = AddLabel(form, "lblID", "ID");
  lblType = AddLabel(form, "lblType", "Type");
  auto button = [&](const char* name) {
    auto* b = new QPushButton(QStringLiteral("Set"));
    b->setObjectName(QString::fromLatin1(name));
    form->addRow(QString(), b);
    return b;
  };
  cmdSelectedVertexX = button("cmdSelectedVertexX");
  cmdSelectedVertexY = button("cmdSelectedVertexY");
  cmdSelectedVertexZ = button("cmdSelectedVertexZ");
  auto check = [&](const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromLatin1(caption));
    c->setObjectName(QString::fromLatin1(name));
    form->addRow(c);
    return c;
  };
  chkAutoDetect = check("chkAutoDetect", "Auto");
  chkAutoPositionCockpit = check("chkAutoPositionCockpit", "Auto Position Cockpits");
  chkBowFlotationCompartment = check("chkBowFlotationCompartment", "Bow Flotation Compartment");
  chkSternFlotationCompartment = check("chkSternFlotationCompartment", "Stern Flotation Compartment");
  setWindowTitle(QStringLiteral("Data"));
  resize(kWidthTwips / 15, height());
}

}  // namespace plankora
