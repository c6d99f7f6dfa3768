#pragma once
// Cushions: the outline of a cushion, or of the foundation a cushion lies
// under, as a grey slab whose top is the component's bottom and whose
// thickness is its "垫层厚度".
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/View3D/unCaBoard3DRender.h"

#include <memory>

class TCaCushion : public TCaConcretBoard {
public:
    TCaCushion();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaCushion>(); }

    void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint) override;

protected:
    void CalcElevations() override;
    void ApplyMaterial(kvld::TSceneNode& Obj) override;

private:
    TCaMultiPolygon FOutline;
};

namespace kvld {
// Every cushion's colour, whatever its component's.
inline constexpr TSceneColour kCushionColour{0.7529F, 0.7529F, 0.7529F, 1.0F};
} // namespace kvld
