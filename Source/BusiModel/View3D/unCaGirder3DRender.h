#pragma once
// Beams drawn span by span: a rectangular span as a box of its span's
// section (cut by its side profile, through the 3D boolean, when its bottom
// or, for a foundation beam, its top slopes alone), another section carried
// along the span.
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include <memory>

class TCaBaseParameterizeShape;
class TCaPrjCompSpan;

class TCaFrameGirder_Rectangle : public TCaBase3DObjectRender {
public:
    TCaFrameGirder_Rectangle();
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaFrameGirder_Rectangle>(); }

    void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint) override;

    double NetLength = 0;
    double Width = 0;
    // Of the span's end support; kept, not drawn.
    double SupportValue = 0;
    TCaPrjCompSpan* Span = nullptr;
    double StartTop = 0;
    double EndTop = 0;
    double StartBottom = 0;
    double EndBottom = 0;

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& Parent) override;
    void SetPosition(kvld::TPoint3D& Position) override;
    void SetDirection(kvld::TPoint3D& Direction) override;
    void BuildShape(kvld::TSceneNode& Obj) override;
    bool NeedsBooleanOperation() override;
    std::int32_t GetBooleanOperation() override { return 2; }
    void BuildBooleanOperand(kvld::TSceneNode& Parent, kvld::TSceneNode& Obj) override;

    // The span's ends, and its line moved across to the beam's centre.
    GPointF SpanStart() const;
    GPointF SpanEnd() const;
    GLineSeg CentreLine() const { return FCentreLine; }
    double SpanLength() const;

private:
    // The moved line asks the span for its beam's width, which looks the beam
    // up by its path: found once per span, not for every face built along it.
    GLineSeg FindCentreLine() const;
    GLineSeg FCentreLine{};
};

// A section of another shape extruded from the span's start along the span.
class TCaFrameGirder_NotRect : public TCaFrameGirder_Rectangle {
public:
    TCaFrameGirder_NotRect() { ShapeKind = "异形"; }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaFrameGirder_NotRect>(); }

    // The section's outline of the span last drawn.
    TCaVertDataTo3DCoord VertCoord;

protected:
    void SetPosition(kvld::TPoint3D& Position) override;
    void BuildShape(kvld::TSceneNode& Obj) override;
};

// The girders of other kinds share the frame girder's solids.
template <const char* KSubClass, class TShape>
class TCaGirderRender : public TShape {
public:
    TCaGirderRender() { this->SubClass = KSubClass; }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TCaGirderRender>(); }
};

namespace kvld {
inline constexpr char kNotFrameGirder[] = "非框架梁";
inline constexpr char kIndeGirder[] = "独立梁";
inline constexpr char kRoofFrameGirder[] = "屋面框架梁";
} // namespace kvld

using TCaNotFrameGirder_Rectangle = TCaGirderRender<kvld::kNotFrameGirder, TCaFrameGirder_Rectangle>;
using TCaNotFrameGirder_NotRect = TCaGirderRender<kvld::kNotFrameGirder, TCaFrameGirder_NotRect>;
using TCaIndeGirder_Rectangle = TCaGirderRender<kvld::kIndeGirder, TCaFrameGirder_Rectangle>;
using TCaIndeGirder_NotRect = TCaGirderRender<kvld::kIndeGirder, TCaFrameGirder_NotRect>;
using TCaRoofFrameGirder_Rectangle = TCaGirderRender<kvld::kRoofFrameGirder, TCaFrameGirder_Rectangle>;
using TCaRoofFrameGirder_NotRect = TCaGirderRender<kvld::kRoofFrameGirder, TCaFrameGirder_NotRect>;

namespace kvld {

// The section's outline, turned half about the extrusion (upright, its x
// across to the other side), extruded from the object's position
// Length along the plan unit Direction; nothing for a shape without outline.
// The outline, converted into Outline, is centred on its middle, or kept
// round the section's base point when AroundBasePoint is set.
void ExtrudeSectionAlong(TCaBaseParameterizeShape* Section, const GPointF& Direction, double Length,
                         TCaVertDataTo3DCoord& Outline, TSceneMesh& Mesh, bool AroundBasePoint = false);

// A closed six-faced solid: Corners 0-3 the bottom face counter-clockwise
// seen from above, 4-7 the top face above them.
void AddHexahedron(TSceneMesh& Mesh, const std::array<TPoint3D, 8>& Corners);

} // namespace kvld
