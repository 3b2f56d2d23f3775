/*
 * Builds and searches the puzzle-joint tree held in a QTreeWidget. Each node stores a string key
 * in its user-role data, and lookups walk every node comparing that key. AddRootAndPanels must run
 * before AddJointNodes, because a joint is hung under the panel node found by key; a joint whose
 * panel has no node is skipped. MarkJoint resets every node to expanded and plain, then bolds and
 * selects one joint. NumberInText reads a number back from a node's text.
 */
#include "plans/ui/JointTree.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>

#include "model/design.h"
#include "runtime/numbers.h"

namespace plankora::jointtree {

namespace {
// The key lives apart from the display text, so a node's text can change while lookups by key
// still work.
constexpr int kKeyRole = Qt::UserRole;
}

QString Numbered(const char* word, int n) { return QString::fromLatin1(word) + " " + QString::number(n); }

QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& key, const QString& text) {
  auto* n = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  n->setText(0, text);
  n->setData(0, kKeyRole, key);
  return n;
}

// Linear walk in iterator order, returning the first match. The const_cast is needed only because
// the iterator takes a non-const tree; nothing is changed.
QTreeWidgetItem* NodeByKey(const QTreeWidget* tree, const QString& key) {
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
    if ((*it)->data(0, kKeyRole).toString() == key) return *it;
  return nullptr;
}

void AddRootAndPanels(QTreeWidget* tree, const Design& d) {
  QTreeWidgetItem* root = AddNode(tree, nullptr, "r", "Panels");
  for (int p = 1; p <= d.NumPanels; ++p) AddNode(tree, root, Numbered("TreeView_Panel", p), Numbered("Panel", p));
}

void AddJointNodes(QTreeWidget* tree, const Design& d) {
  // Joints count from 1. The size test stops the loop when NumJoints exceeds the stored joints, so
  // no entry past the vector's end is read.
  for (int j = 1; j <= d.NumJoints && j < static_cast<int>(d.PuzzleJoints.size()); ++j)
    if (QTreeWidgetItem* panel = NodeByKey(tree, Numbered("TreeView_Panel", d.PuzzleJoints[j].Panel)))
      AddNode(tree, panel, Numbered("TreeView_Joint", j), Numbered("Joint", j));
}

void SetBold(QTreeWidgetItem* node, bool bold) {
  QFont f = node->font(0);
  f.setBold(bold);
  node->setFont(0, f);
}

void ExpandAllPlain(QTreeWidget* tree) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    (*it)->setExpanded(true);
    SetBold(*it, false);
  }
}

void MarkJoint(QTreeWidget* tree, int j) {
  ExpandAllPlain(tree);
  if (QTreeWidgetItem* n = NodeByKey(tree, Numbered("TreeView_Joint", j))) {
    SetBold(n, true);
    tree->setCurrentItem(n);
  }
}

int NumberInText(const QString& text) {
  // With no blank, indexOf gives -1 and mid(0) takes the whole text. For "Joint 12" the blank is
  // at 5 and the text from 6 is "12".
  const int blank = text.indexOf(' ');
  // The result of LeadingNumber is floored, which rounds toward negative infinity, so -2.5 becomes
  // -3.
  return static_cast<int>(std::floor(LeadingNumber(text.mid(blank + 1).toStdString())));
}

}  // namespace plankora::jointtree
