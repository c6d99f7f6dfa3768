#pragma once
// Transient lines that snapping intersects: axis lines, outline edges. Never saved.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <vector>

class TCaSnapLine : public TObject {
    KVLD_CLASS(TCaSnapLine, TObject)

public:
    TCaSnapLine() = default;
    TCaSnapLine(const GPointF& From, const GPointF& To) : P0(From), P1(To) {}

    GPointF P0;
    GPointF P1;
};

// Owns its lines.
class TCaSnapLinesList : public TObject {
    KVLD_CLASS(TCaSnapLinesList, TObject)

public:
    void AddLine(const GPointF& P0, const GPointF& P1);
    void Clear() { FLines.clear(); }
    int Count() const { return static_cast<int>(FLines.size()); }
    // Index must lie in 0..Count-1 (a list error otherwise).
    TCaSnapLine* GetLine(int Index) const;

private:
    std::vector<std::unique_ptr<TCaSnapLine>> FLines;
};
