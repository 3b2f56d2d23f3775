// One step of a handle drag in the joint editor: what the user waits for at
// every mouse move (the move with its arc lengths, then the gap edges of
// every piece that the redraw plots), on a joint of eight pieces.
#include <benchmark/benchmark.h>

#include <vector>

#include "plans/joints.h"
#include "plans/sheet.h"

namespace {

using namespace plankora;

Design EightPieceJoint() {
  Design d;
  PuzzleJoint j;
  j.Panel = 1;
  j.NumSegments = 1;
  j.Segments.assign(2, JointSegment{});
  JointSegment& s = j.Segments[1];
  s.P0.X = 0;
  s.P1.X = 2;
  s.P1.Y = 3;
  s.P2.X = 6;
  s.P2.Y = -3;
  s.P3.X = 8;
  for (int k = 0; k < 7; ++k) SplitJointSegment(j, j.NumSegments, 0.5);
  d.NumJoints = 1;
  d.PuzzleJoints = {PuzzleJoint{}, j};
  d.SelectedJoint = 1;
  return d;
}

void BM_JointHandleDragStep(benchmark::State& state) {
  Design d = EightPieceJoint();
  JointEditorState s;
  s.DragCode = 4 * 4 + 1;  // the leaving handle of piece 4: its partner follows
  s.PartnerHandleLength = 0.3;
  std::vector<SheetLine> lines;
  double wobble = 0;
  const PuzzleJoint& J = d.PuzzleJoints[1];
  for (auto _ : state) {
    wobble = wobble > 0.5 ? 0 : wobble + 0.01;
    JointMouseMove(d, s, J.Segments[4].P0.X + 0.4, J.Segments[4].P0.Y + wobble);
    lines.clear();
    for (int k = 1; k <= J.NumSegments; ++k)
      JointSegmentSheetLines(J.Segments[k], 0, 0, JointPositionCode(k, J.NumSegments), 7, lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["pieces"] = J.NumSegments;
}
BENCHMARK(BM_JointHandleDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
