/*
 * Draws a foundation by borrowing other render objects from the shared list. ChooseBodyRender maps
 * the sub-class to the render that draws the body, and Render runs it once, or once per segment
 * for a strip, before running the cushion's render on the same component. The borrowed objects
 * keep state between calls, so the centre, the segment and the own-component flag have to be set
 * before the pass that uses them.
 */
#include "BusiModel/View3D/unCaCombinedComp3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"

#include <string>

namespace {

// Draws the component's cushion in the component's own name; the flag is
// cleared again however the render ends.
class TOwnComponentScope {
public:
    TOwnComponentScope(TCaBase3DObjectRender& Render, TCaComponent* Own) : FRender(Render)
    {
        FRender.UseOwnComponent = true;
        FRender.OwnComponent = Own;
    }
    // The cushion render stays in the shared list, so a flag left set would carry over to the next
    // component it draws.
    ~TOwnComponentScope() { FRender.UseOwnComponent = false; }
    // A copy would clear the flag when it was destroyed, while the first scope was still in use.
    TOwnComponentScope(const TOwnComponentScope&) = delete;
    TOwnComponentScope& operator=(const TOwnComponentScope&) = delete;

private:
    TCaBase3DObjectRender& FRender;
};

bool IsStrip(std::string_view SubClass) { return SubClass == kvld::kBrickStrip || SubClass == kvld::kConcreteStrip; }

} // namespace

TCaBase3DObjectRender* TCaBaseCombinedComp3DRender::ChooseBodyRender(TObject* Component_)
{
    auto* component = dynamic_cast<TCaComponent*>(Component_);
    if (!component)
        return nullptr;
    const TCaBaseParameterizeShape* shape = component->GetParameterizeShape();
    // The class name of the parameter shape selects the variant of the body; without a shape the
    // key is empty.
    const std::string key = shape ? shape->ClassName() : std::string();
    const std::string subClass = component->GetCompSubClass();
    const TCa3DObjectRenderList& renders = kvld::Get3DObjectRenderList();
    // Foundation sub-classes are looked up under the category of the part whose form they borrow:
    // a foundation beam is found as a frame beam, a pile cap as a concrete column and a raft as a
    // cast-in-place slab. Other sub-classes are looked up under their own names.
    if (subClass == kvld::kFoundationBeam)
        return renders.Find("梁", "框架梁", key);
    if (IsStrip(subClass))
        return renders.Find(kvld::kFoundationCategory, "条形基础", "aaa");
    if (subClass == kvld::kIndependentFooting)
        return renders.Find(kvld::kFoundationCategory, "独基", key);
    if (subClass == kvld::kPileCap)
        return renders.Find("柱", "砼柱", "aaa");
    if (subClass == kvld::kRaft)
        return renders.Find("板", "现浇板", "");
    return renders.Find(component->GetCompCategory(), subClass, key);
}

void TCaBaseCombinedComp3DRender::Render(TObject* Component_, kvld::TSceneNode& Parent,
                                         std::string_view FloorNumberText, TCa3DObjectBoolOper* BoolOper_,
                                         TCaBluePrint* BluePrint_)
{
    auto* component = dynamic_cast<TCaComponent*>(Component_);
    if (!component || !component->HasCombinParam())
        return;
    ParamShape = component->GetParameterizeShapeIntf();
    // Each borrowed render gets this object's centre first, so the body and the cushion share one
    // origin.
    const auto pass = [&](TCaBase3DObjectRender& Render) {
        Render.CentreX = CentreX;
        Render.CentreY = CentreY;
        Render.Render(component, Parent, FloorNumberText, BoolOper_, BluePrint_);
    };
    if (TCaBase3DObjectRender* body = ChooseBodyRender(component)) {
        if (!IsStrip(component->GetCompSubClass())) {
            pass(*body);
        } else if (auto* segments = dynamic_cast<kvld::IStripSegmentRender*>(body)) {
            TCaDigitizerShape* drawn = component->GetDrawnShape();
            TCaPointList* points = drawn ? drawn->GetPointList() : nullptr;
            // Consecutive points form the segments and the last is not joined to the first: four
            // points give three passes. Fewer than two points give none.
            for (int i = 0; points && i + 1 < points->GetCount(); ++i) {
                const auto* p = dynamic_cast<const TCaPoint*>(points->GetItem(i));
                const auto* q = dynamic_cast<const TCaPoint*>(points->GetItem(i + 1));
                if (!p || !q)
                    continue;
                segments->SetSegment({p->GetX(), p->GetY()}, {q->GetX(), q->GetY()});
                pass(*body);
            }
        }
    }
    // Looked up apart from the body, so a foundation without a body render still gets its cushion.
    if (TCaBase3DObjectRender* cushion = kvld::Get3DObjectRenderList().Find(kvld::kFoundationCategory, "垫层", "")) {
        const TOwnComponentScope own(*cushion, component);
        pass(*cushion);
    }
}
