#include "model/designfile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/yakload.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

namespace {

// ---------------------------------------------------------------------------
// Reading

// Raised by the line reader and the checks; caught at the top of a read.
struct DamagedFile {
  std::string Reason;
  size_t Line = 0;  // the line the reason begins with, 0 for none
};

[[noreturn]] void Damaged(std::string reason) { throw DamagedFile{std::move(reason)}; }

// The station counts the Preferences window allows.
constexpr int kMinStations = 11;
constexpr int kMaxStations = 102;
constexpr int kMaxCockpits = 3;
constexpr int kMinRimVertices = 8;
constexpr int kMaxYakSpans = 3;

// How large a number of a design file can be and still describe a hull: far
// beyond any real boat, and small enough that no area, volume or moment the
// program makes of them leaves the range of numbers, so that every design
// that opens can be stored again. Each kind of number has its own bound.
struct Extent {
  double Limit;
  const char* What;  // the kind of number, for the message
};
// Hull coordinates are fractions of the hull's length.
constexpr Extent kHullUnits{1e3, "a coordinate in hull lengths"};
// Lengths, positions and heights in inches; a hull coordinate of the longest
// hull is within this too.
constexpr Extent kInches{1e8, "a length or position in inches"};
constexpr Extent kPounds{1e8, "a weight in pounds"};
constexpr Extent kAngle{1e8, "an angle"};
// The imported kayak's numbers, in the units of its drawing.
constexpr Extent kKayakUnits{1e8, "a number of the imported kayak"};
// The reserved value of the loads, kept as read.
constexpr Extent kReserved{1e8, "a stored design value"};
// The hull's length in inches. Areas and volumes divide by its square and
// cube, so it has a least size too.
constexpr double kMinLength = 1e-2;
constexpr double kMaxLength = 1e5;

// The line's text without the blanks around it.
std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Reads values line by line in the read forms of the design file. Every
// failure names the line (1-based, as an editor shows it).
class Items {
 public:
  Items(const std::vector<std::string>& lines, size_t first, bool leadingReals = false)
      : lines_(lines), pos_(first), leadingReals_(leadingReals) {}

  size_t Remaining() const { return pos_ < lines_.size() ? lines_.size() - pos_ : 0; }

  // t: the whole line.
  std::string T() { return Next(); }

  // d: the whole line as a number (a template's reals: the leading number).
  double D() {
    const std::string& s = Next();
    if (leadingReals_) return LeadingNumber(s);
    auto v = ParseNumber(s);
    if (!v) Fail("is not a number");
    return *v;
  }
  // d, refused when its size is beyond the bound of its kind.
  double D(const Extent& e) { return Within(e, D()); }

  // The line just read holds a number no hull can have.
  [[noreturn]] void Beyond(const std::string& what, const std::string& bound) const {
    Fail("holds " + Trimmed(lines_[pos_ - 1]) + ", beyond any hull: " + what + " is " + bound);
  }

  // i and r: the whole line as a number, rounded half to even into 16 bits.
  int I() {
    const std::string& s = Next();
    auto v = ParseNumber(s);
    if (!v) Fail("is not a number");
    return Int16(*v);
  }
  int R() { return I(); }

  int Int16(double v) const {
    auto r = RoundToInt16(v);
    if (!r) Fail("is outside the 16-bit range");
    return *r;
  }

  // r into a double: the whole line as a number, rounded half to even.
  double RD(const Extent& e) {
    const std::string& s = Next();
    auto v = ParseNumber(s);
    if (!v) Fail("is not a number");
    auto r = RoundHalfEven(*v);
    if (!r) Fail("is out of range");
    return Within(e, static_cast<double>(*r));
  }

  // A byte field, read like an integer.
  int B() {
    int v = I();
    if (v < 0 || v > 255) Fail("is not a byte value (0 to 255)");
    return v;
  }

  // f: true (-1) when the line begins with a number other than 0.
  int F() { return LeadingNumber(Next()) != 0.0 ? -1 : 0; }

  // v: the leading number rounded half to even into 16 bits.
  int V() {
    double v = LeadingNumber(Next());
    auto r = RoundToInt16(v);
    if (!r) Fail("is outside the 16-bit range");
    return *r;
  }

  // A count of elements that each take at least `linesEach` lines: not
  // negative, and not more than the rest of the file can hold. Checked beyond
  // what the format asks, so a damaged file is refused rather than read out of range.
  int Count(const char* what, int linesEach, int max = std::numeric_limits<int>::max()) {
    int n = I();
    if (n < 0) Fail(std::string("holds a negative ") + what);
    if (n > max) Fail(std::string("holds too many ") + what + " (at most " + std::to_string(max) + ")");
    if (linesEach > 0 && static_cast<size_t>(n) * static_cast<size_t>(linesEach) > Remaining())
      Fail(std::string("counts more ") + what + " than the file holds");
    return n;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw DamagedFile{"line " + std::to_string(pos_) + " " + what, pos_};
  }

 private:
  // The value just read, refused when its size is beyond the bound of its kind.
  double Within(const Extent& e, double v) const {
    if (!(std::abs(v) <= e.Limit)) Beyond(e.What, "at most " + FormatGeneral(e.Limit) + " either way");
    return v;
  }

  const std::string& Next() {
    if (pos_ >= lines_.size()) Damaged("the file ends early, at line " + std::to_string(pos_ + 1));
    return lines_[pos_++];
  }

  const std::vector<std::string>& lines_;
  size_t pos_;
  bool leadingReals_;
};

void CheckId(int id, int lo, int hi, const std::string& what) {
  if (id < lo || id > hi)
    Damaged(what + " " + std::to_string(id) + " is out of range (" + std::to_string(lo) + " to " +
            std::to_string(hi) + ")");
}

void CheckVertex(const Design& d, int id, const std::string& what) { CheckId(id, 1, d.NumVertices, what); }
void CheckChine(const Design& d, int id, const std::string& what) { CheckId(id, 1, d.NumChines, what); }

// Which items a version holds.
struct Layout {
  bool ChineKinds = false;         // 5.3 to 5.5
  bool PanelRoles = false;         // 6.2 and 6.3
  bool FloatersAndEnds = false;    // 11 and 12.1 to 12.3
  bool CompartmentSwitch = false;  // 12.4
  bool Transoms = false;           // 13 and 14
  bool Fittings = false;           // 15 and 16
  bool JointsAndPlates = false;    // 17 to 19
  bool Yak = false;                // the "1.5" lines and item 20
};

bool LayoutFor(std::string_view v, Layout& l) {
  if (v == "1.0.0" || v == "1.0.1") return true;
  l.PanelRoles = true;
  if (v == "1.2.0") return true;
  l.FloatersAndEnds = true;
  if (v == "1.2.1") return true;
  l.CompartmentSwitch = true;
  l.Transoms = true;
  if (v == "1.3") return true;
  l.Fittings = true;
  if (v == "1.3.1") return true;
  l.JointsAndPlates = true;
  if (v == "1.4") return true;
  l.ChineKinds = true;
  if (v == "1.4.1") return true;
  l.Yak = true;
  return v == "1.5";
}

void ReadVertices(Items& in, Design& d, const Layout& l) {
  int n = in.Count("vertices", 7);
  d.NumVertices = n;
  d.Vertices.assign(static_cast<size_t>(n) + 1, Vertex{});
  for (int v = 1; v <= n; ++v) {
    Vertex& x = d.Vertices[static_cast<size_t>(v)];
    x.Id = v;
    x.Position.X = in.D(kHullUnits);
    x.Position.Y = in.D(kHullUnits);
    x.Position.Z = in.D(kHullUnits);
    x.LockX = in.B();
    x.LockY = in.B();
    x.LockZ = in.B();
    x.Kind = in.I();
    if (x.Kind == 0) {
      x.NumChildren = in.Count("children", 1);
      x.Children.assign(static_cast<size_t>(x.NumChildren) + 1, 0);
      for (int c = 1; c <= x.NumChildren; ++c) x.Children[static_cast<size_t>(c)] = in.I();
    } else if (x.Kind == 1) {
      x.Parent = in.I();
      x.Smooth = in.B();
      x.Opposite = in.I();
    }
    if (l.Yak) {
      x.YakCurve = in.I();
      x.YakSide = in.B();
    }
  }
  for (int v = 1; v <= n; ++v) {
    const Vertex& x = d.Vertices[static_cast<size_t>(v)];
    std::string who = "vertex " + std::to_string(v);
    if (x.Kind == 0) {
      for (int c = 1; c <= x.NumChildren; ++c) CheckVertex(d, x.Children[static_cast<size_t>(c)], who + ": child");
    } else if (x.Kind == 1) {
      CheckVertex(d, x.Parent, who + ": parent");
      CheckId(x.Opposite, 0, n, who + ": opposite");
    }
  }
}

void ReadSegments(Items& in, Design& d, const Layout& l) {
  int n = in.Count("segments", 5);
  d.NumSegments = n;
  d.Segments.assign(static_cast<size_t>(n) + 1, Segment{});
  for (int s = 1; s <= n; ++s) {
    Segment& g = d.Segments[static_cast<size_t>(s)];
    g.StartVertex = in.I();
    g.StartHandle = in.I();
    g.EndHandle = in.I();
    g.EndVertex = in.I();
    g.Kind = in.I();
    if (g.Kind == 1) g.RangeEndVertex = in.I();
    if (g.Kind == 2) g.RangeStartVertex = in.I();
    if (l.Yak) {
      g.YakCurve = in.I();
      g.YakSide = in.B();
    }
    std::string who = "segment " + std::to_string(s);
    CheckVertex(d, g.StartVertex, who + ": start vertex");
    CheckVertex(d, g.StartHandle, who + ": start handle");
    CheckVertex(d, g.EndHandle, who + ": end handle");
    CheckVertex(d, g.EndVertex, who + ": end vertex");
    if (g.Kind == 1) CheckVertex(d, g.RangeEndVertex, who + ": range end vertex");
    if (g.Kind == 2) CheckVertex(d, g.RangeStartVertex, who + ": range start vertex");
  }
}

void ReadChines(Items& in, Design& d, const Layout& l) {
  int n = in.Count("chines", 1);
  d.NumChines = n;
  d.Chines.assign(static_cast<size_t>(n) + 1, Chine{});
  for (int c = 1; c <= n; ++c) {
    Chine& ch = d.Chines[static_cast<size_t>(c)];
    std::string who = "chine " + std::to_string(c);
    ch.NumProfileSegments = in.Count("segments", 1);
    ch.ProfileSegments.assign(static_cast<size_t>(ch.NumProfileSegments) + 1, 0);
    for (int k = 1; k <= ch.NumProfileSegments; ++k) {
      int id = in.I();
      CheckId(id, 1, d.NumSegments, who + ": segment");
      ch.ProfileSegments[static_cast<size_t>(k)] = id;
    }
    ch.Kind = l.ChineKinds ? in.I() : 0;
    if (ch.Kind == 1) {
      ch.NumPlanSegments = in.Count("segments", 1);
      ch.PlanSegments.assign(static_cast<size_t>(ch.NumPlanSegments) + 1, 0);
      for (int k = 1; k <= ch.NumPlanSegments; ++k) {
        int id = in.I();
        CheckId(id, 1, d.NumSegments, who + ": plan segment");
        ch.PlanSegments[static_cast<size_t>(k)] = id;
      }
    } else {
      ch.NumPlanSegments = ch.NumProfileSegments;
      ch.PlanSegments = ch.ProfileSegments;
    }
  }
}

void SizePanels(Design& d, int n) {
  d.NumPanels = n;
  d.Panels.assign(static_cast<size_t>(n) + 1, Panel{});
  for (auto& row : d.PanelEnds) row.assign(static_cast<size_t>(n) + 1, 0);
}

void ReadPanels(Items& in, Design& d, const Layout& l) {
  int n = in.Count("panels", l.PanelRoles ? 5 : 2);
  SizePanels(d, n);
  for (int p = 1; p <= n; ++p) {
    Panel& pn = d.Panels[static_cast<size_t>(p)];
    pn.TopChine = in.I();
    pn.BottomChine = in.I();
    std::string who = "panel " + std::to_string(p);
    CheckChine(d, pn.TopChine, who + ": top chine");
    CheckChine(d, pn.BottomChine, who + ": bottom chine");
  }
  if (l.PanelRoles) {
    for (int p = 1; p <= n; ++p) {
      d.PanelEnds[1][static_cast<size_t>(p)] = in.I();
      d.PanelEnds[2][static_cast<size_t>(p)] = in.I();
    }
    for (int p = 1; p <= n; ++p) d.Panels[static_cast<size_t>(p)].IsHull = in.I();
  } else {
    // The one hull layout of the first versions: panels 1 and 2 are deck.
    static const int kEnds[5][2] = {{1, 14}, {18, 23}, {1, 14}, {28, 43}, {32, 39}};
    for (int p = 1; p <= std::min(n, 5); ++p) {
      d.PanelEnds[1][static_cast<size_t>(p)] = kEnds[p - 1][0];
      d.PanelEnds[2][static_cast<size_t>(p)] = kEnds[p - 1][1];
    }
    for (int p = 1; p <= n; ++p) d.Panels[static_cast<size_t>(p)].IsHull = p <= 2 ? 0 : 1;
  }
  // A panel end of 0 (unset) names the empty element 0; any other id must exist.
  try {
    for (int p = 1; p <= n; ++p)
      for (int e = 1; e <= 2; ++e)
        CheckId(d.PanelEnds[static_cast<size_t>(e)][static_cast<size_t>(p)], 0, d.NumVertices,
                "panel " + std::to_string(p) + ": end vertex");
  } catch (const DamagedFile& e) {
    if (l.PanelRoles) throw;
    Damaged("the design does not fit the hull layout of its version: " + e.Reason);
  }
}

// Item 7: a count above 101 becomes the largest the preferences give; a
// smaller one stays as read. A count below 1 (stations lie at i / count)
// becomes the smallest the preferences give.
int StationCount(int stored) {
  if (stored > kMaxStations - 1) return kMaxStations;
  if (stored < 1) return kMinStations;
  return stored;
}

// The stations and loads; a template for two cockpits has no second paddler
// weight (paddler 2 weighs what paddler 1 does).
void ReadLoads(Items& in, Design& d, bool secondWeight = true) {
  d.NumStations = StationCount(in.I());
  d.PaddlerWeights[1] = in.D(kPounds);
  d.PaddlerWeights[2] = secondWeight ? in.D(kPounds) : d.PaddlerWeights[1];
  d.CargoWeight = in.D(kPounds);
  d.MaterialWeightPerSquareFoot = in.D(kPounds);
  d.WaterLevel = in.D(kInches);
  d.StitchLength = in.D(kInches);
  d.ReservedDesignValue = in.D(kReserved);
}

void ReadCockpit(Items& in, Design& d, int c) {
  Cockpit& k = d.Cockpits[static_cast<size_t>(c)];
  std::string who = "cockpit " + std::to_string(c);
  k.NumRimVertices = in.Count("rim vertices", 1);
  if (k.NumRimVertices < kMinRimVertices)
    Damaged(who + " has " + std::to_string(k.NumRimVertices) + " rim vertices (at least 8 are needed)");
  k.RimVertices.assign(static_cast<size_t>(k.NumRimVertices) + 1, 0);
  k.RimOffsets.assign(static_cast<size_t>(k.NumRimVertices) + 1, Point3D{});
  for (int r = 1; r <= k.NumRimVertices; ++r) {
    int id = in.I();
    CheckVertex(d, id, who + ": rim vertex");
    k.RimVertices[static_cast<size_t>(r)] = id;
  }
  k.AftToCG = in.D(kInches);
  k.Length = in.D(kInches);
  k.Width = in.D(kInches);
}

int ReadCockpitCount(Items& in) {
  int n = in.I();
  if (n < 0 || n > kMaxCockpits)
    in.Fail("holds " + std::to_string(n) + " cockpits (0 to 3 are possible)");
  return n;
}

void ReadCockpits(Items& in, Design& d) {
  d.NumCockpits = ReadCockpitCount(in);
  for (int c = 1; c <= d.NumCockpits; ++c) ReadCockpit(in, d, c);
  d.Cockpits[1].DistanceBetweenCockpits = in.D(kInches);
}

void ReadBulkheads(Items& in, Design& d) {
  int n = in.Count("bulkheads", 1);
  d.NumBulkheads = n;
  d.Bulkheads.assign(static_cast<size_t>(n) + 1, Station{});
  d.BulkheadHandles.assign(static_cast<size_t>(n) + 1, Point2D{});
  d.BulkheadSheetPositions.assign(static_cast<size_t>(n) + 1, Point2D{});
  for (int b = 1; b <= n; ++b) {
    double x = in.D(kHullUnits);
    d.Bulkheads[static_cast<size_t>(b)].X = x;
    d.BulkheadHandles[static_cast<size_t>(b)].X = x * d.LengthScale;
  }
}

void CheckFloaters(const Design& d) {
  for (int f = 1; f <= d.NumFloaters; ++f) {
    const Floater& fl = d.Floaters[static_cast<size_t>(f)];
    std::string who = "floater " + std::to_string(f);
    CheckVertex(d, fl.VertexId, who + ": vertex");
    CheckChine(d, fl.ChineIndex, who + ": chine");
  }
}

void CheckHullEnds(const Design& d) {
  CheckChine(d, d.GunnelChine, "gunnel chine");
  CheckVertex(d, d.EndVertices[1], "bow end vertex");
  CheckVertex(d, d.EndVertices[2], "stern end vertex");
}

void ReadFloatersAndEnds(Items& in, Design& d) {
  int n = in.Count("floaters", 2);
  d.NumFloaters = n;
  d.Floaters.assign(static_cast<size_t>(n) + 1, Floater{});
  for (int f = 1; f <= n; ++f) {
    d.Floaters[static_cast<size_t>(f)].VertexId = in.I();
    d.Floaters[static_cast<size_t>(f)].ChineIndex = in.I();
  }
  CheckFloaters(d);
  d.GunnelChine = in.I();
  d.EndVertices[1] = in.I();
  d.EndVertices[2] = in.I();
  CheckHullEnds(d);
}

// The floaters, gunnel and hull ends of the first versions' one hull layout.
void SetFixedFloatersAndEnds(Design& d) {
  d.NumFloaters = 2;
  d.Floaters.assign(3, Floater{});
  d.Floaters[1].VertexId = 18;
  d.Floaters[1].ChineIndex = 3;
  d.Floaters[2].VertexId = 23;
  d.Floaters[2].ChineIndex = 3;
  d.GunnelChine = 3;
  d.EndVertices[1] = 1;
  d.EndVertices[2] = 14;
  try {
    CheckFloaters(d);
    CheckHullEnds(d);
  } catch (const DamagedFile& e) {
    Damaged("the design does not fit the hull layout of its version: " + e.Reason);
  }
}

void ReadTransom(Items& in, Design& d, bool bow) {
  int& has = bow ? d.HasBowTransom : d.HasSternTransom;
  Point3D& top = bow ? d.BowTransomTop : d.SternTransomTop;
  Point3D& handle = bow ? d.BowTransomHandle : d.SternTransomHandle;
  int& count = bow ? d.NumBowTransomVertices : d.NumSternTransomVertices;
  std::vector<int>& list = bow ? d.BowTransomVertices : d.SternTransomVertices;
  std::vector<Point2D>& shape = bow ? d.BowTransomShape : d.SternTransomShape;
  const std::string who = bow ? "bow transom" : "stern transom";
  has = in.I();
  if (bow) d.BowTransomId = 0; else d.SternTransomId = 1;
  if (has != 1) return;
  top.X = in.D(kHullUnits);
  top.Y = in.D(kHullUnits);
  top.Z = in.D(kHullUnits);
  handle.X = in.D(kHullUnits);
  handle.Y = in.D(kHullUnits);
  handle.Z = in.D(kHullUnits);
  count = in.Count("transom vertices", 1);
  list.assign(static_cast<size_t>(count) + 1, 0);
  shape.assign(static_cast<size_t>(count) + 1, Point2D{});
  for (int i = 0; i < count; ++i) {
    int id = in.I();
    CheckVertex(d, id, who + ": vertex");
    // Re-placing a transom vertex moves its first child with it.
    if (d.Vertices[static_cast<size_t>(id)].NumChildren < 1)
      Damaged(who + ": vertex " + std::to_string(id) + " has no handle");
    list[static_cast<size_t>(i)] = id;
  }
}

void ReadFittings(Items& in, Design& d) {
  d.BowCompartment.Position.X = d.BowCompartment.Position.Y = 0;
  d.SternCompartment.Position.X = d.SternCompartment.Position.Y = 0;
  d.HasBowCompartment = in.I();
  if (d.HasBowCompartment == 1) {
    d.BowCompartment.Position.X = in.D(kInches);
    d.BowCompartment.Position.Y = in.D(kInches);
  }
  d.HasSternCompartment = in.I();
  if (d.HasSternCompartment == 1) {
    d.SternCompartment.Position.X = in.D(kInches);
    d.SternCompartment.Position.Y = in.D(kInches);
  }
  int n = in.Count("seats", 3);  // a list as long as the file holds
  d.NumSeats = n;
  d.Seats.assign(static_cast<size_t>(n) + 1, Fitting{});
  for (int s = 1; s <= n; ++s) {
    Fitting& f = d.Seats[static_cast<size_t>(s)];
    f.Position.X = in.D(kInches);
    f.Position.Y = in.D(kInches);
    f.Length = in.D(kInches);
  }
}

Point3D ReadJointPoint(Items& in) {
  Point3D p;
  p.Flag2 = in.F();
  p.Tag = in.R();
  p.Flag3 = in.F();
  p.Flag = in.F();
  // Bounded by the panels' reach once the whole joint is read (CheckJointPoints).
  p.X = in.D();
  p.Y = in.D();
  p.Z = in.D();
  return p;
}

// How far from the developed panels' origin any point of a panel can lie,
// in inches: a panel is unfolded with its first point at the origin and keeps
// its lengths, so no point lies farther than a walk along one of its chines
// (no longer than the chine's control polygons) and across the hull.
double PanelReach(const Design& d) {
  double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (int v = 1; v <= d.NumVertices && static_cast<size_t>(v) < d.Vertices.size(); ++v) {
    const Point3D& q = d.Vertices[static_cast<size_t>(v)].Position;
    const double c[3] = {q.X, q.Y, q.Z};
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], c[a]);
      hi[a] = std::max(hi[a], c[a]);
    }
  }
  double walk = lo[0] <= hi[0] ? 2 * std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]) : 0;
  auto vertex = [&](int v) -> const Point3D& { return d.Vertices[static_cast<size_t>(v)].Position; };
  auto polygon = [&](int id) {
    if (id < 1 || id > d.NumSegments || static_cast<size_t>(id) >= d.Segments.size()) return 0.0;
    const Segment& g = d.Segments[static_cast<size_t>(id)];
    const int ids[4] = {g.StartVertex, g.StartHandle, g.EndHandle, g.EndVertex};
    double L = 0;
    for (int k = 0; k < 3; ++k) {
      if (ids[k] < 1 || ids[k + 1] < 1 || static_cast<size_t>(std::max(ids[k], ids[k + 1])) >= d.Vertices.size())
        continue;
      const Point3D &a = vertex(ids[k]), &b = vertex(ids[k + 1]);
      L += std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
    }
    return L;
  };
  for (int c = 1; c <= d.NumChines && static_cast<size_t>(c) < d.Chines.size(); ++c) {
    const Chine& ch = d.Chines[static_cast<size_t>(c)];
    for (int k = 1; k <= ch.NumProfileSegments && static_cast<size_t>(k) < ch.ProfileSegments.size(); ++k)
      walk += polygon(ch.ProfileSegments[static_cast<size_t>(k)]);
    if (ch.Kind == 1)
      for (int k = 1; k <= ch.NumPlanSegments && static_cast<size_t>(k) < ch.PlanSegments.size(); ++k)
        walk += polygon(ch.PlanSegments[static_cast<size_t>(k)]);
  }
  return walk * d.LengthScale;
}

// A joint's control points lie in its developed panel's plane, on or near
// the panel; one far beyond any panel of the hull (a damaged number) would
// make the plate cut follow it for thousands of inches, so it is refused.
void CheckJointPoints(const Design& d, int j) {
  const PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(j)];
  const double reach = 16 * PanelReach(d) + 100;
  for (int k = 1; k <= J.NumSegments; ++k) {
    const JointSegment& s = J.Segments[static_cast<size_t>(k)];
    for (const Point3D* p : {&s.P0, &s.P1, &s.P2, &s.P3})
      for (double c : {p->X, p->Y, p->Z})
        if (!(std::abs(c) <= reach))
          Damaged("puzzle joint " + std::to_string(j) + " has a control point " + FormatGeneral(c) +
                  " inches out, beyond any panel of the hull");
  }
}

void ReadJoints(Items& in, Design& d) {
  int n = in.Count("puzzle joints", 26);
  d.NumJoints = n;
  if (n == 0) return;
  d.PanelJointCounts.assign(static_cast<size_t>(d.NumPanels) + 1, 0);
  d.PanelJointLists.assign(static_cast<size_t>(d.NumPanels) + 1, std::string());
  for (int p = 1; p <= d.NumPanels; ++p) {
    d.PanelJointCounts[static_cast<size_t>(p)] = in.R();
    d.PanelJointLists[static_cast<size_t>(p)] = in.T();
  }
  d.PuzzleJoints.assign(static_cast<size_t>(n) + 1, PuzzleJoint{});
  for (int j = 1; j <= n; ++j) {
    PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(j)];
    J.BottomIndex = in.R();
    J.BottomPoint.Flag2 = in.F();
    J.BottomPoint.Tag = in.R();
    J.BottomPoint.Flag3 = in.F();
    J.BottomPoint.Flag = in.F();
    J.BottomPoint.X = in.D(kInches);
    J.BottomPoint.Y = in.D(kInches);
    J.BottomPoint.Z = in.D(kInches);
    J.TopX = in.D(kInches);
    J.BottomX = in.D(kInches);
    J.Flag = in.F();
    J.Repositioned = in.F();
    J.Reserved3 = in.R();
    J.Reserved1 = in.R();
    J.Reserved4 = in.R();
    J.Panel = in.R();
    J.Reserved2 = in.R();
    J.TopIndex = in.R();
    J.TopPoint.Flag2 = in.F();
    J.TopPoint.Tag = in.R();
    J.TopPoint.Flag3 = in.F();
    J.TopPoint.Flag = in.F();
    J.TopPoint.X = in.D(kInches);
    J.TopPoint.Y = in.D(kInches);
    J.TopPoint.Z = in.D(kInches);
    J.NumSegments = in.Count("joint pieces", 29);
    CheckId(J.Panel, 1, d.NumPanels, "puzzle joint " + std::to_string(j) + ": panel");
    if (J.NumSegments != 0) J.Segments.assign(static_cast<size_t>(J.NumSegments) + 1, JointSegment{});
    for (int k = 1; k <= J.NumSegments; ++k) {
      JointSegment& s = J.Segments[static_cast<size_t>(k)];
      s.P3 = ReadJointPoint(in);
      s.P2 = ReadJointPoint(in);
      s.P0 = ReadJointPoint(in);
      s.P1 = ReadJointPoint(in);
      s.Length = in.D(kInches);
    }
    CheckJointPoints(d, j);
  }
}

void ReadPlate(Items& in, Plate& p) {
  p.BottomLast = in.R();
  p.TopLast = in.R();
  p.BottomFirst = in.R();
  p.TopFirst = in.R();
  p.Selected = in.F();
  p.PanelNo = in.R();
  p.Angle = in.D(kAngle);
  p.Position.Selected = in.F();
  p.Position.X = in.D(kInches);
  p.Position.Y = in.D(kInches);
  p.StartJoint = in.R();
  p.EndJoint = in.R();
}

void CheckPlate(const Design& d, const Plate& p, const std::string& who) {
  CheckId(p.PanelNo, 1, d.NumPanels, who + ": panel");
  if (p.StartJoint != -1) CheckId(p.StartJoint, 1, d.NumJoints, who + ": start joint");
  if (p.EndJoint != -2) CheckId(p.EndJoint, 1, d.NumJoints, who + ": end joint");
}

void ReadPlates(Items& in, Design& d) {
  int n = in.Count("plates", d.RebuildPlates == 0 ? 24 : 0);
  d.NumPlates = n;
  if (d.RebuildPlates != 0 || n == 0) return;
  d.Plates.assign(static_cast<size_t>(n) + 1, Plate{});
  d.MirrorPlates.assign(static_cast<size_t>(n) + 1, Plate{});
  for (int i = 1; i <= n; ++i) {
    ReadPlate(in, d.Plates[static_cast<size_t>(i)]);
    CheckPlate(d, d.Plates[static_cast<size_t>(i)], "plate " + std::to_string(i));
  }
  for (int i = 1; i <= n; ++i) {
    ReadPlate(in, d.MirrorPlates[static_cast<size_t>(i)]);
    CheckPlate(d, d.MirrorPlates[static_cast<size_t>(i)], "mirrored plate " + std::to_string(i));
  }
}

void ReadCurve(Items& in, Point3D* points, int count) {
  for (int i = 1; i <= count; ++i) {
    points[i].X = in.RD(kKayakUnits);
    points[i].Y = in.RD(kKayakUnits);
  }
}

void ReadYakBlock(Items& in, Design& d) {
  YakBlock& y = d.Yak;
  if (in.F() == 0) {
    y.IsYakBased = 0;
    return;
  }
  YakBlock b = y;  // filled aside, so a refused block leaves nothing half read
  b.IsYakBased = -1;
  b.NumYakIntegers = in.Count("kayak integers", 1);
  b.YakIntegers.assign(static_cast<size_t>(b.NumYakIntegers) + 1, 0);
  b.NumSectionControls = in.Count("kayak sections", 9);
  if (b.NumSectionControls < 1) in.Fail("holds no kayak sections");
  b.SectionControls.assign(static_cast<size_t>(b.NumSectionControls) + 1, SectionControl{});
  b.NumYakLayoutPoints = in.Count("kayak layout points", 0);
  b.YakLayoutPoints.assign(static_cast<size_t>(b.NumYakLayoutPoints) + 1, Point3D{});
  b.YakText1 = in.T();
  b.YakText2 = in.T();
  b.YakText3 = in.T();
  b.YakHeaderNumber = in.V();
  b.YakLengthMM = in.D(kKayakUnits);  // the lengths keep their fractions
  b.YakLength = in.D(kKayakUnits);
  b.YakWaterline = in.RD(kKayakUnits);
  for (auto& v : b.YakHeaderIntegers) v = in.R();
  for (int i = 1; i <= b.NumYakIntegers; ++i) b.YakIntegers[static_cast<size_t>(i)] = in.R();
  for (auto& v : b.YakDoubles) v = in.D(kKayakUnits);
  for (int s = 1; s <= b.NumSectionControls; ++s) {
    SectionControl& c = b.SectionControls[static_cast<size_t>(s)];
    c.Position = in.RD(kKayakUnits);
    for (Point2D* p : {&c.Control1, &c.Control2, &c.Control3, &c.Control4}) {
      p->X = in.RD(kKayakUnits);
      p->Y = in.RD(kKayakUnits);
    }
  }
  b.YakProfile1 = {};
  b.YakProfile2 = {};
  b.YakProfile3 = {};
  ReadCurve(in, b.YakProfile1.data(), 4);
  ReadCurve(in, b.YakProfile2.data(), 4);
  ReadCurve(in, b.YakProfile3.data(), 4);
  b.NumYakSpans = in.R();
  if (b.NumYakSpans < 1 || b.NumYakSpans > kMaxYakSpans)
    Damaged("the imported kayak has " + std::to_string(b.NumYakSpans) + " spans (1 to 3 are possible)");
  for (int k = 1; k <= 3; ++k) {
    YakSpan& sp = b.YakSpans[static_cast<size_t>(k)];
    sp.Kind = in.R();
    sp.Label = in.T();
    for (auto& v : sp.Integers) v = in.R();
    sp.Start.X = in.RD(kKayakUnits);
    sp.Start.Y = in.RD(kKayakUnits);
    sp.End.X = in.RD(kKayakUnits);
    sp.End.Y = in.RD(kKayakUnits);
  }
  b.YakDeckCurve2 = {};
  b.YakDeckCurve2[1].X = in.RD(kKayakUnits);
  b.YakDeckCurve2[1].Y = in.RD(kKayakUnits);
  b.YakDeckCurve2[1].Tag2 = in.R();
  b.YakDeckCurve2[1].Tag3 = in.R();
  ReadCurve(in, b.YakDeckCurve2.data() + 1, 3);
  b.YakDeckCurve = {};
  ReadCurve(in, b.YakDeckCurve.data(), 4);
  b.YakDeckCurve[4].Tag2 = in.R();
  b.YakDeckCurve[4].Tag3 = in.R();
  b.YakSheerCurve = {};
  ReadCurve(in, b.YakSheerCurve.data(), 10);
  b.YakHullCurve = {};
  ReadCurve(in, b.YakHullCurve.data(), 13);
  b.YakSheerZCurve = {};
  ReadCurve(in, b.YakSheerZCurve.data(), 7);

  // Open reads every design with the imported kayak's X scale at 1.
  b.YakXScale = 1.0;
  std::string why;
  if (!DeriveYakTables(b, &why)) Damaged(why);
  y = std::move(b);
}

// Item 2: the length with its square and cube. Every coordinate is divided
// by it and the volumes take its cube, so it must be above 0 and no longer
// than any hull can be.
void ReadLength(Items& in, Design& d, const std::string& whose) {
  d.LengthScale = in.D();
  if (!(d.LengthScale > 0)) Damaged(whose + " length is not above 0");
  if (!(d.LengthScale >= kMinLength && d.LengthScale <= kMaxLength))
    in.Beyond("a hull's length", "at least " + FormatGeneral(kMinLength) + " and at most " +
                                     FormatGeneral(kMaxLength) + " inches");
  d.LengthScaleSquared = d.LengthScale * d.LengthScale;
  d.LengthScaleCubed = d.LengthScaleSquared * d.LengthScale;
}

// Everything the reader resets before the items, as every Open does.
void ResetForReading(Design& d) {
  d.RebuildPlates = -1;
  d.CurveStep = 0.1;
  d.NumJoints = 0;
  d.PuzzleJoints.assign(1, PuzzleJoint{});
  d.NumSeats = 0;
  d.CurrentSeat = 0;
  d.HasBowCompartment = 0;
  d.HasSternCompartment = 0;
  d.CurrentStation = 0;
  d.Hydro.LCBPosition = 0;
  d.DesignModified = 0;
}

void ReadItems(const Layout& l, Items& in, Design& d, const DesignReadOptions& options) {
  ResetForReading(d);
  ReadLength(in, d, "the design's");
  ReadVertices(in, d, l);
  ReadSegments(in, d, l);
  ReadChines(in, d, l);
  ReadPanels(in, d, l);
  ReadLoads(in, d);
  ReadCockpits(in, d);
  ReadBulkheads(in, d);
  if (l.FloatersAndEnds) {
    ReadFloatersAndEnds(in, d);
  } else {
    SetFixedFloatersAndEnds(d);
  }
  if (l.CompartmentSwitch) {
    d.CompartmentsEnabled = in.I();
  } else {
    d.HasBowTransom = 0;
    d.HasSternTransom = 0;
    d.CompartmentsEnabled = 0;
  }
  if (l.Transoms) {
    ReadTransom(in, d, true);
    ReadTransom(in, d, false);
  }
  if (l.Fittings) ReadFittings(in, d);
  if (l.JointsAndPlates) {
    d.RebuildPlates = in.F();
    ReadJoints(in, d);
    if (options.ChinePointAtX) RecomputeJointEndPoints(d, options.ChinePointAtX);
    ReadPlates(in, d);
  } else {
    d.RebuildPlates = -1;
  }
  if (l.Yak) ReadYakBlock(in, d);
}

// The New dialog's template: items 2 to 12 of a design file, shortened.
void ReadTemplateItems(Items& in, Design& d, bool twoCockpits) {
  Layout l;  // no chine kinds, no "1.5" lines
  ReadLength(in, d, "the template's");
  ReadVertices(in, d, l);
  ReadSegments(in, d, l);
  ReadChines(in, d, l);
  int n = in.Count("panels", 4);
  SizePanels(d, n);
  for (int p = 1; p <= n; ++p) {
    Panel& pn = d.Panels[static_cast<size_t>(p)];
    pn.TopChine = in.I();
    pn.BottomChine = in.I();
    CheckChine(d, pn.TopChine, "panel " + std::to_string(p) + ": top chine");
    CheckChine(d, pn.BottomChine, "panel " + std::to_string(p) + ": bottom chine");
  }
  for (int p = 1; p <= n; ++p) {
    for (int e = 1; e <= 2; ++e) {
      int id = in.I();
      CheckVertex(d, id, "panel " + std::to_string(p) + ": end vertex");
      d.PanelEnds[static_cast<size_t>(e)][static_cast<size_t>(p)] = id;
    }
  }
  // The build makes panels 1 and 2 the deck.
  if (n < 2) Damaged("the template has fewer than two panels");
  ReadLoads(in, d, !twoCockpits);
  d.NumCockpits = ReadCockpitCount(in);
  for (int c = 1; c <= d.NumCockpits; ++c) ReadCockpit(in, d, c);
  // The two-cockpit build places vertices 25 to 27 and 65 to 67.
  if (d.NumCockpits == 2 && d.NumVertices < 67)
    Damaged("a two-cockpit template needs at least 67 vertices");
  ReadFloatersAndEnds(in, d);
}

DesignReadResult Fail(DesignReadStatus status, std::string reason) {
  DesignReadResult r;
  r.Status = status;
  r.Reason = std::move(reason);
  return r;
}

// ---------------------------------------------------------------------------
// Writing

template <class T>
const T& At(const std::vector<T>& v, int i) {
  static const T empty{};
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : empty;
}

void WritePoint7(LineWriter& w, const Point3D& p) {
  w.Flag(p.Flag2 != 0);
  w.Int(p.Tag);
  w.Flag(p.Flag3 != 0);
  w.Flag(p.Flag != 0);
  w.Double(p.X);
  w.Double(p.Y);
  w.Double(p.Z);
}

void WritePlate(LineWriter& w, const Plate& p) {
  w.Int(p.BottomLast);
  w.Int(p.TopLast);
  w.Int(p.BottomFirst);
  w.Int(p.TopFirst);
  w.Flag(p.Selected != 0);
  w.Int(p.PanelNo);
  w.Double(p.Angle);
  w.Flag(p.Position.Selected != 0);
  w.Double(p.Position.X);
  w.Double(p.Position.Y);
  w.Int(p.StartJoint);
  w.Int(p.EndJoint);
}

void WriteCurve(LineWriter& w, const Point3D* points, int count) {
  for (int i = 1; i <= count; ++i) {
    w.Double(points[i].X);
    w.Double(points[i].Y);
  }
}

void WriteTransom(LineWriter& w, int has, const Point3D& top, const Point3D& handle, int count,
                  const std::vector<int>& list) {
  w.Int(has);
  if (has != 1) return;
  for (double v : {top.X, top.Y, top.Z, handle.X, handle.Y, handle.Z}) w.Double(v);
  w.Int(count);
  for (int i = 0; i < count; ++i) w.Int(At(list, i));
}

void WriteYakBlock(LineWriter& w, const YakBlock& y) {
  w.Int(y.IsYakBased != 0 ? 1 : 0);
  if (y.IsYakBased == 0) return;
  w.Int(y.NumYakIntegers);
  w.Int(y.NumSectionControls);
  w.Int(y.NumYakLayoutPoints);
  w.Line(y.YakText1);
  w.Line(y.YakText2);
  w.Line(y.YakText3);
  w.Int(y.YakHeaderNumber);
  w.Double(y.YakLengthMM);
  w.Double(y.YakLength);
  w.Double(y.YakWaterline);
  for (int v : y.YakHeaderIntegers) w.Int(v);
  for (int i = 1; i <= y.NumYakIntegers; ++i) w.Int(At(y.YakIntegers, i));
  for (double v : y.YakDoubles) w.Double(v);
  for (int s = 1; s <= y.NumSectionControls; ++s) {
    const SectionControl& c = At(y.SectionControls, s);
    w.Double(c.Position);
    for (const Point2D* p : {&c.Control1, &c.Control2, &c.Control3, &c.Control4}) {
      w.Double(p->X);
      w.Double(p->Y);
    }
  }
  WriteCurve(w, y.YakProfile1.data(), 4);
  WriteCurve(w, y.YakProfile2.data(), 4);
  WriteCurve(w, y.YakProfile3.data(), 4);
  w.Int(y.NumYakSpans);
  for (int k = 1; k <= 3; ++k) {
    const YakSpan& sp = y.YakSpans[static_cast<size_t>(k)];
    w.Int(sp.Kind);
    w.Line(sp.Label);
    for (int v : sp.Integers) w.Int(v);
    w.Double(sp.Start.X);
    w.Double(sp.Start.Y);
    w.Double(sp.End.X);
    w.Double(sp.End.Y);
  }
  w.Double(y.YakDeckCurve2[1].X);
  w.Double(y.YakDeckCurve2[1].Y);
  w.Int(y.YakDeckCurve2[1].Tag2);
  w.Int(y.YakDeckCurve2[1].Tag3);
  WriteCurve(w, y.YakDeckCurve2.data() + 1, 3);
  WriteCurve(w, y.YakDeckCurve.data(), 4);
  w.Int(y.YakDeckCurve[4].Tag2);
  w.Int(y.YakDeckCurve[4].Tag3);
  WriteCurve(w, y.YakSheerCurve.data(), 10);
  WriteCurve(w, y.YakHullCurve.data(), 13);
  WriteCurve(w, y.YakSheerZCurve.data(), 7);
}

}  // namespace

// ---------------------------------------------------------------------------

bool IsKnownDesignVersion(std::string_view version) {
  Layout l;
  return LayoutFor(version, l);
}

DesignReadResult ReadDesignItems(std::string_view version, const std::vector<std::string>& lines,
                                 size_t firstLine, Design& out, const DesignReadOptions& options) {
  Layout l;
  if (!LayoutFor(version, l))
    return Fail(DesignReadStatus::UnknownVersion, "Error opening file - File is corrupt");
  try {
    Items in(lines, firstLine);
    ReadItems(l, in, out, options);
  } catch (const DamagedFile& e) {
    DesignReadResult r = Fail(DesignReadStatus::Damaged, e.Reason);
    r.Line = e.Line;
    return r;
  } catch (const std::bad_alloc&) {
    return Fail(DesignReadStatus::Damaged, "the file's counts are too large");
  }
  out.FileVersion = std::string(version);
  return {};
}

DesignReadResult ReadDesignLines(const std::vector<std::string>& lines, Design& out,
                                 const DesignReadOptions& options) {
  if (lines.empty()) return Fail(DesignReadStatus::UnknownVersion, "Error opening file - File is corrupt");
  const std::string& version = lines[0];
  if (!IsKnownDesignVersion(version) ||
      (!options.Versions.empty() &&
       std::find(options.Versions.begin(), options.Versions.end(), version) == options.Versions.end()))
    return Fail(DesignReadStatus::UnknownVersion, "Error opening file - File is corrupt");
  DesignReadResult r = ReadDesignItems(version, lines, 1, out, options);
  if (r.ok() && options.ApplyLoadDefaults) SetLoadedDesignDefaults(out);
  return r;
}

DesignReadResult ReadDesignText(std::string_view text, Design& out, const DesignReadOptions& options) {
  return ReadDesignLines(SplitLines(text), out, options);
}

DesignReadResult ReadDesign(const std::filesystem::path& path, Design& out,
                            const DesignReadOptions& options) {
  auto lines = ReadLines(path);
  if (!lines) return Fail(DesignReadStatus::CannotOpen, "the file cannot be read");
  return ReadDesignLines(*lines, out, options);
}

bool ReadDesignFile(const std::filesystem::path& path, Design& out, std::string* error) {
  DesignReadResult r = ReadDesign(path, out);
  if (!r.ok() && error) *error = r.Reason;
  return r.ok();
}

DesignReadResult ReadTemplateLines(const std::vector<std::string>& lines, Design& out, bool twoCockpits) {
  try {
    Items in(lines, 0, true);
    ReadTemplateItems(in, out, twoCockpits);
  } catch (const DamagedFile& e) {
    DesignReadResult r = Fail(DesignReadStatus::Damaged, e.Reason);
    r.Line = e.Line;
    return r;
  } catch (const std::bad_alloc&) {
    return Fail(DesignReadStatus::Damaged, "the template's counts are too large");
  }
  return {};
}

DesignReadResult ReadTemplate(const std::filesystem::path& path, Design& out, bool twoCockpits) {
  auto lines = ReadLines(path);
  if (!lines) return Fail(DesignReadStatus::CannotOpen, "the template cannot be read");
  return ReadTemplateLines(*lines, out, twoCockpits);
}

namespace {

// The per-panel joint lists fit the joints when each panel's list names only
// joints of that panel, each once, as blanks and numbers (" 3 1"), and its
// count says how many. A development or Add Joint leaves them so.
bool JointListsFitJoints(const Design& d, size_t panels) {
  if (d.PanelJointCounts.size() < panels || d.PanelJointLists.size() < panels) return false;
  const int joints = std::min<int>(d.NumJoints, static_cast<int>(d.PuzzleJoints.size()) - 1);
  std::vector<bool> listed(static_cast<size_t>(std::max(joints, 0)) + 1, false);
  for (size_t p = 1; p < panels; ++p) {
    const std::string& list = d.PanelJointLists[p];
    int items = 0;
    for (size_t at = 0; at < list.size();) {
      if (list[at] != ' ') return false;
      const size_t end = std::min(list.find(' ', at + 1), list.size());
      const std::string item = list.substr(at + 1, end - at - 1);
      if (item.empty() || item.size() > 5 || item.find_first_not_of("0123456789") != std::string::npos) return false;
      const int j = std::stoi(item);
      if (j < 1 || j > joints || listed[static_cast<size_t>(j)] ||
          d.PuzzleJoints[static_cast<size_t>(j)].Panel != static_cast<int>(p))
        return false;
      listed[static_cast<size_t>(j)] = true;
      ++items;
      at = end;
    }
    if (d.PanelJointCounts[p] != items) return false;
  }
  return true;
}

}  // namespace

void SetLoadedDesignDefaults(Design& d) {
  for (int v = 1; v <= d.NumVertices && static_cast<size_t>(v) < d.Vertices.size(); ++v) {
    d.Vertices[static_cast<size_t>(v)].Position.Flag = 0;
    d.Vertices[static_cast<size_t>(v)].Marked = 0;
  }
  d.SelectedVertex = -1;
  d.DraggedVertex = -1;
  d.SelectedBulkhead = -1;
  const size_t panels = static_cast<size_t>(std::max(d.NumPanels, 0)) + 1;
  // Lists that fit the joints are kept, so that a design opened and saved
  // again without an edit is the same file; any others are emptied, and the
  // next development builds them again either way.
  if (JointListsFitJoints(d, panels)) {
    d.PanelJointCounts.resize(panels);
    d.PanelJointLists.resize(panels);
  } else {
    d.PanelJointCounts.assign(panels, 0);
    d.PanelJointLists.assign(panels, std::string());
  }
  auto place = [](Point2D& p, double x, double y) {
    p.X = x;
    p.Y = y;
  };
  place(d.WaterlineSheetPos, 25, 80);
  place(d.ProfileSheetPos, 25, 60);
  place(d.SideViewSheetPos, 25, 60);
  place(d.TopViewSheetPos, 25, 50);
  place(d.BottomViewSheetPos, 25, 80);
  if (d.BulkheadSheetPositions.size() < static_cast<size_t>(std::max(d.NumBulkheads, 0)) + 1)
    d.BulkheadSheetPositions.resize(static_cast<size_t>(std::max(d.NumBulkheads, 0)) + 1);
  for (int b = 1; b <= d.NumBulkheads; ++b) place(d.BulkheadSheetPositions[static_cast<size_t>(b)], 25, 88);
  d.PanelSheetXs.assign(panels, 0.0f);
  d.PanelSheetYs.assign(panels, 0.0f);
  for (size_t p = 1; p < panels; ++p) {
    d.PanelSheetXs[p] = 5;
    d.PanelSheetYs[p] = static_cast<float>(5 * p - 1);
  }
}

void RecomputeJointEndPoints(Design& d,
                             const std::function<Point3D(const Design&, const Chine&, double)>& chinePointAtX) {
  const double L = d.LengthScale;
  for (int j = 1; j <= d.NumJoints && static_cast<size_t>(j) < d.PuzzleJoints.size(); ++j) {
    PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(j)];
    if (J.Panel < 1 || J.Panel > d.NumPanels) continue;
    const Panel& p = d.Panels[static_cast<size_t>(J.Panel)];
    if (p.TopChine < 1 || p.TopChine > d.NumChines || p.BottomChine < 1 || p.BottomChine > d.NumChines)
      continue;
    J.TopPoint = chinePointAtX(d, d.Chines[static_cast<size_t>(p.TopChine)], J.TopX / L);
    J.BottomPoint = chinePointAtX(d, d.Chines[static_cast<size_t>(p.BottomChine)], J.BottomX / L);
    for (Point3D* q : {&J.TopPoint, &J.BottomPoint}) {
      q->X *= L;
      q->Y *= L;
      q->Z *= L;
    }
  }
}

std::string WriteDesignText(const Design& d, DesignFileForm form) {
  const bool yak = form == DesignFileForm::V15;
  const bool v131 = form == DesignFileForm::V131;
  LineWriter w;
  w.Line(yak ? "1.5" : v131 ? "1.3.1" : d.ProgramVersion);
  w.Double(d.LengthScale);

  w.Int(d.NumVertices);
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& x = At(d.Vertices, v);
    w.Double(x.Position.X);
    w.Double(x.Position.Y);
    w.Double(x.Position.Z);
    w.Int(x.LockX);
    w.Int(x.LockY);
    w.Int(x.LockZ);
    w.Int(x.Kind);
    if (x.Kind == 0) {
      w.Int(x.NumChildren);
      for (int c = 1; c <= x.NumChildren; ++c) w.Int(At(x.Children, c));
    } else if (x.Kind == 1) {
      w.Int(x.Parent);
      w.Int(x.Smooth);
      w.Int(x.Opposite);
    }
    if (yak) {
      w.Int(x.YakCurve);
      w.Int(x.YakSide);
    }
  }

  w.Int(d.NumSegments);
  for (int s = 1; s <= d.NumSegments; ++s) {
    const Segment& g = At(d.Segments, s);
    w.Int(g.StartVertex);
    w.Int(g.StartHandle);
    w.Int(g.EndHandle);
    w.Int(g.EndVertex);
    w.Int(g.Kind);
    if (g.Kind == 1) w.Int(g.RangeEndVertex);
    if (g.Kind == 2) w.Int(g.RangeStartVertex);
    if (yak) {
      w.Int(g.YakCurve);
      w.Int(g.YakSide);
    }
  }

  w.Int(d.NumChines);
  for (int c = 1; c <= d.NumChines; ++c) {
    const Chine& ch = At(d.Chines, c);
    w.Int(ch.NumProfileSegments);
    for (int k = 1; k <= ch.NumProfileSegments; ++k) w.Int(At(ch.ProfileSegments, k));
    if (v131) continue;
    w.Int(ch.Kind);
    if (ch.Kind == 1) {
      w.Int(ch.NumPlanSegments);
      for (int k = 1; k <= ch.NumPlanSegments; ++k) w.Int(At(ch.PlanSegments, k));
    }
  }

  w.Int(d.NumPanels);
  for (int p = 1; p <= d.NumPanels; ++p) {
    w.Int(At(d.Panels, p).TopChine);
    w.Int(At(d.Panels, p).BottomChine);
  }
  for (int p = 1; p <= d.NumPanels; ++p) {
    w.Int(At(d.PanelEnds[1], p));
    w.Int(At(d.PanelEnds[2], p));
  }
  for (int p = 1; p <= d.NumPanels; ++p) w.Int(At(d.Panels, p).IsHull);

  w.Int(d.NumStations);
  w.Double(d.PaddlerWeights[1]);
  w.Double(d.PaddlerWeights[2]);
  w.Double(d.CargoWeight);
  w.Double(d.MaterialWeightPerSquareFoot);
  w.Double(d.WaterLevel);
  w.Double(d.StitchLength);
  w.Double(d.ReservedDesignValue);

  const int cockpits = std::clamp(d.NumCockpits, 0, 3);
  w.Int(d.NumCockpits);
  for (int c = 1; c <= cockpits; ++c) {
    const Cockpit& k = d.Cockpits[static_cast<size_t>(c)];
    w.Int(k.NumRimVertices);
    for (int r = 1; r <= k.NumRimVertices; ++r) w.Int(At(k.RimVertices, r));
    w.Double(k.AftToCG);
    w.Double(k.Length);
    w.Double(k.Width);
  }
  w.Double(d.Cockpits[1].DistanceBetweenCockpits);

  w.Int(d.NumBulkheads);
  for (int b = 1; b <= d.NumBulkheads; ++b) w.Double(At(d.Bulkheads, b).X);

  w.Int(d.NumFloaters);
  for (int f = 1; f <= d.NumFloaters; ++f) {
    w.Int(At(d.Floaters, f).VertexId);
    w.Int(At(d.Floaters, f).ChineIndex);
  }

  w.Int(d.GunnelChine);
  w.Int(d.EndVertices[1]);
  w.Int(d.EndVertices[2]);
  w.Int(d.CompartmentsEnabled);

  WriteTransom(w, d.HasBowTransom, d.BowTransomTop, d.BowTransomHandle, d.NumBowTransomVertices,
               d.BowTransomVertices);
  WriteTransom(w, d.HasSternTransom, d.SternTransomTop, d.SternTransomHandle, d.NumSternTransomVertices,
               d.SternTransomVertices);

  w.Int(d.HasBowCompartment == 1 ? 1 : 0);
  if (d.HasBowCompartment == 1) {
    w.Double(d.BowCompartment.Position.X);
    w.Double(d.BowCompartment.Position.Y);
  }
  w.Int(d.HasSternCompartment == 1 ? 1 : 0);
  if (d.HasSternCompartment == 1) {
    w.Double(d.SternCompartment.Position.X);
    w.Double(d.SternCompartment.Position.Y);
  }

  w.Int(d.NumSeats);
  for (int s = 1; s <= d.NumSeats; ++s) {
    const Fitting& f = At(d.Seats, s);
    w.Double(f.Position.X);
    w.Double(f.Position.Y);
    w.Double(f.Length);
  }
  if (v131) return w.Text();

  w.Flag(d.RebuildPlates != 0);

  w.Int(d.NumJoints);
  if (d.NumJoints != 0) {
    for (int p = 1; p <= d.NumPanels; ++p) {
      w.Int(At(d.PanelJointCounts, p));
      w.Line(At(d.PanelJointLists, p));
    }
    for (int j = 1; j <= d.NumJoints; ++j) {
      const PuzzleJoint& J = At(d.PuzzleJoints, j);
      w.Int(J.BottomIndex);
      w.Flag(J.BottomPoint.Flag2 != 0);
      w.Int(J.BottomPoint.Tag);
      w.Flag(J.BottomPoint.Flag3 != 0);
      w.Flag(J.BottomPoint.Flag != 0);
      w.Double(J.BottomPoint.X);
      w.Double(J.BottomPoint.Y);
      w.Double(J.BottomPoint.Z);
      w.Double(J.TopX);
      w.Double(J.BottomX);
      w.Flag(J.Flag != 0);
      w.Flag(J.Repositioned != 0);
      w.Int(J.Reserved3);
      w.Int(J.Reserved1);
      w.Int(J.Reserved4);
      w.Int(J.Panel);
      w.Int(J.Reserved2);
      w.Int(J.TopIndex);
      w.Flag(J.TopPoint.Flag2 != 0);
      w.Int(J.TopPoint.Tag);
      w.Flag(J.TopPoint.Flag3 != 0);
      w.Flag(J.TopPoint.Flag != 0);
      w.Double(J.TopPoint.X);
      w.Double(J.TopPoint.Y);
      w.Double(J.TopPoint.Z);
      w.Int(J.NumSegments);
      for (int k = 1; k <= J.NumSegments; ++k) {
        const JointSegment& s = At(J.Segments, k);
        WritePoint7(w, s.P3);
        WritePoint7(w, s.P2);
        WritePoint7(w, s.P0);
        WritePoint7(w, s.P1);
        w.Double(s.Length);
      }
    }
  }

  w.Int(d.NumPlates);
  if (d.RebuildPlates == 0 && d.NumPlates != 0) {
    for (int i = 1; i <= d.NumPlates; ++i) WritePlate(w, At(d.Plates, i));
    for (int i = 1; i <= d.NumPlates; ++i) WritePlate(w, At(d.MirrorPlates, i));
  }

  if (yak) WriteYakBlock(w, d.Yak);
  return w.Text();
}

namespace {

DesignReadResult ReadBack(const std::string& text) {
  Design check;
  DesignReadOptions asStored;
  asStored.ApplyLoadDefaults = false;
  return ReadDesignText(text, check, asStored);
}

}  // namespace

DesignReadResult CheckStorable(const Design& d, DesignFileForm form) { return ReadBack(WriteDesignText(d, form)); }

bool WriteDesignFile(const std::filesystem::path& path, const Design& d, DesignFileForm form,
                     std::string* reason) {
  const std::string text = WriteDesignText(d, form);
  // A file that the readers would refuse (a value that is not a number or
  // beyond any hull, a count or id out of range) is not written: the design
  // stays in memory and the previous file on disk, rather than a save that
  // cannot be opened again.
  const DesignReadResult r = ReadBack(text);
  if (!r.ok()) {
    if (reason) *reason = "the design cannot be stored: " + r.Reason;
    return false;
  }
  std::string why;
  if (!WriteFileAtomic(path, text, &why)) {
    if (reason) *reason = "the file cannot be written: " + why;
    return false;
  }
  return true;
}

DesignFileForm SaveFormFor(const Design& d) {
  return d.FileVersion == "1.5" ? DesignFileForm::V15 : DesignFileForm::V141;
}

}  // namespace plankora
