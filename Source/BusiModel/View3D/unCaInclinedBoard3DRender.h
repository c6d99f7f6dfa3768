#pragma once
// Sloped slabs: a closed solid whose top face runs through the slab's points
// at their own elevations and whose bottom lies the slab's thickness lower,
// with the magenta slope arrow over it when the slope data ask for one.
#include "BusiModel/View3D/unCaBoard3DRender.h"

#include <memory>

class TCaInclinedConcreBoard : public TCaConcretBoard {
public:
    TCaInclinedConcreBoard();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaInclinedConcreBoard>(); }

protected:
    // A mesh built in place: no extrusion direction.
    void SetDirection(kvld::TPoint3D& /*Direction*/) override {}
    void BuildShape(kvld::TSceneNode& Obj) override;
};

namespace kvld {
inline constexpr TSceneColour kSlopeArrowColour{1.0F, 0.0F, 1.0F, 1.0F};
inline constexpr TSceneColour kSelectedSlopeColour{1.0F, 1.0F, 0.647F, 1.0F};
} // namespace kvld
