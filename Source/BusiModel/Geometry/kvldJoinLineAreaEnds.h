#pragma once
// Where two linear outlines (an outer loop, a centre line as mid loop and the
// two side lines as side loops) meet end to end, their corners move to where
// their side lines cross, so that the outlines close against each other.
class TCaMultiPolygon;

namespace kvld {
// For each pair of centre-line ends of A and B within Distance whose lines
// are more than 0.0873 rad from parallel, the sides that face each other are
// crossed, and so are the two other sides; the corners at those ends (and the
// side loops' ends) move to the crossings. Joined and the answer: whether a
// pair was joined.
bool JoinLineAreaEnds(TCaMultiPolygon& A, TCaMultiPolygon& B, bool& Joined, double Distance);
} // namespace kvld
