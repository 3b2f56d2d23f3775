// The tree of panels and joints that both puzzle-joint windows show: a root
// "Panels" (key "r"), a node "Panel n" (key "TreeView_Panel n") per panel in
// panel order, and under each the nodes "Joint j" (key "TreeView_Joint j")
// of its joints in joint order. A chosen node is recognised by its text.
#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace plankora {

struct Design;

namespace jointtree {

// "Panel 3", "TreeView_Joint 12": a word, a blank, the number.
QString Numbered(const char* word, int n);
// Adds a node as the last child of parent (a top-level node for nullptr).
QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& key, const QString& text);
// The node with this key, nullptr when there is none.
QTreeWidgetItem* NodeByKey(const QTreeWidget* tree, const QString& key);
// The root and the panel nodes; then the joint nodes under their panels.
void AddRootAndPanels(QTreeWidget* tree, const Design& d);
void AddJointNodes(QTreeWidget* tree, const Design& d);
void SetBold(QTreeWidgetItem* node, bool bold);
// Every node expanded and not bold.
void ExpandAllPlain(QTreeWidget* tree);
// Every node expanded and not bold, then the node of joint j bold and selected.
void MarkJoint(QTreeWidget* tree, int j);
// The whole number after the first blank of a node's text.
int NumberInText(const QString& text);

}  // namespace jointtree
}  // namespace plankora
