// The template designs of File > New, with the drawing windows laid out as on
// a 1920 by 1080 screen: what the recompute benchmark measures, and what the
// test of its drawing routes draws.
#pragma once

#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <QTemporaryDir>
#include <vector>

#include "model/ui/frmNew.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/Startup.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/frmVolDistView.h"

namespace plankora::fullhd {

// 0..2: the single-cockpit kayak with 4, 6 or 8 hull panels; 3: the two-cockpit one.
constexpr int kTemplates = 4;
constexpr const char* kTemplateNames[kTemplates] = {"nkpko22", "nkpko32", "nkpko42", "ntpko"};

// The program as started with its folder and lock file in `dir` and the
// shipped files (the templates) from `data`.
inline std::unique_ptr<Program> StartIn(const QTemporaryDir& dir, const std::filesystem::path& data) {
  StartOptions o;
  o.ProgramFolder = std::filesystem::path(dir.filePath("home").toStdString());
  o.ShippedData = data;
  o.LockFile = dir.filePath("plankora.lock");
  return Main(o);
}

// Builds template `templ` through the New dialog.
inline void NewTemplate(Program& p, int templ) {
  p.form1().New_Click();
  frmNew& n = p.newDialog();
  n.SSTab1->setCurrentIndex(templ == 3 ? 1 : 0);
  (templ == 0 ? n.opt4hullpan : templ == 2 ? n.opt8hullpan : n.opt6hullpan)->setChecked(true);
  n.Command1->click();
}

// Three views across the screen, the stations and volume windows side by
// side under them, each shown (off the screen when asked) with its pictures
// told the screen's width. Returns the five windows.
inline std::vector<QWidget*> ShowOnFullHd(Program& p, bool offScreen) {
  struct Place {
    QWidget* w;
    int x, y, width, height;
  };
  const Place places[] = {{&p.rightView(), 0, 60, 1920, 255},   {&p.topView(), 0, 320, 1920, 255},
                          {&p.bottomView(), 0, 580, 1920, 255}, {&p.stationsView(), 0, 840, 1280, 240},
                          {&p.volDistView(), 1280, 840, 640, 240}};
  std::vector<QWidget*> windows;
  for (const Place& pl : places) {
    if (offScreen) pl.w->setAttribute(Qt::WA_DontShowOnScreen);
    pl.w->setGeometry(pl.x, pl.y, pl.width, pl.height);
    pl.w->show();
    for (PictureBox* pic : pl.w->findChildren<PictureBox*>()) pic->SetScreenWidthPixels(1920);
    windows.push_back(pl.w);
  }
  return windows;
}

}  // namespace plankora::fullhd
