#pragma once
// Independent footings of the footing shapes as boxes and frustums, one per
// step: a block, a stepped block of three, or a block carrying a sloped top;
// a footing of a custom shape is the prism of its outline. Boxes and frustums
// end 4 mm below the heights they are built for.
#include "BusiModel/View3D/unCaPillar3DRender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaSingleBase : public TCaConcretPillar_NonRect {
public:
    TCaSingleBase();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaSingleBase>(); }

    // One object per primitive of the footing's shape. What fails reaches the
    // caller, which names the component; the primitives built stay.
    void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint) override;

    std::string ShapeClassName;
    std::int32_t StepIndex = 0;

protected:
    void SetPosition(kvld::TPoint3D& Position) override;
    void BuildShape(kvld::TSceneNode& Obj) override;

private:
    enum class TPiece : std::uint8_t { Cube, Frustum, Extrusion };

    void BuildPiece(kvld::TSceneNode& Parent, TPiece Piece);
    void BuildCube(kvld::TSceneNode& Obj);
    void BuildFrustum(kvld::TSceneNode& Obj);
    double ShapeNumber(std::string_view Name) const;
    // The section's rotation, degrees.
    double ShapeAngle() const;
    bool IsCustomShape() const { return ShapeClassName == "TCaCustomParameterizeShape"; }

    TPiece FPiece = TPiece::Cube;
};

namespace kvld {

// A closed frustum centred on the origin (scene units): its base Height / 2
// below, Width x Depth along X and Z, its top TopWidth x TopDepth, turned
// about the vertical by Angle degrees as the kit's turn angle turns it
// (clockwise in plan, as the section's outline is turned). Equal sizes make a
// box.
void AddFrustum(TSceneMesh& Mesh, double Width, double Depth, double TopWidth, double TopDepth, double Height,
                double Angle);

} // namespace kvld
