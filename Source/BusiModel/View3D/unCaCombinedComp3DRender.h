#pragma once
// Foundations are drawn by delegation: the render of a foundation picks the
// render object that draws its body (a frame beam, a strip segment, a slab, a
// pile cap or a footing) and then lays the foundation's cushion under it.
// These classes build no object of their own.
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include <memory>

class TCaBaseCombinedComp3DRender : public TCaBase3DObjectRender {
public:
    // Nothing without a combined-parameter group; else the body, for a strip
    // foundation once per segment of its drawn points, then the cushion.
    void Render(TObject* Component, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                TCa3DObjectBoolOper* BoolOper, TCaBluePrint* BluePrint) override;

    // The render object of the body, by the foundation's sub-class; nullptr
    // when there is none.
    virtual TCaBase3DObjectRender* ChooseBodyRender(TObject* Component);

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode& /*Parent*/) override { return nullptr; }
    void SetPosition(kvld::TPoint3D& /*Position*/) override {}
    void BuildShape(kvld::TSceneNode& /*Obj*/) override {}
    // The one stored from the foundation before the body is chosen.
    ICaComponentParameterizeShape* GetParamShapeIntf(TObject* /*Component*/) override { return ParamShape; }
};

namespace kvld {

// The body of a strip foundation draws one straight segment at a time: it is
// given each segment before it renders.
class IStripSegmentRender {
public:
    virtual void SetSegment(const GPointF& Start, const GPointF& End) = 0;

protected:
    ~IStripSegmentRender() = default;
};

inline constexpr char kFoundationCategory[] = "基础工程";
inline constexpr char kFoundationBeam[] = "基础梁";
inline constexpr char kBrickStrip[] = "砖石条基";
inline constexpr char kConcreteStrip[] = "砼条基";
inline constexpr char kRaft[] = "筏板";
inline constexpr char kPileCap[] = "桩承台";
inline constexpr char kIndependentFooting[] = "独立基础";

} // namespace kvld

using TCaBaseGirder = TCaRenderVariant<TCaBaseCombinedComp3DRender, kvld::kFoundationCategory, kvld::kFoundationBeam,
                                       kvld::kNonRectKind>;
using TCaBaseGirder_Rect = TCaRenderVariant<TCaBaseCombinedComp3DRender, kvld::kFoundationCategory,
                                            kvld::kFoundationBeam, kvld::kRectangleKind>;
using TCaBrickBarBase = TCaRenderVariant<TCaBaseCombinedComp3DRender, kvld::kFoundationCategory, kvld::kBrickStrip,
                                         kvld::kNonRectKind>;
using TCaConcreteBarBase = TCaRenderVariant<TCaBrickBarBase, kvld::kFoundationCategory, kvld::kConcreteStrip>;
using TCaRaftBoard =
    TCaRenderVariant<TCaBaseCombinedComp3DRender, kvld::kFoundationCategory, kvld::kRaft, kvld::kNonRectKind>;
using TCaPegStage =
    TCaRenderVariant<TCaBaseCombinedComp3DRender, kvld::kFoundationCategory, kvld::kPileCap, kvld::kNonRectKind>;
using TCaIndependenceBase = TCaRenderVariant<TCaBaseCombinedComp3DRender, kvld::kFoundationCategory,
                                             kvld::kIndependentFooting, kvld::kNonRectKind>;
