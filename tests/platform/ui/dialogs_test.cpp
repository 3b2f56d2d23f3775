/*
 * Tests the file and message dialogs while Script stands in for the user: it records each dialog
 * and message box shown and supplies queued answers. A dialog with no queued answer ends as a
 * cancel, and a message box with no queued answer gives a default that depends on its buttons.
 * Each test checks what the callers get back through their reference parameters and what Script
 * recorded.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "platform/System.h"
#include "platform/mCommonDialog.h"

namespace plankora {
namespace {

using namespace std::string_literals;
using platform::DialogAnswer;
using platform::DialogKind;
using platform::Script;

// Script is reset before and after each test, so queued answers and recorded dialogs never carry
// over from one test into the next.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override { Script::Reset(); }
  void TearDown() override { Script::Reset(); }
};

// The filter is a list of description|pattern pairs; the tests show an index of 1 picking the
// first pair and 2 the second.
const std::string kTxt = "TXT Files (*.TXT)|*.TXT|All Files (*.*)|*.*";

// With nothing queued both dialogs cancel: names and filter come back empty and flags 0, but Open
// reports index -1 where Save reports 0, and readOnly is left alone.
TEST_F(Dialogs, CancelEmptiesTheOutputs) {
  std::string name = "start.txt", title = "start.txt", filter = kTxt;
  int index = 2, flags = 0x8;
  bool readOnly = true;
  EXPECT_FALSE(mCommonDialog::ShowOpen(name, title, true, false, readOnly, false, filter, index, "",
                                       "", "TXT", nullptr, flags));
  EXPECT_EQ(name, "");
  EXPECT_EQ(title, "");
  EXPECT_EQ(filter, "");
  EXPECT_EQ(index, -1);
  EXPECT_EQ(flags, 0);
  EXPECT_TRUE(readOnly);  // left as the caller passed it

  name = "x";
  filter = kTxt;
  index = 1;
  flags = 0;
  EXPECT_FALSE(mCommonDialog::ShowSave(name, title, true, filter, index, "", "", "TXT", nullptr, flags));
  EXPECT_EQ(name, "");
  EXPECT_EQ(filter, "");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(flags, 0);
  ASSERT_EQ(Script::Dialogs().size(), 2u);
  EXPECT_EQ(Script::Dialogs()[0].Kind, DialogKind::Open);
  EXPECT_EQ(Script::Dialogs()[1].Kind, DialogKind::Save);
}

// Here the title is the last part of the path, and the filter comes back as the chosen pair joined
// by a NUL, which the s literal keeps. In the Qt filter each letter becomes a bracket class, so
// *.PKO becomes *.[pP][kK][oO], and *.* becomes *.
TEST_F(Dialogs, OkHandsBackPathTitleAndTheFilterPairInForce) {
  Script::QueueDialogAnswer({true, "/home/u/boats/Design 1.pko", 2});
  std::string name, title, filter = "PKO Files (*.PKO)|*.PKO|All Files (*.*)|*.*";
  int index = 1, flags = 0;
  bool readOnly = false;
  ASSERT_TRUE(mCommonDialog::ShowOpen(name, title, true, false, readOnly, false, filter, index, "/home/u",
                                      "Open a design", "PKO", nullptr, flags));
  EXPECT_EQ(name, "/home/u/boats/Design 1.pko");
  EXPECT_EQ(title, "Design 1.pko");
  EXPECT_EQ(index, 2);
  EXPECT_EQ(filter, "All Files (*.*)\0*.*"s);
  EXPECT_EQ(flags, 0x1000);
  EXPECT_FALSE(readOnly);
  const platform::ShownDialog& d = Script::Dialogs().at(0);
  EXPECT_EQ(d.NameFilters, QStringList({"PKO Files (*.PKO) (*.[pP][kK][oO])", "All Files (*.*) (*)"}));
  EXPECT_EQ(d.InitDir, "/home/u");
  EXPECT_EQ(d.DialogTitle, "Open a design");
}

// The fourth answer field ticks the read-only box, which also sets bit 0x1 in flags; index 1 still
// selects the TXT pair.
TEST_F(Dialogs, ReadOnlyTickComesBack) {
  Script::QueueDialogAnswer({true, "/a/b.txt", 0, true});
  std::string name, title, filter = kTxt;
  int index = 1, flags = 0;
  bool readOnly = false;
  ASSERT_TRUE(mCommonDialog::ShowOpen(name, title, true, false, readOnly, false, filter, index, "", "",
                                      "TXT", nullptr, flags));
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(flags & 0x1, 0x1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(filter, "TXT Files (*.TXT)\0*.TXT"s);
}

// The extension is added only when the last part of the path has no dot: in "/tmp/v1.2/mine" the
// dot is in a folder name, so .TXT is still appended.
TEST_F(Dialogs, SaveAddsTheDefaultExtensionAndFlags) {
  struct Case { const char* typed; const char* want; };
  const Case cases[] = {{"/tmp/mine", "/tmp/mine.TXT"}, {"/tmp/mine.txt", "/tmp/mine.txt"},
                        {"/tmp/v1.2/mine", "/tmp/v1.2/mine.TXT"}};
  for (const Case& c : cases) {
    Script::QueueDialogAnswer({true, c.typed, 0});
    std::string name, title, filter = kTxt;
    int index = 1, flags = 0x20;
    ASSERT_TRUE(mCommonDialog::ShowSave(name, title, true, filter, index, "", "", "TXT", nullptr, flags));
    EXPECT_EQ(name, c.want);
    EXPECT_EQ(flags, 0x2 | 0x4);  // hook bit cleared, overwrite question, read-only box hidden
  }
}

// The Qt form of a filter lists files of either letter case, through Qt's
// own wildcard matching.
TEST_F(Dialogs, QtFiltersMatchEitherCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* n : {"a.pko", "B.PKO", "c.Pko", "d.txt", "e"}) {
    QFile f(dir.filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The patterns come from the last parenthesised group, and the listing is case-sensitive, so
  // only the bracket classes can let a.pko and c.Pko match.
  auto listed = [&](const QString& qtFilter) {
    QRegularExpression last(R"(\(([^()]*)\)$)");
    QStringList patterns = last.match(qtFilter).captured(1).split(' ', Qt::SkipEmptyParts);
    QStringList names = QDir(dir.path()).entryList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name);
    return names;
  };
  std::vector<FilterPair> pairs = FilterPairs(ConvertFilter("PKO Files (*.PKO)|*.PKO|All Files (*.*)|*.*"));
  EXPECT_EQ(listed(QString::fromStdString(QtNameFilter(pairs[0]))), QStringList({"B.PKO", "a.pko", "c.Pko"}));
  // The catch-all pair lists all five files, including "e", which has no extension.
  EXPECT_EQ(listed(QString::fromStdString(QtNameFilter(pairs[1]))).size(), 5);
}

// With nothing queued, a plain box answers OK, YesNoCancel answers Cancel and YesNo answers No; a
// queued answer is used by the next box. Every box is recorded with the title "Plankora".
TEST_F(Dialogs, MessageBoxesAreTitledAndAnswerAsQueued) {
  using platform::MsgBox;
  using platform::MsgButtons;
  using platform::MsgIcon;
  using platform::MsgResult;
  EXPECT_EQ(MsgBox("Done!"), MsgResult::OK);
  EXPECT_EQ(MsgBox("Save?", MsgButtons::YesNoCancel), MsgResult::Cancel);
  EXPECT_EQ(MsgBox("Sure?", MsgButtons::YesNo), MsgResult::No);
  Script::QueueMessageAnswer(MsgResult::Yes);
  EXPECT_EQ(MsgBox("Save?", MsgButtons::YesNoCancel, MsgIcon::Question), MsgResult::Yes);
  ASSERT_EQ(Script::Messages().size(), 4u);
  EXPECT_EQ(Script::Messages()[0].Title, "Plankora");
  EXPECT_EQ(Script::Messages()[0].Text, "Done!");
  EXPECT_EQ(Script::Messages()[3].Icon, MsgIcon::Question);
  // The URL given to ShellOpen appears in Script::OpenedUrls.
  platform::ShellOpen("https://plankora.example.org/");
  EXPECT_EQ(Script::OpenedUrls(), std::vector<QString>{"https://plankora.example.org/"});
}

}  // namespace
}  // namespace plankora
