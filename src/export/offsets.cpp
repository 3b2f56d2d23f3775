/*
 * Writes the offsets table through a LineWriter. It starts with four lines of heading and two
 * blank lines. Then come four rows per panel for the developed edge points, per bulkhead a closed
 * outline and two marked points, and the stern transom's outline. Every number goes through
 * FormatOffsetValue in the chosen units, and append keeps the X and Y rows of a part the same
 * length. Panel points are plain sheet positions, while bulkheads and the transom have the origin
 * from SetExportOrigin taken off.
 */
#include "export/offsets.h"

#include <cmath>

#include "export/panelexports.h"
#include "geometry/utilities.h"
#include "hydrostatics/display.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

std::string FormatOffsetValue(double v, OffsetUnits units) {
  // Rounding and the fractions would turn a value that is not finite into 0
  // or nothing: it is printed as it is, so that the file's writer refuses it.
  if (!std::isfinite(v)) return FormatGeneral(v);
  // Rounding comes before conversion, so centimetres are 2.54 times the rounded inches: 1.004
  // gives 1 inch, then 2.54 cm.
  const double r = RoundDecimals(v, 2);
  switch (units) {
    case OffsetUnits::Fractions:
      return FormatFraction(r, 16, false);
    case OffsetUnits::Decimals:
      return FormatGeneral(r);
    case OffsetUnits::MetricDecimals:
      break;
  }
  return FormatGeneral(r * 2.54);
}

namespace {

// The value rows of one part: X and Y texts that grow point by point.
struct Rows {
  std::string X, Y;
};

}  // namespace

std::string ExportOffsetsText(const Design& d, OffsetUnits units) {
  const Point2D o = SetExportOrigin(d);
  auto text = [&](double v) { return FormatOffsetValue(v, units); };
  auto append = [&](Rows& r, double x, double y) {
    r.X += text(x) + ", ";
    r.Y += text(y) + ", ";
  };
  LineWriter out;
  out.Line("Created with Plankora");
  out.Line("by Orlen Vask");
  out.Line("This is a comma delimited text file. Import it into a spreadsheet for best results.");
  out.Line(units == OffsetUnits::MetricDecimals ? "All units are cm. 1 cm = 0.393700787 in"
                                                 : "All units are inches. 1 inch = 2.54 cm");
  out.Line("");
  out.Line("");

  out.Line("Panels");
  for (int p = 1; p <= d.NumPanels; ++p) {
    const int n = d.StripPointCounts[p];
    const std::vector<Point3D>& S = d.StripPoints[p];
    const double sx = d.PanelSheetXs[p], sy = d.PanelSheetYs[p];
    auto x = [&](int i) { return sx + S[i].X; };
    auto y = [&](int i) { return sy + S[i].Y; };
    out.Line("Panel  " + std::to_string(p));
    Rows top{"Top Line, X Values,", "Top Line, Y Values,"};
    Rows bottom{"Bottom Line, X Values,", "Bottom Line, Y Values,"};
    // Odd strip indices go to the top rows and even ones to the bottom rows. A point is appended
    // once for each of its two flags that is set.
    auto add = [&](int i) { append(i % 2 != 0 ? top : bottom, x(i), y(i)); };
    if (n >= 1) {
      // Point 1 always opens the bottom rows and point n closes the top rows, with no trailing
      // comma, whatever their flags say.
      append(bottom, x(1), y(1));
      for (int i = 1; i <= n - 1; ++i) {
        if (S[i].Flag2 != 0) add(i);
        if (S[i].Flag != 0) add(i);
      }
      top.X += text(x(n));
      top.Y += text(y(n));
    }
    out.Line(top.X);
    out.Line(top.Y);
    out.Line(bottom.X);
    out.Line(bottom.Y);
  }

  out.Line(",,");
  out.Line(",,");
  out.Line("Bulkheads");
  out.Line(",,");
  const double L = d.LengthScale, W = d.WaterLevel;
  for (int b = 1; b <= d.NumBulkheads; ++b) {
    const Point2D S = d.BulkheadSheetPositions[b];
    const std::vector<Point3D>& P = d.Bulkheads[b].Points;
    out.Line("Bulkhead  " + std::to_string(b));
    Rows r{",X Values,", ",Y Values,"};
    // The outline starts on the centre line at the height of section point 1, scaled by
    // LengthScale and lowered by WaterLevel.
    const double startX = S.X - o.X, startY = L * P[1].Y + S.Y - W - o.Y;
    append(r, startX, startY);
    double lastX = startX, lastY = startY;
    for (int j = 1; j <= d.NumPanels + 1; ++j) {
      const double px = L * P[j].Z + S.X - o.X, py = L * P[j].Y + S.Y - W - o.Y;
      // Only a repeat of the point just written is left out: a corner where
      // two chines share a half-breadth or a height is a real corner.
      if (px == lastX && py == lastY) continue;
      append(r, px, py);
      lastX = px;
      lastY = py;
    }
    // The return half walks points NumPanels down to 1 with the half-breadth negated, then repeats
    // the start point, so the outline closes on the centre line.
    for (int j = d.NumPanels; j >= 1; --j) append(r, -L * P[j].Z + S.X - o.X, L * P[j].Y + S.Y - W - o.Y);
    append(r, startX, startY);
    out.Line(r.X);
    out.Line(r.Y);
    out.Line(" ");
    out.Line(",Center Waterline Point");
    out.Line(",,X Value, " + text(S.X - o.X));
    out.Line(",,Y Value, " + text(S.Y - o.Y));
    out.Line(" ");
    out.Line(",Gunwale Center Point");
    out.Line(",,X Value, " + text(S.X - o.X));
    // The gunwale centre takes the height of section point NumDeckPanels + 1.
    out.Line(",,Y Value, " + text(L * P[d.NumDeckPanels + 1].Y + S.Y - W - o.Y));
  }

  if (d.HasSternTransom == 1) {
    const Point2D T = d.SternTransomSheetPos;
    const std::vector<Point2D>& s = d.SternTransomShape;
    const int m = d.NumSternTransomVertices;
    out.Line("Transom  " + std::to_string(d.NumBulkheads + 1));
    Rows r{",X Values,", ",Y Values,"};
    // Shape Y becomes the file's X and shape X the file's Y. The second loop runs back with shape
    // X negated, which closes the outline round T.
    for (int k = 0; k <= m - 1; ++k) append(r, L * s[k].Y + T.X - o.X, L * s[k].X + T.Y - o.Y);
    for (int k = m - 1; k >= 0; --k) append(r, L * s[k].Y + T.X - o.X, -L * s[k].X + T.Y - o.Y);
    out.Line(r.X);
    out.Line(r.Y);
  }
  return out.Text();
}

}  // namespace plankora
