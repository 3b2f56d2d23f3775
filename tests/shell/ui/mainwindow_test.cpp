/*
 * Checks the main strip window Form1: its menu table, its start-up geometry and values, and what
 * its commands do with and without an open design. Each test starts the program through the
 * ShellTest fixture, sets design fields such as DesignOpen and DesignModified directly, then
 * triggers QActions as a user would. Dialog and message answers are queued on Script beforehand,
 * and the dialogs, messages and opened links are read back from Script afterwards. Several tests
 * also cover the end of the run: the save question, the lock file, the files in the program
 * folder, and what may still happen once the program has ended.
 */
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <map>

#include "model/designfile.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/frmNew.h"
#include "platform/System.h"
#include "platform/twips.h"
#include "shell/ui/Form1.h"
#include "shell_fixture.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

using platform::MsgButtons;
using platform::MsgResult;
using platform::Script;

using MainWindow = ShellTest;

// Looks an action up by object name among Form1's children; an unknown name yields null, which
// MenuTable asserts against.
QAction* Item(Program& p, const char* name) {
  return p.form1().findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(MainWindow, MenuTable) {
  Program& p = Start();
  // One menu item's expected caption, shortcut and state just after start-up, before any design is
  // open.
  struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled, visible, checkable, checked;
  };
  const Row rows[] = {
      {"New", "New", "Ctrl+N", true, true, false, false},
      {"Wizard", "New - Row Boat Wizard", "Ctrl+W", true, true, false, false},
      {"Open", "Open", "Ctrl+O", true, true, false, false},
      {"Import", "Import", "", false, false, false, false},  // hidden items are disabled too
      {"Save", "Save", "Ctrl+S", true, true, false, false},
      {"SaveAs", "Save As", "", true, true, false, false},
      {"Exit", "Exit", "Ctrl+Q", true, true, false, false},
      {"Undo", "Undo", "Ctrl+Z", false, true, false, false},
      {"Redo", "Redo", "Ctrl+Y", false, true, false, false},
      {"AddBulkhead", "Add Bulkhead", "Ctrl+A", true, true, false, false},
      {"RemoveBulkhead", "Remove Bulkhead", "Ctrl+R", true, true, false, false},
      {"mPuzzleJoints", "Puzzle Joints", "", true, true, false, false},
      {"preferences", "Preferences", "", true, true, false, false},
      {"ViewData", "Data", "", true, true, true, false},
      {"ViewWaterLine", "Water Line", "", true, true, true, false},
      {"Buttocks", "Buttocks", "Ctrl+B", true, true, true, false},
      {"ShowPanelNumbers", "Panel Numbers", "", true, true, true, false},
      {"ViewDragCurves", "Drag Curves", "", true, true, false, false},
      {"Render3D", "3D Rendering", "", true, true, false, false},
      {"Save_Current_Layout", "Save Current Layout", "", true, true, false, false},
      {"Load_Layout", "Load Layout", "", true, true, false, false},
      {"SideOnly", "Side View", "", false, false, true, true},
      {"mnuVolDistView", "Volume Distribution View", "", false, false, true, true},
      {"Restore_Default", "Restore Default", "Ctrl+D", true, true, false, false},
      {"Wireframe", "Wireframe", "", true, true, true, false},
      {"Solid", "Solid", "", true, true, true, true},
      {"PreviewPanels", "Quick Preview Panels", "", true, true, false, false},
      {"PrintPanels", "High Quality Panels", "", true, true, false, false},
      {"About", "About Plankora", "", true, true, false, false},
      {"mnuWebsite", "Plankora Website", "", true, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    QAction* a = Item(p, r.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
    // An empty shortcut string builds an empty QKeySequence, so items without a shortcut are
    // checked as well.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut)));
    EXPECT_EQ(a->isEnabled(), r.enabled);
    EXPECT_EQ(a->isVisible(), r.visible);
    EXPECT_EQ(a->isCheckable(), r.checkable);
    EXPECT_EQ(a->isChecked(), r.checked);
  }
  // The order of every menu, separators ("-") and sub-menus (their caption)
  // included.
  Form1& f = p.form1();
  // Lists a menu as separators shown as "-", sub-menus by their caption text and plain items by
  // object name, matching how the expected lists below are written.
  auto order = [](QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
      out << (a->isSeparator() ? QString("-") : a->menu() ? a->text() : a->objectName());
    return out;
  };
  QStringList bar;
  for (QAction* a : f.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&View", "&Plans", "&Help"}));
  struct MenuOrder { QMenu* menu; QStringList items; };
  const MenuOrder menus[] = {
      {f.mnuFile, {"New", "Wizard", "-", "Open", "Import", "-", "Save", "SaveAs", "-", "Exit"}},
      {f.mnuEdit, {"Undo", "Redo", "-", "Bulkheads", "mPuzzleJoints", "-", "preferences"}},
      {f.mnuBulkheads, {"AddBulkhead", "RemoveBulkhead"}},
      {f.mnuView, {"ViewData", "-", "ViewWaterLine", "Buttocks", "ShowPanelNumbers", "-",
                   "ViewDragCurves", "Render3D", "-", "Layout", "Draw Mode", "Viewports"}},
      {f.mnuLayout, {"Save_Current_Layout", "Load_Layout", "SideOnly", "TopOnly", "BottomOnly",
                     "mnuStationsView", "mnuVolDistView", "-", "Restore_Default"}},
      {f.mnuDrawMode, {"Wireframe", "Solid"}},
      {f.mnuPlans, {"PreviewPanels", "PrintPanels"}},
      {f.mnuHelp, {"About", "mnuWebsite"}},
  };
  // Streams the menu's object name so a failing comparison names the menu.
  for (const MenuOrder& m : menus) EXPECT_EQ(order(m.menu), m.items) << m.menu->objectName().toStdString();
  // The hidden Layout entries of single views and the empty menu never show.
  for (QAction* a : {f.SideOnly, f.TopOnly, f.BottomOnly, f.mnuStationsView, f.mnuVolDistView})
    EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
  // The Veiwports menu has no items, and its entry in the View menu is hidden as well.
  EXPECT_TRUE(f.Veiwports->actions().isEmpty());
  EXPECT_FALSE(f.Veiwports->menuAction()->isVisible());
}

TEST_F(MainWindow, LoadSetsTheStripAndItsValues) {
  Program& p = Start();
  Form1& f = p.form1();
  // 690 twips, unless the window system needs more for caption and menus.
  QMargins frame(f.geometry().left() - f.frameGeometry().left(), f.geometry().top() - f.frameGeometry().top(),
                 0, f.frameGeometry().bottom() - f.geometry().bottom());
  // With a size hint of 40 pixels and frame margins of 23 and 3, needed is 66 pixels in twips, and
  // the expected height is whichever of that and kHeightTwips is larger.
  int needed = platform::PixelsToTwips(f.minimumSizeHint().height() + frame.top() + frame.bottom());
  EXPECT_EQ(platform::WindowRectTwips(&f).Height, std::max(Form1::kHeightTwips, needed));
  EXPECT_EQ(platform::WindowRectTwips(&f).Left, 0);
  EXPECT_EQ(platform::WindowRectTwips(&f).Width, platform::ScreenWidthTwips());
  // The strip starts short, spanning the full screen width at the left edge.
  EXPECT_TRUE(f.IsMainWindowShort);
  EXPECT_EQ(f.VertexKindNames[0], "Parent vertex");
  EXPECT_EQ(f.VertexKindNames[1], "Child vertex");
  EXPECT_EQ(f.Text1->text(), "0\"");
  EXPECT_FALSE(f.Text1->isVisibleTo(&f));
  EXPECT_EQ(p.design.PuzzleJoints.size(), 1u);
  EXPECT_EQ(p.design.Hydro.EntryMeasuredFrom, 36.0);
  EXPECT_FALSE(p.design.ShowWaterline);
  EXPECT_FALSE(p.design.Wireframe);
  // No timer runs before a design is open; Timer1 is the one started by commands that ask for a
  // redraw.
  for (QTimer* t : {f.Timer1, f.Timer2, f.Timer3}) EXPECT_FALSE(t->isActive());
  EXPECT_EQ(f.Timer1->interval(), 10);
  EXPECT_EQ(f.Timer2->interval(), 100);
}

TEST_F(MainWindow, CommandsThatNeedADesignDoNothingWithoutOne) {
  Program& p = Start();
  Form1& f = p.form1();
  const char* names[] = {"ViewData", "ViewWaterLine", "Buttocks", "ShowPanelNumbers", "Wireframe",
                         "Solid", "preferences", "Save_Current_Layout", "Load_Layout",
                         "Restore_Default", "Save", "SaveAs", "ViewDragCurves", "Render3D",
                         "PreviewPanels", "PrintPanels", "mPuzzleJoints", "Undo", "Redo"};
  QByteArray layoutBefore = ReadHomeFile("defaultLayout.txt");
  // Every command is triggered with DesignOpen still 0; the checks below show that none of them
  // changed a mark, opened a window, started Timer1, showed a dialog or message, or rewrote the
  // layout file.
  for (const char* n : names) Item(p, n)->trigger();
  EXPECT_FALSE(f.ViewData->isChecked());
  EXPECT_FALSE(f.ViewWaterLine->isChecked());
  EXPECT_FALSE(f.Buttocks->isChecked());
  EXPECT_FALSE(f.ShowPanelNumbers->isChecked());
  EXPECT_FALSE(f.Wireframe->isChecked());
  // Solid keeps its start-up check mark, so the draw-mode pair is unchanged too.
  EXPECT_TRUE(f.Solid->isChecked());
  EXPECT_FALSE(p.info().isVisible());
  EXPECT_FALSE(p.IsPreferencesLoaded());
  EXPECT_FALSE(f.Timer1->isActive());
  EXPECT_TRUE(Script::Dialogs().empty());
  EXPECT_TRUE(Script::Messages().empty());
  EXPECT_EQ(ReadHomeFile("defaultLayout.txt"), layoutBefore);
}

TEST_F(MainWindow, ViewOptionsKeepTheirMarksAndTheDesignInStep) {
  Program& p = Start();
  p.design.DesignOpen = 1;
  Form1& f = p.form1();
  // Wireframe and Solid act as one exclusive pair whose choice is mirrored in design.Wireframe.
  f.Wireframe->trigger();
  EXPECT_TRUE(f.Wireframe->isChecked());
  EXPECT_FALSE(f.Solid->isChecked());
  EXPECT_TRUE(p.design.Wireframe);
  EXPECT_TRUE(f.Timer1->isActive());
  // The timer is stopped first so that the next trigger must start it again for the check to pass.
  f.Timer1->stop();
  f.Wireframe->trigger();  // already checked: stays, and still asks for a redraw
  EXPECT_TRUE(f.Wireframe->isChecked());
  EXPECT_TRUE(f.Timer1->isActive());
  f.Solid->trigger();
  EXPECT_FALSE(f.Wireframe->isChecked());
  EXPECT_TRUE(f.Solid->isChecked());
  EXPECT_FALSE(p.design.Wireframe);

  f.ViewWaterLine->trigger();
  EXPECT_TRUE(f.ViewWaterLine->isChecked());
  EXPECT_TRUE(p.design.ShowWaterline);
  f.Buttocks->trigger();
  EXPECT_TRUE(p.design.ShowButtocks);
  // A second trigger of a checkable option clears both its mark and the design flag.
  f.Buttocks->trigger();
  EXPECT_FALSE(f.Buttocks->isChecked());
  EXPECT_FALSE(p.design.ShowButtocks);
  f.ShowPanelNumbers->trigger();
  EXPECT_TRUE(p.design.ShowPanelNumbers);
}

// The save question at the end: the program ends only when nothing is lost.
TEST_F(MainWindow, SaveQuestionAtTheEnd) {
  struct Case {
    const char* what;
    // The design's DesignModified value: 0 for no unsaved work, -1 for unsaved work.
    int modified;
    // Answer queued for the save question; nullopt when the question is not expected at all.
    std::optional<MsgResult> answer;
    bool saveDialogOk;  // the file dialog of the save answers OK
    bool asked, ended;
    int modifiedAfter;
  };
  const Case cases[] = {
      {"no unsaved changes", 0, std::nullopt, false, false, true, 0},
      {"Cancel", -1, MsgResult::Cancel, false, true, false, -1},
      {"No", -1, MsgResult::No, false, true, true, -1},
      {"Yes, but the save is cancelled", -1, MsgResult::Yes, false, true, false, -1},
      {"Yes, and the save writes the file", -1, MsgResult::Yes, true, true, true, 0},
  };
  for (const Case& c : cases) {
    // Each case runs both through File > Exit and through closing the window, which must behave
    // alike.
    for (bool byClosing : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (byClosing ? ", closing the window" : ", File > Exit"));
      Script::Reset();
      Program& p = Start();
      // An open design without a file name: saving asks for a file.
      ASSERT_TRUE(ReadDesignFile(std::string(PLANKORA_FIXTURES) + "/minimal.pko", p.design, nullptr));
      p.design.DesignOpen = 1;
      p.design.DesignModified = c.modified;
      const QString saved = dir_.filePath(byClosing ? "closing.PKO" : "exit.PKO");
      // Removed first so the existence check reflects only this round's save.
      QFile::remove(saved);
      if (c.answer) Script::QueueMessageAnswer(*c.answer);
      // Without this answer the save dialog is cancelled and the save fails, which keeps the
      // program running and the design modified.
      if (c.saveDialogOk) Script::QueueDialogAnswer({true, saved, 1});
      if (byClosing) {
        // close() reports whether the window accepted the close, which must match whether the
        // program ended.
        EXPECT_EQ(p.form1().close(), c.ended);
      } else {
        p.form1().Exit->trigger();
      }
      // The question comes first (a failed save may report itself after it).
      ASSERT_EQ(Script::Messages().empty(), !c.asked);
      if (c.asked) {
        EXPECT_EQ(Script::Messages()[0].Text, "Do you wish to save your work?");
        EXPECT_EQ(Script::Messages()[0].Title, "Plankora");
        EXPECT_EQ(Script::Messages()[0].Buttons, MsgButtons::YesNoCancel);
      }
      EXPECT_EQ(p.Ended(), c.ended);
      // A window closed to end the program is hidden; File > Exit ends the program but leaves the
      // strip shown.
      EXPECT_EQ(p.form1().isVisible(), !c.ended || !byClosing);
      EXPECT_EQ(p.design.DesignModified, c.modifiedAfter);
      EXPECT_EQ(QFile::exists(saved), c.saveDialogOk);
      // Drops the program so the next round starts a fresh one.
      program_.reset();
    }
  }
}

// The process ends at once after the event loop returns, so everything it
// keeps must be on disk before that, and the lock must not outlive it.
TEST_F(MainWindow, TheQuickEndKeepsTheFilesAndLetsAnotherCopyStart) {
  // Maps every file under the program folder, subfolders included, to its bytes, so any write or
  // new file at the end shows as a difference.
  auto snapshot = [this] {
    std::map<QString, QByteArray> files;
    QDirIterator it(Home(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile f(path);
      EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
      files[path] = f.readAll();
    }
    return files;
  };
  Program& p = Start();
  ASSERT_TRUE(ReadDesignFile(std::string(PLANKORA_FIXTURES) + "/minimal.pko", p.design, nullptr));
  p.design.DesignOpen = 1;
  // The Data and view windows are shown so that whatever the end saves about them is already on
  // disk in the first snapshot.
  p.info().show();
  for (int id = 1; id <= 5; ++id) p.viewWindow(id)->show();
  const auto before = snapshot();
  ASSERT_TRUE(before.count(HomeFile("prf")));
  QLockFile second(Options().LockFile);
  // tryLock(0) does not wait, so a held lock fails at once.
  EXPECT_FALSE(second.tryLock(0)) << "the running program holds the lock";
  p.form1().Exit->trigger();
  ASSERT_TRUE(p.Ended());
  EXPECT_TRUE(Script::Messages().empty());
  // The step run before the process ends at once; afterwards the lock must be free and the
  // folder's files byte for byte as before the exit.
  EXPECT_TRUE(PrepareQuickEnd(p));
  EXPECT_TRUE(second.tryLock(0)) << "the lock is released before the process ends";
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MainWindow, AfterTheEndNoWindowAsksAnythingMore) {
  Program& p = Start();
  p.form1().Exit->trigger();
  ASSERT_TRUE(p.Ended());
  // Unsaved work after the end must not bring the save question back.
  p.design.DesignModified = -1;
  EXPECT_TRUE(p.form1().close());
  EXPECT_TRUE(Script::Messages().empty());
}

TEST_F(MainWindow, NewAndWizardClearTheSelectionAndHoldTheStrip) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "new");
    Program& p = Start();
    Design& d = p.design;
    // Stale selection state: a flagged and a marked vertex, a selected and a dragged vertex, a
    // selected bulkhead and filled Data window fields, all of which New and the wizard must clear.
    d.NumVertices = 2;
    d.Vertices.resize(3);
    d.Vertices[1].Position.Flag = -1;
    d.Vertices[2].Marked = -1;
    d.SelectedVertex = 2;
    d.DraggedVertex = 1;
    d.SelectedBulkhead = 0;
    // Modified, yet DesignOpen is 0, so no save question may appear.
    d.DesignModified = -1;
    frmInfo& i = p.info();
    i.lblID->setText("2");
    i.txtSelectedVertexY->setText("3.5");
    (wizard ? p.form1().Wizard : p.form1().New)->trigger();
    EXPECT_TRUE(Script::Messages().empty());  // no design is open: there is no work to save
    EXPECT_EQ(d.Vertices[1].Position.Flag, 0);
    EXPECT_EQ(d.Vertices[2].Marked, 0);
    EXPECT_EQ(d.SelectedVertex, -1);
    EXPECT_EQ(d.DraggedVertex, -1);
    EXPECT_EQ(d.SelectedBulkhead, -1);
    EXPECT_EQ(i.lblID->text(), "");
    EXPECT_EQ(i.txtSelectedVertexY->text(), "");
    // The selected-vertex controls are disabled once nothing is selected.
    EXPECT_FALSE(i.txtSelectedVertexY->isEnabled());
    EXPECT_FALSE(i.cmdSelectedVertexZ->isEnabled());
    QWidget* dialog = wizard ? static_cast<QWidget*>(&p.wizard()) : &p.newDialog();
    EXPECT_TRUE(dialog->isVisible());
    // While the dialog is shown the strip is disabled, so it takes no commands until the dialog
    // closes.
    EXPECT_FALSE(p.form1().isEnabled());
    dialog->close();
    EXPECT_TRUE(p.form1().isEnabled());
    // Drops the program so the second round starts clean.
    program_.reset();
  }
}

TEST_F(MainWindow, DataWindowStandsAtTheLeftAndTheStripMovesRight) {
  Program& p = Start();
  p.design.DesignOpen = 1;
  Form1& f = p.form1();
  // With a design open the Data option shows the Data window, records DataVisible in the layout
  // and starts a redraw through Timer1.
  f.ViewData->trigger();
  frmInfo& i = p.info();
  ASSERT_TRUE(i.isVisible());
  EXPECT_TRUE(f.ViewData->isChecked());
  EXPECT_TRUE(p.Layout.DataVisible);
  platform::TwipsRect data = platform::WindowRectTwips(&i);
  EXPECT_EQ(data.Left, 0);
  EXPECT_EQ(data.Top, 0);
  // The full screen height (or more, where its fields need more).
  EXPECT_GE(data.Height, platform::ScreenHeightTwips());
  platform::TwipsRect strip = platform::WindowRectTwips(&f);
  // The strip starts at the Data window's right edge and narrows by its width, and the side view's
  // left edge moves with it.
  EXPECT_EQ(strip.Left, data.Width);
  EXPECT_EQ(strip.Width, platform::ScreenWidthTwips() - data.Width);
  EXPECT_EQ(platform::WindowRectTwips(p.viewWindow(kSideView)).Left, data.Width);
  EXPECT_TRUE(f.Timer1->isActive());

  // Turning the option off hides the window and gives the strip the full screen width again.
  f.ViewData->trigger();
  EXPECT_FALSE(i.isVisible());
  EXPECT_FALSE(f.ViewData->isChecked());
  EXPECT_FALSE(p.Layout.DataVisible);
  EXPECT_EQ(platform::WindowRectTwips(&f).Left, 0);
  EXPECT_EQ(platform::WindowRectTwips(&f).Width, platform::ScreenWidthTwips());
}

TEST_F(MainWindow, WebsiteOpensTheOneAddress) {
  Program& p = Start();
  p.form1().mnuWebsite->trigger();
  // Exactly one link is opened, and it must be the kWebsiteUrl constant.
  ASSERT_EQ(Script::OpenedUrls().size(), 1u);
  EXPECT_EQ(Script::OpenedUrls()[0], QString::fromLatin1(kWebsiteUrl));
  EXPECT_TRUE(Script::OpenedUrls()[0].startsWith("https://"));
}

TEST_F(MainWindow, PreferencesCommandShowsTheWindowWithADesign) {
  Program& p = Start();
  p.design.DesignOpen = 1;
  p.form1().preferences->trigger();
  // With a design open the command loads the Preferences window, unlike without one.
  ASSERT_TRUE(p.IsPreferencesLoaded());
}

}  // namespace
}  // namespace plankora::testing
