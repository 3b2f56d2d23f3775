// A design opened, made with New or loaded by the wizard after another
// design takes nothing over from the other's calculation: with Auto Position
// Cockpits ticked it saves byte for byte as it does in a fresh program,
// with no message and no modified mark.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "model/ui/frmNew.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

namespace fs = std::filesystem;
using platform::Script;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SuccessiveDesigns : public ProgramTest {
 protected:
  // A copy of a fixture with its water level set to `level` inches.
  std::string AtLevel(const char* fixture, double level, const char* name) {
    Design d;
    EXPECT_TRUE(ReadDesign(Fixture(fixture), d).ok()) << fixture;
    d.WaterLevel = level;
    const std::string path = Path(name);
    EXPECT_TRUE(WriteDesignFile(path, d, DesignFileForm::V141)) << name;
    return path;
  }

  // Opens a copy of `file` (saves never reach the original).
  void OpenCopy(const std::string& file) {
    const std::string copy = Path("opened.pko");
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Open(copy)) << file;
  }

  // Timer1's run after Open, New or the wizard, as the event loop would give it.
  void RunTimer1() {
    Form1& f = program_->form1();
    if (!f.Timer1->isActive()) return;
    f.Timer1->stop();
    f.Timer1_Timer();
  }

  // The bytes Save As writes of the design now open.
  std::string Saved() {
    const std::string path = Path("saved.pko");
    fs::remove(path);
    Script::QueueDialogAnswer({true, QString::fromStdString(path), 1, false});
    EXPECT_TRUE(SaveDesignAs(*program_));
    return ReadAll(path);
  }
};

TEST_F(SuccessiveDesigns, ADesignAfterAnotherSavesAsInAFreshProgram) {
  const std::string j16 = AtLevel("joints.pko", 16, "j16.pko");
  const std::string full16 = AtLevel("full.pko", 16, "full16.pko");
  const std::string wizardFile = Path("home/Design 1.pko");

  struct Previous {
    const char* what;
    std::string file;  // empty: none, the program fresh
  };
  const Previous previous[] = {
      {"none", ""},
      {"full.pko at its own level", Fixture("full.pko")},
      {"full.pko at 16", full16},
      {"tandem.pko", Fixture("tandem.pko")},
  };
  struct Next {
    const char* what;
    std::function<void(Program&)> make;
  };
  const Next next[] = {
      {"j16 opened", [&](Program&) { OpenCopy(j16); }},
      {"full.pko at 16 opened", [&](Program&) { OpenCopy(full16); }},
      {"joints.pko opened", [&](Program&) { OpenCopy(Fixture("joints.pko")); }},
      {"tandem.pko opened", [&](Program&) { OpenCopy(Fixture("tandem.pko")); }},
      {"a file of a version without plates opened", [&](Program&) { OpenCopy(Fixture("model/full-1.3.1.pko")); }},
      {"New from the two-cockpit template",
       [](Program& p) {
         p.form1().New->trigger();
         frmNew& n = p.newDialog();
         n.SSTab1->setCurrentIndex(1);
         n.opt6hullpan->setChecked(true);
         n.Command1->click();
       }},
      {"the wizard's design, which it opens",
       [&](Program& p) {
         fs::remove(wizardFile);
         p.form1().Wizard->trigger();
         frmWizard& w = p.wizard();
         w.Command6_Click();
         w.Command2_Click();
         w.Command3_Click();
         w.Command4_Click();
         w.Command8_Click();
         EXPECT_EQ(p.design.CurrentFileName, wizardFile);
       }},
  };

  for (const Next& n : next) {
    std::string fresh;
    for (const Previous& prev : previous) {
      SCOPED_TRACE(std::string(n.what) + " after " + prev.what);
      program_.reset();
      Script::Reset();
      Program& p = Start();
      if (!prev.file.empty()) OpenCopy(prev.file);
      if (HasFatalFailure()) return;
      RunTimer1();
      p.info().chkAutoPositionCockpit->setChecked(true);
      RunTimer1();
      // The tick placed the previous design's cockpits: that work is set aside.
      p.design.DesignModified = 0;
      Script::Reset();

      n.make(p);
      if (HasFatalFailure()) return;
      RunTimer1();
      std::vector<std::string> shown;
      for (const auto& m : Script::Messages()) shown.push_back(m.Text.toStdString());
      EXPECT_EQ(shown, std::vector<std::string>{});
      EXPECT_EQ(p.design.DesignModified, 0);
      ASSERT_TRUE(p.info().chkAutoPositionCockpit->isChecked());
      const std::string saved = Saved();
      ASSERT_FALSE(saved.empty());
      if (prev.file.empty())
        fresh = saved;
      else
        EXPECT_TRUE(saved == fresh) << "saved unlike in a fresh program";
    }
  }
  program_.reset();
}

}  // namespace
}  // namespace plankora::testing
