/*
 * Answers which chines' segments refer to a vertex. AnySegmentOfChine walks a chine's profile
 * segments, and its plan segments when the chine has Kind 1, through id lookups that return null
 * out of range. ChineUsesVertex checks a panel's top and bottom chines for any reference to the
 * vertex. IsChineEndVertex looks only at segment ends, and ChinesThroughVertex lists the chines
 * for which that holds.
 */
#include "geometry/topology.h"

namespace plankora {

namespace {

const Segment* SegmentById(const Design& d, int id) {
  if (id < 0 || id >= static_cast<int>(d.Segments.size())) return nullptr;
  return &d.Segments[id];
}

const Chine* ChineByIndex(const Design& d, int c) {
  if (c < 0 || c >= static_cast<int>(d.Chines.size())) return nullptr;
  return &d.Chines[c];
}

// Calls test(segment) for the ids 1..count of list that exist; stops at the
// first true answer.
template <typename Test>
bool AnySegment(const Design& d, const std::vector<int>& list, int count, Test test) {
  // Index 0 of the list is unused. The walk stops at whichever ends first, the count or the list,
  // and ids that name no segment are skipped.
  for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i) {
    const Segment* s = SegmentById(d, list[i]);
    if (s && test(*s)) return true;
  }
  return false;
}

bool SegmentUses(const Segment& s, int v) {
  return v == s.StartVertex || v == s.StartHandle || v == s.EndHandle || v == s.EndVertex ||
         v == s.RangeEndVertex || v == s.RangeStartVertex;
}

bool SegmentEndsAt(const Segment& s, int v) {
  // Kind 0 ends at both vertices, Kind 1 only at its start, Kind 2 only at its end, and any other
  // kind at neither.
  switch (s.Kind) {
    case 0: return v == s.StartVertex || v == s.EndVertex;
    case 1: return v == s.StartVertex;
    case 2: return v == s.EndVertex;
    default: return false;
  }
}

template <typename Test>
bool AnySegmentOfChine(const Design& d, int c, Test test) {
  const Chine* ch = ChineByIndex(d, c);
  if (!ch) return false;
  if (AnySegment(d, ch->ProfileSegments, ch->NumProfileSegments, test)) return true;
  if (ch->Kind == 1 && AnySegment(d, ch->PlanSegments, ch->NumPlanSegments, test)) return true;
  return false;
}

}  // namespace

bool ChineUsesVertex(const Design& d, int vertexId, const Panel& panel) {
  auto uses = [vertexId](const Segment& s) { return SegmentUses(s, vertexId); };
  return AnySegmentOfChine(d, panel.TopChine, uses) || AnySegmentOfChine(d, panel.BottomChine, uses);
}

bool IsChineEndVertex(const Design& d, const Vertex& vertex, int c) {
  const int id = vertex.Id;
  return AnySegmentOfChine(d, c, [id](const Segment& s) { return SegmentEndsAt(s, id); });
}

std::string ChinesThroughVertex(const Design& d, const Vertex& vertex) {
  // Each end chine adds two spaces, its number and a space. For example, chines 2 and 5 give "   2
  // 5 ". Indices past the stored chines find nothing, because ChineByIndex returns null for them.
  std::string text = " ";
  for (int n = 1; n <= d.NumChines; ++n) {
    if (IsChineEndVertex(d, vertex, n)) {
      text += "  ";
      text += std::to_string(n);
      text += ' ';
    }
  }
  return text;
}

// Every station is accepted.
bool IsStationValid(const Station&) { return true; }

}  // namespace plankora
