// The Data window's controls, its activation refresh and its key handler.
#include "hydrostatics/ui/frmInfo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <QVBoxLayout>

#include "platform/BandedStyle.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "hydrostatics/display.h"
#include "runtime/numbers.h"
#include "shell/ui/Program.h"

namespace plankora {

// --- the tabbed control ------------------------------------------------------

SSTab::SSTab(QWidget* parent) : QWidget(parent) {
  // Lays the control out as a column: a header whose grid holds the tab buttons, then the page
  // stack, which takes all spare height. No tab exists until AddTab is called.
  setObjectName("SSTab1");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  // AddTab reaches the button grid by finding this header under its object name, so the name must
  // stay as it is.
  auto* header = new QWidget(this);
  header->setObjectName("SSTab1Tabs");
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  v->addWidget(header);
  stack_ = new QStackedWidget(this);
  v->addWidget(stack_, 1);
  // The group is exclusive, so checking one tab button unchecks the rest. idClicked hands over the
  // id that AddTab gave the button, which is the tab's index, and SetTab brings that page to
  // front.
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { SetTab(id); });
}

namespace {

// A tab of the strip: a flat, checkable button whose caption wraps between
// words, so that four tabs share a row of the narrow window.
class WrappingTabButton : public QPushButton {
 public:
  // The height-for-width policy makes the layout ask heightForWidth for the height at the width it
  // grants. The Fixed vertical policy then holds the button to exactly that height, so a caption
  // wrapped onto two lines gets a taller button.
  explicit WrappingTabButton(const QString& caption) : QPushButton(caption) {
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
  }
  // The narrowest useful width is the widest single word plus the padding on both sides. For
  // "Current Station" that is the wider of the two words plus 6 pixels, with each word on its own
  // line.
  QSize minimumSizeHint() const override {
    int widest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    return {widest + 2 * kPad, heightForWidth(widest + 2 * kPad)};
  }
  // The preferred width keeps the whole caption on one line.
  QSize sizeHint() const override {
    const int w = fontMetrics().horizontalAdvance(text()) + 2 * kPad;
    return {w, heightForWidth(w)};
  }
  bool hasHeightForWidth() const override { return true; }
  // Measures the caption wrapped in the width left inside the padding. The 10000-pixel height is
  // only a bound large enough that no line is cut, and std::max keeps the width at 1 or more when
  // w is 6 or less.
  int heightForWidth(int w) const override {
    QRect r = fontMetrics().boundingRect(QRect(0, 0, std::max(1, w - 2 * kPad), 10000),
                                         Qt::AlignCenter | Qt::TextWordWrap, text());
    return r.height() + 2 * kPad;
  }

 protected:
  // The option's text is cleared so the style paints only the bevel and its checked or flat look.
  // The caption is then drawn here, wrapped and centred inside the padding, in the button text
  // colour of the active or disabled group.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(kPad, kPad, -kPad, -kPad), Qt::AlignCenter | Qt::TextWordWrap, text());
  }

 private:
  // Pixels of padding on each side. The size hints, heightForWidth and paintEvent all use it, so
  // the measured and the drawn text match.
  static constexpr int kPad = 3;
};

}  // namespace

// The new tab's index is the current count. buttons_, pages_ and visible_ run in parallel and grow
// together, so one index reaches a tab's button, page and visibility.
QWidget* SSTab::AddTab(const QString& caption) {
  const int i = TabCount();
  auto* b = new WrappingTabButton(caption);
  b->setObjectName(QStringLiteral("SSTab1Tab%1").arg(i));
  b->setCheckable(true);
  b->setFlat(true);
  // The static_cast relies on the header's layout being the QGridLayout made in the constructor.
  auto* grid = static_cast<QGridLayout*>(findChild<QWidget*>("SSTab1Tabs")->layout());
  // Buttons go four to a row: index 4 lands in row 1, column 0, so eight tabs make two rows of
  // four.
  grid->addWidget(b, i / 4, i % 4);
  // The button's id in the group is the tab index, which idClicked passes on to SetTab.
  group_->addButton(b, i);
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("SSTab1Page%1").arg(i));
  // The page is made without a parent and gets one when it is added to the stack.
  stack_->addWidget(page);
  buttons_.push_back(b);
  pages_.push_back(page);
  visible_.push_back(true);
  // The first tab added is brought to front at once, so its button is checked and matches the page
  // shown.
  if (i == 0) SetTab(0);
  return page;
}

// Returns the stack's current index, which is -1 while no tab exists.
int SSTab::Tab() const { return stack_->currentIndex(); }

// Out-of-range indices are ignored. Visibility is not checked, so a hidden tab can still be
// brought to front this way.
void SSTab::SetTab(int i) {
  if (i < 0 || i >= TabCount()) return;
  stack_->setCurrentIndex(i);
  // Through the exclusive group, checking this button unchecks the others, which keeps the strip
  // in step when code chooses the tab.
  buttons_[i]->setChecked(true);
}

// An index out of range counts as hidden.
bool SSTab::TabVisible(int i) const { return i >= 0 && i < TabCount() && visible_[i]; }

// Only the button is hidden; the page stays in the stack and keeps its index.
void SSTab::SetTabVisible(int i, bool visible) {
  if (i < 0 || i >= TabCount()) return;
  visible_[i] = visible;
  buttons_[i]->setVisible(visible);
  // A hidden tab in front gives its place to the first visible one.
  if (!visible && Tab() == i) {
    // If no tab is visible, the loop finds none and the hidden tab stays in front.
    for (int j = 0; j < TabCount(); ++j) {
      if (visible_[j]) {
        SetTab(j);
        break;
      }
    }
  }
}

// --- building the window -----------------------------------------------------

namespace {

template <typename W>
W* Named(W* w, const char* name) {
  // Gives the control its object name and returns it unchanged, so a control can be made, named
  // and stored in one expression.
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Caption text is read as UTF-8.
QLabel* Caption(const char* text) { return new QLabel(QString::fromUtf8(text)); }

// A row's caption: wraps between words where the narrow window needs it.
QLabel* WrappedCaption(const char* text) {
  QLabel* l = Caption(text);
  l->setWordWrap(true);
  return l;
}

// The width of a value column: a box or read-out holds a number with its unit.
constexpr int kValueWidth = 72;

// A read-out: a label with a border.
QLabel* Readout(const char* name) {
  // A sunken panel at least one value column wide, with a fixed height so it does not grow when
  // the grid is stretched.
  auto* l = Named(new QLabel, name);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(kValueWidth);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return l;
}

// Boxes are 72 to 96 pixels wide. BuildSelection lifts this cap for the coordinate boxes.
QLineEdit* Box(const char* name, const char* text = "") {
  auto* e = Named(new QLineEdit(QString::fromLatin1(text)), name);
  e->setMinimumWidth(kValueWidth);
  e->setMaximumWidth(kValueWidth + 24);
  return e;
}

QPushButton* Button(const char* name, const char* caption) {
  auto* b = Named(new QPushButton(QString::fromUtf8(caption)), name);
  b->setAutoDefault(false);
  // As wide as its caption needs, not the style's usual dialog-button width.
  b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
  return b;
}

QPushButton* SetButton(const char* name) {
  // The caption is "Set". If the caption's width plus 16 comes out under 36 pixels, the cap is
  // raised to 36.
  auto* b = Button(name, "Set");
  b->setMaximumWidth(std::max(b->maximumWidth(), 36));
  return b;
}

QCheckBox* Check(const char* name, const char* caption, bool ticked = false, const char* colour = nullptr) {
  auto* c = Named(new QCheckBox(QString::fromUtf8(caption)), name);
  c->setChecked(ticked);
  // The optional colour goes into a style sheet for the caption; "#ff0000", for example, writes
  // the caption in red.
  if (colour) c->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(colour)));
  return c;
}

QFrame* Rule(const char* name) {
  auto* f = Named(new QFrame, name);
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

// A frame filling a tab page, with a grid of rows: caption, value, extras.
QGridLayout* FramedGrid(QWidget* page, QGroupBox*& frame, const char* name) {
  // The page gets a column with the group box on top and a stretch below, so the rows stay packed
  // at the top however tall the page is.
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  // The caller's member is set through the reference, so it points at this group box.
  frame = Named(new QGroupBox, name);
  v->addWidget(frame);
  v->addStretch(1);
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  // Column 0, which holds the captions, takes all spare width; the value columns keep their
  // natural widths.
  grid->setColumnStretch(0, 1);
  return grid;
}

// Same layout as FramedGrid, with a plain widget in place of the group box.
QGridLayout* PlainGrid(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  auto* holder = new QWidget;
  v->addWidget(holder);
  v->addStretch(1);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  grid->setColumnStretch(0, 1);
  return grid;
}

// Appends a row: caption, then the widgets in the following columns. The
// last widget may reach over the free columns to its right, so that a long
// read-out is not cut.
void Row(QGridLayout* g, const char* caption, std::initializer_list<QWidget*> widgets) {
  // Columns run from 0 to 3: the caption goes in column 0 and the widgets start at column 1.
  constexpr int kColumns = 4;
  // rowCount gives the next free row, so each call appends below the last.
  const int r = g->rowCount();
  int c = 0;
  if (caption) g->addWidget(WrappedCaption(caption), r, c);
  ++c;
  int n = 0;
  // Every widget, even a null one, takes one column, so a null leaves a gap. With {box, button},
  // the box sits in column 1 and the button spans columns 2 and 3. With {box, unit, button}, they
  // fill columns 1, 2 and 3, and nothing spans because the last starts at column 3. A single
  // read-out spans columns 1 to 3.
  for (QWidget* w : widgets) {
    const bool last = ++n == static_cast<int>(widgets.size());
    if (w && last && c < kColumns - 1) {
      // Spanning cells are left-aligned so the widget keeps its own width instead of being
      // stretched across them.
      g->addWidget(w, r, c, 1, kColumns - c, Qt::AlignLeft);
    } else if (w) {
      g->addWidget(w, r, c);
    }
    ++c;
  }
}

// Spans all four columns of a new row.
void FullRow(QGridLayout* g, QWidget* w) { g->addWidget(w, g->rowCount(), 0, 1, 4); }

}  // namespace

// A top-level window with no parent.
frmInfo::frmInfo(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmInfo");
  // Fixed border, no caption, no control box, not in the task bar.
  platform::SetWindowFrame(this, {.Caption = false, .InTaskBar = false});
  setWindowTitle(QStringLiteral("Data"));

  // The top strip sits above the tab control, which takes all spare height.
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(2);
  auto* strip = new QWidget;
  strip->setObjectName("TopStrip");
  v->addWidget(strip);
  BuildTopStrip(strip);

  // Tabs are numbered in the order of these AddTab calls. SetTab and SetTabVisible take those
  // indices, so any kTab constant must match this order.
  SSTab1 = new SSTab;
  v->addWidget(SSTab1, 1);
  BuildDimensions(SSTab1->AddTab(QStringLiteral("Dimensions")));
  BuildCapacity(SSTab1->AddTab(QStringLiteral("Capacity")));
  BuildCockpits(SSTab1->AddTab(QStringLiteral("Cockpits")));
  BuildAreas(SSTab1->AddTab(QStringLiteral("Areas")));
  BuildCoefficients(SSTab1->AddTab(QStringLiteral("Coefficients")));
  BuildSeats(SSTab1->AddTab(QStringLiteral("Seats")));
  BuildSelection(SSTab1->AddTab(QStringLiteral("Selection")));
  BuildCurrentStation(SSTab1->AddTab(QStringLiteral("Current Station")));
  SSTab1->SetTab(kTabDimensions);
  platform::UseBandedFrames(this);

  // Handlers are connected only after every control exists. The member pointers must already be
  // set, and the cursor hook reaches only the boxes found at that moment.
  ConnectHandlers();
  // The size is given in twips and converted to screen pixels.
  resize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));
}

// Two grid rows: the X and Y read-outs on top, and below them the water level box with its Set,
// Detect and Auto controls.
void frmInfo::BuildTopStrip(QWidget* strip) {
  auto* g = new QGridLayout(strip);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(4);
  Label6 = Named(Caption("X"), "Label6");
  txtX = Readout("txtX");
  Label7 = Named(Caption("Y"), "Label7");
  txtY = Readout("txtY");
  Label2 = Named(WrappedCaption("Water Level"), "Label2");
  txtWaterLevel = Box("txtWaterLevel", "0");
  Command1 = SetButton("Command1");
  cmdDetect = Button("cmdDetect", "Detect");
  chkAutoDetect = Check("chkAutoDetect", "Auto");
  g->addWidget(Label6, 0, 0);
  g->addWidget(txtX, 0, 1);
  g->addWidget(Label7, 0, 2);
  g->addWidget(txtY, 0, 3);
  g->addWidget(Label2, 1, 0);
  g->addWidget(txtWaterLevel, 1, 1);
  g->addWidget(Command1, 1, 2);
  g->addWidget(cmdDetect, 1, 3);
  g->addWidget(chkAutoDetect, 1, 4);
  // Lies under the tab control and is never seen or written.
  Label69 = Readout("Label69");
  Label69->setParent(strip);
  Label69->hide();
}

void frmInfo::BuildDimensions(QWidget* page) {
  QGridLayout* g = FramedGrid(page, FrameDimensions, "FrameDimensions");
  // Each editable figure is a box followed by its Set button, and Row lets the button span the
  // free columns to its right. Their handlers are connected in ConnectHandlers.
  txtKayakLength = Box("txtKayakLength");
  Command5 = SetButton("Command5");
  Row(g, "Length", {txtKayakLength, Command5});
  txtKayakWidth = Box("txtKayakWidth");
  Command10 = SetButton("Command10");
  Row(g, "Width", {txtKayakWidth, Command10});
  txtKayakHeight = Box("txtKayakHeight");
  Command23 = SetButton("Command23");
  Row(g, "Height", {txtKayakHeight, Command23});
  Row(g, "Length of Water Line (LWL)", {txtLWL = Readout("txtLWL")});
  Row(g, " Beam (BOA)", {txtBOA = Readout("txtBOA")});
  Row(g, "Water Line Beam (BWL)", {txtBWL = Readout("txtBWL")});
  Row(g, "Draft", {txtDraft = Readout("txtDraft")});
  Row(g, "Flare", {lblFlare = Readout("lblFlare")});
  FullRow(g, Line1 = Rule("Line1"));
  txtEntryHalfAngle = Readout("txtEntryHalfAngle");
  // The Visible boxes take the colours given here: red for the entry and exit half angles and LCB,
  // blue for LCF, and green for midship, which alone starts ticked.
  chkEntryHalfAngle = Check("chkEntryHalfAngle", "Visible", false, "#ff0000");
  Row(g, "Entry Half Angle (degrees)", {txtEntryHalfAngle, chkEntryHalfAngle});
  // The measured-from boxes start at "36" until Form_Activate writes the model's values.
  txtStartMeasuredFrom = Box("txtStartMeasuredFrom", "36");
  Command6 = SetButton("Command6");
  Row(g, "Measured From:", {txtStartMeasuredFrom, Command6});
  txtExitHalfAngle = Readout("txtExitHalfAngle");
  chkExitHalfAngle = Check("chkExitHalfAngle", "Visible", false, "#ff0000");
  Row(g, "Exit Half Angle (degrees)", {txtExitHalfAngle, chkExitHalfAngle});
  txtEndMeasuredFrom = Box("txtEndMeasuredFrom", "36");
  Command11 = SetButton("Command11");
  Row(g, "Measured From:", {txtEndMeasuredFrom, Command11});
  FullRow(g, Line2 = Rule("Line2"));
  Row(g, "Length to Beam Ratio (LWL / BWL) 5 (slow)-14 (fast)",
      {txtLengthtoBeamRatio = Readout("txtLengthtoBeamRatio")});
  Row(g, "WSA to Wet Volume Ratio ", {txtWSAtoDisplacementRatio = Readout("txtWSAtoDisplacementRatio")});
  Row(g, "Theoretical Top Speed - Froude ", {txtTheoreticalTopSpeed = Readout("txtTheoreticalTopSpeed")});
  FullRow(g, Line3 = Rule("Line3"));
  txtLCB = Readout("txtLCB");
  chkLCBVisible = Check("chkLCBVisible", "Visible", false, "#ff0000");
  Row(g, "LCB", {txtLCB, chkLCBVisible});
  Row(g, "% LCB", {txtLCBPercent = Readout("txtLCBPercent")});
  Row(g, "Hull Form", {txtLCBForm = Readout("txtLCBForm")});
  lblLCF = Readout("lblLCF");
  chkLCFVisible = Check("chkLCFVisible", "Visible", false, "#0000ff");
  Row(g, "LCF", {lblLCF, chkLCFVisible});
  Row(g, "%LCF", {lblLCFPercent = Readout("lblLCFPercent")});
  lblMidship = Readout("lblMidship");
  chkMidship = Check("chkMidship", "Visible", true, "#008000");
  Row(g, "Midship", {lblMidship, chkMidship});
  Row(g, "Start of Water Line", {lblStartofWaterline = Readout("lblStartofWaterline")});
  Row(g, "End of Water Line", {lblEndofWaterline = Readout("lblEndofWaterline")});
}

void frmInfo::BuildCapacity(QWidget* page) {
  QGridLayout* g = FramedGrid(page, FrameCapacity, "FrameCapacity");
  // These rows hold three widgets: the box in column 1, the unit caption in column 2 and Set in
  // column 3, so none of them spans.
  txtPaddlerWeight = Box("txtPaddlerWeight", "0");
  lblWeight1 = Named(Caption("lbs"), "lblWeight1");
  Command2 = SetButton("Command2");
  Row(g, "Paddler 1 Weight", {txtPaddlerWeight, lblWeight1, Command2});
  TxtPaddler2Weight = Box("TxtPaddler2Weight", "0");
  lblWeight2 = Named(Caption("lbs"), "lblWeight2");
  Command13 = SetButton("Command13");
  Row(g, "Paddler 2 Weight", {TxtPaddler2Weight, lblWeight2, Command13});
  txtCargoWeight = Box("txtCargoWeight", "0");
  lblWeight3 = Named(Caption("lbs"), "lblWeight3");
  Command3 = SetButton("Command3");
  Row(g, "Cargo Weight", {txtCargoWeight, lblWeight3, Command3});
  txtMaterialWeightPerSquareFoot = Box("txtMaterialWeightPerSquareFoot", "0");
  lblPPSQFT_TO_KGPSQM = Named(Caption("lbs/ft^2"), "lblPPSQFT_TO_KGPSQM");
  Command4 = SetButton("Command4");
  Row(g, "Wood Weight ", {txtMaterialWeightPerSquareFoot, lblPPSQFT_TO_KGPSQM, Command4});
  txtKayakWeight = Readout("txtKayakWeight");
  lblWeight4 = Named(Caption("lbs"), "lblWeight4");
  Row(g, "Boat Weight", {txtKayakWeight, lblWeight4});
  txtTargetDisplacement = Readout("txtTargetDisplacement");
  lblWeight5 = Named(Caption("lbs"), "lblWeight5");
  Row(g, "Target Displacement", {txtTargetDisplacement, lblWeight5});
  Row(g, "Total Volume", {txtTV = Readout("txtTV")});
  // A row without a caption puts the gallons read-out under the volume row above it.
  Row(g, nullptr, {txtTotalVolumeGallons = Readout("txtTotalVolumeGallons")});
  Row(g, "Wet Volume", {txtWV = Readout("txtWV")});
  Row(g, nullptr, {txtWetVolumeGallons = Readout("txtWetVolumeGallons")});
  txtDisplacement = Readout("txtDisplacement");
  lblWeight6 = Named(Caption("lbs"), "lblWeight6");
  Row(g, "Design Displacement", {txtDisplacement, lblWeight6});
}

void frmInfo::BuildCockpits(QWidget* page) {
  QGridLayout* g = FramedGrid(page, FrameCockpit, "FrameCockpit");
  txtDistanceBetweenCockpits = Box("txtDistanceBetweenCockpits", "0");
  Command12 = SetButton("Command12");
  Row(g, "Distance between cockpits", {txtDistanceBetweenCockpits, Command12});
  FullRow(g, chkAutoPositionCockpit = Check("chkAutoPositionCockpit", "Auto Position Cockpits"));
  // Copies the caption's font and makes it bold, to head each cockpit's rows.
  auto bold = [](const char* text) {
    QLabel* l = Caption(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
  };
  FullRow(g, bold("Cockpit 1"));
  // Form_Activate enables cockpit 2's boxes and Set buttons only while the design has two
  // cockpits.
  txtCockpitLength = Box("txtCockpitLength", "0");
  Command7 = SetButton("Command7");
  Row(g, "Length", {txtCockpitLength, Command7});
  txtCockpitWidth = Box("txtCockpitWidth", "0");
  Command8 = SetButton("Command8");
  Row(g, "Width", {txtCockpitWidth, Command8});
  txtCockpitAftToCG = Box("txtCockpitAftToCG", "0");
  Command9 = SetButton("Command9");
  Row(g, "Cockpit Aft to CG", {txtCockpitAftToCG, Command9});
  Row(g, "Front Depth", {lblFrontDepth1 = Readout("lblFrontDepth1")});
  Row(g, "Rear Depth", {lblRearDepth1 = Readout("lblRearDepth1")});
  FullRow(g, bold("Cockpit 2"));
  txtCockpit2Length = Box("txtCockpit2Length", "0");
  Command14 = SetButton("Command14");
  Row(g, "Length", {txtCockpit2Length, Command14});
  txtCockpit2Width = Box("txtCockpit2Width", "0");
  Command15 = SetButton("Command15");
  Row(g, "Width", {txtCockpit2Width, Command15});
  txtCockpit2AfttoCG = Box("txtCockpit2AfttoCG", "0");
  Command16 = SetButton("Command16");
  Row(g, "Cockpit Aft to CG", {txtCockpit2AfttoCG, Command16});
  Row(g, "Front Depth", {lblFrontDepth2 = Readout("lblFrontDepth2")});
  Row(g, "Rear Depth", {lblRearDepth2 = Readout("lblRearDepth2")});
}

void frmInfo::BuildAreas(QWidget* page) {
  QGridLayout* g = FramedGrid(page, FrameAreas, "FrameAreas");
  // Read-outs only; nothing on this tab can be edited.
  Row(g, "Total Surface Area", {txtTSA = Readout("txtTSA")});
  Row(g, "Wet Surface Area (WSA)", {txtWSA = Readout("txtWSA")});
  Row(g, "Water Plane Area", {txtWaterPlaneArea = Readout("txtWaterPlaneArea")});
  Row(g, "Max Wet Cross Section Area", {txtAx = Readout("txtAx")});
}

void frmInfo::BuildCoefficients(QWidget* page) {
  QGridLayout* g = FramedGrid(page, FrameCoefficients, "FrameCoefficients");
  Row(g, "Block Coefficient - Cb", {txtCb = Readout("txtCb")});
  Row(g, "Prismatic Coefficient - Cp", {txtCp = Readout("txtCp")});
  Row(g, "MidShip Coefficient - Cm", {txtCm = Readout("txtCm")});
  Row(g, "Waterplane Coefficient - Cwp", {txtCwp = Readout("txtCwp")});
  // Command17 and the shear clamp text are built and hidden at once, though Command17 still gets
  // its click handler in ConnectHandlers.
  Command17 = Button("Command17", "Command17");
  FullRow(g, Command17);
  Command17->hide();
  txtShearclamps = Named(new QPlainTextEdit, "txtShearclamps");
  FullRow(g, txtShearclamps);
  txtShearclamps->hide();
}

void frmInfo::BuildSeats(QWidget* page) {
  // This tab has no frame, and Form_Activate hides it on every activation.
  QGridLayout* g = PlainGrid(page);
  FullRow(g, chkBowFlotationCompartment = Check("chkBowFlotationCompartment", "Bow Flotation Compartment"));
  FullRow(g, chkSternFlotationCompartment =
                 Check("chkSternFlotationCompartment", "Stern Flotation Compartment"));
  Command21 = Button("Command21", "Add Seat");
  Command22 = Button("Command22", "Remove Seat");
  // A row without a caption: Add Seat in column 1, Remove Seat spanning columns 2 and 3.
  Row(g, nullptr, {Command21, Command22});
  Row(g, "Number of Seats", {txtNumberOfSeats = Box("txtNumberOfSeats")});
  Command18 = Button("Command18", "<");
  txtCurrentSeat = Box("txtCurrentSeat");
  Command19 = Button("Command19", ">");
  // The current seat box sits between the < and > buttons, across columns 1 to 3.
  Row(g, nullptr, {Command18, txtCurrentSeat, Command19});
  lblPosX = Named(Caption("X:"), "lblPosX");
  lblPosY = Named(Caption("Y: "), "lblPosY");
  Row(g, "Position", {lblPosX, lblPosY});
  txtSeatLength = Box("txtSeatLength");
  Command20 = SetButton("Command20");
  Row(g, "Length", {txtSeatLength, Command20});
}

void frmInfo::BuildSelection(QWidget* page) {
  QGridLayout* g = PlainGrid(page);
  Row(g, "ID", {lblID = Readout("lblID")});
  Row(g, "Type", {lblType = Readout("lblType")});
  // Unlike the read-outs around it, the position is a plain label without a border.
  Row(g, "Position", {lblPosition = Named(new QLabel, "lblPosition")});
  txtSelectedVertexX = Box("txtSelectedVertexX", "0");
  cmdSelectedVertexX = SetButton("cmdSelectedVertexX");
  Label67 = Named(Caption("in"), "Label67");
  Row(g, "X", {txtSelectedVertexX, cmdSelectedVertexX, Label67});
  txtSelectedVertexY = Box("txtSelectedVertexY", "0");
  cmdSelectedVertexY = SetButton("cmdSelectedVertexY");
  Label16 = Named(Caption("in"), "Label16");
  Row(g, "Y", {txtSelectedVertexY, cmdSelectedVertexY, Label16});
  txtSelectedVertexZ = Box("txtSelectedVertexZ", "0");
  cmdSelectedVertexZ = SetButton("cmdSelectedVertexZ");
  Label27 = Named(Caption("in"), "Label27");
  Row(g, "Z", {txtSelectedVertexZ, cmdSelectedVertexZ, Label27});
  // The "in" unit captions are hidden.
  for (QLabel* l : {Label67, Label16, Label27}) l->hide();
  // A coordinate is written with up to 15 significant digits: each box holds
  // the longest, a sign and "0.0000" before them, whole.
  for (QLineEdit* e : {txtSelectedVertexX, txtSelectedVertexY, txtSelectedVertexZ}) {
    e->setMinimumWidth(platform::LineEditWidthFor(e, QStringLiteral("-0.0000") + QString(15, QLatin1Char('8'))));
    // Box capped the width at 96 pixels; lifting that cap lets the larger minimum take effect.
    e->setMaximumWidth(QWIDGETSIZE_MAX);
  }
  FullRow(g, Line4 = Rule("Line4"));
  TxtYakP = Box("TxtYakP");
  Command24 = Button("Command24", "Command24");
  Row(g, nullptr, {TxtYakP, Command24});
  // Both are hidden, though Command24 is still connected to its handler.
  TxtYakP->hide();
  Command24->hide();
  // Nothing is selected until a view picks a vertex or a bulkhead.
  for (QWidget* w : std::initializer_list<QWidget*>{txtSelectedVertexX, txtSelectedVertexY, txtSelectedVertexZ,
                                                    cmdSelectedVertexX, cmdSelectedVertexY, cmdSelectedVertexZ})
    w->setEnabled(false);
}

void frmInfo::BuildCurrentStation(QWidget* page) {
  QGridLayout* g = FramedGrid(page, Frame1, "Frame1");
  // Only Show Station Dimensions starts ticked. The angles box and the angles text are hidden.
  FullRow(g, chkShowDimensions = Check("chkShowDimensions", "Show Station Dimensions", true));
  FullRow(g, chkShowAngles = Check("chkShowAngles", "Show Angles Between Panels"));
  chkShowAngles->hide();
  // Read-only boxes show station figures that cannot be typed into; each starts at "0".
  auto readOnly = [](const char* name) {
    QLineEdit* e = Box(name, "0");
    e->setReadOnly(true);
    return e;
  };
  Row(g, "Position -", {txtStationoffset = readOnly("txtStationoffset")});
  Row(g, "Height -", {txtStationHeight = readOnly("txtStationHeight")});
  Row(g, "Deck Height -", {txtStationDeckHeight = readOnly("txtStationDeckHeight")});
  Row(g, "Gunnel Height -", {txtStationGunnelHeight = readOnly("txtStationGunnelHeight")});
  Row(g, "Gunnel Width -", {txtStationGunnelWidth = readOnly("txtStationGunnelWidth")});
  Row(g, "Waterline Width -", {txtStationWaterlineWidth = readOnly("txtStationWaterlineWidth")});
  Row(g, "Draft -", {txtStationDraft = readOnly("txtStationDraft")});
  Row(g, "Rocker -", {txtStationRocker = readOnly("txtStationRocker")});
  Row(g, "Area -", {txtStationArea = readOnly("txtStationArea")});
  Row(g, "Wet Area -", {txtStationWetArea = readOnly("txtStationWetArea")});
  Row(g, "Deck Height to Gunnel", {txtDeckHeightToGunnel = Box("txtDeckHeightToGunnel", "Text1")});
  txtAngles = Named(new QPlainTextEdit, "txtAngles");
  FullRow(g, txtAngles);
  txtAngles->hide();
}

void frmInfo::ConnectHandlers() {
  // Connects clicked to a member function that takes no arguments, dropping the clicked flag. The
  // window is the context, so the connection ends with it.
  auto click = [this](QPushButton* b, void (frmInfo::*h)()) {
    connect(b, &QPushButton::clicked, this, [this, h] { (this->*h)(); });
  };
  click(Command1, &frmInfo::SetWaterLevel);
  click(Command5, &frmInfo::SetKayakLength);
  click(Command10, &frmInfo::SetKayakWidth);
  click(Command23, &frmInfo::SetKayakHeight);
  click(Command6, &frmInfo::SetStartMeasuredFrom);
  click(Command11, &frmInfo::SetEndMeasuredFrom);
  click(Command2, &frmInfo::SetPaddlerWeight);
  click(Command13, &frmInfo::SetPaddler2Weight);
  click(Command3, &frmInfo::SetCargoWeight);
  click(Command4, &frmInfo::SetMaterialWeight);
  click(Command12, &frmInfo::SetDistanceBetweenCockpits);
  click(Command7, &frmInfo::SetCockpitLength);
  click(Command8, &frmInfo::SetCockpitWidth);
  click(Command9, &frmInfo::SetCockpitAftToCG);
  click(Command14, &frmInfo::SetCockpit2Length);
  click(Command15, &frmInfo::SetCockpit2Width);
  click(Command16, &frmInfo::SetCockpit2AftToCG);
  click(cmdSelectedVertexX, &frmInfo::cmdSelectedVertexX_Click);
  click(cmdSelectedVertexY, &frmInfo::cmdSelectedVertexY_Click);
  click(cmdSelectedVertexZ, &frmInfo::cmdSelectedVertexZ_Click);
  click(Command21, &frmInfo::Command21_Click);
  click(Command22, &frmInfo::Command22_Click);
  click(Command18, &frmInfo::Command18_Click);
  click(Command19, &frmInfo::Command19_Click);
  click(cmdDetect, &frmInfo::cmdDetect_Click);
  click(Command17, &frmInfo::Command17_Click);
  click(Command24, &frmInfo::Command24_Click);
  // Command20 has no handler.

  // A check box's handler runs on every change of its value, whether the
  // user clicked it or the program set it.
  auto toggled = [this](QCheckBox* c, void (frmInfo::*h)()) {
    connect(c, &QCheckBox::toggled, this, [this, h] { (this->*h)(); });
  };
  toggled(chkAutoDetect, &frmInfo::chkAutoDetect_Click);
  toggled(chkAutoPositionCockpit, &frmInfo::chkAutoPositionCockpit_Click);
  toggled(chkLCBVisible, &frmInfo::chkLCBVisible_Click);
  toggled(chkLCFVisible, &frmInfo::chkLCFVisible_Click);
  toggled(chkMidship, &frmInfo::chkMidship_Click);
  toggled(chkEntryHalfAngle, &frmInfo::chkEntryHalfAngle_Click);
  toggled(chkExitHalfAngle, &frmInfo::chkExitHalfAngle_Click);
  toggled(chkShowDimensions, &frmInfo::chkShowDimensions_Click);
  toggled(chkShowAngles, &frmInfo::chkShowAngles_Click);
  toggled(chkBowFlotationCompartment, &frmInfo::chkBowFlotationCompartment_Click);
  toggled(chkSternFlotationCompartment, &frmInfo::chkSternFlotationCompartment_Click);

  // A number the program writes into a box shows from its first digit: a
  // narrow box would otherwise scroll to the cursor at the end and show only
  // the last digits of a long figure. Writing a box puts its cursor at the
  // end; without the focus only the program moves it.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    // Setting the position to 0 raises the signal again with now at 0, and the first test stops it
    // there, so the reset does not loop. Each box is the context of its own connection, so the
    // connection ends with that box.
    connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
      if (now != 0 && !box->hasFocus()) box->setCursorPosition(0);
    });
  }
}

// --- activation --------------------------------------------------------------

void frmInfo::changeEvent(QEvent* e) {
  // The base handler runs first. ActivationChange arrives both when the window gains activation
  // and when it loses it; isActiveWindow keeps only the gain, and nothing is refreshed once the
  // program has ended.
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !P.Ended()) Form_Activate();
}

void frmInfo::keyPressEvent(QKeyEvent* e) {
  // A key pressed while the window itself (none of its controls) has the
  // focus only sounds the beep.
  QWidget* focus = QApplication::focusWidget();
  // A focused child control handles the key in the usual way.
  if (focus && focus != this) {
    QWidget::keyPressEvent(e);
    return;
  }
  // With no focused widget at all, the beep also sounds. Accepting the event stops it from being
  // passed on.
  QApplication::beep();
  e->accept();
}

void frmInfo::Form_Activate() {
  platform::DoEvents();
  const Design& d = P.design;
  // Cockpit 2's fields follow the cockpit count.
  if (d.NumCockpits == 1 || d.NumCockpits == 2) {
    const bool two = d.NumCockpits == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{TxtPaddler2Weight, Command13, Command14, Command15,
                                                      Command16, txtCockpit2Width, txtCockpit2Length,
                                                      txtCockpit2AfttoCG})
      w->setEnabled(two);
  }
  // If the Cockpits tab is in front when hidden, SetTabVisible moves the view to the first visible
  // tab.
  SSTab1->SetTabVisible(kTabCockpits, d.NumCockpits == 1 || d.NumCockpits == 2);
  // The Seats tab is hidden on every activation, and the current seat is reset to 0 each time.
  SSTab1->SetTabVisible(kTabSeats, false);
  P.design.CurrentSeat = 0;

  // The input boxes show the model's values again.
  const Settings& u = d.Prefs;
  // Each model value is multiplied by its unit factor before it is shown. Writing the text leaves
  // the cursor at the end, and the hook from ConnectHandlers moves it back to 0 for boxes without
  // focus.
  auto show = [](QLineEdit* box, double v) { box->setText(QString::fromStdString(FormatGeneral(v))); };
  // Cockpits are indexed from 1 here, like the paddler weights: [1] is the first and [2] the
  // second.
  const Cockpit& c1 = d.Cockpits[1];
  const Cockpit& c2 = d.Cockpits[2];
  show(txtKayakLength, d.LengthScale * u.LengthFactor);
  // Only the width is rounded, to three decimals, before it is formatted.
  show(txtKayakWidth, RoundDecimals(d.BOA * u.LengthFactor, 3));
  show(txtPaddlerWeight, d.PaddlerWeights[1] * u.WeightFactor);
  show(TxtPaddler2Weight, d.PaddlerWeights[2] * u.WeightFactor);
  show(txtCargoWeight, d.CargoWeight * u.WeightFactor);
  show(txtMaterialWeightPerSquareFoot, d.MaterialWeightPerSquareFoot * u.ArealWeightFactor);
  show(txtWaterLevel, d.WaterLevel * u.LengthFactor);
  show(txtDistanceBetweenCockpits, c1.DistanceBetweenCockpits * u.LengthFactor);
  show(txtCockpitAftToCG, c1.AftToCG * u.LengthFactor);
  show(txtCockpitWidth, c1.Width * u.LengthFactor);
  show(txtCockpitLength, c1.Length * u.LengthFactor);
  show(txtCockpit2AfttoCG, c2.AftToCG * u.LengthFactor);
  show(txtCockpit2Width, c2.Width * u.LengthFactor);
  show(txtCockpit2Length, c2.Length * u.LengthFactor);
  show(txtStartMeasuredFrom, d.Hydro.EntryMeasuredFrom * u.LengthFactor);
  show(txtEndMeasuredFrom, d.Hydro.ExitMeasuredFrom * u.LengthFactor);

  // The compartment boxes take the design's switches; a change runs their
  // handlers as a click would.
  chkBowFlotationCompartment->setChecked(P.design.HasBowCompartment != 0);
  chkSternFlotationCompartment->setChecked(P.design.HasSternCompartment != 0);
}

}  // namespace plankora
