#pragma once
// A generated floor drawing of beams for the beam recognition benchmarks:
// rows of horizontal beams and columns of vertical beams between them, each
// drawn as three spans of edge pairs across 400-wide supports, with a
// collective label (a leader, the name line and two bar lines) and an in-situ
// text; support outlines, noise lines and noise texts on other layers fill up
// the count. Beam names are KL1, KL2, ... one per beam.
#include "BusiModel/CadRecognition/RecognitionDrawing.h"

namespace kvld::bench {

inline constexpr double kBeamSpan = 3000;
inline constexpr double kBeamSupport = 400;
inline constexpr double kBeamLength = 3 * kBeamSpan + 2 * kBeamSupport;
inline constexpr double kBeamColumnGap = 1000;
inline constexpr double kBeamRowPitch = 6000;
inline constexpr double kBeamWidth = 300;

// Horizontal beams per row and rows for a drawing of about Entities entities.
int BeamFloorSide(int Entities);

// The drawing of about Entities entities; Beams gets the number of beams drawn.
kvld::cad::test::TRecognitionDrawing BeamFloorDrawing(int Entities, int& Beams);

// Drawing points of an edge of the first beam and of its label's name line:
// the two picks of a run.
inline constexpr double kBeamEdgePickX = kBeamSpan / 2 + 500;
inline constexpr double kBeamEdgePickY = 0;
inline constexpr double kBeamLabelPickX = kBeamSpan / 2 + 40;
inline constexpr double kBeamLabelPickY = kBeamWidth / 2 + 870;

} // namespace kvld::bench
