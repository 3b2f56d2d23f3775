// No command but Save and Save As writes the open design's own file: every
// other writer refuses it, however the path names it (as opened, through
// "..", through a link), says that it is the open design's, and writes
// nothing; the design keeps its file and its modified mark, and the window
// stays for another name. Another file the writer still writes.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "writer_windows.h"
#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "export/ui/frmRenderControl.h"
#include "model/designfile.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "wizard/generators.h"
#include "wizard/ui/frmWizard.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;
using platform::Script;

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WrittenKayak(WizardState&, const Design&) { return "1.5\r\n 204 \r\n"; }

using testing::Opens;

struct Writer {
  const char* what;
  Opens start;
  const char* other;  // the name of another file it writes
  std::function<void(const std::string& target)> write;
  // The window that stays for another name.
  std::function<QWidget*()> window;
  // For a writer that only takes the file into its box: whether the box
  // holds `target`. The others write it.
  std::function<bool(const std::string& target)> boxed = {};
  // Where the open design is saved.
  const char* own = "work/a.pko";
  // The path the refusal names, for a writer that builds it from the target.
  std::function<std::string(const std::string& target)> named = {};
  // A rewrite that no one asked for refuses without a word.
  bool silent = false;
};

class OwnDesignFile : public testing::ProgramTest {
 protected:
  Program& P() { return *program_; }

  // `own`, a copy of joints.pko, open; with the windows `s` needs.
  void StartFor(Opens s, const char* own) {
    program_.reset();
    Script::Reset();
    Start();
    own_ = Path(own);
    fs::create_directories(fs::path(own_).parent_path());
    fs::copy_file(testing::Fixture("joints.pko"), own_, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Open(own_));
    testing::OpenWriterWindows(P(), s);
    Script::Reset();
  }
  std::string Own() const { return own_; }
  std::string own_;
  void Answer(const std::string& path) { Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false}); }
  frmRenderControl& Blueprints() { return *P().printPanels().RenderControl; }
  // The path typed into an export window's file name box, then "OK".
  template <typename W>
  Writer OkIn(const char* what, W& (Program::*window)(), const char* other) {
    return {what, Opens::Panels, other,
            [this, window](const std::string& t) {
              W& w = (P().*window)();
              w.show();
              w.FileBox->setText(QString::fromStdString(t));
              w.Command4_Click();
            },
            [this, window]() -> QWidget* { return &(P().*window)(); }};
  }
  // The path chosen in an export window's "Change": the box takes it.
  template <typename W>
  Writer ChangeIn(const char* what, W& (Program::*window)()) {
    return {what, Opens::Panels, "chosen.txt",
            [this, window](const std::string& t) {
              W& w = (P().*window)();
              w.show();
              Answer(t);
              w.Change_Click();
            },
            [this, window]() -> QWidget* { return &(P().*window)(); },
            [this, window](const std::string& t) { return (P().*window)().FileBox->text().toStdString() == t; }};
  }
};

TEST_F(OwnDesignFile, EveryWriterButSaveRefusesTheOpenDesignsOwnFile) {
  const WizardGeneratorFn kept = SwapGeneratorBuild("DoBothStandardRecessedCenterIMPYAK", &WrittenKayak);
  const std::vector<Writer> writers = {
      OkIn("panels DXF", &Program::panelDXF, "other.dxf"),
      OkIn("panels SVG", &Program::exportPanelSVG, "other.svg"),
      OkIn("offsets", &Program::offsets, "other.csv"),
      {"DXF of lines", Opens::Panels, "lines.dxf",
       [&](const std::string& t) {
         P().panelDXF().show();
         P().panelDXF().FileBox->setText(QString::fromStdString(t));
         P().panelDXF().Export2DDXF();
       },
       [&]() -> QWidget* { return &P().panelDXF(); }},
      ChangeIn("Change of the panels DXF", &Program::panelDXF),
      ChangeIn("Change of the panels SVG", &Program::exportPanelSVG),
      ChangeIn("Change of the offsets", &Program::offsets),
      {"Change of Render Blueprints", Opens::Panels, "chosen.gif",
       [&](const std::string& t) {
         Answer(t);
         Blueprints().Command1_Click();
       },
       [&]() -> QWidget* { return &Blueprints(); },
       [&](const std::string& t) { return Blueprints().txtFilename->text().toStdString() == t; }},
      {"Render Blueprints", Opens::Panels, "plans.gif",
       [&](const std::string& t) {
         // Two tiles' worth of sheet keeps the image short.
         const auto c1 = P().design.TileAreaCorner1, c2 = P().design.TileAreaCorner2;
         P().design.TileAreaCorner1 = {0, 0, 0};
         P().design.TileAreaCorner2 = {12, 6, 0};
         Blueprints().show();
         Blueprints().txtFilename->setText(QString::fromStdString(t));
         Blueprints().Command3_Click();
         P().design.TileAreaCorner1 = c1;
         P().design.TileAreaCorner2 = c2;
       },
       [&]() -> QWidget* { return &Blueprints(); }},
      {"Save Puzzle Joint", Opens::Panels, "shape.TXT",
       [&](const std::string& t) {
         Answer(t);
         P().jointsEDIT().SavePuzzleJoint->trigger();
       },
       [&]() -> QWidget* { return &P().jointsEDIT(); }},
      {"Save Current Layout", Opens::Panels, "layout.TXT",
       [&](const std::string& t) {
         Answer(t);
         P().form1().Save_Current_Layout->trigger();
       },
       [&]() -> QWidget* { return &P().form1(); }},
      {.what = "the wizard's generator that only writes its file",
       .start = Opens::Wizard,
       .other = "home/other.pko",
       .write = [&](const std::string& t) {
         // The boat is named after the file, and the program folder gives the path.
         frmWizard& w = P().wizard();
         w.Command10_Click();
         const std::string name = fs::path(t).stem().string();
         w.txtFileName->setText(QString::fromStdString(name));
         if (fs::exists(P().ProgramFolder() / (name + ".pko"))) Script::QueueMessageAnswer(platform::MsgResult::Yes);
         w.Command6_Click();
         w.Command2_Click();
         w.Command3_Click();
         w.Command4_Click();
         ASSERT_EQ(w.CurrentPage(), 4);
         // What Finish says is all that counts here; the name page's question is not.
         Script::Reset();
         P().Wizard.DeckStyleCode = 907;
         w.Command8_Click();
       },
       .window = [&]() -> QWidget* { return &P().wizard(); },
       .own = "home/K.pko",
       .named = [&](const std::string& t) { return (P().ProgramFolder() / fs::path(t).filename()).string(); }},
      {.what = "Restore Default over a damaged defaultLayout.txt",
       .start = Opens::Nothing,
       .other = "layout.TXT",
       .write = [&](const std::string& t) {
         // defaultLayout.txt names the file through a link; a file not there
         // yet starts empty, which is no layout.
         const fs::path def = P().ProgramFolder() / "defaultLayout.txt";
         if (!fs::exists(t)) std::ofstream(t, std::ios::binary).close();
         fs::remove(def);
         fs::create_symlink(t, def);
         P().form1().Restore_Default->trigger();
       },
       .window = [&]() -> QWidget* { return &P().form1(); },
       .silent = true},
      {"YAK to DXF", Opens::Kayak, "kayak.DXF",
       [&](const std::string& t) {
         Answer(t);
         P().wizard().cmdYakDxf_Click();
       },
       [&]() -> QWidget* { return &P().wizard(); }},
  };
  for (const Writer& w : writers) {
    StartFor(w.start, w.own);
    if (HasFatalFailure()) break;
    // A link to the design's file beside it, and a path through "..".
    const fs::path own(Own());
    const std::string link = (own.parent_path() / "link.pko").string();
    const std::string dotted =
        (own.parent_path() / ".." / own.parent_path().filename() / own.filename()).string();
    fs::remove(link);
    fs::create_symlink(Own(), link);
    const std::string bytes = ReadBytes(Own());
    for (const std::string& t : {Own(), dotted, link}) {
      SCOPED_TRACE(std::string(w.what) + ", " + t);
      Script::Reset();
      P().design.DesignModified = -1;
      const std::string design = WriteDesignText(P().design);
      QWidget* window = w.window();
      window->show();
      w.write(t);
      std::vector<std::string> shown;
      for (const auto& m : Script::Messages()) shown.push_back(m.Text.toStdString());
      const std::vector<std::string> refusal{OpenDesignFileText(w.named ? w.named(t) : t)};
      EXPECT_EQ(shown, w.silent ? std::vector<std::string>{} : refusal);
      EXPECT_EQ(ReadBytes(Own()), bytes) << "the design's file is left as it was";
      EXPECT_TRUE(fs::is_symlink(link));
      EXPECT_EQ(P().design.CurrentFileName, Own());
      EXPECT_EQ(WriteDesignText(P().design), design);
      EXPECT_EQ(P().design.DesignModified, -1) << "the work still counts as unsaved";
      EXPECT_TRUE(w.window()->isVisible()) << "the window stays for another name";
      if (w.boxed) {
        EXPECT_FALSE(w.boxed(t));
      }
    }
    SCOPED_TRACE(std::string(w.what) + ", another file");
    const std::string other = Path(w.other);
    Script::Reset();
    w.window()->show();
    w.write(other);
    for (const auto& m : Script::Messages()) EXPECT_EQ(m.Text.toStdString().find("own file"), std::string::npos);
    if (w.boxed) {
      EXPECT_TRUE(w.boxed(other));
    } else {
      EXPECT_TRUE(fs::exists(other) && fs::file_size(other) > 0);
    }
    EXPECT_EQ(ReadBytes(Own()), bytes);
  }
  SwapGeneratorBuild("DoBothStandardRecessedCenterIMPYAK", kept);
}

}  // namespace
}  // namespace plankora
