/*
 * Reads a kayak curve file into a copy of the previous kayak in three passes. ReadYakText first
 * screens the bytes: CR LF becomes LF, and a lone CR or any comma is refused with the raw line.
 * NormaliseYakTags then puts each tag and value on a CR LF line of its own. StripYakTags drops
 * brackets, end tags and "line"/"link" lines and puts three counts in front. Last, ReadPositions
 * walks the lines by position through PositionReader, and any Refusal it throws carries a reason
 * and a line of the normalised text. Only when DeriveYakTables also succeeds does the new block
 * replace the previous one.
 */
#include "yak/yakfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/vectors.h"
#include "model/yakload.h"

namespace plankora {

namespace {

// 3 × 10921 + 4 = 32767, the largest 16-bit count.
constexpr int kMaxSectionControls = 10921;  // 3N + 4 table rows must fit 16 bits
constexpr int kMaxCount = 32767;

// Replaces every `from` by `to` in one pass from the left, matches not overlapping.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    // compare stops at the string's end, so a partial match at the tail fails and is copied as is.
    // Output is never rescanned: replacing "aa" by "a" in "aaa" gives "aa".
    if (s.compare(i, from.size(), from) == 0) {
      out.append(to);
      i += from.size();
    } else {
      out.push_back(s[i++]);
    }
  }
  return out;
}

// Lines ended by CR LF; a last line without one counts too.
std::vector<std::string_view> CrLfLines(std::string_view s) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Empty input gives no lines, and a final CR LF adds no empty line: "a\r\nb\r\n" gives "a" and
  // "b". The views point into s, which must outlive them.
  while (start < s.size()) {
    size_t end = s.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(s.substr(start));
      break;
    }
    lines.push_back(s.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool Contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// The number a line begins with (blanks skipped, full stop as decimal
// separator); nothing when it begins with none or the number is not finite.
std::optional<double> LeadingValue(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  const char* first = s.data() + i;
  const char* last = s.data() + s.size();
  // std::from_chars accepts no leading plus sign, so one is skipped here.
  if (first < last && *first == '+') ++first;
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
  // Text after the number is ignored, so "12.5mm" gives 12.5. "inf" and "nan" parse but are
  // refused as not finite.
  if (ec != std::errc() || ptr == first || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Thrown anywhere in the third pass and caught in ReadYakText; Line is the 1-based line of the
// normalised text.
struct Refusal {
  std::string Reason;
  int Line = 0;
};

// The third pass: values taken by position from the normalised lines.
class PositionReader {
 public:
  // The lines are views into the caller's text, which must stay alive while the reader is used.
  explicit PositionReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

  void Skip(int n) {
    for (int k = 0; k < n; ++k) Next();
  }
  std::string Text() { return std::string(Next()); }
  int Count(const char* what, int lo, int hi) {
    std::string_view s = Next();
    std::optional<double> v = LeadingValue(s);
    // Fail never returns, so a missing number is not dereferenced below. A value such as 3.5 is
    // refused as not whole.
    if (!v || *v != std::floor(*v)) Fail(std::string("the count of ") + what + " is not a whole number");
    if (*v < lo || *v > hi)
      Fail(std::string("the count of ") + what + " must lie between " + std::to_string(lo) + " and " +
           std::to_string(hi));
    return static_cast<int>(*v);
  }
  // The largest whole number not above the line's number, in 16 bits.
  int Integer(const char* what) {
    // This floors rather than truncates, so -2.5 becomes -3.
    double v = std::floor(Number(what));
    if (v < -32768 || v > 32767) Fail(std::string(what) + " lies outside -32768 to 32767");
    return static_cast<int>(v);
  }
  double Whole(const char* what) { return std::floor(Number(what)); }
  double Real(const char* what) { return Number(what); }
  // After Next, next_ is the 1-based number of the line just read.
  int LineNumber() const { return static_cast<int>(next_); }

  [[noreturn]] void Fail(const std::string& reason) { throw Refusal{reason, LineNumber()}; }

 private:
  std::string_view Next() {
    if (next_ >= lines_.size()) {
      // Counting the missing line makes a refusal at the end report the line one past the last.
      ++next_;
      Fail("the file ends early");
    }
    return lines_[next_++];
  }
  double Number(const char* what) {
    std::optional<double> v = LeadingValue(Next());
    if (!v) Fail(std::string("a number is missing for ") + what);
    return *v;
  }

  std::vector<std::string_view> lines_;
  size_t next_ = 0;
};

// X and Y each follow their own tag lines and are floored. The point's other fields keep what they
// held.
void ReadPoint(PositionReader& in, Point3D& p, int skipBeforeX, const char* what) {
  in.Skip(skipBeforeX);
  p.X = in.Whole(what);
  in.Skip(1);
  p.Y = in.Whole(what);
}

// Points go to 1..count of a 1-based array. The first point follows skipFirst tag lines, each
// later one two.
void ReadBezier(PositionReader& in, Point3D* points, int count, int skipFirst, const char* what) {
  ReadPoint(in, points[1], skipFirst, what);
  for (int i = 2; i <= count; ++i) ReadPoint(in, points[i], 2, what);
}

void ReadLine(PositionReader& in, YakSpan& line, int skipFirst) {
  in.Skip(skipFirst);
  line.Kind = in.Integer("a deck line's link");
  in.Skip(1);
  line.Label = in.Text();
  for (int& v : line.Integers) {
    in.Skip(1);
    v = in.Integer("a deck line's value");
  }
  in.Skip(2);
  line.Start.X = in.Whole("a deck line's start");
  in.Skip(1);
  line.Start.Y = in.Whole("a deck line's start");
  in.Skip(2);
  line.End.X = in.Whole("a deck line's end");
  in.Skip(1);
  line.End.Y = in.Whole("a deck line's end");
}

// The values of the normalised text into `y`; throws a Refusal.
void ReadPositions(PositionReader& in, YakBlock& y) {
  // The three counts StripYakTags put in front come first. N must be at least 1, so a file without
  // section controls is refused here.
  const int M = in.Count("integers", 0, kMaxCount);
  const int N = in.Count("section controls", 1, kMaxSectionControls);
  const int layouts = in.Count("form layouts", 0, kMaxCount);
  y.NumYakIntegers = M;
  // The arrays are 1-based: count + 1 entries, with index 0 unused.
  y.YakIntegers.assign(static_cast<size_t>(M) + 1, 0);
  y.NumSectionControls = N;
  y.SectionControls.assign(static_cast<size_t>(N) + 1, SectionControl{});
  y.NumYakLayoutPoints = layouts;
  y.YakLayoutPoints.assign(static_cast<size_t>(layouts) + 1, Point3D{});

  in.Skip(3);  // two tags and a value the kayak does not use
  in.Skip(1);
  y.YakText1 = in.Text();
  in.Skip(1);
  y.YakText2 = in.Text();
  in.Skip(1);
  y.YakText3 = in.Text();
  in.Skip(1);
  y.YakHeaderNumber = in.Integer("a head value");
  in.Skip(1);
  y.YakLengthMM = in.Real("the length");
  // The test is written negated so that 0 and any negative length fail.
  if (!(y.YakLengthMM > 0)) in.Fail("the kayak's length is not above 0");
  // Millimetres to inches.
  y.YakLength = y.YakLengthMM / 25.4;
  in.Skip(1);
  y.YakWaterline = in.Whole("the water line");
  for (int& v : y.YakHeaderIntegers) {
    in.Skip(1);
    v = in.Integer("a head value");
  }
  in.Skip(1);
  for (int i = 1; i <= M; ++i) {
    in.Skip(1);
    y.YakIntegers[static_cast<size_t>(i)] = in.Integer("an integer of the set");
  }
  for (double& v : y.YakDoubles) {
    in.Skip(1);
    v = in.Real("a head value");
  }
  in.Skip(1);
  // Each section control has two tag lines, then its position, then four breadth/height pairs.
  // Each pair follows two tag lines and has one between its values.
  for (int i = 1; i <= N; ++i) {
    SectionControl& c = y.SectionControls[static_cast<size_t>(i)];
    in.Skip(2);
    c.Position = in.Whole("a section position");
    for (Point2D* p : {&c.Control1, &c.Control2, &c.Control3, &c.Control4}) {
      in.Skip(2);
      p->X = in.Whole("a section's breadth");
      in.Skip(1);
      p->Y = in.Whole("a section's height");
    }
  }
  for (auto* profile : {&y.YakProfile1, &y.YakProfile2, &y.YakProfile3}) {
    *profile = {};
    ReadBezier(in, profile->data(), 4, 4, "a plan profile");
  }

  in.Skip(2);
  y.NumYakSpans = in.Integer("the deck line count");
  // The count is checked, but three deck lines are read whatever it is, so the file must hold all
  // three.
  if (y.NumYakSpans < 1 || y.NumYakSpans > 3) in.Fail("the count of deck lines must lie between 1 and 3");
  ReadLine(in, y.YakSpans[1], 3);
  ReadLine(in, y.YakSpans[2], 2);
  ReadLine(in, y.YakSpans[3], 2);

  // Each curve is cleared before it is read, so fields the file does not hold carry nothing over
  // from the previous kayak.
  y.YakDeckCurve2 = {};
  ReadPoint(in, y.YakDeckCurve2[1], 3, "the fore deck");
  in.Skip(1);
  y.YakDeckCurve2[1].Tag2 = in.Integer("the fore deck's mark");
  in.Skip(1);
  y.YakDeckCurve2[1].Tag3 = in.Integer("the fore deck's mark");
  for (int i = 2; i <= 4; ++i) ReadPoint(in, y.YakDeckCurve2[static_cast<size_t>(i)], 2, "the fore deck");
  y.YakDeckCurve = {};
  ReadBezier(in, y.YakDeckCurve.data(), 4, 3, "the aft deck");
  in.Skip(1);
  y.YakDeckCurve[4].Tag2 = in.Integer("the aft deck's mark");
  in.Skip(1);
  y.YakDeckCurve[4].Tag3 = in.Integer("the aft deck's mark");

  y.YakSheerCurve = {};  // the sheer in plan: half-breadths in Y
  // Ten, thirteen and seven points make three, four and two cubic segments sharing end points
  // (1-4, 4-7, ...), as the section evaluation reads them.
  ReadBezier(in, y.YakSheerCurve.data(), 10, 4, "the sheer in plan");
  y.YakHullCurve = {};
  ReadBezier(in, y.YakHullCurve.data(), 13, 4, "the hull line");
  y.YakSheerZCurve = {};  // the sheer's heights
  ReadBezier(in, y.YakSheerZCurve.data(), 7, 4, "the sheer's height");

  // The extents depend on the values just read, so this comes last.
  SetYakExtents(y);
}

}  // namespace

void SetYakExtents(YakBlock& y) {
  // A point beyond ±10000 is needed to leave these starting values. Heights grow downward, so the
  // deck top is the least height and the hull bottom the greatest.
  double deckTop = 10000, maxHalfBreadth = -10000, hullBottom = -10000;
  // All three deck lines take part whatever NumYakSpans holds.
  for (size_t i = 1; i <= 3; ++i) deckTop = std::min({deckTop, y.YakSpans[i].Start.Y, y.YakSpans[i].End.Y});
  for (size_t i = 1; i <= 4; ++i) deckTop = std::min({deckTop, y.YakDeckCurve2[i].Y, y.YakDeckCurve[i].Y});
  for (size_t i = 1; i <= 10; ++i) maxHalfBreadth = std::max(maxHalfBreadth, y.YakSheerCurve[i].Y);
  for (size_t i = 1; i <= 13; ++i) hullBottom = std::max(hullBottom, y.YakHullCurve[i].Y);
  y.YakDeckTop = deckTop;
  y.YakMaxHalfBreadth = maxHalfBreadth;
  y.YakHullBottom = hullBottom;
}

std::string NormaliseYakTags(std::string_view source) {
  // Removing a line end plus one level of indentation joins each indented line onto the one
  // before. Deeper indentation leaves spaces, which the loop drops outside tags.
  const std::string text = ReplaceAll(source, "\n    ", "");
  std::string out;
  out.reserve(text.size() * 2);
  bool inTag = false;
  // Whether the output holds a ">" at one of its 0-based positions a and b;
  // a position before the start holds none.
  auto holdsCloser = [&out](long a, long b) {
    for (long p : {a, b})
      if (p >= 0 && p < static_cast<long>(out.size()) && out[static_cast<size_t>(p)] == '>') return true;
    return false;
  };
  for (size_t idx = 0; idx < text.size(); ++idx) {
    const char c = text[idx];
    // Spaces outside tags are dropped, including spaces within a value's text.
    if (c == ' ' && !inTag) continue;
    // An end tag after a value gets its own line: in "<a>5</a>" a break goes between "5" and
    // "</a>". In "<a></a>" a '>' three characters back shows the end tag already starts a line.
    // The first five characters never trigger this.
    if (idx >= 5 && c == '<' && idx + 1 < text.size() && text[idx + 1] == '/') {
      const long len = static_cast<long>(out.size());
      if (!holdsCloser(len - 3, len - 2)) {
        out += "\r\n";
        inTag = true;
      }
    }
    out.push_back(c);
    if (c == '<') {
      inTag = true;
    } else if (c == '>') {
      inTag = false;
      // Every tag ends its line.
      out += "\r\n";
    }
  }
  // Collapses the doubled line ends that the inserted breaks leave, one pass per pattern.
  return ReplaceAll(ReplaceAll(out, "\n\n", "\n"), "\r\n\r\n", "\r\n");
}

std::string StripYakTags(std::string_view pass1) {
  const std::string scratch = std::string(pass1) + "\r\n";
  int integers = 0, sections = 0, layouts = 0;
  bool inSet = false;
  std::string out;
  out.reserve(scratch.size());
  for (std::string_view line : CrLfLines(scratch)) {
    // Layouts and section controls are counted by their end tags.
    if (Contains(line, "/form-layout")) ++layouts;
    if (Contains(line, "/section-control")) ++sections;
    if (!inSet) {
      // Only the opening integer-set tag (no slash) enters the set. On the closing tag inSet turns
      // false before the count below, so "/integer-set" is not counted as an integer.
      if (Contains(line, "integer-set") && !Contains(line, "/")) inSet = true;
    } else if (Contains(line, "/integer-set")) {
      inSet = false;
    }
    if (inSet && Contains(line, "/integer")) ++integers;
    std::string bare;
    for (char c : line)
      if (c != '<' && c != '>') bare.push_back(c);
    std::string_view b = bare;
    // Dropping end tags and the "line" and "link" lines is what the reader's fixed skip counts
    // rely on.
    if (b.substr(0, 4) == "line" || b.substr(0, 4) == "link" || b.substr(0, 1) == "/") continue;
    out += bare;
    out += "\r\n";
  }
  // The counts are kept to what a 16-bit count holds; the reader refuses beyond.
  auto count = [](int v) { return " " + std::to_string(std::min(v, kMaxCount + 1)) + "\r\n"; };
  // Each count has a leading blank, which LeadingValue skips.
  return count(integers) + count(sections) + count(layouts) + out;
}

YakFileResult ReadYakText(std::string_view bytes, const YakBlock& previous) {
  YakFileResult r;
  // The result starts as the previous kayak, so every early return leaves it unchanged.
  r.Kayak = previous;
  // Line ends: CR LF as LF; any other carriage return and every comma refused.
  std::string source;
  source.reserve(bytes.size());
  int sourceLine = 1;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      // The CR of a CR LF is dropped, leaving the LF.
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      r.Reason = "a carriage return stands inside a line of the file (line " + std::to_string(sourceLine) + ")";
      r.Line = sourceLine;
      return r;
    }
    if (c == ',') {
      r.Reason = "the file holds a comma (line " + std::to_string(sourceLine) + ")";
      r.Line = sourceLine;
      return r;
    }
    // sourceLine counts LFs, so the two refusals above name the line of the raw file.
    if (c == '\n') ++sourceLine;
    source.push_back(c);
  }

  r.Pass1 = NormaliseYakTags(source);
  r.Pass2 = StripYakTags(r.Pass1);
  // scratch must outlive the reader, whose lines are views into it.
  const std::string scratch = r.Pass2 + "\r\n";
  PositionReader in(CrLfLines(scratch));
  // Values go into a copy, so a refusal part-way through leaves the previous kayak untouched.
  YakBlock y = previous;
  try {
    ReadPositions(in, y);
  } catch (const Refusal& f) {
    r.Reason = f.Reason + " (line " + std::to_string(f.Line) + " of the normalised text)";
    r.Line = f.Line;
    return r;
  }
  std::string why;
  // DeriveYakTables rebuilds the derived tables from the values read. Its reason is passed on
  // without a line.
  if (!DeriveYakTables(y, &why, YakTableVariant::CurveFile)) {
    r.Reason = why;
    return r;
  }
  r.Kayak = std::move(y);
  r.Ok = true;
  return r;
}

}  // namespace plankora
