// The shear-clamp report: one line per inner station with the angle at chine 3
// between the lines to its neighbouring chines, the full width at chine 3 and
// the angle and length of the line across to the centre line.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// The lines for stations 1 to NumStations (those at X exactly 0 or 1 are
// skipped), each ended by CR LF and beginning with the X of the station's
// point on chine 3 in inches; empty when the stations have fewer than four
// chines. Before the first station at which chines 2 and 3 meet, the line
// across has no direction and its angle and length read 0.
std::string ShearClampReport(const Design& d);

}  // namespace plankora
