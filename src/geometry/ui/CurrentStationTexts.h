// The Data window's "Current Station" figures, written from the current
// station section while that window is shown.
#pragma once

namespace plankora {

class Program;

// Writes the current section's place, heights, widths, draft, rocker and
// areas into the Data window's station boxes (lengths to 2 decimals, areas
// to 4, halves to even, each followed by its unit), and the stations
// window's position box, but only while the Data window is visible; with it
// hidden nothing changes.
void ShowCurrentStationTexts(Program& p);

}  // namespace plankora
