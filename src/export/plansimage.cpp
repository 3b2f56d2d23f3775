/*
 * Works out what the plans image draws without a canvas. ShownPart turns the scroll bars and view
 * edges into the visible stretch of sheet. The two ruler functions walk that stretch through Walk
 * and differ only in where they put grid lines. The remaining functions build label texts and the
 * tile test.
 */
#include "export/plansimage.h"

#include <cmath>

#include "hydrostatics/display.h"
#include "runtime/numbers.h"

namespace plankora {

// At a scroll value of 100 the view edges stand as they are; x moves with HScroll1, while y moves
// against VScroll1.
ShownSheetPart ShownPart(const PlansSheetFrame& f) {
  ShownSheetPart p;
  p.XMin = f.HScroll1 - 100 + f.SheetViewLeft;
  p.XMax = f.HScroll1 - 100 + f.SheetViewRight;
  p.YMin = f.SheetViewBottom - f.VScroll1 + 100;
  p.YMax = f.SheetViewTop - f.VScroll1 + 100;
  return p;
}

namespace {

// k printed as a number: the sign's place, the digits, a blank after.
std::string PrintedInteger(long long k) { return (k < 0 ? "-" : " ") + std::to_string(k < 0 ? -k : k) + " "; }

// Every whole unit k from floor(from x lengthFactor) to floor(to x lengthFactor) gets a mark. For
// example, 10.5 to 14.2 inches gives k 10 to 14, and only k 12 is labelled.
template <typename IsGrid>
std::vector<RulerMark> Walk(double from, double to, double lengthFactor, IsGrid isGrid) {
  std::vector<RulerMark> marks;
  const bool inches = lengthFactor == 1.0;
  const long long k0 = static_cast<long long>(std::floor(from * lengthFactor));
  const long long k1 = static_cast<long long>(std::floor(to * lengthFactor));
  for (long long k = k0; k <= k1; ++k) {
    RulerMark m;
    m.K = k;
    m.Position = static_cast<double>(k) / lengthFactor;
    m.GridLine = isGrid(k);
    m.Label = inches ? k % 12 == 0 : k % 100 == 0;
    if (m.Label) m.Text = inches ? PrintedInteger(k) : FormatGeneral(static_cast<double>(k) / 100) + "m";
    marks.push_back(std::move(m));
  }
  return marks;
}

}  // namespace

// The tile width is rounded half to even. A tile width of 6 puts inch grid lines at 0, 6, 12; a
// width that rounds to 0 or cannot be rounded gives no inch grid lines.
std::vector<RulerMark> HorizontalRulerMarks(const ShownSheetPart& part, double lengthFactor, double tileWidth) {
  const bool inches = lengthFactor == 1.0;
  auto whole = RoundHalfEven(tileWidth);
  const long long step = whole && *whole != 0 ? *whole : 0;
  return Walk(part.XMin, part.XMax, lengthFactor, [&](long long k) {
    if (!inches) return k % 10 == 0;
    return step != 0 && k % step == 0;
  });
}

// Here the tile height is not rounded: 1.5 gives lines at 0, 3, 6, where k / 1.5 is whole.
std::vector<RulerMark> VerticalRulerMarks(const ShownSheetPart& part, double lengthFactor, double tileHeight) {
  const bool inches = lengthFactor == 1.0;
  return Walk(part.YMin, part.YMax, lengthFactor, [&](long long k) {
    if (!inches) return k % 10 == 0;
    if (tileHeight == 0) return false;
    double q = static_cast<double>(k) / tileHeight;
    return q == std::floor(q);
  });
}

std::string BulkheadLabelText(int b, double x, double lengthScale, double lengthFactor,
                              const std::string& lengthUnit) {
  return "#" + std::to_string(b) + " @" + FormatRounded(lengthScale * x * lengthFactor, 2) + lengthUnit;
}

// "C:\boats\dory.pkd" gives "Plankora dory"; a dot at the name's start is kept.
std::string CreditLineText(const std::string& currentFileName) {
  size_t slash = currentFileName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? currentFileName : currentFileName.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return "Plankora " + name;
}

// The item passes when its x span meets the tile's or its y span does.
bool PassesTileTest(double x0, double y0, double x1, double y1, double left, double right, double top,
                    double bottom) {
  return (x0 <= right && x1 >= left) || (y0 <= top && y1 >= bottom);
}

}  // namespace plankora
