// What the joint fuzz targets share: a design text opened as File > Open
// and "High Quality Panels" leave it, and what they ask of every run: plates
// cut within the cut's sample bounds, and no written export that holds a
// number that is not finite. A breach ends the run at once, so libFuzzer
// keeps the input.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "model/design.h"
#include "model/designfile.h"
#include "plans/plates.h"

namespace plankora::fuzzcheck {

// Reads the text as Open does and rebuilds the sections at the print station
// count, ready for the development. False when Open refuses it.
inline bool OpenForPanels(std::string_view text, Design& d) {
  DesignReadOptions options;
  options.ChinePointAtX = [](const Design& dd, const Chine& c, double x) { return IntersectChineAtX(dd, c, x); };
  if (!ReadDesignText(text, d, options).ok()) return false;
  d.DesignOpen = -1;
  d.CurveStep = 0.1;
  PlaceOpenedDesign(d);
  // Open refuses a design its placing carries beyond what a design file holds.
  if (!CheckStorable(d, SaveFormFor(d)).ok()) return false;
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  return true;
}

[[noreturn]] inline void Breach(const char* what) {
  std::fprintf(stderr, "fuzz check: %s\n", what);
  std::abort();
}

inline bool Finite(const Point3D& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// Every plate's cuts within one cut's bound and all of them within one
// build's (each joint piece takes up to two samples past its share, however
// small); with finiteOutlines, every outline point and angle finite too.
inline void CheckPlates(const Design& d, bool finiteOutlines) {
  auto slack = [&](int joint) -> long long {
    if (joint < 1 || joint >= static_cast<int>(d.PuzzleJoints.size())) return 2;
    return 2LL * std::max(d.PuzzleJoints[joint].NumSegments, 0) + 2;
  };
  long long total = 0, allowed = kMaxPlateBuildSamples;
  for (int i = 1; i <= d.NumPlates && i < static_cast<int>(d.Plates.size()); ++i)
    for (const Plate* p : {&d.Plates[i], &d.MirrorPlates[i]}) {
      if (p->NumStartCutPoints > kMaxCutSamples + slack(p->StartJoint) ||
          p->NumEndCutPoints > kMaxCutSamples + slack(p->EndJoint))
        Breach("a cut past its bound of samples");
      if (p == &d.Plates[i]) {
        total += p->NumStartCutPoints + p->NumEndCutPoints;
        allowed += slack(p->StartJoint) + slack(p->EndJoint);
      }
      if (!finiteOutlines) continue;
      for (const std::vector<Point3D>* l : {&p->TopLine, &p->BottomLine, &p->StartCut, &p->EndCut})
        for (const Point3D& q : *l)
          if (!Finite(q)) Breach("a plate outline point that is not finite");
      if (!std::isfinite(p->Angle)) Breach("a plate angle that is not finite");
    }
  if (total > allowed) Breach("a plate build past its bound of samples");
}

// A token of the text (between blanks, quotes, brackets and the like) that
// spells a number that is not finite: "nan", "-NaN", "inf", "Infinity".
inline bool HoldsNonFinite(std::string_view text) {
  auto separator = [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '<' || c == '>' ||
           c == '=' || c == ',' || c == ';' || c == '(' || c == ')' || c == ':';
  };
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && separator(text[i])) ++i;
    size_t j = i;
    while (j < text.size() && !separator(text[j])) ++j;
    std::string t(text.substr(i, j - i));
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t k = 0;
    while (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
    const std::string_view w = std::string_view(t).substr(k);
    if (w == "nan" || w == "inf" || w == "infinity" || w.substr(0, 4) == "nan(" || w == "1.#inf" || w == "1.#ind")
      return true;
    i = j;
  }
  return false;
}

}  // namespace plankora::fuzzcheck
