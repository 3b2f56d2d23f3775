// Seats and flotation compartments, their model half: the compartment boxes,
// Add Seat, Remove Seat and the seat steppers. The caller redraws.
#pragma once

#include <functional>
#include <string>

#include "model/design.h"

namespace plankora {

struct FittingChain {
  std::function<void()> makesections;
  std::function<void()> GetCalculations;
  std::function<void()> Redraw;  // side, top and bottom views
};

// A compartment box changed to `value` (1 ticked, 0 unticked). A compartment
// never placed (its handle at X = 0) is put one foot inside its end of the
// water line, four inches above the water. Marks the design modified when
// something changed.
void SetBowCompartment(Design& d, int value, const FittingChain& chain);
void SetSternCompartment(Design& d, int value, const FittingChain& chain);

struct SeatCommandResult {
  bool Done = false;
  std::string Message;          // "Only 6 seats allowed..." when the limit is reached
  std::string NumberOfSeatsText;  // txtNumberOfSeats and txtCurrentSeat after the command
};

// Add Seat: a new seat of length 10 at n/7 of the way from the bow
// compartment's handle to the stern compartment's, 8 inches high.
SeatCommandResult AddSeat(Design& d, const FittingChain& chain);
// Remove Seat: drops the last seat; CurrentSeat stays within the count.
SeatCommandResult RemoveSeat(Design& d, const FittingChain& chain);

// What the "Seats" tab shows of seat c.
struct SeatDisplay {
  std::string txtCurrentSeat, txtSeatLength, lblPosX, lblPosY;
};
SeatDisplay ShowSeat(const Design& d, int c);

// "<" and ">": step CurrentSeat and return what to show, or nothing when the
// step does not move.
bool PreviousSeat(Design& d, SeatDisplay* shown);
bool NextSeat(Design& d, SeatDisplay* shown);

}  // namespace plankora
