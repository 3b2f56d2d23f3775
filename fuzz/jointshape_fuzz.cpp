// A joint shape file as "Load Puzzle Joint" reads it, onto the first joint
// of a developed design (tests/fixtures/full.pko at the print station
// count), once with the reach of the joint's panel as the editor gives it
// and once without; then the plates are cut again as after every load.
// Whatever the file holds, the cut stays within its bounds, and a shape the
// editor accepts gives finite plates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"
#include "plans/development.h"
#include "plans/joints.h"
#include "plans/plates.h"
#include "runtime/textfile.h"

namespace {

using namespace plankora;

// The developed design, and its joints and plates as the development left
// them: every run starts from these.
struct Developed {
  Design d;
  std::vector<PuzzleJoint> joints;
  std::vector<Plate> plates, mirrorPlates;
  int numPlates = 0;
};

const Developed& Start() {
  static const Developed start = [] {
    Developed s;
    const std::optional<std::vector<std::string>> lines = ReadLines(std::string(PLANKORA_FIXTURES) + "/full.pko");
    std::string text;
    for (const std::string& l : lines.value_or(std::vector<std::string>{})) text += l + "\r\n";
    if (!fuzzcheck::OpenForPanels(text, s.d)) fuzzcheck::Breach("full.pko does not open");
    if (!DevelopPanels(s.d).Ok || s.d.NumJoints < 1) fuzzcheck::Breach("full.pko does not develop");
    s.joints = s.d.PuzzleJoints;
    s.plates = s.d.Plates;
    s.mirrorPlates = s.d.MirrorPlates;
    s.numPlates = s.d.NumPlates;
    return s;
  }();
  return start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Developed& start = Start();
  static Design d = start.d;
  const std::vector<std::string> lines =
      SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (bool withReach : {true, false}) {
    d.PuzzleJoints = start.joints;
    d.Plates = start.plates;
    d.MirrorPlates = start.mirrorPlates;
    d.NumPlates = start.numPlates;
    PuzzleJoint& j = d.PuzzleJoints[1];
    const JointReach reach = withReach ? JointReachFor(d, j) : JointReach{};
    if (withReach && !reach.Ok) fuzzcheck::Breach("the joint's panel has no reach");
    const JointShapeResult r = ApplyJointShape(lines, j, reach);
    if (!r.Ok) {
      if (r.Reason.empty()) fuzzcheck::Breach("a refusal without a reason");
      continue;
    }
    updatePlateMeshes(d);
    // The editor's shape is on the panel; without the panel's reach the cut
    // leaves out a joint off it, so both give finite plates.
    fuzzcheck::CheckPlates(d, true);
    std::string text;
    JointShapeText(j, text);
  }
  return 0;
}
