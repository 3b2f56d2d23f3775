// The kayak curve file (*.YAK) reader.
//
// A kayak curve file is text of nested tags, one value per element, lengths
// in millimetres, indented four spaces a level. The reader normalises it in
// two passes so that every tag and every value stands on a line of its own
// (the texts the wizard's hidden box shows), then takes the kayak's values
// purely by position: tag lines are skipped by count, never compared.
//
// The reader never trusts the file. Every line a value comes from must hold
// a number where a number is read, within its range; a comma or a carriage
// return that does not end a line, a file that ends early, counts out of
// range and data the kayak's derivation cannot work with are refused with
// the reason and the line. A refused file changes nothing: the result
// carries the previous kayak's block with the new values only on success.
#pragma once

#include <string>
#include <string_view>

#include "model/design.h"

namespace plankora {

struct YakFileResult {
  bool Ok = false;
  std::string Reason;  // short, for a message box; empty on success
  int Line = 0;        // the line of the normalised text it concerns (1-based), 0 when none
  // The normalised texts: after the first pass, and after the second with
  // the three counts in front.
  std::string Pass1, Pass2;
  // The new kayak: `previous` with every value the file holds replaced, the
  // table, the handle lengths and the three extents rebuilt. Equal to
  // `previous` when refused.
  YakBlock Kayak;
};

// The first pass: tags and values on lines of their own (CR LF), spaces
// outside tags dropped. `bytes` has CR LF already turned into LF.
std::string NormaliseYakTags(std::string_view text);
// The second pass: the counts of integers, section controls and form
// layouts in front, angle brackets removed, end tags and the "line" and
// "link" lines dropped.
std::string StripYakTags(std::string_view pass1);

// The three extents of a kayak (millimetres, heights growing downward):
// YakDeckTop, the least height of the deck lines' ends and the deck curves'
// points; YakHullBottom, the greatest height of the hull line's points;
// YakMaxHalfBreadth, the greatest half-breadth of the plan sheer's points.
// The reader sets them; a design file does not store them, so the wizard
// sets them on its own copy of a kayak that came from one.
void SetYakExtents(YakBlock& y);

// Reads a kayak curve file's bytes into a copy of `previous`.
YakFileResult ReadYakText(std::string_view bytes, const YakBlock& previous);

}  // namespace plankora
