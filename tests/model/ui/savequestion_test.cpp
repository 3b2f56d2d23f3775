// File > Open, File > New and the wizard's Finish set the open design aside:
// with unsaved changes they first ask "Do you wish to save your work?", as
// Exit does, and go on only after No or a save that wrote the file.
#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/ui/frmNew.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmPreferences.h"
#include "views/ui/ViewWindowsCommon.h"
#include "wizard/generators.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

using platform::DialogKind;
using platform::MsgButtons;
using platform::MsgResult;
using platform::Script;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string GeneratedDesign(WizardState&, const Design&) { return ReadAll(Fixture("model/full-1.3.1.pko")); }

// The Data window's read-out of the selection: its name, kind and the
// coordinate boxes with whether each may be edited.
std::vector<QString> SelectionReadout(const frmInfo& w) {
  std::vector<QString> r{w.lblID->text(), w.lblType->text()};
  for (const QLineEdit* t : {w.txtSelectedVertexX, w.txtSelectedVertexY, w.txtSelectedVertexZ}) {
    r.push_back(t->text());
    r.push_back(t->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
  }
  return r;
}

class SaveQuestion : public ProgramTest {
 protected:
  // The wizard on its deck-style page, ready to finish with a generator that
  // writes a design and loads it; with `name`, the boat's name, whose design
  // may be replaced.
  frmWizard& WizardAtItsFinish(Program& p, const char* name = nullptr) {
    p.form1().Wizard->trigger();
    frmWizard& w = p.wizard();
    if (name) {
      w.txtFileName->setText(QString::fromLatin1(name));
      Script::QueueMessageAnswer(MsgResult::Yes);
    }
    w.Command6_Click();
    w.Command2_Click();
    return w;
  }
  // D3.pko of the program folder, a copy of full.pko, opened through a path
  // that names it another way; empty when it did not open.
  std::filesystem::path OpenD3(Program& p) {
    const std::filesystem::path d3 = p.ProgramFolder() / "D3.pko";
    std::filesystem::copy_file(Fixture("full.pko"), d3, std::filesystem::copy_options::overwrite_existing);
    if (!Open((p.ProgramFolder() / ".." / p.ProgramFolder().filename() / "D3.pko").string())) return {};
    return d3;
  }
};

TEST_F(SaveQuestion, OpenNewAndTheWizardAskBeforeTheyReplaceUnsavedWork) {
  const WizardGeneratorFn kept = SwapGeneratorBuild("DoBothStandardRecessed2Center", &GeneratedDesign);
  struct Case {
    const char* what;
    bool modified;
    std::optional<MsgResult> answer;
    enum { Named, Unnamed, Unwritable } file;
    bool saveAsOk;    // the Save As dialog's answer, for an unnamed design
    bool asked, goesOn, saved;
  };
  const Case cases[] = {
      {"no unsaved changes", false, std::nullopt, Case::Named, false, false, true, false},
      {"Cancel", true, MsgResult::Cancel, Case::Named, false, true, false, false},
      {"No", true, MsgResult::No, Case::Named, false, true, true, false},
      {"Yes, saved to its file", true, MsgResult::Yes, Case::Named, false, true, true, true},
      {"Yes, saved through Save As", true, MsgResult::Yes, Case::Unnamed, true, true, true, true},
      {"Yes, but Save As is cancelled", true, MsgResult::Yes, Case::Unnamed, false, true, false, false},
      {"Yes, but the save fails", true, MsgResult::Yes, Case::Unwritable, false, true, false, false},
  };
  enum Command { Open, New, WizardFinish };
  for (Command command : {Open, New, WizardFinish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command == Open ? "File > Open" : command == New ? "File > New" : "wizard's Finish") +
                   ", " + c.what);
      Program& p = StartWith("full.pko");
      Form1& f = p.form1();
      std::filesystem::remove(p.ProgramFolder() / "Design 1.pko");  // an earlier case's
      frmWizard* wizard = command == WizardFinish ? &WizardAtItsFinish(p) : nullptr;
      Design& d = p.design;
      // The edit: a load on board.
      d.CargoWeight += 25;
      d.DesignModified = c.modified ? -1 : 0;
      // A vertex selected, shown in the Data window.
      if (!f.ViewData->isChecked()) f.ViewData->trigger();
      ASSERT_TRUE(p.info().isVisible());
      d.SelectedVertex = 3;
      ShowVertexReadout(p, 3);
      const std::vector<QString> readout = SelectionReadout(p.info());
      const std::string savedAs = Path("saved-as.pko");
      std::filesystem::remove(savedAs);
      if (c.file == Case::Unnamed) d.CurrentFileName.clear();
      if (c.file == Case::Unwritable) d.CurrentFileName = Path("no such folder/full.pko");
      const std::string fileBefore = ReadAll(Path("opened.pko"));
      const std::string before = WriteDesignText(d);
      Script::Reset();
      if (c.answer) Script::QueueMessageAnswer(*c.answer);
      if (c.file == Case::Unnamed)
        Script::QueueDialogAnswer({c.saveAsOk, QString::fromStdString(savedAs), 1, false});
      if (command == Open) Script::QueueDialogAnswer({true, QString::fromStdString(Fixture("tandem.pko")), 1, false});

      switch (command) {
        case Open: f.Open->trigger(); break;
        case New: f.New->trigger(); break;
        case WizardFinish: wizard->FinishWizard(); break;
      }

      ASSERT_EQ(Script::Messages().empty(), !c.asked);
      if (c.asked) {
        EXPECT_EQ(Script::Messages()[0].Text, "Do you wish to save your work?");
        EXPECT_EQ(Script::Messages()[0].Buttons, MsgButtons::YesNoCancel);
      }
      // What was saved is the design with its edit; nothing else was written.
      const std::string written = c.file == Case::Unnamed ? ReadAll(savedAs) : ReadAll(Path("opened.pko"));
      if (c.saved) {
        EXPECT_EQ(written, before);
      } else {
        EXPECT_EQ(ReadAll(Path("opened.pko")), fileBefore);
        EXPECT_FALSE(std::filesystem::exists(savedAs));
      }
      const bool openDialogShown = !Script::Dialogs().empty() && Script::Dialogs().back().Kind == DialogKind::Open;
      switch (command) {
        case Open:
          EXPECT_EQ(openDialogShown, c.goesOn);
          EXPECT_EQ(d.CurrentFileName == Fixture("tandem.pko"), c.goesOn);
          break;
        case New:
          EXPECT_EQ(p.newDialog().isVisible(), c.goesOn);
          EXPECT_EQ(f.isEnabled(), !c.goesOn);
          break;
        case WizardFinish:
          EXPECT_EQ(wizard->isVisible(), !c.goesOn);
          EXPECT_EQ(d.CurrentFileName == (p.ProgramFolder() / "Design 1.pko").string(), c.goesOn);
          EXPECT_EQ(std::filesystem::exists(p.ProgramFolder() / "Design 1.pko"), c.goesOn)
              << "the generator runs only once the work is safe";
          break;
      }
      if (!c.goesOn) {
        EXPECT_EQ(WriteDesignText(d), before) << "the design stays";
        EXPECT_EQ(d.DesignModified, -1);
        EXPECT_TRUE(f.ViewData->isChecked()) << "the Data window stays";
        EXPECT_TRUE(p.info().isVisible());
      }
      // Only Cancel at the question keeps the selection: a save drops it,
      // also one cancelled in its dialog.
      const bool keepsSelection = c.answer == MsgResult::Cancel;
      EXPECT_EQ(d.SelectedVertex == 3, keepsSelection);
      EXPECT_EQ(SelectionReadout(p.info()) == readout, keepsSelection);
      program_.reset();
    }
  }
  SwapGeneratorBuild("DoBothStandardRecessed2Center", kept);
}

// A design opened from the very file the wizard is about to write (its boat
// named as the design): Yes keeps the work in another file, through Save As,
// before the generator writes over that one. Where the work is not kept the
// wizard stays and writes nothing.
TEST_F(SaveQuestion, YesAtTheWizardsFinishKeepsTheWorkOutOfTheFileItWrites) {
  const WizardGeneratorFn kept = SwapGeneratorBuild("DoBothStandardRecessed2Center", &GeneratedDesign);
  struct Case {
    const char* what;
    bool unnamed;                       // the design has no file of its own
    std::optional<const char*> saveAs;  // the file chosen in Save As, or cancelled
    bool keptElsewhere;
  };
  const Case cases[] = {
      {"its own file: Save As to another", false, "kept.pko", true},
      {"its own file: Save As cancelled", false, std::nullopt, false},
      {"its own file: the same file chosen again in Save As", false, "home/./D3.pko", false},
      {"no file of its own: the wizard's file chosen in Save As", true, "home/D3.pko", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script::Reset();  // an earlier case's answers
    Program& p = Start();
    const std::filesystem::path d3 = OpenD3(p);
    ASSERT_FALSE(d3.empty());
    frmWizard& wizard = WizardAtItsFinish(p, "D3");
    ASSERT_EQ(p.Wizard.WizardOutputPath, d3.string());
    Design& d = p.design;
    d.CargoWeight += 25;
    d.DesignModified = -1;
    if (c.unnamed) d.CurrentFileName.clear();
    const std::string fileBefore = ReadAll(d3);
    const std::string before = WriteDesignText(d);
    const std::string chosen = c.saveAs ? Path(*c.saveAs) : std::string();
    Script::Reset();
    Script::QueueMessageAnswer(MsgResult::Yes);
    Script::QueueDialogAnswer({c.saveAs.has_value(), QString::fromStdString(chosen), 1, false});
    wizard.FinishWizard();

    ASSERT_FALSE(Script::Messages().empty());
    EXPECT_EQ(Script::Messages()[0].Text, "Do you wish to save your work?");
    ASSERT_FALSE(Script::Dialogs().empty()) << "Yes goes through Save As";
    EXPECT_EQ(Script::Dialogs()[0].Kind, DialogKind::Save);
    if (c.saveAs && !c.keptElsewhere) {
      ASSERT_EQ(Script::Messages().size(), 2u);
      EXPECT_EQ(Script::Messages()[1].Text, QString::fromStdString("Your work was not saved: '" + chosen +
                                                                   "' is about to be replaced. Save it under another "
                                                                   "name."));
    } else {
      EXPECT_EQ(Script::Messages().size(), 1u);
    }
    if (c.keptElsewhere) {
      EXPECT_EQ(ReadAll(chosen), before) << "the work is kept";
      EXPECT_EQ(d.CurrentFileName, d3.string()) << "the generated design is written and opened";
      EXPECT_FALSE(wizard.isVisible());
    } else {
      EXPECT_EQ(ReadAll(d3), fileBefore) << "the generator writes only once the work is kept";
      EXPECT_TRUE(wizard.isVisible());
      EXPECT_EQ(WriteDesignText(d), before) << "the design stays";
      EXPECT_EQ(d.DesignModified, -1);
    }
    program_.reset();
  }
  SwapGeneratorBuild("DoBothStandardRecessed2Center", kept);
}

// With nothing unsaved, a generator that opens what it writes may write over
// the open design's own file: nothing is asked or refused, and the design it
// wrote is opened from that file.
TEST_F(SaveQuestion, WithNothingUnsavedTheWizardWritesAndOpensTheDesignsOwnFile) {
  const WizardGeneratorFn kept = SwapGeneratorBuild("DoBothStandardRecessed2Center", &GeneratedDesign);
  Program& p = Start();
  const std::filesystem::path d3 = OpenD3(p);
  ASSERT_FALSE(d3.empty());
  frmWizard& wizard = WizardAtItsFinish(p, "D3");
  ASSERT_EQ(p.Wizard.WizardOutputPath, d3.string());
  ASSERT_EQ(p.design.DesignModified, 0);
  const std::string fileBefore = ReadAll(d3);
  Script::Reset();
  wizard.FinishWizard();
  EXPECT_TRUE(Script::Messages().empty()) << Script::Messages()[0].Text.toStdString();
  EXPECT_TRUE(Script::Dialogs().empty());
  // The loader saves the design it opened back into the file.
  EXPECT_NE(ReadAll(d3), fileBefore) << "the generator wrote the file";
  EXPECT_EQ(ReadAll(d3), WriteDesignText(p.design));
  EXPECT_EQ(p.design.CurrentFileName, d3.string()) << "and it is open";
  EXPECT_EQ(p.design.DesignModified, 0);
  EXPECT_FALSE(wizard.isVisible());
  SwapGeneratorBuild("DoBothStandardRecessed2Center", kept);
}

// The views and the Data window still edit the design while the New dialog
// is open: OK asks about work done since File > New asked (or found nothing
// to ask), and only about that.
TEST_F(SaveQuestion, OkOfTheNewDialogAsksAboutWorkDoneWhileItWasOpen) {
  struct Case {
    const char* what;
    std::optional<MsgResult> atNew;  // the answer at File > New; none: nothing unsaved then
    bool editWhileOpen;
    std::optional<MsgResult> atOk;  // the answer at OK; none: nothing is asked
    bool builds;
  };
  const Case cases[] = {
      {"nothing unsaved at New, an edit, Cancel at OK", std::nullopt, true, MsgResult::Cancel, false},
      {"No at New, an edit, Cancel at OK", MsgResult::No, true, MsgResult::Cancel, false},
      {"No at New, an edit, No at OK", MsgResult::No, true, MsgResult::No, true},
      {"Yes at New, an edit, Yes at OK", MsgResult::Yes, true, MsgResult::Yes, true},
      {"No at New, no edit since", MsgResult::No, false, std::nullopt, true},
      {"nothing unsaved at New, no edit since", std::nullopt, false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program& p = StartWith("full.pko");
    Form1& f = p.form1();
    Design& d = p.design;
    if (c.atNew) {
      d.CargoWeight += 25;
      d.DesignModified = -1;
    }
    Script::Reset();
    if (c.atNew) Script::QueueMessageAnswer(*c.atNew);
    f.New->trigger();
    ASSERT_EQ(Script::Messages().size(), c.atNew ? 1u : 0u);
    frmNew& n = p.newDialog();
    ASSERT_TRUE(n.isVisible());
    if (c.editWhileOpen) {
      // A load typed into the Data window and Set.
      p.info().txtCargoWeight->setText("77");
      p.info().SetCargoWeight();
      ASSERT_NE(d.DesignModified, 0);
    }
    const std::string edited = WriteDesignText(d);
    Script::Reset();
    if (c.atOk) Script::QueueMessageAnswer(*c.atOk);
    n.Command1->click();

    ASSERT_EQ(Script::Messages().size(), c.atOk ? 1u : 0u);
    if (c.atOk) {
      EXPECT_EQ(Script::Messages()[0].Text, "Do you wish to save your work?");
      EXPECT_EQ(Script::Messages()[0].Buttons, MsgButtons::YesNoCancel);
    }
    if (c.atOk == MsgResult::Yes) {
      EXPECT_EQ(ReadAll(Path("opened.pko")), edited) << "the edit is saved";
    }
    EXPECT_EQ(n.isVisible(), !c.builds);
    EXPECT_EQ(f.isEnabled(), c.builds);
    if (!c.builds) {
      EXPECT_EQ(WriteDesignText(d), edited) << "the design keeps its edit";
      EXPECT_NE(d.DesignModified, 0);
      // Cancel at OK asks again at the next OK.
      Script::Reset();
      n.Command1->click();
      EXPECT_EQ(Script::Messages().size(), 1u);
    } else {
      EXPECT_NE(WriteDesignText(d), edited) << "a new design is built";
    }
    program_.reset();
  }
}

// No at OK answers for the work done while the dialog was open: a build
// then refused for a bad entry leaves the work set aside, and OK with a good
// entry builds without asking a second time.
TEST_F(SaveQuestion, NoAtOkHoldsThroughABuildRefusedForAnEntry) {
  Program& p = StartWith("full.pko");
  Design& d = p.design;
  d.CargoWeight += 25;
  d.DesignModified = -1;
  Script::Reset();
  Script::QueueMessageAnswer(MsgResult::No);
  p.form1().New->trigger();
  frmNew& n = p.newDialog();
  ASSERT_TRUE(n.isVisible());
  p.info().txtCargoWeight->setText("77");
  p.info().SetCargoWeight();
  const std::string edited = WriteDesignText(d);
  const QString good = n.txtCockpitWidth->text();
  n.txtCockpitWidth->setText("23");  // wider than the kayak

  Script::Reset();
  Script::QueueMessageAnswer(MsgResult::No);
  n.Command1->click();
  ASSERT_EQ(Script::Messages().size(), 2u);
  EXPECT_EQ(Script::Messages()[0].Text, "Do you wish to save your work?");
  EXPECT_EQ(Script::Messages()[1].Text, "Cockpit width cannot be greater than kayak width");
  EXPECT_TRUE(n.isVisible());
  EXPECT_EQ(WriteDesignText(d), edited);

  n.txtCockpitWidth->setText(good);
  Script::Reset();
  n.Command1->click();
  EXPECT_TRUE(Script::Messages().empty()) << Script::Messages()[0].Text.toStdString();
  EXPECT_FALSE(n.isVisible());
  EXPECT_NE(WriteDesignText(d), edited) << "a new design is built";
}

// The generator on an imported kayak writes its file and loads nothing: the
// open design is not set aside, so nothing is asked.
TEST_F(SaveQuestion, TheImportedKayakGeneratorAsksNothing) {
  const WizardGeneratorFn kept = SwapGeneratorBuild(
      "DoBothStandardRecessedCenterIMPYAK", [](WizardState&, const Design&) { return std::string("1.5\r\n 204 \r\n"); });
  Program& p = StartWith("full.pko");
  frmWizard& w = WizardAtItsFinish(p);
  p.design.DesignModified = -1;
  p.Wizard.DeckStyleCode = 907;
  Script::Reset();
  w.FinishWizard();
  EXPECT_TRUE(Script::Messages().empty());
  EXPECT_TRUE(std::filesystem::exists(p.ProgramFolder() / "Design 1.pko"));
  EXPECT_EQ(p.design.CurrentFileName, Path("opened.pko"));
  EXPECT_EQ(p.design.DesignModified, -1);
  SwapGeneratorBuild("DoBothStandardRecessedCenterIMPYAK", kept);
}

// Every command that changes what the design file keeps leaves the modified
// mark, so that the question is asked whenever work would be lost; one that
// changes nothing the file keeps leaves none.
TEST_F(SaveQuestion, EditsOfWhatTheFileKeepsLeaveTheMark) {
  struct Row {
    const char* what;
    std::function<void(Program&)> edit;
    bool marks;
  };
  // A box of the Preferences window given a text, then OK.
  auto preference = [](QLineEdit* frmPreferences::*box, const char* text) {
    return [box, text](Program& p) {
      frmPreferences& w = p.preferences();
      w.Form_Activate();
      (w.*box)->setText(text);
      w.Command1_Click();
    };
  };
  const Row rows[] = {
      {"Preferences: another station count", preference(&frmPreferences::txtNumberofSections, "40"), true},
      {"Preferences: another distance between stitches", preference(&frmPreferences::txtStitchLength, "3"), true},
      {"ticking Auto Position Cockpits, which places the cockpit",
       [](Program& p) { p.info().chkAutoPositionCockpit->setChecked(true); }, true},
      {"a width refused as thinner than the cockpit, which places it all the same",
       [](Program& p) {
         frmInfo& w = p.info();
         w.txtKayakWidth->setText(QString::number(p.design.Cockpits[1].Width));
         w.SetKayakWidth();
       },
       true},
      {"a distance the half angle is measured from, which the file does not keep",
       [](Program& p) {
         frmInfo& w = p.info();
         w.txtStartMeasuredFrom->setText("30");
         w.SetStartMeasuredFrom();
       },
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Program& p = StartWith("full.pko");
    ASSERT_EQ(p.design.NumCockpits, 1);
    p.info().Form_Activate();
    ASSERT_EQ(p.design.DesignModified, 0);
    const std::string before = WriteDesignText(p.design);
    r.edit(p);
    EXPECT_EQ(WriteDesignText(p.design) != before, r.marks) << "the edit changes what the file keeps";
    EXPECT_EQ(p.design.DesignModified != 0, r.marks);
    program_.reset();
  }
}

}  // namespace
}  // namespace plankora::testing
