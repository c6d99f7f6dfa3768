#pragma once
// The geometry's part of the application context: the point factory and the
// boolean operation manager.
#include <memory>

class TCa2DBoolOperManage;
class TCaPointFactory;

namespace kvld {

struct TGeometryState {
    TGeometryState();
    ~TGeometryState();

    std::unique_ptr<TCaPointFactory> FPointFactory;
    std::unique_ptr<TCa2DBoolOperManage> FBoolOperManage;
};

// The part of the current context (added by StartModel).
TGeometryState& GeometryState();

} // namespace kvld
