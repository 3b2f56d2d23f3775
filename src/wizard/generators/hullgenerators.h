// The wizard's hull generators: each turns the wizard's answers into a
// complete Design (the wizard's "1.3.1" form), which the finish step writes
// with WriteDesignText and then loads with the wizard's loader.
//
// A generator reads the WizardState and changes nothing in it. It first
// checks what it reads (counts 1 to 20, length 48 to 360 inches, arrays as
// long as the counts need, every coordinate finite; for a deck the deck-line
// order the deck-line screen gives) and refuses a failing state with a reason.
//
// The generators' own descriptions spell some of the wizard's state
// differently; this is where each lives here:
//
//   BoatLength, SliderLength, LengthDivisor   WizardLength (one length for
//                                             geometry, length line and divisor)
//   SectionChinePoints                        SectionChinePoints
//   BowEndChinePoints, SternEndChinePoints    BowChinePoints, SternChinePoints
//   BowEndPoints / SternEndPoints 1 and 4     btp1, btp4 / stp1, stp4
//   WizardPaddler1Weight                      WizardPaddlerWeight
//   ChineForeHandles, ChineAftHandles,        gen::HullFrame F, A, BH, TH (the
//   BowEndHandles, SternEndHandles, stem      generators keep their working
//   upper and lower handles                   points to themselves)
//   DeckBowPoint, SheerBow                    PlanBowEnd
//   DeckSternPoint, SheerStern                PlanSternEnd
//   DeckEdgeBowHandle, SheerBowHandle         PlanBowHandleA
//   DeckEdgeMidForeHandle, SheerBeamBowHandle PlanBowHandleB
//   DeckEdgeMidPoint, SheerBeam               PlanMaxBeam
//   DeckEdgeMidAftHandle, SheerBeamSternHandle PlanSternHandleB
//   DeckEdgeSternHandle, SheerSternHandle     PlanSternHandleA
//   CenterlineBowHandle, ForedeckCenterBowHandle        CrownBowHandleA
//   CenterlineMidForeHandle, ForedeckCenterEndHandle    CrownBowHandleB
//   CenterlineMidPoint, ForedeckCenterEnd               CrownTop
//   CenterlineMidAftHandle, AfterdeckCenterStartHandle  CrownSternHandleB
//   CenterlineSternHandle, AfterdeckCenterSternHandle   CrownSternHandleA
//   CenterlineSternPoint, AfterdeckCenterStern          CrownSternEnd
//   AfterdeckCenterStart                      CrownTop2
//   OpeningSideAft                            OpeningSide2
//   OpeningForeEndHandle, OpeningSideForeHandle  OpeningHandle3, OpeningHandle1
//   OpeningSideAftHandle, OpeningAftEndHandle    OpeningHandle2, OpeningHandle4
//   DeckLineBowPoints, DeckLineBowHandles     DeckPanelPoints[1], [2]
//   DeckLineMidForeHandles, ...ForeInnerHandles  DeckPanelPoints[7]
//   DeckLineMidPoints, ...ForeInnerPoints     DeckPanelPoints[5]
//   DeckLineMidAftHandles, ...AftInnerHandles DeckPanelPoints[8]
//   DeckLineAftInnerPoints                    DeckPanelPoints[6]
//   DeckLineSternHandles, DeckLineSternPoints DeckPanelPoints[4], [3]
//   TransomDeckLineCount, FirstOutboardDeckLine,  counted from the deck lines'
//   FirstSideDeckLine (DeckIndexCount2, DeckIndexMark)  stern ends, each line
//                                             classified once
#pragma once

#include <string>

#include "model/design.h"
#include "wizard/wizardstate.h"

namespace plankora {

struct GeneratorOutcome {
  bool Ok = false;
  std::string Reason;  // why the state was refused, for the message box
  Design design;
};

// Open hulls ("No Deck").
GeneratorOutcome DoBothStandard(const WizardState& s);
GeneratorOutcome DoStandardTransom(const WizardState& s);
// Transom bows, which the wizard's pages never choose (its bow list stays on
// "Standard"): a transom bow with a pointed stern, and transoms at both ends.
GeneratorOutcome DoTransomStandard(const WizardState& s);
GeneratorOutcome DoTransomTransom(const WizardState& s);
// Open hulls no page of the wizard leads to: the transom stern under a bow
// that bulges ahead of its top and foot; the transom bow with a stern that
// overhangs aft of its top and foot; both ends outward (Alt1), the standard
// bow with an overhanging stern (Alt2), a bulging bow with the standard
// stern (Alt3). Each end's furthest point is its tip (see openhulls.cpp).
GeneratorOutcome DoStandardTransomAlt(const WizardState& s);
GeneratorOutcome DoTransomStandardAlt(const WizardState& s);
GeneratorOutcome DoBothStandardAlt1(const WizardState& s);
GeneratorOutcome DoBothStandardAlt2(const WizardState& s);
GeneratorOutcome DoBothStandardAlt3(const WizardState& s);

// Covered decks: code 0 (deck lines from the centreline), code 1 (from the
// outer edge), code 10 (outer edge, transom stern) and codes 9 and 27
// (centreline, transom stern; code 27 builds code 9's boat).
GeneratorOutcome DoCoveredDeckBothStandard(const WizardState& s);
GeneratorOutcome DoCoveredDeckBothStandardEdges(const WizardState& s);
GeneratorOutcome DoCoveredDeckStandardTransomEdges(const WizardState& s);
GeneratorOutcome DoCoveredDeckStandardTransom(const WizardState& s);

// Covered ends with an open middle: code 2 (deck lines from the centreline),
// code 3 (from the sheer), and with a transom stern code 11 (centreline) and
// code 12 (sheer).
GeneratorOutcome DoBothStandardEndsCenter(const WizardState& s);
GeneratorOutcome DoBothStandardEndsEdges(const WizardState& s);
GeneratorOutcome DoStandardTransomEndsCenter(const WizardState& s);
GeneratorOutcome DoStandardTransomEndsEdges(const WizardState& s);

// Kayak cockpits: code 7 (deck lines from the centreline) and code 8 (from
// the sheer; its second name is the one the finish step picks when the deck
// is matched to the hull, and builds the same boat).
GeneratorOutcome DoBothStandardRecessedCenter(const WizardState& s);
GeneratorOutcome DoBothStandardRecessedEdges(const WizardState& s);
GeneratorOutcome DoBothStandardRecessedEdgesBUTTOCKS(const WizardState& s);

}  // namespace plankora
