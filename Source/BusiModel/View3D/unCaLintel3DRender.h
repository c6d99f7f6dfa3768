#pragma once
// Lintels, coupling beams and hidden beams: one solid per plan polygon of the
// storey, a prism of the polygon hanging from the top for a rectangular
// section, the section carried along the polygon's centre line for another.
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include <memory>

class TCaMultiPolygon;

class TCaGuoGirder_Rectangle : public TCaBase3DObjectRender {
public:
    TCaGuoGirder_Rectangle();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaGuoGirder_Rectangle>(); }

    void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint) override;

    TCaMultiPolygon* Polygon = nullptr;

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& Parent) override;
    void SetPosition(kvld::TPoint3D& Position) override;
    void SetDirection(kvld::TPoint3D& Direction) override;
    void BuildShape(kvld::TSceneNode& Obj) override;
};

// The section extruded from the start of the polygon's centre line along it.
class TCaGuoGirder_NotRect : public TCaGuoGirder_Rectangle {
public:
    TCaGuoGirder_NotRect() { ShapeKind = "异形"; }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaGuoGirder_NotRect>(); }

    // The section's outline of the polygon last drawn.
    TCaVertDataTo3DCoord VertCoord;

protected:
    void SetPosition(kvld::TPoint3D& Position) override;
    void SetDirection(kvld::TPoint3D& Direction) override;
    void BuildShape(kvld::TSceneNode& Obj) override;

private:
    // The polygon's centre line, its first to its last point; false without one.
    bool CentreLine(GLineSeg& Line) const;
};

// The coupling and hidden beams share the lintel's solids.
template <const char* KCategory, const char* KSubClass, class TShape>
class TCaLintelRender : public TShape {
public:
    TCaLintelRender()
    {
        this->Category = KCategory;
        this->SubClass = KSubClass;
    }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaLintelRender>(); }
};

namespace kvld {
inline constexpr char kGirderCategory[] = "梁";
inline constexpr char kHiddenBeamCategory[] = "墙";
inline constexpr char kCouplingBeam[] = "连梁";
inline constexpr char kHiddenBeam[] = "暗梁";
} // namespace kvld

using TCaLGirder_Rectangle = TCaLintelRender<kvld::kGirderCategory, kvld::kCouplingBeam, TCaGuoGirder_Rectangle>;
using TCaLGirder_NotRect = TCaLintelRender<kvld::kGirderCategory, kvld::kCouplingBeam, TCaGuoGirder_NotRect>;
using TCaAGirder_Rectangle = TCaLintelRender<kvld::kHiddenBeamCategory, kvld::kHiddenBeam, TCaGuoGirder_Rectangle>;
using TCaAGirder_NotRect = TCaLintelRender<kvld::kHiddenBeamCategory, kvld::kHiddenBeam, TCaGuoGirder_NotRect>;
