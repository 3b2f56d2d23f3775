/*
 * Draws the selected joint's Bézier segments over the top and bottom edges of its developed panel,
 * and lets the user flip or reverse the joint, add, remove or drag vertices, set the joint gap,
 * and save or load the shape as text. Every change ends in DrawPuzzleJoint, which rebuilds the
 * whole picture from P.design, the zoom slider and the two scroll bars. Mouse editing keeps its
 * state in S, and the JointMouse functions report whether to redraw or to pass the edit on. Edits
 * reach the Panels window through HandJointEditToPanels, which does nothing unless that window is
 * visible. The editor watches the Panels window with an event filter and closes when that window
 * hides, closes or is destroyed.
 */
#include "plans/ui/frmPuzzleJointsEDIT.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

#include "geometry/bezier.h"
#include "model/storablechange.h"
#include "model/ui/filecommands.h"
#include "plans/plates.h"
#include "plans/sheet.h"
#include "plans/ui/JointTree.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/mCommonDialog.h"
#include "platform/twips.h"
#include "platform/System.h"
#include "shell/ui/Program.h"

namespace plankora {

namespace {

using jointtree::Numbered;

// Description and pattern pairs separated by bars, passed to the file dialogs.
const char* const kShapeFilter = "TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*";

void Place(QWidget* w, int left, int top, int width, int height) {
  using platform::TwipsToPixels;
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void Message(const std::string& text, QWidget* owner) {
  platform::MsgBox(QString::fromStdString(text), platform::MsgButtons::OK, platform::MsgIcon::None, owner);
}

// A tool button's picture: a small curve with its control points and the
// tool's mark, on the button face or, pressed, on an orange ground.
QPixmap ToolImage(bool add, bool pressed) {
  // 30 by 30 pixels, matching the icon size the tool buttons are given.
  QPixmap pm(30, 30);
  pm.fill(pressed ? QColor(255, 165, 0) : QColor(212, 208, 200));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath curve(QPointF(4, 24));
  curve.cubicTo(QPointF(8, 6), QPointF(18, 26), QPointF(24, 8));
  p.setPen(QPen(Qt::black, 1));
  p.drawPath(curve);
  p.setBrush(QColor(0, 128, 128));
  // The curve's two end points get filled teal dots.
  for (QPointF c : {QPointF(4, 24), QPointF(24, 8)}) p.drawEllipse(c, 2, 2);
  // Add shows a green plus centred at (20, 24); remove shows a red cross over the same square.
  if (add) {
    p.setPen(QPen(QColor(0, 160, 0), 3));
    p.drawLine(QPointF(20, 19), QPointF(20, 29));
    p.drawLine(QPointF(15, 24), QPointF(25, 24));
  } else {
    p.setPen(QPen(QColor(220, 0, 0), 3));
    p.drawLine(QPointF(15, 19), QPointF(25, 29));
    p.drawLine(QPointF(25, 19), QPointF(15, 29));
  }
  return pm;
}

}  // namespace

// Refuses to open when the design has no joints, pointing the user to the window that adds them.
void ShowPuzzleJointEditor(Program& p, QWidget* owner) {
  if (p.design.NumJoints == 0) {
    Message("Use 'Edit\\Puzzle Joints' to add joints.", owner);
    return;
  }
  p.jointsEDIT().ShowWindow();
}

// All controls are children of Inner, which sits below the menu bar, so their twip coordinates
// start under the menu.
frmPuzzleJointsEDIT::frmPuzzleJointsEDIT(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmPuzzleJointsEDIT");
  setWindowTitle(QStringLiteral("Edit Puzzle Joints"));
  platform::SetWindowFrame(this, {.Caption = true, .CloseBox = true, .MinButton = true, .MaxButton = true});
  platform::KeepOnScreen(this);
  setAttribute(Qt::WA_DeleteOnClose);

  Menu = new QMenuBar(this);
  Menu->setObjectName("Menu");
  FilePuzzleJoint = Menu->addMenu(QStringLiteral("File"));
  FilePuzzleJoint->setObjectName("FilePuzzleJoint");
  SavePuzzleJoint = FilePuzzleJoint->addAction(QStringLiteral("Save Puzzle Joint"));
  SavePuzzleJoint->setObjectName("SavePuzzleJoint");
  LoadPuzzleJoint = FilePuzzleJoint->addAction(QStringLiteral("Load Puzzle Joint"));
  LoadPuzzleJoint->setObjectName("LoadPuzzleJoint");
  Inner = new QWidget(this);
  Inner->setObjectName("Inner");
  const int menuHeight = Menu->sizeHint().height();
  Menu->setGeometry(0, 0, platform::TwipsToPixels(kWidthTwips), menuHeight);
  Inner->setGeometry(0, menuHeight, platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips));
  resize(platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips) + menuHeight);

  auto button = [&](const char* name, const char* caption, int l, int w) {
    auto* b = new QPushButton(QString::fromLatin1(caption), Inner);
    b->setObjectName(QString::fromLatin1(name));
    Place(b, l, 120, w, 375);
    return b;
  };
  auto label = [&](const char* name, const char* caption, int l, int w) {
    auto* lab = new QLabel(QString::fromLatin1(caption), Inner);
    lab->setObjectName(QString::fromLatin1(name));
    Place(lab, l, 120, w, 255);
    return lab;
  };
  auto tool = [&](const char* name, const char* tip, int l) {
    auto* b = new QToolButton(Inner);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIconSize(QSize(30, 30));
    Place(b, l, 120, 450, 450);
    return b;
  };
  Command1 = button("Command1", "Flip", 120, 495);
  Command2 = button("Command2", "Reverse", 720, 855);
  Label2 = label("Label2", "Joint Gap Size:", 1800, 1095);
  Label3 = label("Label3", "", 3000, 2775);
  cmdAdd = tool("cmdAdd", "Add Vertex", 6000);
  cmdRemove = tool("cmdRemove", "Remove Vertex", 6480);
  Label1 = label("Label1", "Zoom", 7080, 495);
  Slider1 = new QSlider(Qt::Horizontal, Inner);
  Slider1->setObjectName("Slider1");
  // Zoom runs from 1 to 20 and starts at 6. Its value is also used as the scroll bars' page step.
  Slider1->setRange(1, 20);
  Slider1->setValue(6);
  Slider1->setPageStep(2);
  Slider1->setSingleStep(1);
  Place(Slider1, 7560, 120, 3255, 375);

  TreeView1 = new QTreeWidget(Inner);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  Place(TreeView1, 0, 600, 1815, 6615);
  Picture1 = new PictureBox(Inner);
  Picture1->setObjectName("Picture1");
  Picture1->BackColor = RGB(255, 255, 255);
  Place(Picture1, 1800, 600, 8895, 6615);
  VScroll1 = new QScrollBar(Qt::Vertical, Inner);
  VScroll1->setObjectName("VScroll1");
  HScroll1 = new QScrollBar(Qt::Horizontal, Inner);
  HScroll1->setObjectName("HScroll1");
  // Both pan bars run from 0 to 100 and start centred at 50.
  for (QScrollBar* b : {VScroll1, HScroll1}) {
    b->setRange(0, 100);
    b->setValue(50);
    b->setPageStep(3);
  }
  Place(VScroll1, 10680, 600, 255, 6615);
  Place(HScroll1, 2160, 7200, 8535, 255);

  // The gap checkbox, the gap slider and Text1 are hidden, but they still hold state.
  // DrawJointSegment reads the checkbox, Slider2 sets the gap exponent, and Text1 receives
  // DragCode on each mouse-up.
  chkJointGap = new QCheckBox(QStringLiteral("Joint Gap"), Inner);
  chkJointGap->setObjectName("chkJointGap");
  chkJointGap->setChecked(true);
  Place(chkJointGap, 1200, 7320, 975, 255);
  chkJointGap->hide();
  Slider2 = new QSlider(Qt::Horizontal, Inner);
  Slider2->setObjectName("Slider2");
  // Gap exponent from 1 to 7. Form_Load replaces the default of 3 with the design's preference.
  Slider2->setRange(1, 7);
  Slider2->setValue(3);
  Slider2->setPageStep(1);
  Slider2->setSingleStep(1);
  Place(Slider2, 1320, 7320, 375, 375);
  Slider2->hide();
  Text1 = new QLineEdit(Inner);
  Text1->setObjectName("Text1");
  Place(Text1, 0, 7200, 1095, 285);
  Text1->hide();

  // The four pictures are built once. ShowToolImages picks one per button from the pressed flags.
  addNormal_ = ToolImage(true, false);
  addDown_ = ToolImage(true, true);
  removeNormal_ = ToolImage(false, false);
  removeDown_ = ToolImage(false, true);
  ShowToolImages();

  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) { TreeView1_NodeClick(n); });
  connect(Slider1, &QSlider::valueChanged, this, &frmPuzzleJointsEDIT::Slider1_Change);
  connect(HScroll1, &QScrollBar::valueChanged, this, &frmPuzzleJointsEDIT::Scroll_Change);
  connect(VScroll1, &QScrollBar::valueChanged, this, &frmPuzzleJointsEDIT::Scroll_Change);
  connect(Slider2, &QSlider::valueChanged, this, &frmPuzzleJointsEDIT::Slider2_Change);
  connect(chkJointGap, &QCheckBox::clicked, this, &frmPuzzleJointsEDIT::chkJointGap_Click);
  connect(Command1, &QPushButton::clicked, this, &frmPuzzleJointsEDIT::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmPuzzleJointsEDIT::Command2_Click);
  connect(cmdAdd, &QToolButton::clicked, this, &frmPuzzleJointsEDIT::cmdAdd_Click);
  connect(cmdRemove, &QToolButton::clicked, this, &frmPuzzleJointsEDIT::cmdRemove_Click);
  connect(SavePuzzleJoint, &QAction::triggered, this, &frmPuzzleJointsEDIT::SavePuzzleJoint_Click);
  connect(LoadPuzzleJoint, &QAction::triggered, this, &frmPuzzleJointsEDIT::LoadPuzzleJoint_Click);
  connect(Picture1, &PictureBox::MouseDown, this, &frmPuzzleJointsEDIT::Picture1_MouseDown);
  connect(Picture1, &PictureBox::MouseMove, this, &frmPuzzleJointsEDIT::Picture1_MouseMove);
  connect(Picture1, &PictureBox::MouseUp, this, &frmPuzzleJointsEDIT::Picture1_MouseUp);
}

// Form_Load runs only on the first showing. Unlike the placement window, activation does not
// rebuild the tree.
void frmPuzzleJointsEDIT::ShowWindow() {
  if (!loaded_) Form_Load();
  show();
  raise();
  activateWindow();
}

void frmPuzzleJointsEDIT::ShowToolImages() {
  cmdAdd->setIcon(QIcon(addPressed_ ? addDown_ : addNormal_));
  cmdRemove->setIcon(QIcon(removePressed_ ? removeDown_ : removeNormal_));
  // The cross cursor shows only in add mode; remove mode keeps the arrow.
  Picture1->setCursor(S.AddVertexMode != 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

// --- loading, layout, closing ---------------------------------------------------------

void frmPuzzleJointsEDIT::Form_Load() {
  // Resets the tools and the drag, moves the scroll bars to Inner's edges, and rebuilds the tree.
  // MarkJoint here reads SelectedJoint as it stood before this load.
  loaded_ = true;
  Design& d = P.design;
  S.DragCode = 0;
  S.AddVertexMode = S.RemoveVertexMode = 0;
  addPressed_ = removePressed_ = false;
  ShowToolImages();
  VScroll1->move(Inner->width() - VScroll1->width(), VScroll1->y());
  HScroll1->move(HScroll1->x(), Inner->height() - HScroll1->height());
  Label3->setText(QString::fromStdString(JointGapText(Slider2->value())));
  VScroll1->setPageStep(Slider1->value());
  HScroll1->setPageStep(Slider1->value());

  TreeView1->clear();
  jointtree::AddRootAndPanels(TreeView1, d);
  jointtree::AddJointNodes(TreeView1, d);
  jointtree::MarkJoint(TreeView1, d.SelectedJoint);

  // Selects joint 1 and its panel, or nothing when NumJoints is 0.
  d.SelectedJoint = d.NumJoints >= 1 ? 1 : 0;
  d.SelectedJointPanel = d.SelectedJoint != 0 ? d.PuzzleJoints[1].Panel : 0;
  PrepareJointsForEditor(d);

  FollowPanelsWindow();
  // setValue triggers Slider2_Change only when the value differs, which writes the same preference
  // back, updates the label, repaints and passes the edit to the Panels window.
  Slider2->setValue(d.Prefs.PuzzleJointGapExponent);
  DrawPuzzleJoint();
  // setChecked from code does not emit clicked, so chkJointGap_Click does not run and the slider
  // is enabled here directly.
  chkJointGap->setChecked(true);
  Slider2->setEnabled(true);
}

// printPanels() is reached only after IsPrintPanelsLoaded reports the window loaded.
bool PanelsWindowOpen(Program& p) { return p.IsPrintPanelsLoaded() && p.printPanels().isVisible(); }

// Moves the event filter to whichever Panels window is loaded now; the same window as before
// changes nothing. Destruction of the watched window clears the pointer first, so closeEvent does
// not touch a dead object, and then closes the editor.
void frmPuzzleJointsEDIT::FollowPanelsWindow() {
  QWidget* panels = P.IsPrintPanelsLoaded() ? &P.printPanels() : nullptr;
  if (panels == watchedPanels_) return;
  if (watchedPanels_) watchedPanels_->removeEventFilter(this);
  watchedPanels_ = panels;
  if (panels) {
    panels->installEventFilter(this);
    connect(panels, &QObject::destroyed, this, [this] {
      watchedPanels_ = nullptr;
      close();
    });
  }
}

bool frmPuzzleJointsEDIT::eventFilter(QObject* watched, QEvent* e) {
  // The editor closes with the Panels window, whose plates it edits.
  if (watched == watchedPanels_ && (e->type() == QEvent::Hide || e->type() == QEvent::Close) && isVisible())
    close();
  // The filter never consumes the event, so the Panels window still hides or closes as asked.
  return QWidget::eventFilter(watched, e);
}

// The menu keeps its height and Inner takes the rest, never less than 0. Layout follows only after
// Form_Load.
void frmPuzzleJointsEDIT::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Menu->setGeometry(0, 0, width(), Menu->height());
  Inner->setGeometry(0, Menu->height(), width(), std::max(0, height() - Menu->height()));
  if (loaded_) Form_Resize();
}

// Each dimension of the picture grows to fill Inner beside the scroll bars only when more than 10
// pixels would remain. For example, Inner width 700, bar 16 and picture x 120 leave 564, so the
// picture becomes 564 wide and the bar moves to 684.
void frmPuzzleJointsEDIT::Form_Resize() {
  const int w = Inner->width(), h = Inner->height();
  if (w - VScroll1->width() - Picture1->x() > 10) {
    VScroll1->move(w - VScroll1->width(), VScroll1->y());
    Picture1->resize(w - VScroll1->width() - Picture1->x(), Picture1->height());
    HScroll1->resize(Picture1->width(), HScroll1->height());
  }
  if (h - HScroll1->height() - Picture1->y() > 10) {
    HScroll1->move(HScroll1->x(), h - HScroll1->height());
    Picture1->resize(Picture1->width(), h - HScroll1->height() - Picture1->y());
    VScroll1->resize(VScroll1->width(), Picture1->height());
  }
  DrawPuzzleJoint();
}

// Clears the joint selection, any drag and both tool modes, and shows both tools released.
void frmPuzzleJointsEDIT::Form_Unload() {
  P.design.SelectedJointPanel = 0;
  P.design.SelectedJoint = 0;
  S.DragCode = 0;
  S.AddVertexMode = S.RemoveVertexMode = 0;
  addPressed_ = removePressed_ = false;
  ShowToolImages();
}

// Stops following the Panels window before unloading. The unload is skipped once the program has
// ended.
void frmPuzzleJointsEDIT::closeEvent(QCloseEvent* e) {
  if (watchedPanels_) watchedPanels_->removeEventFilter(this);
  watchedPanels_ = nullptr;
  if (!P.Ended()) Form_Unload();
  e->accept();
}

// --- the tree, zoom, pan and gap -----------------------------------------------------------

void frmPuzzleJointsEDIT::TreeView1_NodeClick(QTreeWidgetItem* node) {
  // A panel click only changes the selection and does not repaint. A joint click repaints, and its
  // node is bolded only after the number passes the range check.
  if (!node) return;
  if (QTreeWidgetItem* root = TreeView1->topLevelItem(0)) root->setExpanded(true);
  jointtree::ExpandAllPlain(TreeView1);
  Design& d = P.design;
  const QString text = node->text(0);
  if (text.contains("Panel ")) {
    jointtree::SetBold(node, true);
    d.SelectedJointPanel = jointtree::NumberInText(text);
    d.SelectedJoint = 0;
  } else if (text.contains("Joint ")) {
    const int j = jointtree::NumberInText(text);
    if (j < 1 || j > d.NumJoints) return;
    jointtree::SetBold(node, true);
    d.SelectedJoint = j;
    d.SelectedJointPanel = d.PuzzleJoints[j].Panel;
    DrawPuzzleJoint();
  }
}

// The page step equals the zoom value, so at zoom 6 a page click moves the view by 6 of the 100
// scroll steps.
void frmPuzzleJointsEDIT::Slider1_Change() {
  VScroll1->setPageStep(Slider1->value());
  HScroll1->setPageStep(Slider1->value());
  DrawPuzzleJoint();
}

void frmPuzzleJointsEDIT::Scroll_Change() { DrawPuzzleJoint(); }

// The gap exponent is stored in the design's preferences, so the drawing and the Panels window
// both read the new value.
void frmPuzzleJointsEDIT::Slider2_Change() {
  P.design.Prefs.PuzzleJointGapExponent = Slider2->value();
  Label3->setText(QString::fromStdString(JointGapText(Slider2->value())));
  DrawPuzzleJoint();
  HandJointEditToPanels();
}

void frmPuzzleJointsEDIT::chkJointGap_Click() {
  Slider2->setEnabled(chkJointGap->isChecked());
  DrawPuzzleJoint();
}

// --- drawing ------------------------------------------------------------------------------

void frmPuzzleJointsEDIT::DrawPuzzleJoint() {
  // The view comes from the joint, zoom, pan and picture size. With no selected joint, or a view
  // that is not Ok, the picture is left blank.
  PictureBox& pic = *Picture1;
  Design& d = P.design;
  pic.BackColor = RGB(255, 255, 255);
  PuzzleJoint* J = SelectedJointRecord(d);
  const JointEditorView v =
      J ? JointEditorViewFor(d, *J, Slider1->value(), HScroll1->value(), VScroll1->value(), pic.width(), pic.height())
        : JointEditorView{};
  if (!v.Ok) {
    S.EditorViewWidth = 0;  // nothing shown, nothing within reach
    pic.Cls();
    pic.update();
    return;
  }
  // Maps the picture to the view's coordinates, so all following drawing uses design units.
  pic.Scale(v.X1, v.Y1, v.X2, v.Y2);
  pic.Cls();
  S.EditorViewWidth = v.Width;
  const DevelopedPanel& dp = d.DevelopedPanels[static_cast<size_t>(J->Panel)];
  pic.DrawWidth = 1;
  pic.DrawStyle = PictureBox::DrawSolid;
  // The point arrays are indexed from 1. n is clamped to the last valid index, so NumTopPoints 10
  // on a vector of size 8 draws lines from 1 to 7.
  auto edge = [&](const std::vector<Point3D>& line, int n) {
    n = std::min<int>(n, static_cast<int>(line.size()) - 1);
    for (int i = 1; i <= n - 1; ++i) pic.Line(line[i].X, line[i].Y, line[i + 1].X, line[i + 1].Y, RGB(0, 0, 0));
  };
  edge(dp.TopLine, dp.NumTopPoints);
  edge(dp.BottomLine, dp.NumBottomPoints);
  pic.FillStyle = PictureBox::FillSolid;
  pic.FillColor = RGB(0, 128, 128);
  // Handle sizes scale with the view width: at width 600, end points get radius 3 and control
  // points radius 2.
  const double W = S.EditorViewWidth;
  for (int k = 1; k <= J->NumSegments; ++k) {
    const JointSegment& s = J->Segments[static_cast<size_t>(k)];
    pic.Circle(s.P0.X, s.P0.Y, W / 200, RGB(0, 0, 0));
    pic.Circle(s.P3.X, s.P3.Y, W / 200, RGB(0, 0, 0));
    pic.Circle(s.P1.X, s.P1.Y, W / 300, RGB(0, 0, 0));
    pic.Circle(s.P2.X, s.P2.Y, W / 300, RGB(0, 0, 0));
  }
  const int n = J->NumSegments;
  for (int k = 1; k <= n; ++k) {
    const JointSegment& s = J->Segments[static_cast<size_t>(k)];
    // Position code: a lone segment gets 3, the first gets 1, the last gets 2 and middle ones get
    // 0. With n = 3 the codes are 1, 0 and 2.
    DrawJointSegment(pic, s, n == 1 ? 3 : k == 1 ? 1 : k == n ? 2 : 0);
    // Dotted handles join P0 to P1 and P3 to P2. The solid style is restored so the next segment's
    // curve draws solid.
    pic.DrawStyle = PictureBox::DrawDot;
    pic.Line(s.P0.X, s.P0.Y, s.P1.X, s.P1.Y, RGB(0, 0, 0));
    pic.Line(s.P3.X, s.P3.Y, s.P2.X, s.P2.Y, RGB(0, 0, 0));
    pic.DrawStyle = PictureBox::DrawSolid;
  }
  pic.update();
}

void frmPuzzleJointsEDIT::DrawJointSegment(PictureBox& pic, const JointSegment& seg, int position) {
  if (!chkJointGap->isChecked()) {
    // Without the gap only the centre line is drawn.
    Point3D c = seg.P0;
    pic.DrawWidth = 1;
    // t steps by 0.01 from 0.01, so about a hundred short chords follow the curve from P0.
    for (double t = 0.01; t <= 1.01; t = t + 0.01) {
      const Point3D q = BezierPoint(seg.P0, seg.P1, seg.P2, seg.P3, t);
      pic.Line(q.X, q.Y, c.X, c.Y, RGB(0, 0, 0));
      c = q;
    }
    return;
  }
  std::vector<SheetLine> lines;
  lines.reserve(200);
  // Gap outlines are drawn red at width 2 with no offset, and the pen width is set back to 1
  // afterwards.
  JointSegmentSheetLines(seg, 0, 0, position, P.design.Prefs.PuzzleJointGapExponent, lines);
  pic.DrawWidth = 2;
  for (const SheetLine& l : lines) pic.Line(l.X1, l.Y1, l.X2, l.Y2, RGB(255, 0, 0));
  pic.DrawWidth = 1;
}

// --- shape operations and tools --------------------------------------------------------------

void frmPuzzleJointsEDIT::HandJointEditToPanels() {
  // Plate meshes are rebuilt and the panels redrawn only while the Panels window is visible.
  if (!PanelsWindowOpen(P)) return;
  updatePlateMeshes(P.design);
  P.printPanels().drawpanels();
}

// Flip and Reverse turn every point of the joint about its base line; a
// point dragged far off the panel can land where no Save can store it, and
// then the joint stays as it was.
bool frmPuzzleJointsEDIT::TurnJointStorably(bool (*turn)(Design&), const char* turned) {
  bool done = false;
  // done records whether turn changed the joint. The message appears only when ChangeStorably
  // reports the result could not be stored.
  if (ChangeStorably(P.design, [&] { return done = turn(P.design); })) return done;
  Message(std::string("The ") + turned +
              " joint does not fit on its panel: a control point would lie too far off the panel to be stored.",
          this);
  return false;
}

void frmPuzzleJointsEDIT::Command1_Click() {
  // Repaints and updates the Panels window only when the flip was applied and stored.
  if (!TurnJointStorably(&FlipSelectedJoint, "flipped")) return;
  DrawPuzzleJoint();
  HandJointEditToPanels();
}

void frmPuzzleJointsEDIT::Command2_Click() {
  if (!TurnJointStorably(&ReverseSelectedJoint, "reversed")) return;
  DrawPuzzleJoint();
  HandJointEditToPanels();
}

// The two tools exclude each other: pressing Add releases Remove. -1 marks a mode as on and 0 as
// off.
void frmPuzzleJointsEDIT::cmdAdd_Click() {
  if (addPressed_) {
    addPressed_ = false;
    S.AddVertexMode = 0;
  } else {
    addPressed_ = true;
    S.AddVertexMode = -1;
    S.RemoveVertexMode = 0;
    removePressed_ = false;
  }
  ShowToolImages();
}

void frmPuzzleJointsEDIT::cmdRemove_Click() {
  if (removePressed_) {
    removePressed_ = false;
    S.RemoveVertexMode = 0;
  } else {
    S.AddVertexMode = 0;
    S.RemoveVertexMode = -1;
    removePressed_ = true;
    addPressed_ = false;
  }
  ShowToolImages();
}

// --- the joint shape file -------------------------------------------------------------------

void frmPuzzleJointsEDIT::SavePuzzleJoint_Click() {
  PuzzleJoint* J = SelectedJointRecord(P.design);
  if (!J) return;
  std::string text;
  // The shape text is built first, so a shape that cannot be written is refused before the file
  // dialog opens.
  if (JointShapeResult r = JointShapeText(*J, text); !r.Ok) {
    Message(r.Reason, this);
    return;
  }
  std::string file, title, filter = kShapeFilter;
  int index = 1, flags = 0;
  if (!mCommonDialog::ShowSave(file, title, true, filter, index, "", "", "TXT", this, flags)) return;
  // Stops without saving when RefuseOpenDesignFile refuses the chosen file.
  if (RefuseOpenDesignFile(P, file, this)) return;
  if (JointShapeResult r = SaveJointShape(*J, file); !r.Ok) {
    Message(r.Reason, this);
    return;
  }
  Message("Done...", this);
}

void frmPuzzleJointsEDIT::LoadPuzzleJoint_Click() {
  if (!SelectedJointRecord(P.design)) return;
  std::string file, title, filter = kShapeFilter;
  int index = 1, flags = 0;
  bool readOnly = false;
  if (!mCommonDialog::ShowOpen(file, title, true, false, readOnly, false, filter, index, "", "", "TXT", this, flags))
    return;
  // The joint record is looked up again after the dialog returns rather than held across it.
  // JointReachFor gives the limits the loaded shape is checked against.
  PuzzleJoint* J = SelectedJointRecord(P.design);
  if (!J) return;
  if (JointShapeResult r = LoadJointShape(file, *J, JointReachFor(P.design, *J)); !r.Ok) {
    Message(r.Reason, this);
    return;
  }
  // -1 is the value this code stores as the design's modified flag.
  P.design.DesignModified = -1;
  DrawPuzzleJoint();
  HandJointEditToPanels();
}

// --- mouse editing ------------------------------------------------------------------------------

void frmPuzzleJointsEDIT::Picture1_MouseDown(int, int, double x, double y) {
  // Paint and timer events may run during the add-vertex search; the
  // user's input waits until the click is done.
  const JointMouseResult r = JointMouseDown(P.design, S, x, y, [] {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  // Repaints only when the mouse handler asks for it.
  if (r.Redraw) DrawPuzzleJoint();
}

void frmPuzzleJointsEDIT::Picture1_MouseMove(int, int, double x, double y) {
  if (JointMouseMove(P.design, S, x, y).Redraw) DrawPuzzleJoint();
}

void frmPuzzleJointsEDIT::Picture1_MouseUp(int, int, double, double) {
  const JointMouseResult r = JointMouseUp(P.design, S);
  // The Panels window is updated once a drag or edit ends, not on every move.
  if (r.HandOver) HandJointEditToPanels();
  Text1->setText(QString::number(S.DragCode));
}

}  // namespace plankora
