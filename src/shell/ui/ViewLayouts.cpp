/*
 * Turns the stored view layout into window positions and back. ApplyViewLayout matches the Data
 * window to DataVisible, stretches the main strip across the free width, and places each visible
 * view window as fractions of the free area below the strip. ActivateView does the reverse: it
 * reads the windows' rectangles back into those fractions. The free area is the screen less the
 * Data window's width on the left (when shown) and the main window's height on top. The view order
 * decides which window ends on top.
 */
#include "shell/ui/ViewLayouts.h"

#include <QAction>
#include <QWidget>
#include <cmath>

#include "hydrostatics/ui/frmInfo.h"
#include "model/designfile.h"
#include "platform/System.h"
#include "shell/layout.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"

namespace plankora {
namespace {

struct FreeArea {
  double Left, Top, Width, Height;  // twips
};

FreeArea ComputeFreeArea(Program& p) {
  FreeArea a;
  a.Left = p.Layout.DataVisible ? platform::WindowRectTwips(&p.info()).Width : 0;
  a.Width = platform::ScreenWidthTwips() - a.Left;
  a.Top = platform::WindowRectTwips(&p.form1()).Height;
  a.Height = platform::ScreenHeightTwips() - a.Top;
  return a;
}

// The value is clamped to ±1e9 so the cast to int cannot overflow. NaN or infinity gives 0;
// ActivateView stores such fractions when the free area had zero width or height.
int Twips(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(std::lround(v));
}

}  // namespace

void LoadLayout(Program& p, std::string& path) {
  // A design saved as defaultLayout.txt is no layout, and the rewrite leaves it alone.
  const auto keep = [&p](const std::string& file) { return IsOpenDesignFile(p.design, file); };
  p.Layout = LoadLayoutFile(p.ProgramFolder(), path, keep).Layout;
}

bool SaveLayout(Program& p, const std::string& path, std::string* why) { return SaveLayoutFile(path, p.Layout, why); }

void ApplyViewLayout(Program& p) {
  p.IsApplyingLayout = true;
  Form1& main = p.form1();
  if (p.Layout.DataVisible) {
    if (!main.ViewData->isChecked()) main.ViewData_Click();
  } else {
    if (main.ViewData->isChecked()) main.ViewData_Click();
  }
  // ViewData_Click may have run a full placement already and ended it.
  p.IsApplyingLayout = true;
  main.show();
  FreeArea a = ComputeFreeArea(p);
  platform::SetWindowRectTwips(&main, {Twips(a.Left), 0, Twips(a.Width), Form1::kHeightTwips});
  // The views start below the strip as the window system has made it.
  a.Top = platform::WindowRectTwips(&main).Height;
  a.Height = platform::ScreenHeightTwips() - a.Top;

  // Each fraction is scaled into the free area. For example, with a free area starting at x 3000
  // and 12000 twips wide, Left 0.5 and Width 0.5 give x 9000 and width 6000.
  for (int v = 1; v <= 5; ++v) {
    QWidget* w = p.viewWindow(v);
    const ViewPlace& place = p.Layout.Views[v];
    w->show();
    if (place.Visible) {
      platform::SetWindowRectTwips(
          w, {Twips(a.Left + a.Width * place.Left), Twips(a.Top + a.Height * place.Top),
              Twips(a.Width * place.Width), Twips(a.Height * place.Height)});
    } else {
      w->hide();
    }
  }
  // Any view placed past the screen's left edge is moved back to x 0, keeping its top.
  for (int v = 1; v <= 5; ++v) {
    QWidget* w = p.viewWindow(v);
    platform::TwipsRect r = platform::WindowRectTwips(w);
    if (r.Left < 0) platform::MoveWindowTwips(w, 0, r.Top);
  }
  // Windows are raised from ViewOrder[5] back to ViewOrder[1], so entry 1 ends on top. Ids outside
  // 1..5 are skipped.
  for (int n = 5; n >= 1; --n) {
    int id = p.Layout.ViewOrder[n];
    if (id < 1 || id > 5) continue;
    p.viewWindow(id)->raise();
  }
  p.IsApplyingLayout = false;
}

// This undoes ApplyViewLayout's scaling: a window at x 9000, width 6000, in a free area from 3000
// and 12000 wide, gives Left 0.5 and Width 0.5. DataVisible is only ever set true here, never
// cleared.
void ActivateView(Program& p, int view) {
  MoveToFrontOfOrder(p.Layout, view);
  if (p.IsInfoLoaded() && p.info().isVisible()) p.Layout.DataVisible = true;
  FreeArea a = ComputeFreeArea(p);
  for (int v = 1; v <= 5; ++v) {
    QWidget* w = p.viewWindow(v);
    ViewPlace& place = p.Layout.Views[v];
    if (w->isVisible()) {
      platform::TwipsRect r = platform::WindowRectTwips(w);
      place.Visible = true;
      place.Left = (r.Left - a.Left) / a.Width;
      place.Width = r.Width / a.Width;
      place.Top = (r.Top - a.Top) / a.Height;
      place.Height = r.Height / a.Height;
    } else {
      place.Visible = false;
    }
  }
}

void SwapViews(Program& p, int first, int second) { SwapViewPlaces(p.Layout, first, second); }

}  // namespace plankora
