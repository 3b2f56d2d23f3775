#include "model/designfile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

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

// The line's text as a message shows it: without the blanks around it, and
// cut short when a damaged line runs on.
std::string Shown(const std::string& s) {
  constexpr size_t kMost = 40;
  const std::string t = Trimmed(s);
  if (t.empty()) return "nothing";
  return t.size() <= kMost ? t : t.substr(0, kMost) + "...";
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
    if (!v) Refuse("which is not a number");
    return *v;
  }
  // d, refused when its size is beyond the bound of its kind.
  double D(const Extent& e) { return Within(e, D()); }

  // The line just read holds a number no hull can have.
  [[noreturn]] void Beyond(const std::string& what, const std::string& bound) const {
    Refuse("beyond any hull: " + what + " is " + bound);
  }

  // i and r: the whole line as a number, rounded half to even into 16 bits.
  int I() {
    const std::string& s = Next();
    auto v = ParseNumber(s);
    if (!v) Refuse("which is not a number");
    auto r = RoundToInt16(*v);
    if (!r) Refuse("outside the 16-bit range");
    return *r;
  }
  int R() { return I(); }

  // An i line that names an element of a list (a vertex, a chine, ...), `lo` to `hi`.
  int Id(int lo, int hi, const char* element) { return InList(I(), lo, hi, element); }
  // The same, where `none` names no element.
  int IdOrNone(int lo, int hi, const char* element, int none) {
    const int id = I();
    return id == none ? id : InList(id, lo, hi, element);
  }

  // r into a double: the whole line as a number, rounded half to even,
  // refused when its size is beyond the bound of its kind.
  double RD(const Extent& e) {
    const std::string& s = Next();
    auto v = ParseNumber(s);
    if (!v) Refuse("which is not a number");
    auto r = RoundHalfEven(*v);
    if (!r) Beyond(e);  // too large to round, so beyond every bound
    return Within(e, static_cast<double>(*r));
  }

  // A byte field, read like an integer.
  int B() {
    int v = I();
    if (v < 0 || v > 255) Refuse("which is not a byte value (0 to 255)");
    return v;
  }

  // f: true (-1) when the line begins with a number other than 0.
  int F() { return LeadingNumber(Next()) != 0.0 ? -1 : 0; }

  // v: the leading number rounded half to even into 16 bits.
  int V() {
    double v = LeadingNumber(Next());
    auto r = RoundToInt16(v);
    if (!r) Refuse("outside the 16-bit range");
    return *r;
  }

  // A count of elements that each take at least `linesEach` lines: not
  // negative, and not more than the rest of the file can hold. Checked beyond
  // what the format asks, so a damaged file is refused rather than read out of range.
  int Count(const char* what, int linesEach) {
    int n = I();
    if (n < 0) Refuse(std::string("a negative count of ") + what);
    if (linesEach > 0 && static_cast<size_t>(n) * static_cast<size_t>(linesEach) > Remaining())
      Refuse(std::string("more ") + what + " than the file holds");
    return n;
  }

  // The 1-based number of the line just read.
  size_t Line() const { return pos_; }

  // Refuses the line just read: "line N holds <its text>, <why>".
  [[noreturn]] void Refuse(const std::string& why) const { RefuseLine(pos_, why); }
  // The same for an earlier line, whose number is refused only now.
  [[noreturn]] void RefuseLine(size_t line, const std::string& why) const {
    throw DamagedFile{"line " + std::to_string(line) + " holds " + Shown(lines_[line - 1]) + ", " + why, line};
  }

 private:
  // The value just read, refused when its size is beyond the bound of its kind.
  double Within(const Extent& e, double v) const {
    if (!(std::abs(v) <= e.Limit)) Beyond(e);
    return v;
  }
  [[noreturn]] void Beyond(const Extent& e) const {
    Beyond(e.What, "at most " + FormatGeneral(e.Limit) + " either way");
  }
  int InList(int id, int lo, int hi, const char* element) const {
    if (id < lo || id > hi)
      Refuse(std::string("which names no ") + element + " (" + std::to_string(lo) + " to " + std::to_string(hi) +
             ")");
    return id;
  }

  const std::string& Next() {
    if (pos_ >= lines_.size()) Damaged("the file ends early, at line " + std::to_string(pos_ + 1));
    return lines_[pos_++];
  }

  const std::vector<std::string>& lines_;
  size_t pos_;
  bool leadingReals_;
};

int ReadVertexId(Items& in, const Design& d) { return in.Id(1, d.NumVertices, "vertex"); }
int ReadChineId(Items& in, const Design& d) { return in.Id(1, d.NumChines, "chine"); }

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

// Returns the line of the vertex count.
size_t ReadVertices(Items& in, Design& d, const Layout& l) {
  int n = in.Count("vertices", 7);
  const size_t countLine = in.Line();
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
      for (int c = 1; c <= x.NumChildren; ++c) x.Children[static_cast<size_t>(c)] = ReadVertexId(in, d);
    } else if (x.Kind == 1) {
      x.Parent = ReadVertexId(in, d);
      x.Smooth = in.B();
      x.Opposite = in.Id(0, n, "vertex");
    }
    if (l.Yak) {
      x.YakCurve = in.I();
      x.YakSide = in.B();
    }
  }
  return countLine;
}

void ReadSegments(Items& in, Design& d, const Layout& l) {
  int n = in.Count("segments", 5);
  d.NumSegments = n;
  d.Segments.assign(static_cast<size_t>(n) + 1, Segment{});
  for (int s = 1; s <= n; ++s) {
    Segment& g = d.Segments[static_cast<size_t>(s)];
    g.StartVertex = ReadVertexId(in, d);
    g.StartHandle = ReadVertexId(in, d);
    g.EndHandle = ReadVertexId(in, d);
    g.EndVertex = ReadVertexId(in, d);
    g.Kind = in.I();
    if (g.Kind == 1) g.RangeEndVertex = ReadVertexId(in, d);
    if (g.Kind == 2) g.RangeStartVertex = ReadVertexId(in, d);
    if (l.Yak) {
      g.YakCurve = in.I();
      g.YakSide = in.B();
    }
  }
}

// Returns the line of the chine count.
size_t ReadChines(Items& in, Design& d, const Layout& l) {
  int n = in.Count("chines", 1);
  const size_t countLine = in.Line();
  d.NumChines = n;
  d.Chines.assign(static_cast<size_t>(n) + 1, Chine{});
  for (int c = 1; c <= n; ++c) {
    Chine& ch = d.Chines[static_cast<size_t>(c)];
    ch.NumProfileSegments = in.Count("segments", 1);
    ch.ProfileSegments.assign(static_cast<size_t>(ch.NumProfileSegments) + 1, 0);
    for (int k = 1; k <= ch.NumProfileSegments; ++k)
      ch.ProfileSegments[static_cast<size_t>(k)] = in.Id(1, d.NumSegments, "segment");
    ch.Kind = l.ChineKinds ? in.I() : 0;
    if (ch.Kind == 1) {
      ch.NumPlanSegments = in.Count("segments", 1);
      ch.PlanSegments.assign(static_cast<size_t>(ch.NumPlanSegments) + 1, 0);
      for (int k = 1; k <= ch.NumPlanSegments; ++k)
        ch.PlanSegments[static_cast<size_t>(k)] = in.Id(1, d.NumSegments, "segment");
    } else {
      ch.NumPlanSegments = ch.NumProfileSegments;
      ch.PlanSegments = ch.ProfileSegments;
    }
  }
  return countLine;
}

void SizePanels(Design& d, int n) {
  d.NumPanels = n;
  d.Panels.assign(static_cast<size_t>(n) + 1, Panel{});
  for (auto& row : d.PanelEnds) row.assign(static_cast<size_t>(n) + 1, 0);
}

// Where the counts were read that the first versions' fixed hull layout
// needs to be large enough.
struct CountLines {
  size_t Vertices = 0;
  size_t Chines = 0;
};

// The first versions' fixed hull layout names an element the count read on
// `line` does not reach.
[[noreturn]] void BeyondFixedLayout(const Items& in, size_t line, const char* elements, const std::string& who) {
  in.RefuseLine(line, std::string("too few ") + elements + " for the hull layout of its version: " + who);
}

void ReadPanels(Items& in, Design& d, const Layout& l, const CountLines& counts) {
  int n = in.Count("panels", l.PanelRoles ? 5 : 2);
  SizePanels(d, n);
  for (int p = 1; p <= n; ++p) {
    Panel& pn = d.Panels[static_cast<size_t>(p)];
    pn.TopChine = ReadChineId(in, d);
    pn.BottomChine = ReadChineId(in, d);
  }
  if (l.PanelRoles) {
    // A panel end of 0 (unset) names the empty element 0; any other id must exist.
    for (int p = 1; p <= n; ++p) {
      d.PanelEnds[1][static_cast<size_t>(p)] = in.Id(0, d.NumVertices, "vertex");
      d.PanelEnds[2][static_cast<size_t>(p)] = in.Id(0, d.NumVertices, "vertex");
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
    for (int p = 1; p <= n; ++p)
      for (int e = 1; e <= 2; ++e) {
        const int id = d.PanelEnds[static_cast<size_t>(e)][static_cast<size_t>(p)];
        if (id > d.NumVertices)
          BeyondFixedLayout(in, counts.Vertices, "vertices",
                            "panel " + std::to_string(p) + " ends at vertex " + std::to_string(id));
      }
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
  k.NumRimVertices = in.Count("rim vertices", 1);
  if (k.NumRimVertices < kMinRimVertices)
    in.Refuse("fewer rim vertices than a cockpit needs (at least " + std::to_string(kMinRimVertices) + ")");
  k.RimVertices.assign(static_cast<size_t>(k.NumRimVertices) + 1, 0);
  k.RimOffsets.assign(static_cast<size_t>(k.NumRimVertices) + 1, Point3D{});
  for (int r = 1; r <= k.NumRimVertices; ++r) k.RimVertices[static_cast<size_t>(r)] = ReadVertexId(in, d);
  k.AftToCG = in.D(kInches);
  k.Length = in.D(kInches);
  k.Width = in.D(kInches);
}

int ReadCockpitCount(Items& in) {
  int n = in.I();
  if (n < 0 || n > kMaxCockpits) in.Refuse("but a design has 0 to 3 cockpits");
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

void ReadFloatersAndEnds(Items& in, Design& d) {
  int n = in.Count("floaters", 2);
  d.NumFloaters = n;
  d.Floaters.assign(static_cast<size_t>(n) + 1, Floater{});
  for (int f = 1; f <= n; ++f) {
    d.Floaters[static_cast<size_t>(f)].VertexId = ReadVertexId(in, d);
    d.Floaters[static_cast<size_t>(f)].ChineIndex = ReadChineId(in, d);
  }
  d.GunnelChine = ReadChineId(in, d);
  d.EndVertices[1] = ReadVertexId(in, d);
  d.EndVertices[2] = ReadVertexId(in, d);
}

// The floaters, gunnel and hull ends of the first versions' one hull layout.
void SetFixedFloatersAndEnds(const Items& in, Design& d, const CountLines& counts) {
  d.NumFloaters = 2;
  d.Floaters.assign(3, Floater{});
  d.Floaters[1].VertexId = 18;
  d.Floaters[1].ChineIndex = 3;
  d.Floaters[2].VertexId = 23;
  d.Floaters[2].ChineIndex = 3;
  d.GunnelChine = 3;
  d.EndVertices[1] = 1;
  d.EndVertices[2] = 14;
  // Each names an element by a fixed number: "the gunnel is chine 3".
  auto need = [&](const std::string& who, int id, bool vertex) {
    if (id > (vertex ? d.NumVertices : d.NumChines))
      BeyondFixedLayout(in, vertex ? counts.Vertices : counts.Chines, vertex ? "vertices" : "chines",
                        who + (vertex ? " vertex " : " chine ") + std::to_string(id));
  };
  for (int f = 1; f <= 2; ++f) {
    const std::string who = "floater " + std::to_string(f);
    need(who + " is", d.Floaters[static_cast<size_t>(f)].VertexId, true);
    need(who + " is on", d.Floaters[static_cast<size_t>(f)].ChineIndex, false);
  }
  need("the gunnel is", d.GunnelChine, false);
  need("the bow end is", d.EndVertices[1], true);
  need("the stern end is", d.EndVertices[2], true);
}

void ReadTransom(Items& in, Design& d, bool bow) {
  int& has = bow ? d.HasBowTransom : d.HasSternTransom;
  Point3D& top = bow ? d.BowTransomTop : d.SternTransomTop;
  Point3D& handle = bow ? d.BowTransomHandle : d.SternTransomHandle;
  int& count = bow ? d.NumBowTransomVertices : d.NumSternTransomVertices;
  std::vector<int>& list = bow ? d.BowTransomVertices : d.SternTransomVertices;
  std::vector<Point2D>& shape = bow ? d.BowTransomShape : d.SternTransomShape;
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
    const int id = ReadVertexId(in, d);
    // Re-placing a transom vertex moves its first child with it.
    if (d.Vertices[static_cast<size_t>(id)].NumChildren < 1)
      in.Refuse("a vertex without a handle, which a transom vertex needs");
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
// `reach` is how far out a control point can lie, in inches.
Point3D ReadJointPoint(Items& in, double reach, int joint) {
  Point3D p;
  p.Flag2 = in.F();
  p.Tag = in.R();
  p.Flag3 = in.F();
  p.Flag = in.F();
  for (double* c : {&p.X, &p.Y, &p.Z}) {
    *c = in.D();
    if (!(std::abs(*c) <= reach))
      in.Refuse("beyond any panel of the hull: puzzle joint " + std::to_string(joint) +
                "'s control points lie on or near its panel");
  }
  return p;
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
  const double reach = 16 * PanelReach(d) + 100;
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
    J.Panel = in.Id(1, d.NumPanels, "panel");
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
    if (J.NumSegments != 0) J.Segments.assign(static_cast<size_t>(J.NumSegments) + 1, JointSegment{});
    for (int k = 1; k <= J.NumSegments; ++k) {
      JointSegment& s = J.Segments[static_cast<size_t>(k)];
      s.P3 = ReadJointPoint(in, reach, j);
      s.P2 = ReadJointPoint(in, reach, j);
      s.P0 = ReadJointPoint(in, reach, j);
      s.P1 = ReadJointPoint(in, reach, j);
      s.Length = in.D(kInches);
    }
  }
}

void ReadPlate(Items& in, const Design& d, Plate& p) {
  p.BottomLast = in.R();
  p.TopLast = in.R();
  p.BottomFirst = in.R();
  p.TopFirst = in.R();
  p.Selected = in.F();
  p.PanelNo = in.Id(1, d.NumPanels, "panel");
  p.Angle = in.D(kAngle);
  p.Position.Selected = in.F();
  p.Position.X = in.D(kInches);
  p.Position.Y = in.D(kInches);
  // A plate that ends at its panel's end has no joint there: -1 at the start, -2 at the end.
  p.StartJoint = in.IdOrNone(1, d.NumJoints, "puzzle joint", -1);
  p.EndJoint = in.IdOrNone(1, d.NumJoints, "puzzle joint", -2);
}

void ReadPlates(Items& in, Design& d) {
  int n = in.Count("plates", d.RebuildPlates == 0 ? 24 : 0);
  d.NumPlates = n;
  if (d.RebuildPlates != 0 || n == 0) return;
  d.Plates.assign(static_cast<size_t>(n) + 1, Plate{});
  d.MirrorPlates.assign(static_cast<size_t>(n) + 1, Plate{});
  for (int i = 1; i <= n; ++i) ReadPlate(in, d, d.Plates[static_cast<size_t>(i)]);
  for (int i = 1; i <= n; ++i) ReadPlate(in, d, d.MirrorPlates[static_cast<size_t>(i)]);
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
  if (b.NumSectionControls < 1) in.Refuse("but the imported kayak needs at least one section");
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
  if (b.NumYakSpans < 1 || b.NumYakSpans > kMaxYakSpans) in.Refuse("but the imported kayak has 1 to 3 spans");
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
  if (!(d.LengthScale > 0)) in.Refuse("but " + whose + " length must be above 0");
  if (!(d.LengthScale >= kMinLength && d.LengthScale <= kMaxLength))
    in.Beyond("a hull's length", "at least " + FormatGeneral(kMinLength) + " and at most " +
                                     FormatGeneral(kMaxLength) + " inches");
  d.LengthScaleSquared = d.LengthScale * d.LengthScale;
  d.LengthScaleCubed = d.LengthScaleSquared * d.LengthScale;
}

// Everything the reader resets before the items, as every Open does.
void ResetForReading(Design& d) {
  d.RebuildPlates = -1;
  // Until the plates are made afresh there are none: a file without plates
  // keeps no count of the previous design's.
  d.NumPlates = 0;
  d.CurveStep = 0.1;
  d.NumJoints = 0;
  d.PuzzleJoints.assign(1, PuzzleJoint{});
  d.NumSeats = 0;
  d.CurrentSeat = 0;
  d.HasBowCompartment = 0;
  d.HasSternCompartment = 0;
  d.CurrentStation = 0;
  // The previous design's centre is no centre of this one: nothing is placed over it.
  d.Hydro.LCBPosition = 0;
  d.Hydro.LCBFound = false;
  d.DesignModified = 0;
}

void ReadItems(const Layout& l, Items& in, Design& d, const DesignReadOptions& options) {
  ResetForReading(d);
  ReadLength(in, d, "the design's");
  CountLines counts;
  counts.Vertices = ReadVertices(in, d, l);
  ReadSegments(in, d, l);
  counts.Chines = ReadChines(in, d, l);
  ReadPanels(in, d, l, counts);
  ReadLoads(in, d);
  ReadCockpits(in, d);
  ReadBulkheads(in, d);
  if (l.FloatersAndEnds) {
    ReadFloatersAndEnds(in, d);
  } else {
    SetFixedFloatersAndEnds(in, d, counts);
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
  const size_t vertexCountLine = ReadVertices(in, d, l);
  ReadSegments(in, d, l);
  ReadChines(in, d, l);
  int n = in.Count("panels", 4);
  // The build makes panels 1 and 2 the deck.
  if (n < 2) in.Refuse("fewer panels than a template needs (at least 2)");
  SizePanels(d, n);
  for (int p = 1; p <= n; ++p) {
    Panel& pn = d.Panels[static_cast<size_t>(p)];
    pn.TopChine = ReadChineId(in, d);
    pn.BottomChine = ReadChineId(in, d);
  }
  for (int p = 1; p <= n; ++p)
    for (int e = 1; e <= 2; ++e) d.PanelEnds[static_cast<size_t>(e)][static_cast<size_t>(p)] = ReadVertexId(in, d);
  ReadLoads(in, d, !twoCockpits);
  d.NumCockpits = ReadCockpitCount(in);
  for (int c = 1; c <= d.NumCockpits; ++c) ReadCockpit(in, d, c);
  // The two-cockpit build places vertices 25 to 27 and 65 to 67.
  if (d.NumCockpits == 2 && d.NumVertices < 67)
    in.RefuseLine(vertexCountLine, "fewer vertices than a two-cockpit template needs (at least 67)");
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

// Writes a design file's lines. Asked to name one of them (1-based), it also
// keeps what that line holds, as the program names it ("vertex 12's Y"), so
// that a value that cannot be stored is told by what holds it. The names are
// made only then.
class DesignWriter {
 public:
  explicit DesignWriter(size_t nameLine = 0) : want_(nameLine) {}

  // The element the following lines belong to ("vertex 12"), or with no
  // argument the design itself; `element` makes its name.
  template <class F>
  void Of(F&& element) {
    if (want_ != 0) element_ = element();
  }
  void Of() { element_.clear(); }

  // Each line with the name of the field it holds: a text, or a callable
  // that makes it.
  template <class N>
  void Double(double v, N&& field) {
    Name(field);
    w_.Double(v);
  }
  template <class N>
  void Int(long long v, N&& field) {
    Name(field);
    w_.Int(v);
  }
  template <class N>
  void Flag(bool v, N&& field) {
    Name(field);
    w_.Flag(v);
  }
  template <class N>
  void Line(std::string_view text, N&& field) {
    Name(field);
    w_.Line(text);
  }

  const std::string& Text() const { return w_.Text(); }
  // What the line asked for holds; empty when the text has no such line.
  const std::string& Named() const { return named_; }

 private:
  template <class N>
  void Name(N&& field) {
    if (++line_ != want_) return;
    std::string f;
    if constexpr (std::is_invocable_v<N>)
      f = field();
    else
      f = field;
    named_ = element_.empty() ? f : element_ + "'s " + f;
  }

  LineWriter w_;
  size_t want_;
  size_t line_ = 0;
  std::string element_;
  std::string named_;
};

// The name "<what> <i>", made when called.
auto Nth(const char* what, int i) {
  return [what, i] { return what + (" " + std::to_string(i)); };
}
// The name "<what> <i> <field>", made when called.
auto NthField(const char* what, int i, const char* field) {
  return [what, i, field] { return what + (" " + std::to_string(i)) + " " + field; };
}

// A point of a joint in seven lines, named `point` ("P3", "top point").
void WritePoint7(DesignWriter& w, const Point3D& p, const char* point) {
  auto field = [point](const char* f) { return [point, f] { return std::string(point) + " " + f; }; };
  w.Flag(p.Flag2 != 0, field("flag 2"));
  w.Int(p.Tag, field("tag"));
  w.Flag(p.Flag3 != 0, field("flag 3"));
  w.Flag(p.Flag != 0, field("flag"));
  w.Double(p.X, field("X"));
  w.Double(p.Y, field("Y"));
  w.Double(p.Z, field("Z"));
}

void WritePlate(DesignWriter& w, const Plate& p, const char* kind, int i) {
  w.Of(Nth(kind, i));
  w.Int(p.BottomLast, "bottom last");
  w.Int(p.TopLast, "top last");
  w.Int(p.BottomFirst, "bottom first");
  w.Int(p.TopFirst, "top first");
  w.Flag(p.Selected != 0, "selected flag");
  w.Int(p.PanelNo, "panel");
  w.Double(p.Angle, "angle");
  w.Flag(p.Position.Selected != 0, "position's selected flag");
  w.Double(p.Position.X, "position X");
  w.Double(p.Position.Y, "position Y");
  w.Int(p.StartJoint, "start joint");
  w.Int(p.EndJoint, "end joint");
}

// Points `first` to `first` + count - 1 of a curve of the imported kayak.
void WriteCurve(DesignWriter& w, const Point3D* points, int count, const char* curve, int first = 1) {
  for (int i = 1; i <= count; ++i) {
    const int n = first + i - 1;
    w.Double(points[i].X, [&] { return std::string(curve) + " point " + std::to_string(n) + " X"; });
    w.Double(points[i].Y, [&] { return std::string(curve) + " point " + std::to_string(n) + " Y"; });
  }
}

void WriteTransom(DesignWriter& w, const char* name, int has, const Point3D& top, const Point3D& handle, int count,
                  const std::vector<int>& list) {
  w.Of([name] { return std::string(name); });
  w.Int(has, "switch");
  if (has != 1) return;
  w.Double(top.X, "top X");
  w.Double(top.Y, "top Y");
  w.Double(top.Z, "top Z");
  w.Double(handle.X, "handle X");
  w.Double(handle.Y, "handle Y");
  w.Double(handle.Z, "handle Z");
  w.Int(count, "vertex count");
  for (int i = 0; i < count; ++i) w.Int(At(list, i), Nth("listed vertex", i + 1));
}

void WriteYakBlock(DesignWriter& w, const YakBlock& y) {
  w.Of([] { return std::string("the imported kayak"); });
  w.Int(y.IsYakBased != 0 ? 1 : 0, "switch");
  if (y.IsYakBased == 0) return;
  w.Int(y.NumYakIntegers, "integer count");
  w.Int(y.NumSectionControls, "section count");
  w.Int(y.NumYakLayoutPoints, "layout point count");
  w.Line(y.YakText1, "text 1");
  w.Line(y.YakText2, "text 2");
  w.Line(y.YakText3, "text 3");
  w.Int(y.YakHeaderNumber, "header number");
  w.Double(y.YakLengthMM, "length in millimetres");
  w.Double(y.YakLength, "length");
  w.Double(y.YakWaterline, "waterline");
  for (size_t k = 0; k < y.YakHeaderIntegers.size(); ++k)
    w.Int(y.YakHeaderIntegers[k], Nth("header integer", static_cast<int>(k) + 1));
  for (int i = 1; i <= y.NumYakIntegers; ++i) w.Int(At(y.YakIntegers, i), Nth("integer", i));
  for (size_t k = 0; k < y.YakDoubles.size(); ++k) w.Double(y.YakDoubles[k], Nth("number", static_cast<int>(k) + 1));
  for (int s = 1; s <= y.NumSectionControls; ++s) {
    const SectionControl& c = At(y.SectionControls, s);
    w.Double(c.Position, NthField("section", s, "position"));
    int k = 0;
    for (const Point2D* p : {&c.Control1, &c.Control2, &c.Control3, &c.Control4}) {
      ++k;
      auto field = [&](const char* axis) {
        return [&, axis] { return "section " + std::to_string(s) + " control " + std::to_string(k) + " " + axis; };
      };
      w.Double(p->X, field("X"));
      w.Double(p->Y, field("Y"));
    }
  }
  WriteCurve(w, y.YakProfile1.data(), 4, "profile 1");
  WriteCurve(w, y.YakProfile2.data(), 4, "profile 2");
  WriteCurve(w, y.YakProfile3.data(), 4, "profile 3");
  w.Int(y.NumYakSpans, "span count");
  for (int k = 1; k <= 3; ++k) {
    const YakSpan& sp = y.YakSpans[static_cast<size_t>(k)];
    w.Int(sp.Kind, NthField("span", k, "kind"));
    w.Line(sp.Label, NthField("span", k, "label"));
    for (size_t i = 0; i < sp.Integers.size(); ++i)
      w.Int(sp.Integers[i], [&] { return "span " + std::to_string(k) + " integer " + std::to_string(i + 1); });
    w.Double(sp.Start.X, NthField("span", k, "start X"));
    w.Double(sp.Start.Y, NthField("span", k, "start Y"));
    w.Double(sp.End.X, NthField("span", k, "end X"));
    w.Double(sp.End.Y, NthField("span", k, "end Y"));
  }
  w.Double(y.YakDeckCurve2[1].X, "deck curve 2 point 1 X");
  w.Double(y.YakDeckCurve2[1].Y, "deck curve 2 point 1 Y");
  w.Int(y.YakDeckCurve2[1].Tag2, "deck curve 2 point 1 tag 2");
  w.Int(y.YakDeckCurve2[1].Tag3, "deck curve 2 point 1 tag 3");
  WriteCurve(w, y.YakDeckCurve2.data() + 1, 3, "deck curve 2", 2);
  WriteCurve(w, y.YakDeckCurve.data(), 4, "deck curve");
  w.Int(y.YakDeckCurve[4].Tag2, "deck curve point 4 tag 2");
  w.Int(y.YakDeckCurve[4].Tag3, "deck curve point 4 tag 3");
  WriteCurve(w, y.YakSheerCurve.data(), 10, "sheer curve");
  WriteCurve(w, y.YakHullCurve.data(), 13, "hull curve");
  WriteCurve(w, y.YakSheerZCurve.data(), 7, "sheer Z curve");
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

namespace {

// Writes items 1 to 19 (and the imported kayak's block in the "1.5" form).
void WriteDesign(DesignWriter& w, const Design& d, DesignFileForm form) {
  const bool yak = form == DesignFileForm::V15;
  const bool v131 = form == DesignFileForm::V131;
  w.Of();
  w.Line(yak ? "1.5" : v131 ? "1.3.1" : d.ProgramVersion, "the version");
  w.Double(d.LengthScale, "the design's length");

  w.Int(d.NumVertices, "the vertex count");
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& x = At(d.Vertices, v);
    w.Of(Nth("vertex", v));
    w.Double(x.Position.X, "X");
    w.Double(x.Position.Y, "Y");
    w.Double(x.Position.Z, "Z");
    w.Int(x.LockX, "X lock");
    w.Int(x.LockY, "Y lock");
    w.Int(x.LockZ, "Z lock");
    w.Int(x.Kind, "kind");
    if (x.Kind == 0) {
      w.Int(x.NumChildren, "child count");
      for (int c = 1; c <= x.NumChildren; ++c) w.Int(At(x.Children, c), Nth("child", c));
    } else if (x.Kind == 1) {
      w.Int(x.Parent, "parent");
      w.Int(x.Smooth, "smooth flag");
      w.Int(x.Opposite, "opposite");
    }
    if (yak) {
      w.Int(x.YakCurve, "kayak curve");
      w.Int(x.YakSide, "kayak side");
    }
  }

  w.Of();
  w.Int(d.NumSegments, "the segment count");
  for (int s = 1; s <= d.NumSegments; ++s) {
    const Segment& g = At(d.Segments, s);
    w.Of(Nth("segment", s));
    w.Int(g.StartVertex, "start vertex");
    w.Int(g.StartHandle, "start handle");
    w.Int(g.EndHandle, "end handle");
    w.Int(g.EndVertex, "end vertex");
    w.Int(g.Kind, "kind");
    if (g.Kind == 1) w.Int(g.RangeEndVertex, "range end vertex");
    if (g.Kind == 2) w.Int(g.RangeStartVertex, "range start vertex");
    if (yak) {
      w.Int(g.YakCurve, "kayak curve");
      w.Int(g.YakSide, "kayak side");
    }
  }

  w.Of();
  w.Int(d.NumChines, "the chine count");
  for (int c = 1; c <= d.NumChines; ++c) {
    const Chine& ch = At(d.Chines, c);
    w.Of(Nth("chine", c));
    w.Int(ch.NumProfileSegments, "profile segment count");
    for (int k = 1; k <= ch.NumProfileSegments; ++k) w.Int(At(ch.ProfileSegments, k), Nth("profile segment", k));
    if (v131) continue;
    w.Int(ch.Kind, "kind");
    if (ch.Kind == 1) {
      w.Int(ch.NumPlanSegments, "plan segment count");
      for (int k = 1; k <= ch.NumPlanSegments; ++k) w.Int(At(ch.PlanSegments, k), Nth("plan segment", k));
    }
  }

  w.Of();
  w.Int(d.NumPanels, "the panel count");
  for (int p = 1; p <= d.NumPanels; ++p) {
    w.Of(Nth("panel", p));
    w.Int(At(d.Panels, p).TopChine, "top chine");
    w.Int(At(d.Panels, p).BottomChine, "bottom chine");
  }
  for (int p = 1; p <= d.NumPanels; ++p) {
    w.Of(Nth("panel", p));
    w.Int(At(d.PanelEnds[1], p), "first end vertex");
    w.Int(At(d.PanelEnds[2], p), "second end vertex");
  }
  for (int p = 1; p <= d.NumPanels; ++p) {
    w.Of(Nth("panel", p));
    w.Int(At(d.Panels, p).IsHull, "hull flag");
  }

  w.Of();
  w.Int(d.NumStations, "the station count");
  w.Double(d.PaddlerWeights[1], "paddler 1's weight");
  w.Double(d.PaddlerWeights[2], "paddler 2's weight");
  w.Double(d.CargoWeight, "the cargo weight");
  w.Double(d.MaterialWeightPerSquareFoot, "the material's weight per square foot");
  w.Double(d.WaterLevel, "the water level");
  w.Double(d.StitchLength, "the stitch length");
  w.Double(d.ReservedDesignValue, "the reserved design value");

  const int cockpits = std::clamp(d.NumCockpits, 0, 3);
  w.Int(d.NumCockpits, "the cockpit count");
  for (int c = 1; c <= cockpits; ++c) {
    const Cockpit& k = d.Cockpits[static_cast<size_t>(c)];
    w.Of(Nth("cockpit", c));
    w.Int(k.NumRimVertices, "rim vertex count");
    for (int r = 1; r <= k.NumRimVertices; ++r) w.Int(At(k.RimVertices, r), Nth("rim vertex", r));
    w.Double(k.AftToCG, "aft to CG");
    w.Double(k.Length, "length");
    w.Double(k.Width, "width");
  }
  w.Of();
  w.Double(d.Cockpits[1].DistanceBetweenCockpits, "the distance between cockpits");

  w.Int(d.NumBulkheads, "the bulkhead count");
  for (int b = 1; b <= d.NumBulkheads; ++b) {
    w.Of(Nth("bulkhead", b));
    w.Double(At(d.Bulkheads, b).X, "X");
  }

  w.Of();
  w.Int(d.NumFloaters, "the floater count");
  for (int f = 1; f <= d.NumFloaters; ++f) {
    w.Of(Nth("floater", f));
    w.Int(At(d.Floaters, f).VertexId, "vertex");
    w.Int(At(d.Floaters, f).ChineIndex, "chine");
  }

  w.Of();
  w.Int(d.GunnelChine, "the gunnel chine");
  w.Int(d.EndVertices[1], "the bow end vertex");
  w.Int(d.EndVertices[2], "the stern end vertex");
  w.Int(d.CompartmentsEnabled, "the compartments' switch");

  WriteTransom(w, "the bow transom", d.HasBowTransom, d.BowTransomTop, d.BowTransomHandle, d.NumBowTransomVertices,
               d.BowTransomVertices);
  WriteTransom(w, "the stern transom", d.HasSternTransom, d.SternTransomTop, d.SternTransomHandle,
               d.NumSternTransomVertices, d.SternTransomVertices);

  w.Of([] { return std::string("the bow compartment"); });
  w.Int(d.HasBowCompartment == 1 ? 1 : 0, "switch");
  if (d.HasBowCompartment == 1) {
    w.Double(d.BowCompartment.Position.X, "X");
    w.Double(d.BowCompartment.Position.Y, "Y");
  }
  w.Of([] { return std::string("the stern compartment"); });
  w.Int(d.HasSternCompartment == 1 ? 1 : 0, "switch");
  if (d.HasSternCompartment == 1) {
    w.Double(d.SternCompartment.Position.X, "X");
    w.Double(d.SternCompartment.Position.Y, "Y");
  }

  w.Of();
  w.Int(d.NumSeats, "the seat count");
  for (int s = 1; s <= d.NumSeats; ++s) {
    const Fitting& f = At(d.Seats, s);
    w.Of(Nth("seat", s));
    w.Double(f.Position.X, "X");
    w.Double(f.Position.Y, "Y");
    w.Double(f.Length, "length");
  }
  if (v131) return;

  w.Of();
  w.Flag(d.RebuildPlates != 0, "the plates' rebuild flag");

  w.Int(d.NumJoints, "the puzzle joint count");
  if (d.NumJoints != 0) {
    for (int p = 1; p <= d.NumPanels; ++p) {
      w.Of(Nth("panel", p));
      w.Int(At(d.PanelJointCounts, p), "joint count");
      w.Line(At(d.PanelJointLists, p), "joint list");
    }
    for (int j = 1; j <= d.NumJoints; ++j) {
      const PuzzleJoint& J = At(d.PuzzleJoints, j);
      w.Of(Nth("puzzle joint", j));
      w.Int(J.BottomIndex, "bottom index");
      WritePoint7(w, J.BottomPoint, "bottom point");
      w.Double(J.TopX, "top X");
      w.Double(J.BottomX, "bottom X");
      w.Flag(J.Flag != 0, "flag");
      w.Flag(J.Repositioned != 0, "repositioned flag");
      w.Int(J.Reserved3, "reserved value 3");
      w.Int(J.Reserved1, "reserved value 1");
      w.Int(J.Reserved4, "reserved value 4");
      w.Int(J.Panel, "panel");
      w.Int(J.Reserved2, "reserved value 2");
      w.Int(J.TopIndex, "top index");
      WritePoint7(w, J.TopPoint, "top point");
      w.Int(J.NumSegments, "piece count");
      for (int k = 1; k <= J.NumSegments; ++k) {
        const JointSegment& s = At(J.Segments, k);
        w.Of([j, k] { return "puzzle joint " + std::to_string(j) + "'s piece " + std::to_string(k); });
        WritePoint7(w, s.P3, "P3");
        WritePoint7(w, s.P2, "P2");
        WritePoint7(w, s.P0, "P0");
        WritePoint7(w, s.P1, "P1");
        w.Double(s.Length, "length");
      }
    }
  }

  w.Of();
  w.Int(d.NumPlates, "the plate count");
  if (d.RebuildPlates == 0 && d.NumPlates != 0) {
    for (int i = 1; i <= d.NumPlates; ++i) WritePlate(w, At(d.Plates, i), "plate", i);
    for (int i = 1; i <= d.NumPlates; ++i) WritePlate(w, At(d.MirrorPlates, i), "mirrored plate", i);
  }

  if (yak) WriteYakBlock(w, d.Yak);
}

DesignReadResult ReadBack(const std::string& text) {
  Design check;
  DesignReadOptions asStored;
  asStored.ApplyLoadDefaults = false;
  return ReadDesignText(text, check, asStored);
}

// The text of `d` read back as stored. A refused value is told by what holds
// it in the design ("vertex 12's Y holds ..."): the line of the text that was
// never written would mean nothing to the user.
DesignReadResult ReadBackNamed(const Design& d, DesignFileForm form, const std::string& text) {
  DesignReadResult r = ReadBack(text);
  if (r.ok() || r.Line == 0) return r;
  DesignWriter w(r.Line);
  WriteDesign(w, d, form);
  const std::string line = "line " + std::to_string(r.Line) + " ";
  if (w.Named().empty() || r.Reason.rfind(line, 0) != 0) return r;
  r.Element = w.Named();
  r.Reason = r.Element + " " + r.Reason.substr(line.size());
  r.TextLine = r.Line;
  r.Line = 0;
  return r;
}

}  // namespace

std::string WriteDesignText(const Design& d, DesignFileForm form) {
  DesignWriter w;
  WriteDesign(w, d, form);
  return w.Text();
}

DesignReadResult CheckStorable(const Design& d, DesignFileForm form) {
  return ReadBackNamed(d, form, WriteDesignText(d, form));
}

bool WriteDesignFile(const std::filesystem::path& path, const Design& d, DesignFileForm form,
                     std::string* reason) {
  const std::string text = WriteDesignText(d, form);
  // A file that the readers would refuse (a value that is not a number or
  // beyond any hull, a count or id out of range) is not written: the design
  // stays in memory and the previous file on disk, rather than a save that
  // cannot be opened again.
  const DesignReadResult r = ReadBackNamed(d, form, text);
  if (!r.ok()) {
    if (reason) *reason = "the design cannot be stored: " + r.Reason;
    return false;
  }
  std::string why;
  if (!WriteFileAtomic(path, text, &why)) {
    if (reason) *reason = CannotWriteReason(why);
    return false;
  }
  return true;
}

bool StorableHullCoordinate(double v) {
  // Well inside the bound, the written digits cannot reach it.
  if (std::abs(v) < kHullUnits.Limit - 1) return true;
  const std::optional<double> read = ParseNumber(FormatFileDouble(v));
  return read && std::abs(*read) <= kHullUnits.Limit;
}

DesignFileForm SaveFormFor(const Design& d) {
  return d.FileVersion == "1.5" ? DesignFileForm::V15 : DesignFileForm::V141;
}

bool IsOpenDesignFile(const Design& d, const std::string& path) {
  if (!d.DesignOpen) return false;
  return SameFile(std::filesystem::u8path(d.CurrentFileName), std::filesystem::u8path(path));
}

std::string OpenDesignFileText(const std::string& path) {
  return "Nothing was written: '" + path + "' is the open design's own file. Please choose another name.";
}

}  // namespace plankora
