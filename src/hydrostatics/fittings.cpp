/*
 * Applies the seat and compartment commands to the design model. A command that changes the model
 * marks it modified with -1, then runs the FittingChain callbacks it was given in a fixed order,
 * skipping any that are empty. A compartment change always runs makesections, GetCalculations and
 * Redraw, whether or not anything changed. Adding or removing a seat runs only makesections and
 * Redraw. Seats are indexed from 1 with element 0 unused, so Seats is kept at NumSeats + 1. The
 * steppers move CurrentSeat and fill a SeatDisplay through ShowSeat.
 */
#include "hydrostatics/fittings.h"

#include <algorithm>

#include "runtime/numbers.h"

namespace plankora {

namespace {

// Calls f only when it holds a target, so a chain may leave any step empty.
void Run(const std::function<void()>& f) {
  if (f) f();
}

// flag is the design's Has...Compartment field for this end, and value is written even when
// unchanged. A handle at X = 0 counts as never placed and is moved 12 inches inside the water
// line's start (bow) or end (stern), 4 above the water. For example, WaterlineStart 20 gives X 32.
// This placement also happens when the box is unticked, and it counts as a change.
void SetCompartment(Design& d, Fitting& f, int& flag, int value, bool bow, const FittingChain& chain) {
  bool changed = flag != value;
  flag = value;
  if (f.Position.X == 0) {
    f.Position.X = bow ? d.Hydro.WaterlineStart + 12 : d.Hydro.WaterlineEnd - 12;
    f.Position.Y = d.WaterLevel + 4;
    changed = true;
  }
  if (changed) d.DesignModified = -1;
  Run(chain.makesections);
  Run(chain.GetCalculations);
  Run(chain.Redraw);
}

}  // namespace

void SetBowCompartment(Design& d, int value, const FittingChain& chain) {
  SetCompartment(d, d.BowCompartment, d.HasBowCompartment, value, true, chain);
}

void SetSternCompartment(Design& d, int value, const FittingChain& chain) {
  SetCompartment(d, d.SternCompartment, d.HasSternCompartment, value, false, chain);
}

SeatCommandResult AddSeat(Design& d, const FittingChain& chain) {
  SeatCommandResult r;
  if (!d.DesignOpen) return r;
  // Six seats fill elements 1 to 6, and element 0 stays unused.
  if (d.NumSeats >= 6) {
    r.Message = "Only 6 seats allowed...";
    return r;
  }
  d.NumSeats += 1;
  const int n = d.NumSeats;
  r.NumberOfSeatsText = std::to_string(n);
  d.Seats.resize(n + 1);
  Fitting seat;
  const double bow = d.BowCompartment.Position.X;
  const double stern = d.SternCompartment.Position.X;
  // Seat n goes n/7 of the way from the bow handle to the stern handle. With handles at 20 and 160
  // and n = 3, X = 20 + 140 * 3 / 7 = 80. Even the sixth seat lands at 6/7, short of the stern
  // handle.
  seat.Position.X = bow + (stern - bow) * n / 7;
  seat.Position.Y = 8;
  seat.Length = 10;
  d.Seats[n] = seat;
  d.DesignModified = -1;
  r.Done = true;
  Run(chain.makesections);
  Run(chain.Redraw);
  return r;
}

SeatCommandResult RemoveSeat(Design& d, const FittingChain& chain) {
  SeatCommandResult r;
  // With no seats nothing happens. Otherwise the last seat is dropped and CurrentSeat is clamped
  // to the new count, which may make it 0.
  if (!d.DesignOpen || d.NumSeats <= 0) return r;
  d.NumSeats -= 1;
  d.Seats.resize(d.NumSeats + 1);
  d.CurrentSeat = std::min(d.CurrentSeat, d.NumSeats);
  r.NumberOfSeatsText = std::to_string(d.NumSeats);
  d.DesignModified = -1;
  r.Done = true;
  Run(chain.makesections);
  Run(chain.Redraw);
  return r;
}

SeatDisplay ShowSeat(const Design& d, int c) {
  SeatDisplay s;
  s.txtCurrentSeat = std::to_string(c);
  // An out-of-range c fills only txtCurrentSeat and leaves the other texts empty. The size check
  // also covers a Seats vector shorter than NumSeats + 1.
  if (c < 1 || c > d.NumSeats || c >= static_cast<int>(d.Seats.size())) return s;
  const Fitting& f = d.Seats[c];
  s.txtSeatLength = FormatGeneral(f.Length);
  s.lblPosX = "X: " + FormatGeneral(f.Position.X);
  s.lblPosY = "Y: " + FormatGeneral(f.Position.Y);
  return s;
}

bool PreviousSeat(Design& d, SeatDisplay* shown) {
  // A current seat beyond the count (seats removed since) steps from the last seat.
  if (d.CurrentSeat > d.NumSeats) d.CurrentSeat = d.NumSeats + 1;
  // Seat 1 is the first, so nothing moves from below 2. For example, with NumSeats 3 and
  // CurrentSeat 5 the line above sets 4, and this step then shows seat 3.
  if (d.CurrentSeat < 2) return false;
  d.CurrentSeat -= 1;
  if (shown) *shown = ShowSeat(d, d.CurrentSeat);
  return true;
}

bool NextSeat(Design& d, SeatDisplay* shown) {
  // Stops at the last seat. A CurrentSeat already past the count also stays where it is.
  if (d.CurrentSeat >= d.NumSeats) return false;
  d.CurrentSeat += 1;
  if (shown) *shown = ShowSeat(d, d.CurrentSeat);
  return true;
}

}  // namespace plankora
