// The open hulls ("No Deck"): n + 1 chines of seven vertices each (bow end,
// its handle, fore handle, midship point, aft handle, stern-end handle,
// stern end), numbered 7i + 1 .. 7i + 7 from the sheer (i = 0) down to the
// keel (i = n), two segments each, followed by the profile pieces between
// neighbouring chines and their handles.
#include <functional>

#include "geometry/vectors.h"

#include "wizard/generators/genkit.h"
#include "wizard/generators/hullgenerators.h"

namespace plankora {

namespace {

using gen::DesignBuilder;
using gen::HullFrame;
using gen::LineLinks;
using gen::Locks;

GeneratorOutcome Guarded(const std::function<Design()>& build) {
  GeneratorOutcome r;
  try {
    r.design = build();
    r.Ok = true;
  } catch (const gen::Refusal& e) {
    r.Reason = e.what();
  }
  return r;
}

// The children a profile adds to chine i's end anchor: the profile handle
// below it (lower), above it (upper), at the top only the one below, at the
// keel only the one above.
std::vector<int> EndChildren(int own, int i, int n, int firstLower, int lastUpper) {
  // Profile handle ids: lower(0) = firstLower, upper(i) = firstLower + 2i - 1,
  // lower(i) = firstLower + 2i, upper(n) = lastUpper.
  if (i == 0) return {own, firstLower};
  if (i == n) return {own, lastUpper};
  return {own, firstLower + 2 * i - 1, firstLower + 2 * i};
}

// The handles of one profile between the chine ends, from `first`: lower(0),
// then upper(i), lower(i) for i = 1 .. n - 1, then upper(n), each with LockZ
// (they stay on the centre plane). anchor(i) is chine i's end vertex on the
// profile; keelHandle the keel's end handle that upper(n) pairs with.
// lockXAt: the inner chine whose two handles also keep their X (-1: none).
void ProfileHandleBlock(DesignBuilder& b, int first, const std::vector<Point3D>& upper,
                        const std::vector<Point3D>& lower, int n, const std::function<int(int)>& anchor,
                        int keelHandle, int lockXAt = -1) {
  const Locks z{0, 0, 1};
  b.Handle(first, lower[0], z, anchor(0), 0, 0);
  for (int i = 1; i <= n - 1; ++i) {
    const int up = first + 2 * i - 1, down = first + 2 * i;
    const Locks l{i == lockXAt ? 1 : 0, 0, 1};
    b.Handle(up, upper[i], l, anchor(i), 1, down);
    b.Handle(down, lower[i], l, anchor(i), 1, up);
  }
  b.Handle(first + 2 * n - 1, upper[n], z, anchor(n), 1, keelHandle);
}

void OpenHullTail(DesignBuilder& b, int n) {
  for (int p = 1; p <= n; ++p) b.PanelOf(p, p, p + 1, 7 * p - 6, 7 * p, 1);
}

}  // namespace

// Both ends pointed: a bow and a stern profile, each cut into n pieces.
GeneratorOutcome DoBothStandard(const WizardState& s) {
  return Guarded([&s] {
    gen::CheckHullState(s);
    HullFrame h = gen::MidshipFrame(s);
    const int n = h.n;
    gen::StandardBowProfile(h, s.btp1.Y, s.btp4.Y);
    gen::StandardSternProfile(h, s.stp1.Y, s.stp4.Y);
    gen::BowEndsOnProfile(h);
    gen::SternEndsOnProfile(h);
    gen::ProfileHandles(h.B, h.BowProfile, h.U, h.D, n, false);
    gen::ProfileHandles(h.T, h.SternProfile, h.SU, h.SD, n, false);
    gen::AlignKeelEnd(h.B[n], h.BH[n], h.U[n], n);
    gen::AlignKeelEnd(h.T[n], h.TH[n], h.SU[n], n);
    gen::PullInMidshipHandles(h);

    DesignBuilder b(s, h.L);
    const int bowFirst = 7 * n + 8, bowLast = 9 * n + 7, sternFirst = 9 * n + 8, sternLast = 11 * n + 7;
    for (int i = 0; i <= n; ++i) {
      const int v = 7 * i;
      const int K = i == n ? 1 : 0;
      const Locks end{i == 0 ? 1 : 0, 0, 1};
      b.Anchor(v + 1, h.B[i], end, EndChildren(v + 2, i, n, bowFirst, bowLast));
      LineLinks links;
      if (i == n) links = {1, bowLast, 1, sternLast, true};
      b.LineMiddle(v + 2, {h.BH[i], h.F[i], h.S[i], h.A[i], h.TH[i]}, {0, 0, K}, v + 1, v + 7, links);
      b.Anchor(v + 7, h.T[i], end, EndChildren(v + 6, i, n, sternFirst, sternLast));
    }
    ProfileHandleBlock(b, bowFirst, h.U, h.D, n, [](int i) { return 7 * i + 1; }, 7 * n + 2);
    ProfileHandleBlock(b, sternFirst, h.SU, h.SD, n, [](int i) { return 7 * i + 7; }, 7 * n + 6);

    for (int i = 0; i <= n; ++i) {
      b.Seg(2 * i + 1, 7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4);
      b.Seg(2 * i + 2, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7);
    }
    for (int i = 0; i <= n - 1; ++i) {
      b.Seg(2 * n + 2 * i + 3, 7 * i + 1, bowFirst + 2 * i, bowFirst + 2 * i + 1, 7 * i + 8);
      b.Seg(2 * n + 2 * i + 4, 7 * i + 14, sternFirst + 2 * i + 1, sternFirst + 2 * i, 7 * i + 7);
    }
    for (int i = 0; i <= n; ++i) {
      std::vector<int> list;
      for (int j = 0; j <= i - 1; ++j) list.push_back(2 * n + 2 * j + 3);
      list.push_back(2 * i + 1);
      list.push_back(2 * i + 2);
      for (int j = i - 1; j >= 0; --j) list.push_back(2 * n + 2 * j + 4);
      b.ChineOf(i + 1, list);
    }
    OpenHullTail(b, n);
    return b.Finish(1, 1, 7, 1);
  });
}

// A pointed bow and a transom stern: the chines end on the transom plane,
// joined there by straight pieces; the stern transom record lists their ends.
GeneratorOutcome DoStandardTransom(const WizardState& s) {
  return Guarded([&s] {
    gen::CheckHullState(s);
    HullFrame h = gen::MidshipFrame(s);
    const int n = h.n;
    gen::StandardBowProfile(h, s.btp1.Y, s.btp4.Y);
    gen::SternEndsOnTransom(h, s.SternChinePoints);
    gen::BowEndsOnProfile(h);
    gen::ProfileHandles(h.B, h.BowProfile, h.U, h.D, n, true);
    gen::AlignKeelEnd(h.B[n], h.BH[n], h.U[n], n);
    gen::PullInMidshipHandles(h);

    DesignBuilder b(s, h.L);
    const int bowFirst = 7 * n + 8, bowLast = 9 * n + 7;
    for (int i = 0; i <= n; ++i) {
      const int v = 7 * i;
      const int K = i == n ? 1 : 0;
      b.Anchor(v + 1, h.B[i], {i == 0 ? 1 : 0, 0, 1}, EndChildren(v + 2, i, n, bowFirst, bowLast));
      // The fore handles and the keel's bow handle are written without their
      // partner, though the aft handle and the stem's last handle name them.
      LineLinks links{0, 0, 0, 0, false};
      b.LineMiddle(v + 2, {h.BH[i], h.F[i], h.S[i], h.A[i], h.TH[i]}, {0, 0, K}, v + 1, v + 7, links);
      b.Anchor(v + 7, h.T[i], {i == 0 ? 1 : 0, 0, K}, {v + 6});
    }
    ProfileHandleBlock(b, bowFirst, h.U, h.D, n, [](int i) { return 7 * i + 1; }, 7 * n + 2);

    for (int i = 0; i <= n; ++i) {
      b.Seg(2 * i + 1, 7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4);
      b.Seg(2 * i + 2, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7);
    }
    for (int i = 0; i <= n - 1; ++i) {
      b.Seg(2 * n + 2 * i + 3, 7 * i + 1, bowFirst + 2 * i, bowFirst + 2 * i + 1, 7 * i + 8);
      b.Straight(2 * n + 2 * i + 4, 7 * i + 14, 7 * i + 7);
    }
    for (int i = 0; i <= n; ++i) {
      std::vector<int> list;
      for (int k = 1; k <= i; ++k) list.push_back(2 * n + 2 * k + 1);
      list.push_back(2 * i + 1);
      list.push_back(2 * i + 2);
      for (int k = i; k >= 1; --k) list.push_back(2 * n + 2 * k + 2);
      b.ChineOf(i + 1, list);
    }
    OpenHullTail(b, n);
    std::vector<int> transom;
    for (int i = 0; i <= n; ++i) transom.push_back(7 * i + 7);
    b.SternTransom(h.T[0], h.S[n], transom);
    return b.Finish(1, 1, 7, 1);
  });
}

// A transom bow and a pointed stern. The stern profile may reach furthest
// aft between its top and foot (chine a): that point then ends the hull,
// carries the lengthwise lock with its two handles, the profile pieces
// above it run down to it, and the panels above it are not hull panels.
GeneratorOutcome DoTransomStandard(const WizardState& s) {
  return Guarded([&s] {
    gen::CheckHullState(s);
    HullFrame h = gen::MidshipFrame(s);
    const int n = h.n;
    gen::StandardSternProfile(h, s.stp1.Y, s.stp4.Y);
    for (int i = 0; i <= n; ++i) {
      h.B[i] = {0, s.BowChinePoints[i].Y, s.BowChinePoints[i].Z};
      h.BH[i] = MirrorAcrossMidplane(h.B[i], h.S[i], h.F[i]);
    }
    gen::SternEndsOnProfile(h);
    const int a = gen::AftmostIndex(h.T);
    gen::InnerProfileHandles(h.T, h.SU, h.SD, n, false);
    if (a >= 1 && a <= n - 1) h.SU[a].X = h.SD[a].X = h.L;
    gen::HoldSternHandlesWithin(h.T, h.SU, h.SD, n, h.L);
    gen::ProfileEndMirrors(h.T, h.SternProfile, h.SU, h.SD, n);
    gen::AlignKeelEnd(h.T[n], h.TH[n], h.SU[n], n);
    gen::PullInMidshipHandles(h);

    DesignBuilder b(s, h.L);
    const int sternFirst = 7 * n + 8, sternLast = 9 * n + 7;
    for (int i = 0; i <= n; ++i) {
      const int v = 7 * i;
      const int K = i == n ? 1 : 0;
      b.Anchor(v + 1, h.B[i], {i == 0 ? 1 : 0, 0, K}, {v + 2});
      LineLinks links;
      if (i == n) links.SternHandleSmooth = 1, links.SternHandleOpposite = sternLast;
      b.LineMiddle(v + 2, {h.BH[i], h.F[i], h.S[i], h.A[i], h.TH[i]}, {0, 0, K}, v + 1, v + 7, links);
      b.Anchor(v + 7, h.T[i], {i == a ? 1 : 0, 0, 1}, EndChildren(v + 6, i, n, sternFirst, sternLast));
    }
    ProfileHandleBlock(b, sternFirst, h.SU, h.SD, n, [](int i) { return 7 * i + 7; }, 7 * n + 6, a);

    for (int i = 0; i <= n; ++i) {
      b.Seg(2 * i + 1, 7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4);
      b.Seg(2 * i + 2, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7);
    }
    for (int i = 0; i <= n - 1; ++i) b.Straight(2 * n + 3 + i, 7 * i + 1, 7 * i + 8);
    for (int d = 0; d <= n - 1; ++d) {
      const int down = sternFirst + 2 * d, up = sternFirst + 2 * d + 1;  // lower(d), upper(d + 1)
      if (d < a)
        b.Seg(3 * n + 3 + d, 7 * d + 7, down, up, 7 * d + 14);
      else
        b.Seg(3 * n + 3 + d, 7 * d + 14, up, down, 7 * d + 7);
    }
    for (int i = 0; i <= n; ++i) {
      std::vector<int> list;
      for (int j = 0; j <= i - 1; ++j) list.push_back(2 * n + 3 + j);
      list.push_back(2 * i + 1);
      list.push_back(2 * i + 2);
      if (i < a)
        for (int d = i; d <= a - 1; ++d) list.push_back(3 * n + 3 + d);
      else
        for (int d = i - 1; d >= a; --d) list.push_back(3 * n + 3 + d);
      b.ChineOf(i + 1, list);
    }
    for (int p = 1; p <= n; ++p) b.PanelOf(p, p, p + 1, 7 * p - 6, p <= a ? 7 * p + 7 : 7 * p, p <= a ? 0 : 1);
    std::vector<int> transom;
    for (int i = 0; i <= n; ++i) transom.push_back(7 * i + 1);
    b.BowTransom(h.B[0], h.S[n], transom);
    return b.Finish(1, 1, 7 * a + 7, 1);
  });
}

// Transoms at both ends: every chine runs from the bow transom to the stern
// transom, the transoms' outlines joined by straight pieces.
GeneratorOutcome DoTransomTransom(const WizardState& s) {
  return Guarded([&s] {
    gen::CheckHullState(s);
    HullFrame h = gen::MidshipFrame(s);
    const int n = h.n;
    gen::BowEndsOnTransom(h, s.BowChinePoints);
    gen::SternEndsOnTransom(h, s.SternChinePoints);
    gen::PullInMidshipHandles(h);

    DesignBuilder b(s, h.L);
    for (int i = 0; i <= n; ++i) {
      const int v = 7 * i;
      const Locks end{i == 0 ? 1 : 0, 0, i == n ? 1 : 0};
      b.Anchor(v + 1, h.B[i], end, {v + 2});
      b.LineMiddle(v + 2, {h.BH[i], h.F[i], h.S[i], h.A[i], h.TH[i]}, {0, 0, end.Z}, v + 1, v + 7);
      b.Anchor(v + 7, h.T[i], end, {v + 6});
    }
    for (int i = 0; i <= n; ++i) {
      b.Seg(2 * i + 1, 7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4);
      b.Seg(2 * i + 2, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7);
    }
    for (int i = 0; i <= n - 1; ++i) {
      b.Straight(2 * n + 2 * i + 3, 7 * i + 1, 7 * i + 8);
      b.Straight(2 * n + 2 * i + 4, 7 * i + 14, 7 * i + 7);
    }
    for (int i = 0; i <= n; ++i) {
      std::vector<int> list;
      for (int k = 1; k <= i; ++k) list.push_back(2 * n + 2 * k + 1);
      list.push_back(2 * i + 1);
      list.push_back(2 * i + 2);
      for (int k = i; k >= 1; --k) list.push_back(2 * n + 2 * k + 2);
      b.ChineOf(i + 1, list);
    }
    OpenHullTail(b, n);
    std::vector<int> bow, stern;
    for (int i = 0; i <= n; ++i) {
      bow.push_back(7 * i + 1);
      stern.push_back(7 * i + 7);
    }
    b.BowTransom(h.B[0], h.S[n], bow);
    b.SternTransom(h.T[0], h.S[n], stern);
    return b.Finish(1, 1, 7, 1);
  });
}

}  // namespace plankora
