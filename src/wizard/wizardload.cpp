#include "wizard/wizardload.h"

#include "geometry/cockpits.h"
#include "geometry/floaters.h"
#include "geometry/transoms.h"
#include "model/design.h"
#include "model/designfile.h"

namespace plankora {

void ApplyWizardLoadFixups(Design& d) {
  FloaterSegmentIDs(d);
  d.CompartmentsEnabled = 0;
  d.RebuildPlates = -1;
  // Cockpit fronts: rim vertices 2 and 3 a cockpit length ahead of vertex 8.
  if ((d.NumCockpits == 1 || d.NumCockpits == 2) && d.LengthScale != 0) {
    for (int c = 1; c <= d.NumCockpits; ++c) {
      Cockpit& k = d.Cockpits[static_cast<size_t>(c)];
      if (k.NumRimVertices < 8 || k.RimVertices.size() < 9) continue;
      auto vertex = [&d](int id) -> Vertex* {
        return id >= 1 && id <= d.NumVertices && static_cast<size_t>(id) < d.Vertices.size()
                   ? &d.Vertices[static_cast<size_t>(id)]
                   : nullptr;
      };
      Vertex* aft = vertex(k.RimVertices[8]);
      if (!aft) continue;
      const double front = aft->Position.X - k.Length / d.LengthScale;
      for (int r : {2, 3}) {
        const int id = k.RimVertices[static_cast<size_t>(r)];
        if (Vertex* v = vertex(id)) {
          v->Position.X = front;
          // A point held on a chine stays where it was put, on its chine.
          RimPointMoved(d, id);
        }
      }
    }
  }
  RepositionTransomVertices(d);
  PositionFloaters(d);
  SetLoadedDesignDefaults(d);
}

}  // namespace plankora
