#pragma once
// The classifier of closed pillar outlines by their figure. The match library
// of the recognition engines is not read yet: the classifier knows the
// rectangle (four right-angled corners) and answers "UNKNOWN SHAPE" for every
// other outline, which then becomes a user-defined section.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaPatternRecognition {
public:
    // The figure's name ("矩形"), else "UNKNOWN SHAPE".
    void RecognizeShape(const TArrayGPointF& Points, std::string& Name) const;
};

// The program's one classifier.
const TCaPatternRecognition& GetPatternRecognition();
