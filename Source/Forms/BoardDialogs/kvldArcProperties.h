#pragma once
// What the arc-point dialog "弧形点属性" decides without its widgets: whether
// an arc vertex is split into a number of segments or by degrees per point,
// the two values, and the check "确定" makes before they go to the vertex.
#include <string>

class TCaDigitizerPoint;

namespace kvld {

class TArcProperties {
public:
    enum class TMode { None, Segments, Degrees };
    // What "确定" came to: closed, or a value refused (its edit takes the
    // focus), or no choice made; only Closed ends the dialog.
    enum class TOkAnswer { Closed, SegmentsRefused, DegreesRefused, NoChoice };

    // False without a vertex; otherwise the mode and both values from it.
    bool Init(TCaDigitizerPoint* Point);
    // The refusal's message; empty for the other answers.
    static std::string MessageOf(TOkAnswer Answer);
    // The chosen value goes to the vertex with its mode, unless it is 0.
    TOkAnswer Apply() const;

    TMode Mode = TMode::None;
    double Segments = 2;
    double Degrees = 1;

private:
    TCaDigitizerPoint* FPoint = nullptr;
};

} // namespace kvld
