/*
 * Checks the Preferences window: what its boxes show, how OK checks and stores each entry, and
 * what reaches the prf file in the program folder. Counts are checked at OK: the stations box
 * shows one less than the stored count, and out-of-range entries are kept at a limit with a
 * message recorded on Script. Unit options convert the stitch boxes at once, and the gap options
 * set the puzzle joint gap exponent at once, while prf is written only by OK. Tests restart the
 * program through the fixture to check that prf is read back at the next start.
 */
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "shell/prefs.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmPreferences.h"
#include "views/ui/frmStationsView.h"
#include "shell_fixture.h"

namespace plankora::testing {
namespace {

using platform::Script;

using Preferences = ShellTest;

// Messages are matched as exact texts of what Script recorded.
const char* kStationsMessage = "Number of Stations must be within 10 to 101";
const char* kPrintsMessage = "Number of Stations must be within 1000 to 2000";

// Texts of all recorded messages in the order they were shown, for whole-list comparisons.
QStringList MessagesShown() {
  QStringList out;
  for (const auto& m : Script::Messages()) out << m.Text;
  return out;
}

TEST_F(Preferences, DefaultsShownAndOkWithoutAChange) {
  Program& p = Start();
  frmPreferences& w = p.preferences();
  EXPECT_EQ(w.windowTitle(), "Plankora");
  // The box shows 99 while the stored count becomes 100 after OK, so the box holds the count less
  // one.
  EXPECT_EQ(w.txtNumberofSections->text(), "99");
  EXPECT_EQ(w.txtNumberofSectionsPrints->text(), "1000");
  EXPECT_EQ(w.txtStitchLength->text(), "4");
  EXPECT_EQ(w.txtStitchMarkLength->text(), "0.25");
  EXPECT_EQ(w.txtNumbuttocks->text(), "3");
  EXPECT_TRUE(w.OptInches->isChecked());
  EXPECT_TRUE(w.optGap32->isChecked());  // the gap options are set only on activation
  p.design.CurrentStation = 7;
  w.show();
  w.Command1_Click();
  EXPECT_EQ(MessagesShown(), QStringList());
  EXPECT_EQ(p.design.NumStations, 100);
  EXPECT_EQ(p.design.Prefs.NumPrintStations, 1000);
  // OK also resets the current station to 0, and the strip's read-out shows it in the units in
  // force.
  EXPECT_EQ(p.design.CurrentStation, 0);
  EXPECT_EQ(p.form1().Text1->text(), "0\"");
  EXPECT_FALSE(w.isVisible());
  // prf lines in order: stations, print stations, stitch length, stitch mark length, buttocks,
  // unit code and gap exponent, each written between spaces and ended by CRLF, with .25 lacking a
  // leading zero.
  EXPECT_EQ(ReadHomeFile("prf"), QByteArray(" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 7 \r\n"));
  w.Form_Activate();
  EXPECT_EQ(w.txtNumberofSectionsPrints->text(), "1000");
  // Activation turns exponent 7 into the optGap128 mark.
  EXPECT_TRUE(w.optGap128->isChecked());
}

TEST_F(Preferences, StationAndButtockEntries) {
  struct Case {
    const char* stations;
    const char* buttocks;
    int wantStations;
    int wantButtocks;
    bool message;
  };
  // Stations entries are held within 10 to 101 with a message when outside, then one is added and
  // the result rounded half to even: "9" gives 11, "102" gives 102, and "50.5" becomes 51.5 and
  // then 52. For buttocks, "2.7" gives 2, "0" is taken, and "-2.5" leaves the count at 3.
  const Case cases[] = {
      {"9", "3", 11, 3, true},
      {"10", "3", 11, 3, false},
      {"101", "3", 102, 3, false},
      {"102", "3", 102, 3, true},
      {"50.5", "3", 52, 3, false},  // 51.5 to even
      {"49.5", "3", 50, 3, false},  // 50.5 to even
      {"-3", "3", 11, 3, true},
      {"40", "-2.5", 41, 3, false},
      {"40", "2.7", 41, 2, false},
      {"40", "0", 41, 0, false},
  };
  Program& p = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stations) + " stations, " + c.buttocks + " buttocks");
    Script::Reset();
    frmPreferences& w = p.preferences();
    w.txtNumberofSections->setText(c.stations);
    // A print count within its limits, so any message can only come from the stations entry.
    w.txtNumberofSectionsPrints->setText("1500");
    w.txtNumbuttocks->setText(c.buttocks);
    w.Command1_Click();
    EXPECT_EQ(p.design.NumStations, c.wantStations);
    EXPECT_EQ(p.design.Prefs.NumStations, c.wantStations);
    EXPECT_EQ(p.design.Prefs.NumPrintStations, 1500);
    EXPECT_EQ(p.design.Prefs.NumButtocks, c.wantButtocks);
    EXPECT_EQ(MessagesShown(), c.message ? QStringList({kStationsMessage}) : QStringList());
  }
}

TEST_F(Preferences, PrintStationLimits) {
  struct Case { const char* text; int want; bool message; };
  // Print counts are held within 1000 to 2000 with their message, and rounded half to even with
  // nothing added: 1234.5 gives 1234, 1235.5 gives 1236.
  const Case cases[] = {{"999", 1000, true}, {"1000", 1000, false}, {"2000", 2000, false},
                        {"2001", 2000, true}, {"1234.5", 1234, false}, {"1235.5", 1236, false}};
  Program& p = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Script::Reset();
    p.preferences().txtNumberofSectionsPrints->setText(c.text);
    p.preferences().Command1_Click();
    EXPECT_EQ(p.design.Prefs.NumPrintStations, c.want);
    EXPECT_EQ(MessagesShown().contains(kPrintsMessage), c.message);
  }
}

// Ok on a window nobody typed into stores back exactly what prf held, and
// says nothing, whatever counts the file brought in.
TEST_F(Preferences, OkOnTheUntouchedWindowKeepsTheStoredCounts) {
  struct Case { const char* prf; const char* stations; const char* prints; int wantStations; int wantPrints; };
  // Each prf shows its stored counts in the boxes, stations less one, so OK must add the one back
  // and write every line unchanged, including a unit code of 2.
  const Case cases[] = {
      {" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 7 \r\n", "99", "1000", 100, 1000},
      {" 11 \r\n 2000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 7 \r\n", "10", "2000", 11, 2000},
      {" 102 \r\n 1001 \r\n 4 \r\n .25 \r\n 3 \r\n 2 \r\n 7 \r\n", "101", "1001", 102, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prf);
    program_.reset();
    WriteHomeFile("prf", c.prf);
    Program& p = Start();
    Script::Reset();
    frmPreferences& w = p.preferences();
    // Activation fills the boxes from the settings that the start read from prf.
    w.Form_Activate();
    EXPECT_EQ(w.txtNumberofSections->text(), c.stations);
    EXPECT_EQ(w.txtNumberofSectionsPrints->text(), c.prints);
    w.Command1_Click();
    EXPECT_EQ(MessagesShown(), QStringList());
    EXPECT_EQ(p.design.NumStations, c.wantStations);
    EXPECT_EQ(p.design.Prefs.NumPrintStations, c.wantPrints);
    EXPECT_EQ(ReadHomeFile("prf"), QByteArray(c.prf));
  }
}

TEST_F(Preferences, WhatOkWritesReadsBackAtTheNextStart) {
  Program& p = Start();
  frmPreferences& w = p.preferences();
  w.txtNumberofSections->setText("60");
  w.txtNumberofSectionsPrints->setText("1200");
  w.txtNumbuttocks->setText("5000");
  w.optGap64->click();
  w.Command1_Click();
  // A buttock count beyond what prf accepts is kept at its largest.
  EXPECT_EQ(p.design.Prefs.NumButtocks, kMaxButtocks);
  program_.reset();
  Program& again = Start();
  EXPECT_EQ(again.design.NumStations, 61);
  EXPECT_EQ(again.design.Prefs.NumPrintStations, 1200);
  EXPECT_EQ(again.design.Prefs.NumButtocks, kMaxButtocks);
  // optGap64 stands for exponent 6, written by OK and read back at this start.
  EXPECT_EQ(again.design.Prefs.PuzzleJointGapExponent, 6);
}

TEST_F(Preferences, MetricStitchesAndTheUnitCode) {
  Program& p = Start();
  frmPreferences& w = p.preferences();
  w.OptCm->click();
  EXPECT_TRUE(p.design.Prefs.IsMetric());
  // Choosing centimetres converts the inch stitch length in the box at once: 4 times 2.54 gives
  // 10.16.
  EXPECT_EQ(w.txtStitchLength->text(), "10.16");
  w.txtStitchLength->setText("10.16");
  w.txtStitchMarkLength->setText("-1.27");
  w.txtNumberofSectionsPrints->setText("1000");
  w.Command1_Click();
  EXPECT_DOUBLE_EQ(p.design.StitchLength, 4);
  // 10.16 cm is stored as 4 inches; the -1.27 cm mark entry is stored as 0.5 inches, the size of
  // the entry with its sign gone.
  EXPECT_DOUBLE_EQ(p.design.Prefs.StitchMarkLength, 0.5);
  EXPECT_EQ(p.form1().Text1->text(), "0 cm");
  // The unit code line holds 2 for centimetres, where the defaults hold 1 for inches.
  EXPECT_EQ(ReadHomeFile("prf"), QByteArray(" 100 \r\n 1000 \r\n 4 \r\n .5 \r\n 3 \r\n 2 \r\n 7 \r\n"));
}

TEST_F(Preferences, ChoosingTheUnitsInForceConvertsNothing) {
  Program& p = Start();
  frmPreferences& w = p.preferences();
  w.txtStitchLength->setText("7");
  w.OptInches_Click();
  // Choosing the units already in force leaves the box as typed.
  EXPECT_EQ(w.txtStitchLength->text(), "7");
  w.OptCm_Click();
  // 7 inches becomes 17.78 cm, and a second centimetre click does not convert again.
  EXPECT_EQ(w.txtStitchLength->text(), "17.78");
  w.OptCm_Click();
  EXPECT_EQ(w.txtStitchLength->text(), "17.78");
}

TEST_F(Preferences, GapOptionLastsTheRunButReachesPrfOnlyThroughOk) {
  Program& p = Start();
  QByteArray prf = ReadHomeFile("prf");
  frmPreferences& w = p.preferences();
  w.show();
  w.optGap32->click();
  // optGap32 sets exponent 5 at once, before any OK.
  EXPECT_EQ(p.design.Prefs.PuzzleJointGapExponent, 5);
  w.close();
  // The window is freed on close through a deferred delete; delivering it here unloads it so that
  // the exponent can be checked without the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(p.IsPreferencesLoaded());
  EXPECT_EQ(p.design.Prefs.PuzzleJointGapExponent, 5);
  EXPECT_EQ(ReadHomeFile("prf"), prf);
}

TEST_F(Preferences, ActivationReplacesTypedTextAndKeepsUnknownGaps) {
  // prf refuses a gap none of the options offers; the start takes the defaults.
  WriteHomeFile("prf", " 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 9 \r\n");
  Program& p = Start();
  // 9 is refused at the start and the defaults are taken; prf is rewritten with the default
  // exponent 7.
  EXPECT_EQ(p.design.Prefs.PuzzleJointGapExponent, 7);
  EXPECT_EQ(ReadHomeFile("prf"), QByteArray(" 100 \r\n 1000 \r\n 4 \r\n .25 \r\n 3 \r\n 1 \r\n 7 \r\n"));
  // An exponent no option offers leaves the options as they are.
  p.design.Prefs.PuzzleJointGapExponent = 9;
  frmPreferences& w = p.preferences();
  w.txtNumberofSections->setText("typed");
  w.Form_Activate();
  // Activation replaces the typed text with the stored count less one.
  EXPECT_EQ(w.txtNumberofSections->text(), "99");
  // optGap32 keeps its start-up mark, because no option stands for exponent 9.
  EXPECT_TRUE(w.optGap32->isChecked());
  EXPECT_EQ(p.design.Prefs.PuzzleJointGapExponent, 9);
}

TEST_F(Preferences, EntriesThatAreNoNumbersKeepTheirSettings) {
  Program& p = Start();
  frmPreferences& w = p.preferences();
  w.txtNumberofSections->setText("");
  w.txtNumbuttocks->setText("many");
  w.txtStitchLength->setText("x");
  w.txtNumberofSectionsPrints->setText("1000");
  w.Command1_Click();
  // An empty or non-numeric entry leaves its setting as it was; only the empty stations entry
  // brings the range message.
  EXPECT_EQ(p.design.NumStations, 100);
  EXPECT_EQ(p.design.Prefs.NumButtocks, 3);
  EXPECT_EQ(p.design.StitchLength, 4);
  EXPECT_TRUE(MessagesShown().contains(kStationsMessage));
}

// The stations window's station box changes unit with the preferences even
// while the Data window is hidden, and keeps it through the next Open.
TEST_F(Preferences, StationBoxFollowsTheUnitsThroughTheNextOpen) {
  Program& p = Start();
  Form1& f = p.form1();
  // Opens a fixture through File > Open with a queued dialog answer.
  auto open = [&](const char* fixture) {
    Script::QueueDialogAnswer({true, QString::fromStdString(std::string(PLANKORA_FIXTURES) + "/" + fixture), 1,
                               false});
    f.Open->trigger();
  };
  // Takes a pointer to a radio-button member of frmPreferences, so one helper can pick either unit
  // option, then confirms with the OK button.
  auto setUnits = [&](QRadioButton* frmPreferences::*option) {
    f.preferences->trigger();
    frmPreferences& w = p.preferences();
    (w.*option)->click();
    w.Command1->click();
  };
  QLineEdit* box = p.stationsView().Text1;
  open("minimal.pko");
  // The Data window is shown only when hidden, so the first unit change happens with it visible.
  if (!p.info().isVisible()) f.ViewData->trigger();
  setUnits(&frmPreferences::OptCm);
  EXPECT_TRUE(box->text().endsWith(" cm")) << box->text().toStdString();
  f.ViewData->trigger();
  ASSERT_FALSE(p.info().isVisible());
  // The Data window is hidden now, and the station box must still follow the change.
  setUnits(&frmPreferences::OptInches);
  EXPECT_TRUE(box->text().endsWith("\"")) << box->text().toStdString();
  open("tandem.pko");
  // After opening another design, the box keeps the units in force.
  EXPECT_TRUE(box->text().endsWith("\"")) << box->text().toStdString();
  setUnits(&frmPreferences::OptCm);
  EXPECT_TRUE(box->text().endsWith(" cm")) << box->text().toStdString();
}

// A stitch entry that the open design or prf could not hold back is refused
// by its box; the setting, the design and prf stay as they were. Ordinary
// entries are taken as before.
TEST_F(Preferences, StitchEntriesNoFileCanHoldAreRefused) {
  struct Case {
    const char* stitch;
    const char* mark;
    // The message names the refused value and says whether the design or prf could not store it.
    const char* message;  // empty when both are taken
    double wantStitch, wantMark;
  };
  const std::string design = ": the design could not be saved with it";
  const std::string prf = ": the preferences could not be stored with it";
  // 1e300 and -2e8 cannot be stored in the open design, and 1.7976931348623157e308 in neither; 1e8
  // and a 1e300 mark are taken.
  const std::string stitch300 = "Distance Between Stitches may not be 1e300" + design;
  const std::string stitch2e8 = "Distance Between Stitches may not be -2e8" + design;
  const std::string stitchMax = "Distance Between Stitches may not be 1.7976931348623157e308" + design;
  const std::string markMax = "Stitch Mark Length may not be 1.7976931348623157e308" + prf;
  const Case cases[] = {
      {"1e300", "0.25", stitch300.c_str(), 4, 0.25},
      {"-2e8", "0.25", stitch2e8.c_str(), 4, 0.25},
      {"1.7976931348623157e308", "0.25", stitchMax.c_str(), 4, 0.25},
      {"4", "1.7976931348623157e308", markMax.c_str(), 4, 0.25},
      {"3", "0.5", "", 3, 0.5},
      {"1e8", "1e300", "", 1e8, 1e300},
  };
  Program& p = Start();
  // A design is open so that stitch entries are checked against what it can store.
  Script::QueueDialogAnswer({true, QString::fromStdString(std::string(PLANKORA_FIXTURES) + "/full.pko"), 1, false});
  p.form1().Open->trigger();
  ASSERT_TRUE(p.design.DesignOpen);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stitch) + " " + c.mark);
    Script::Reset();
    // Each case starts from a stitch length of 4 and a mark of 0.25 in both the design and the
    // settings, and activation refills the boxes from them.
    p.design.StitchLength = p.design.Prefs.StitchLength = 4;
    p.design.Prefs.StitchMarkLength = 0.25;
    frmPreferences& w = p.preferences();
    w.Form_Activate();
    // The design's text before OK, to show that a refused entry leaves the design exactly as it
    // was.
    const std::string before = WriteDesignText(p.design);
    w.txtStitchLength->setText(c.stitch);
    w.txtStitchMarkLength->setText(c.mark);
    w.Command1_Click();
    if (*c.message) {
      EXPECT_EQ(MessagesShown(), QStringList({QString::fromStdString(c.message)}));
      EXPECT_EQ(WriteDesignText(p.design), before);
    } else {
      EXPECT_EQ(MessagesShown(), QStringList());
    }
    EXPECT_EQ(p.design.StitchLength, c.wantStitch);
    EXPECT_EQ(p.design.Prefs.StitchLength, c.wantStitch);
    EXPECT_EQ(p.design.Prefs.StitchMarkLength, c.wantMark);
    // Whatever was refused or taken, the design must still pass the store check for its save
    // format.
    EXPECT_TRUE(CheckStorable(p.design, SaveFormFor(p.design)).ok());
    // What OK wrote is read back whole at the next start.
    QStringList lines = QString::fromLatin1(ReadHomeFile("prf")).split("\r\n");
    ASSERT_GE(lines.size(), 7);
    // The third prf line, index 2, is the stitch length.
    EXPECT_EQ(lines[2].trimmed().toDouble(), c.wantStitch);
  }
  program_.reset();
  Program& again = Start();
  // The last case's mark of 1e300 was written by OK and must come back unchanged at the next
  // start.
  EXPECT_EQ(again.design.Prefs.StitchMarkLength, 1e300) << "the last OK's prf was read back";
}

}  // namespace
}  // namespace plankora::testing
