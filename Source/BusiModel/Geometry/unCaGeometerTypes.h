#pragma once
// Value types of plan geometry: doubles in millimetres, Y pointing up.
#include <vector>

struct GPointF {
    double X = 0;
    double Y = 0;

    friend bool operator==(const GPointF&, const GPointF&) = default;
};

// A segment from P0 to P1.
struct GLineSeg {
    GPointF P0;
    GPointF P1;

    friend bool operator==(const GLineSeg&, const GLineSeg&) = default;
};

// The line A*x + B*y + C = 0.
struct GLineEquation {
    double A = 0;
    double B = 0;
    double C = 0;

    friend bool operator==(const GLineEquation&, const GLineEquation&) = default;
};

// Working arrays; model objects that take part in undo keep their points in
// kvld::PageVector instead.
using TArrayGPointF = std::vector<GPointF>;
using TArrayGLineSeg = std::vector<GLineSeg>;
