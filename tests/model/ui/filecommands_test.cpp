// File > Open, Save and Save As through the main window, with scripted dialogs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../export/ui/writer_windows.h"
#include "../../hydrostatics/ui/program_fixture.h"
#include "export/ui/frmPanelDXF.h"
#include "geometry/sections.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "plans/development.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"

namespace plankora::testing {
namespace {

using FileCommands = ProgramTest;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

void AnswerSave(const std::string& path) {
  platform::Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false});
}

TEST_F(FileCommands, OpenReadsTheDesignAndDropsTheEditingState) {
  Program& p = Start();
  Form1& f = p.form1();
  f.Undo->setEnabled(true);
  p.UndoHead = 3;
  ASSERT_TRUE(Open(Fixture("tandem.pko")));
  const Design& d = p.design;
  EXPECT_NE(d.DesignOpen, 0);
  EXPECT_EQ(d.DesignModified, 0);
  EXPECT_EQ(d.NumCockpits, 2);
  EXPECT_EQ(d.CurrentFileName, Fixture("tandem.pko"));
  EXPECT_EQ(f.windowTitle(), QString::fromStdString("Plankora - " + Fixture("tandem.pko")));
  EXPECT_FALSE(f.Undo->isEnabled());
  EXPECT_EQ(p.UndoHead, 0);
  EXPECT_EQ(d.SelectedVertex, -1);
  EXPECT_FALSE(p.info().txtSelectedVertexX->isEnabled());
  EXPECT_EQ(f.Text1->text(), "0\"");
  EXPECT_FALSE(f.Text1->isHidden());
  f.show();
  EXPECT_FALSE(f.Text1->isVisible()) << "the main window's old stepper stays out of sight";
  EXPECT_FALSE(f.Command1->isVisible());
  EXPECT_TRUE(f.Timer1->isActive());
  EXPECT_NE(d.Hydro.Displacement, 0) << "the figures are computed";
}

// A file that cannot be used is refused and the open design stays as it was.
TEST_F(FileCommands, RefusedFileLeavesTheOpenDesignIntact) {
  struct Row {
    const char* what;
    std::string contents;  // empty: no such file
    std::string message;   // a damaged file's reason follows in parentheses
  };
  const std::string corrupt = "Error opening file - File is corrupt";
  const std::string good = ReadAll(Fixture("tandem.pko"));
  const Row rows[] = {
      {"unknown version", "1.4.2\r\n" + good.substr(good.find('\n') + 1), corrupt},
      {"version with a blank", "1.4.1 \r\n" + good.substr(good.find('\n') + 1), corrupt},
      {"cut short", good.substr(0, good.size() / 2), corrupt + " (the file ends early, at line "},
      {"letters for a count", ReadAll(Fixture("model/damaged-letters.pko")), corrupt + " (line "},
      {"damaged ids", ReadAll(Fixture("model/damaged-id.pko")), corrupt + " ("},
      {"missing", "", corrupt},
  };
  for (const Row& r : rows) {
    Program& p = StartWith("full.pko");
    Design& d = p.design;
    d.DesignModified = -1;
    d.WaterLevel = 3.25;
    const Design before = d;
    const QString caption = p.form1().windowTitle();
    const std::string path = Path("bad.pko");
    std::filesystem::remove(path);
    if (!r.contents.empty()) WriteAll(path, r.contents);
    platform::Script::Reset();
    // The unsaved work is set aside (No), then the file is refused.
    platform::Script::QueueMessageAnswer(platform::MsgResult::No);
    EXPECT_FALSE(Open(path)) << r.what;
    ASSERT_EQ(platform::Script::Messages().size(), 2u) << r.what;
    EXPECT_EQ(platform::Script::Messages()[0].Text, "Do you wish to save your work?");
    const std::string shown = platform::Script::Messages()[1].Text.toStdString();
    if (r.message == corrupt)
      EXPECT_EQ(shown, corrupt) << r.what;
    else
      EXPECT_TRUE(shown.rfind(r.message, 0) == 0 && shown.back() == ')') << r.what << ": " << shown;
    EXPECT_NE(d.DesignOpen, 0) << r.what;
    EXPECT_NE(d.DesignModified, 0) << r.what;
    EXPECT_EQ(d.WaterLevel, 3.25) << r.what;
    EXPECT_EQ(d.NumVertices, before.NumVertices) << r.what;
    EXPECT_EQ(d.NumJoints, before.NumJoints) << r.what;
    EXPECT_EQ(d.NumSeats, before.NumSeats) << r.what;
    EXPECT_EQ(d.CurrentFileName, before.CurrentFileName) << r.what;
    EXPECT_EQ(p.form1().windowTitle(), caption) << r.what;
    program_.reset();
  }
}

// A number no hull can have is refused at Open with its line and what it
// holds, and so is a design that Open's own placing (a bow transom's
// vertices, the floaters) would carry beyond what a design file holds: it
// could never be saved, and what holds the value is named. The open design
// stays.
TEST_F(FileCommands, OpenNamesANumberBeyondAnyHull) {
  struct Row {
    const char* what;
    const char* file;
    int line;
    const char* value;
    const char* reason;
  };
  const Row rows[] = {
      {"joint 1's top X", "full.pko", 840, "-1e308",
       "line 840 holds -1e308, beyond any hull: a length or position in inches is at most 100000000 either way"},
      {"a joint's control point", "joints.pko", 496, "1e308",
       "line 496 holds 1e308, beyond any panel of the hull: puzzle joint 1's control points lie on or near its "
       "panel"},
      {"a length of 0", "full.pko", 2, "0", "line 2 holds 0, but the design's length must be above 0"},
      {"a handle moved past the bound by the bow transom", "full.pko", 203, "-999",
       "placed as it opens, vertex 22's X holds 1000.84, beyond any hull: a coordinate in hull lengths is at "
       "most 1000 either way"},
  };
  for (const Row& r : rows) {
    Program& p = StartWith("tandem.pko");
    const int vertices = p.design.NumVertices;
    std::vector<std::string> changed;
    {
      std::istringstream in(ReadAll(Fixture(r.file)));
      for (std::string l; std::getline(in, l);) changed.push_back(l);
    }
    changed[static_cast<size_t>(r.line - 1)] = std::string(r.value) + "\r";
    std::string text;
    for (const std::string& l : changed) text += l + "\n";
    const std::string path = Path("beyond.pko");
    WriteAll(path, text);
    platform::Script::Reset();
    EXPECT_FALSE(Open(path)) << r.what;
    ASSERT_EQ(platform::Script::Messages().size(), 1u) << r.what;
    EXPECT_EQ(platform::Script::Messages()[0].Text.toStdString(),
              std::string("Error opening file - File is corrupt (") + r.reason + ")")
        << r.what;
    EXPECT_EQ(p.design.NumVertices, vertices) << r.what;
    program_.reset();
  }
}

TEST_F(FileCommands, OpenHidesAShownDataWindow) {
  Program& p = StartWith("full.pko");
  Form1& f = p.form1();
  f.ViewData->setChecked(true);
  f.ViewData_Click();
  ASSERT_TRUE(p.info().isVisible());
  ASSERT_TRUE(Open(Fixture("tandem.pko")));
  EXPECT_FALSE(p.info().isVisible());
  EXPECT_FALSE(f.ViewData->isChecked());
}

// Cancel at Open changes nothing, the design's file included: Save writes
// that file without asking, and the other writers still refuse it.
TEST_F(FileCommands, CancelledOpenChangesNothing) {
  Program& p = StartWith("joints.pko");
  Design& d = p.design;
  const std::string own = Path("opened.pko");
  const std::string bytes = ReadAll(own);
  const std::string design = WriteDesignText(d);
  const QString caption = p.form1().windowTitle();
  platform::Script::QueueDialogAnswer({false, QString(), 0, false});
  EXPECT_FALSE(OpenDesign(p));
  EXPECT_NE(d.DesignOpen, 0);
  EXPECT_TRUE(WriteDesignText(d) == design) << "the design is as it was";
  EXPECT_EQ(d.CurrentFileName, own);
  EXPECT_EQ(p.form1().windowTitle(), caption);

  OpenWriterWindows(p, Opens::Panels);
  frmPanelDXF& dxf = p.panelDXF();
  dxf.show();
  dxf.FileBox->setText(QString::fromStdString(own));
  platform::Script::Reset();
  d.DesignModified = -1;
  dxf.Command4_Click();
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_EQ(platform::Script::Messages()[0].Text.toStdString(), OpenDesignFileText(own));
  EXPECT_TRUE(ReadAll(own) == bytes) << "the design's file is left as it was";

  d.CargoWeight += 5;
  platform::Script::Reset();
  EXPECT_TRUE(p.form1().SaveClick());
  EXPECT_TRUE(platform::Script::Dialogs().empty()) << "Save asks for no name";
  EXPECT_TRUE(ReadAll(own) == WriteDesignText(d)) << "Save wrote the design's file";
  EXPECT_EQ(d.DesignModified, 0);
}

TEST_F(FileCommands, SaveWritesAndReadsBackTheSameDesign) {
  Program& p = StartWith("tandem.pko");
  Design& d = p.design;
  p.info().txtPaddlerWeight->setText("201");
  p.info().SetPaddlerWeight();
  ASSERT_NE(d.DesignModified, 0);
  const std::string path = Path("copy.pko");
  AnswerSave(path);
  EXPECT_TRUE(SaveDesignAs(p));
  EXPECT_EQ(d.DesignModified, 0);
  EXPECT_EQ(d.CurrentFileName, path);
  EXPECT_EQ(p.form1().windowTitle(), QString::fromStdString("Plankora - " + path));
  EXPECT_EQ(ReadAll(path), WriteDesignText(d));
  Design back;
  ASSERT_TRUE(ReadDesign(path, back).ok());
  EXPECT_EQ(back.PaddlerWeights[1], 201);
  // A second Save asks nothing and writes the same file.
  d.CargoWeight = 12;
  d.DesignModified = -1;
  platform::Script::Reset();
  EXPECT_TRUE(p.form1().SaveClick());
  EXPECT_TRUE(platform::Script::Dialogs().empty());
  EXPECT_EQ(ReadAll(path), WriteDesignText(d));
}

TEST_F(FileCommands, DesignFromA15FileIsSavedAs15) {
  Program& p = StartWith("model/full-1.5-kayak.pko");
  ASSERT_EQ(p.design.FileVersion, "1.5");
  const std::string path = Path("kayak.pko");
  AnswerSave(path);
  ASSERT_TRUE(SaveDesignAs(p));
  const std::string text = ReadAll(path);
  EXPECT_EQ(text.substr(0, text.find('\r')), "1.5");
  Design back;
  ASSERT_TRUE(ReadDesign(path, back).ok());
  EXPECT_NE(back.Yak.IsYakBased, 0);
}

// A save that cannot write keeps the previous file, the modified flag and the
// design's name, and says so with the system's reason.
TEST_F(FileCommands, FailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  enum class Fault { ReadOnlyFolder, ReadOnlyFile, LongName, FileForFolder, NoFolder };
  struct Row {
    const char* what;
    Fault fault;
    const char* why;
  };
  for (Row r : {Row{"read-only folder", Fault::ReadOnlyFolder, "Permission denied"},
                Row{"read-only file", Fault::ReadOnlyFile, "Permission denied"},
                Row{"name too long for its temporary file", Fault::LongName, "File name too long"},
                Row{"a file where the folder should be", Fault::FileForFolder, "Not a directory"},
                Row{"no such folder", Fault::NoFolder, "No such file or directory"}}) {
    // The superuser writes into any folder; the read-only file fails for every user.
    if (r.fault == Fault::ReadOnlyFolder && geteuid() == 0) continue;
    Program& p = StartWith("full.pko");
    Design& d = p.design;
    const bool inFolder = r.fault != Fault::FileForFolder && r.fault != Fault::NoFolder;
    const std::string folder = Path(r.fault == Fault::LongName         ? "long"
                                    : r.fault == Fault::FileForFolder ? "plain"
                                    : r.fault == Fault::NoFolder      ? "gone"
                                                                      : "locked");
    if (inFolder) std::filesystem::create_directories(folder);
    const std::string path =
        folder + "/" + (r.fault == Fault::LongName ? std::string(250, 'd') + ".pko" : std::string("design.pko"));
    // The file that must survive: the design itself, or what stands in place of its folder.
    const std::string kept = r.fault == Fault::FileForFolder ? folder : path;
    if (r.fault != Fault::NoFolder) WriteAll(kept, "old contents");
    if (r.fault == Fault::ReadOnlyFolder)
      std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (r.fault == Fault::ReadOnlyFile)
      std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    auto keptAsItWas = [&] {
      if (r.fault == Fault::NoFolder) return !std::filesystem::exists(folder);
      return ReadAll(kept) == "old contents";
    };
    d.DesignModified = -1;
    const std::string name = d.CurrentFileName;
    platform::Script::Reset();
    AnswerSave(path);
    EXPECT_FALSE(SaveDesignAs(p)) << r.what;
    EXPECT_TRUE(keptAsItWas()) << r.what;
    EXPECT_NE(d.DesignModified, 0) << r.what;
    EXPECT_EQ(d.CurrentFileName, name) << r.what;
    ASSERT_EQ(platform::Script::Messages().size(), 1u) << r.what;
    EXPECT_EQ(platform::Script::Messages()[0].Text.toStdString(),
              "Failed to save to the file: '" + path + "' (the file cannot be written: " + r.why + ")");
    // The save question of the ending relies on the answer.
    d.CurrentFileName = path;
    EXPECT_FALSE(p.form1().SaveClick()) << r.what;
    EXPECT_TRUE(keptAsItWas()) << r.what;
    if (inFolder) {
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
                1)
          << r.what << ": no temporary file is left";
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
      std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    program_.reset();
  }
}

// A design the readers could not take back (its joints and plates developed
// while a control vertex lay at -1e308 hold NaN) is not saved: Save and Save
// As keep the earlier file and name the reason after the file, told by what
// holds the value ("puzzle joint 1's piece 1's P0 X"), never by a line of the
// text that was not written.
TEST_F(FileCommands, SaveOfADesignThatCannotBeStoredGivesTheReason) {
  Program& p = StartWith("full.pko");
  Design& d = p.design;
  const double y = d.Vertices[30].Position.Y;
  d.Vertices[30].Position.Y = -1e308;
  makesectionsWITHVERTICES(d);
  ASSERT_TRUE(DevelopPanels(d).Ok);
  d.Vertices[30].Position.Y = y;
  const std::string path = Path("design.pko");
  WriteAll(path, "old contents");
  const std::regex message("Failed to save to the file: '" + path +
                           "' \\(the design cannot be stored: (?!line )[^()]+'s [^()]+ holds -?(NaN|Infinity), "
                           "which is not a number\\)");
  for (bool saveAs : {true, false}) {
    platform::Script::Reset();
    if (saveAs) {
      AnswerSave(path);
      EXPECT_FALSE(SaveDesignAs(p));
    } else {
      d.CurrentFileName = path;
      EXPECT_FALSE(p.form1().SaveClick());
    }
    EXPECT_EQ(ReadAll(path), "old contents");
    ASSERT_EQ(platform::Script::Messages().size(), 1u);
    const std::string shown = platform::Script::Messages()[0].Text.toStdString();
    EXPECT_TRUE(std::regex_match(shown, message)) << shown;
  }
}

// Cancelling the file dialog is no failure: nothing is written and nothing is
// said, the name in force stays, and the editing history is still dropped.
TEST_F(FileCommands, CancelledSaveWritesNothingAndSaysNothing) {
  struct Row {
    const char* what;
    bool saveAs;
    bool named;
  };
  const Row rows[] = {
      {"Save of an unnamed design", false, false},
      {"Save As of an unnamed design", true, false},
      {"Save As of a named design", true, true},
  };
  for (const Row& r : rows) {
    Program& p = StartWith("full.pko");
    Form1& f = p.form1();
    const std::string named = Path("named.pko");
    if (r.named) WriteAll(named, "old contents");
    p.design.CurrentFileName = r.named ? named : std::string();
    const QString title = f.windowTitle();
    p.design.DesignModified = -1;
    f.Undo->setEnabled(true);
    p.UndoHead = 2;
    p.design.SelectedVertex = 4;
    platform::Script::Reset();
    platform::Script::QueueDialogAnswer({false, QString(), 0, false});
    if (r.saveAs)
      f.SaveAs->trigger();
    else
      f.Save->trigger();
    EXPECT_EQ(platform::Script::Dialogs().size(), 1u) << r.what;
    EXPECT_TRUE(platform::Script::Messages().empty()) << r.what << ": " << (platform::Script::Messages().empty()
        ? std::string() : platform::Script::Messages()[0].Text.toStdString());
    EXPECT_EQ(p.design.CurrentFileName, r.named ? named : std::string()) << r.what;
    EXPECT_EQ(f.windowTitle(), title) << r.what;
    if (r.named) {
      EXPECT_EQ(ReadAll(named), "old contents") << r.what;
    }
    EXPECT_NE(p.design.DesignModified, 0) << r.what;
    EXPECT_FALSE(f.Undo->isEnabled()) << r.what;
    EXPECT_EQ(p.UndoHead, 0) << r.what;
    EXPECT_EQ(p.design.SelectedVertex, -1) << r.what;
    program_.reset();
  }
  // The ending's save question: Yes, then Cancel in the dialog keeps the
  // program and its unsaved work, without a message.
  Program& p = StartWith("full.pko");
  p.design.CurrentFileName.clear();
  p.design.DesignModified = -1;
  platform::Script::Reset();
  platform::Script::QueueMessageAnswer(platform::MsgResult::Yes);
  platform::Script::QueueDialogAnswer({false, QString(), 0, false});
  EXPECT_FALSE(p.form1().AskToEnd());
  EXPECT_FALSE(p.Ended());
  ASSERT_EQ(platform::Script::Messages().size(), 1u);
  EXPECT_EQ(platform::Script::Messages()[0].Text, "Do you wish to save your work?");
}

TEST_F(FileCommands, NothingHappensWithoutADesign) {
  Program& p = Start();
  platform::Script::Reset();
  EXPECT_FALSE(p.form1().SaveClick());
  EXPECT_FALSE(SaveDesignAs(p));
  EXPECT_TRUE(platform::Script::Dialogs().empty());
  EXPECT_TRUE(platform::Script::Messages().empty());
}

}  // namespace
}  // namespace plankora::testing
