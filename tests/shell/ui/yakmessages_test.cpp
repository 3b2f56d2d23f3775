// The imported kayak's "fall thru" messages: each distinct text in the
// program's box once for a design opened, however many stations report it,
// and never again at a redraw or a development of the same design.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "plans/ui/frmPrintPanels.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

using YakMessages = ProgramTest;

const std::set<std::string> kFallThru = {"fall thru on deck", "fall thru on sheer", "fall thru on sheer z",
                                         "fall thru on hull"};

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const platform::ShownMessage& m : platform::Script::Messages()) texts.push_back(m.Text.toStdString());
  return texts;
}

// What opening a design shows: every box an OK box with the program's title,
// no text twice, each a "fall thru" message.
std::vector<std::string> FallThruShown(const char* what) {
  std::set<std::string> seen;
  for (const platform::ShownMessage& m : platform::Script::Messages()) {
    const std::string text = m.Text.toStdString();
    EXPECT_EQ(kFallThru.count(text), 1u) << what << ": " << text;
    EXPECT_TRUE(seen.insert(text).second) << what << ": shown twice: " << text;
    EXPECT_EQ(m.Title, "Plankora") << what;
    EXPECT_EQ(m.Buttons, platform::MsgButtons::OK) << what;
  }
  return ShownTexts();
}

// Everything that computes the open design again: the figures, the sections,
// the views, both panel developments and the plans window's redraw.
void RedrawAndDevelop(Program& p) {
  Form1& f = p.form1();
  f.GetCalculations();
  f.makesections();
  f.makesectionsWITHVERTICES();
  f.drawRIGHTVIEWscreen();
  f.drawTOPVIEWSCREEN();
  f.drawBOTTOMVIEWSCREEN();
  f.drawSECTIONscreens();
  for (QAction* plans : {f.PreviewPanels, f.PrintPanels}) {
    plans->trigger();
    p.printPanels().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A kayak that leaves part of the hull uncovered says so once at Open; a
// kayak that covers its hull, and a design without one, say nothing.
TEST_F(YakMessages, OpenShowsEachFallThruOnceAndRedrawsShowNone) {
  struct Row {
    const char* fixture;
    bool uncovered;
  };
  const Row rows[] = {
      {"model/full-1.5-kayak.pko", true},   // over a thousand reports at Open, as many at each development
      {"yak/small-kayak-1.5.pko", false},
      {"model/full-1.5-plain.pko", false},  // a "1.5" file without a kayak
      {"full.pko", false},
  };
  for (const Row& r : rows) {
    Program& p = Start();
    platform::Script::Reset();
    ASSERT_TRUE(Open(Fixture(r.fixture))) << r.fixture;
    const std::vector<std::string> atOpen = FallThruShown(r.fixture);
    if (r.uncovered) {
      EXPECT_GE(atOpen.size(), 1u) << r.fixture;
      EXPECT_LE(atOpen.size(), 4u) << r.fixture;
    } else {
      EXPECT_TRUE(atOpen.empty()) << r.fixture << ": " << atOpen.front();
    }
    platform::Script::Reset();
    RedrawAndDevelop(p);
    EXPECT_TRUE(ShownTexts().empty()) << r.fixture << ": " << ShownTexts().front();
    program_.reset();
  }
}

// Every Open of the kayak's design is a design of its own and says it again;
// a design opened in between changes nothing of that.
TEST_F(YakMessages, OpeningTheKayakAgainShowsItsMessagesAgain) {
  Program& p = Start();
  const std::string kayak = Fixture("model/full-1.5-kayak.pko");
  platform::Script::Reset();
  ASSERT_TRUE(Open(kayak));
  const std::vector<std::string> first = FallThruShown("first Open");
  ASSERT_FALSE(first.empty());

  platform::Script::Reset();
  ASSERT_TRUE(Open(kayak));
  EXPECT_EQ(FallThruShown("second Open"), first);

  platform::Script::Reset();
  ASSERT_TRUE(Open(Fixture("full.pko")));
  RedrawAndDevelop(p);
  EXPECT_TRUE(ShownTexts().empty());

  platform::Script::Reset();
  ASSERT_TRUE(Open(kayak));
  EXPECT_EQ(FallThruShown("Open after another design"), first);
}

// Open reads a file into a copy and checks it there before it replaces the
// open design: what a copy computes shows nothing, and leaves every message
// to show when that design is opened.
TEST_F(YakMessages, ADesignComputedOnACopyShowsNothing) {
  Program& p = StartWith("full.pko");
  const std::string kayak = Fixture("model/full-1.5-kayak.pko");
  Design read;
  ASSERT_TRUE(ReadDesignForOpen(p.design, kayak, read, {}));
  platform::Script::Reset();
  PlaceOpenedDesign(read);
  makesectionsWITHVERTICES(read);
  makesections(read);
  EXPECT_TRUE(ShownTexts().empty()) << ShownTexts().front();

  ASSERT_TRUE(Open(kayak));
  const std::vector<std::string> atOpen = FallThruShown("Open");
  EXPECT_GE(atOpen.size(), 1u);
  EXPECT_LE(atOpen.size(), 4u);
}

// The wizard's preview of a kayak it imports sweeps 300 stations; a kayak
// whose sheer ends short of its hull says so once, and the kayak DXF's sweep
// of the same stations says it no more.
TEST_F(YakMessages, WizardImportShowsEachFallThruOnce) {
  Program& p = Start();
  std::string text;
  {
    std::ifstream in(Fixture("yak/small.yak"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  const std::string sheerEnd = "<x>5200</x>";  // the sheer plan's last point, at the hull's end
  const size_t at = text.find(sheerEnd, text.find("<sheer>"));
  ASSERT_LT(at, text.find("</sheer>"));
  text.replace(at, sheerEnd.size(), "<x>4700</x>");
  const std::string shortSheer = Path("short-sheer.yak");
  std::ofstream(shortSheer, std::ios::binary) << text;

  p.form1().Wizard->trigger();
  frmWizard& w = p.wizard();
  platform::Script::Reset();
  platform::Script::QueueDialogAnswer({true, QString::fromStdString(shortSheer), 1, false});
  w.cmdYakImport_Click();
  ASSERT_EQ(w.Kayak().IsYakBased, -1);
  const std::vector<std::string> atImport = FallThruShown("import");
  EXPECT_GE(atImport.size(), 1u);
  EXPECT_LE(atImport.size(), 4u);

  platform::Script::Reset();
  platform::Script::QueueDialogAnswer({true, QString::fromStdString(Path("short-sheer.dxf")), 1, false});
  w.cmdYakDxf_Click();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"done!"});
}

}  // namespace
}  // namespace plankora::testing
