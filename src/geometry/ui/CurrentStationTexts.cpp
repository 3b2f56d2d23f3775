/*
 * Copies the current station section's figures into the Data window's station boxes and into the
 * stations window's position box. Each figure goes through the settings' length or surface factor
 * and has its unit appended. Only the station's X is first multiplied by the design's length
 * scale; the other lengths are used as stored.
 */
#include "geometry/ui/CurrentStationTexts.h"

#include <QLineEdit>
#include <QString>

#include "hydrostatics/display.h"
#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Program.h"
#include "views/ui/frmStationsView.h"

namespace plankora {

void ShowCurrentStationTexts(Program& p) {
  // IsInfoLoaded is checked first, so a window that was never loaded is not loaded here just to be
  // found hidden.
  if (!p.IsInfoLoaded() || !p.info().isVisible()) return;
  frmInfo& info = p.info();
  const Design& d = p.design;
  const Settings& u = d.Prefs;
  const Station& s = d.CurrentStationSection;
  auto length = [&](double inches) {
    return QString::fromStdString(FormatRounded(u.LengthFactor * inches, 2) + u.LengthUnit);
  };
  auto area = [&](double squareFeet) {
    return QString::fromStdString(FormatRounded(u.SurfaceFactor * squareFeet, 4) + u.SurfaceUnit);
  };
  const double L = d.LengthScale;
  struct Box { QLineEdit* box; QString text; };
  const Box boxes[] = {
      {info.txtStationoffset, length(s.X * L)},
      {info.txtStationHeight, length(s.Height)},
      {info.txtStationDeckHeight, length(s.DeckHeight)},
      {info.txtStationDraft, length(s.Draft)},
      {info.txtStationGunnelHeight, length(s.GunnelHeight)},
      {info.txtStationGunnelWidth, length(s.GunnelWidth)},
      {info.txtStationRocker, length(s.Rocker)},
      {info.txtStationWaterlineWidth, length(s.WaterlineWidth)},
      {info.txtDeckHeightToGunnel, length(s.DeckHeightToGunnel)},
      {info.txtStationArea, area(s.Area)},
      {info.txtStationWetArea, area(s.WetArea)},
  };
  for (const Box& b : boxes)
    if (b.box) b.box->setText(b.text);
  if (QLineEdit* t = p.stationsView().Text1) t->setText(length(s.X * L));
}

}  // namespace plankora
