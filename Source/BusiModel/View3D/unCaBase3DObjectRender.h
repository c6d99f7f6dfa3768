#pragma once
// The base of every component's render class: the fixed order in which a
// component is read, its elevations computed, its scene object created,
// shaped, coloured and placed. Shapes and positions are built in model units
// (plan X and Y in X and Z, elevation in Y); the object's position is turned
// into scene units (relative to the scene centre, / 100) at the end.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/View3D/kvldScene3D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaComponent;
class TCa3DObjectBoolOper;
class ICaComponentParameterizeShape;
class TObject;
namespace unCaMultiPolygon {
class TBoLoop;
}

class TCaBase3DObjectRender {
public:
    TCaBase3DObjectRender() = default;
    virtual ~TCaBase3DObjectRender() = default;
    TCaBase3DObjectRender(const TCaBase3DObjectRender&) = delete;
    TCaBase3DObjectRender& operator=(const TCaBase3DObjectRender&) = delete;

    // Renders one component as storey FloorNumberText under Parent (or into
    // the boolean operation's master group when the class needs it).
    virtual void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                        TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint);

    // The height that lifts a component of a floor range ("3-6", "B2-B1") to
    // the storey drawn: the sheet floor's height times (FloorNumber - first
    // storey of the range); 0 for a single storey or without a floor.
    double FloorOffset(std::string_view FloorNoText) const;
    static double FloorOffset(std::string_view FloorNoText, std::int32_t FloorNumber, bool HasFloor, double Height);
    // Two points: their midpoint; three or more: the centre of their bounding
    // box; fewer: (0, 0).
    static GPointF OutlineCentre(const TArrayGPointF& Points);
    static double ToScene(double L) { return L / 100; }
    // The points of a polygon loop as a plan point array.
    static TArrayGPointF LoopToPoints(const unCaMultiPolygon::TBoLoop& Loop);
    // The ring's points counter-clockwise, relative to (X, Y), at height 0:
    // the contour of a prism hanging from its object's position.
    static std::vector<kvld::TPoint3D> CounterClockwiseContour(TArrayGPointF Ring, double X, double Y);
    GPointF RelativeToCentre(double X, double Y) const { return {X - CentreX, Y - CentreY}; }

    double CentreX = 0;
    double CentreY = 0;
    double TopElevation = 0;
    double BottomElevation = 0;
    std::string ShapeKind;
    std::string SubClass;
    std::string Category;
    std::int32_t FloorNumber = 0;
    TCaComponent* Component = nullptr;
    ICaComponentParameterizeShape* ParamShape = nullptr;
    TCaBluePrint* BluePrint = nullptr;
    TCa3DObjectBoolOper* BoolOper = nullptr;
    bool NeedsBoolean = false;
    TCaComponent* OwnComponent = nullptr;
    bool UseOwnComponent = false;

protected:
    // A mesh child of Parent for a solid extruded from its contours with both
    // caps (kvld::BuildExtrusion along the node's Direction, which SetDirection
    // chooses); its vertices are built along that direction already.
    static kvld::TSceneNode* CreateExtrusion(kvld::TSceneNode& Parent);
    virtual kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& Parent) = 0;
    virtual void BuildObject(kvld::TSceneNode& Parent, kvld::TSceneNode& Obj);
    virtual void SetPosition(kvld::TPoint3D& Position) = 0;
    virtual void BuildShape(kvld::TSceneNode& Obj) = 0;
    virtual void SetDirection(kvld::TPoint3D& /*Direction*/) {}
    virtual void ApplyMaterial(kvld::TSceneNode& Obj);
    virtual std::string GetMaterialName();
    virtual ICaComponentParameterizeShape* GetParamShapeIntf(TObject* Component);
    virtual std::int32_t GetObjectTag();
    virtual void CalcElevations();
    virtual bool NeedsBooleanOperation() { return false; }
    virtual std::int32_t GetBooleanOperation() { return 1; }
    virtual void BuildBooleanOperand(kvld::TSceneNode& /*Parent*/, kvld::TSceneNode& /*Obj*/) {}
};

// A render class that draws as its parent and differs only in its keys; a
// shape kind given overrides the parent's.
template <class TParent, const char* KCategory, const char* KSubClass, const char* KShapeKind = nullptr>
class TCaRenderVariant : public TParent {
public:
    TCaRenderVariant()
    {
        this->Category = KCategory;
        this->SubClass = KSubClass;
        if constexpr (KShapeKind != nullptr)
            this->ShapeKind = KShapeKind;
    }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaRenderVariant>(); }
};

namespace kvld {

// The shape keys of the render list.
inline constexpr char kRectangleKind[] = "矩形";
inline constexpr char kNonRectKind[] = "异形";

// The colour of a selected component's glow.
inline constexpr TSceneColour kSelectedEmission{1.0F, 1.0F, 0.0F, 1.0F};

// A colour number (low byte red) as a colour with alpha 1.
TSceneColour ColourNumberToScene(std::int32_t Colour);

} // namespace kvld
