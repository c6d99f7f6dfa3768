#pragma once
// The component kinds the drawn-floor benchmarks place: a definition of one
// template whose rows measure the drawn shape and give its volume.
#include <array>
#include <vector>

class TCaComponentSet;
class TCaProject;

namespace kvld::bench {

struct TKind {
    const char* Name;
    const char* Category;
    const char* SubClass;
    const char* Digitizer;
    const char* Measure;
    const char* MeasureCode;
    const char* Expr; // of "体积", in m3
    std::vector<std::array<const char*, 2>> Props; // number parameters in mm
};

// A definition of the kind in the project's definition list.
TCaComponentSet* Define(TCaProject& Project, const TKind& Kind);

} // namespace kvld::bench
