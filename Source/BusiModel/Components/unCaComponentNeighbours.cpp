// What lies around a project component: the components below, above and at
// its top that the neighbour search found, the beams and slabs among them, and
// the wall relation segments the steel analysis keeps on a wall.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <exception>

namespace {

void AppendPath(kvld::PageVector<kvld::PageString>& Paths, TCaComponent* Component)
{
    if (Component)
        Paths.emplace_back(Component->GetIDPath());
}

bool IsBeam(TCaComponent& Component) { return Component.GetCategory() == "梁"; }

// The height in mm a beam gives: "梁高" of a beam without spans, the largest
// section height ("高") of the spans that Counts lets in otherwise.
template <class TCounts> double BeamHeightOf(TCaComponent& Beam, TCounts Counts)
{
    if (Beam.GetChildCount() == 0)
        return Beam.HasParam("梁高") ? ConvertUnitValue(Beam.GetParamUnit("梁高"), "mm", Beam.GetParamValue("梁高")) : 0;
    double largest = 0;
    for (int i = 0; i < Beam.GetChildCount(); ++i)
        if (auto* span = dynamic_cast<TCaComponent*>(Beam.GetChild(i)))
            if (auto* shape = dynamic_cast<ICaScript*>(span->GetParameterizeShape()); shape && Counts(*span)) {
                double height = 0;
                std::string unit;
                if (shape->GetVarValue("高", height, unit))
                    largest = std::max(largest, height);
            }
    return largest;
}

} // namespace

std::vector<TCaComponent*> TCaComponent::ResolveComps(const kvld::PageVector<kvld::PageString>& Paths)
{
    std::vector<TCaComponent*> found;
    TObject* root = GetRoot();
    if (!root || root == this)
        return found;
    for (const kvld::PageString& path : Paths) {
        try {
            if (auto* component = kvld::FastCast<TCaComponent>(kvld::FindByIDPathKept(root, path.view())))
                found.push_back(component);
        } catch (const std::exception&) {
            // A path that no longer resolves names a component that is gone.
        }
    }
    return found;
}

std::vector<TCaComponent*> TCaComponent::GetBelowCompList() { return ResolveComps(FBelowCompList); }
std::vector<TCaComponent*> TCaComponent::GetAboveCompList() { return ResolveComps(FAboveCompList); }
std::vector<TCaComponent*> TCaComponent::GetTopInterSectCompList() { return ResolveComps(FTopInterSectCompList); }
void TCaComponent::AddBelowComp(TCaComponent* Component)
{
    KeepLinksForUndo();
    AppendPath(FBelowCompList, Component);
}
void TCaComponent::AddAboveComp(TCaComponent* Component)
{
    KeepLinksForUndo();
    AppendPath(FAboveCompList, Component);
}
void TCaComponent::AddTopInterSectComp(TCaComponent* Component)
{
    KeepLinksForUndo();
    AppendPath(FTopInterSectCompList, Component);
}

void TCaComponent::ClearRelationLists()
{
    KeepLinksForUndo();
    FBelowCompList.clear();
    FAboveCompList.clear();
    FTopInterSectCompList.clear();
}

TCaComponent* TCaComponent::GetFirstAboveComp()
{
    const std::vector<TCaComponent*> above = GetAboveCompList();
    return above.empty() ? nullptr : above.front();
}

TCaComponent* TCaComponent::FindBelowCompByCategory(std::string_view Category)
{
    for (TCaComponent* below : GetBelowCompList())
        if (below->GetCategory() == Category)
            return below;
    return nullptr;
}

TCaComponent* TCaComponent::GetBeamOrSlabBelow()
{
    for (TCaComponent* below : GetBelowCompList())
        if (const std::string category = below->GetCategory();
            category == "梁" || category == "板" || category == "基础工程")
            return below;
    return nullptr;
}

TCaComponent* TCaComponent::GetTopBeam()
{
    for (TCaComponent* top : GetTopInterSectCompList()) {
        const std::string category = top->GetCategory();
        if ((category == "梁" && !kvld::SameText(top->GetSubClass(), "圈梁")) || category == "板")
            return top;
    }
    return nullptr;
}

double TCaComponent::GetMaxBelowBeamHeight()
{
    double largest = 0;
    for (TCaComponent* below : GetBelowCompList())
        if (IsBeam(*below))
            largest = std::max(largest, BeamHeightOf(*below, [](TCaComponent&) { return true; }));
    return largest;
}

bool TCaComponent::GenWallInfoList(const std::vector<TWallRelaCompInfo>& Records)
{
    FWallRelaCompInfoList.assign(Records.begin(), Records.end());
    FWallRelaCompPaths.clear();
    return true;
}

std::int32_t TCaComponent::GetWallRelaInfoValue(int Index, int Kind) const
{
    if (Index < 0 || Index >= static_cast<int>(FWallRelaCompInfoList.size()) || Kind < 0 || Kind > 2)
        return 0;
    return FWallRelaCompInfoList[static_cast<std::size_t>(Index)].FValues[Kind];
}

std::string TCaComponent::GetCompSpanInfoByParam(std::string_view, std::string& Text)
{
    Text = ParamExprOf("跨数量");
    return Text;
}

double TCaComponent::CalcTopBeamHeight()
{
    std::vector<TCaComponent*> beams;
    CollectCrossingBeams(beams);
    TCaDigitizerShape* pillar = GetDrawnShape();
    if (!pillar)
        return 0;
    double largest = 0;
    for (TCaComponent* beam : beams)
        if (TCaDigitizerShape* beamShape = beam->GetDrawnShape())
            largest = std::max(largest, BeamHeightOf(*beam, [&](TCaComponent& Span) {
                                   return pillar->CentreInsideFloorPolygon(Span.GetFloorNo(), Span.GetPolygonID(),
                                                                           beamShape);
                               }));
    return largest;
}

double TCaComponent::CalcPillarClearHeight()
{
    double height = 0;
    std::string unit = "mm";
    GetVariableValue("柱高", height, unit);
    double top = FTopBeamHeight;
    GetMaxSlabThickness(top);
    return top < height ? height - top : 0;
}

bool TCaComponent::UpdatePillarHeights()
{
    // The clear height is read from the elevations: an elevation edited since
    // the last calculation is brought up to date first, or this run would keep
    // the old height (and a pillar never calculated would read 0).
    CalculateAllParams();
    const double clearBefore = FPillarClearHeight;
    FTopBeamHeight = CalcTopBeamHeight();
    FPillarClearHeight = CalcPillarClearHeight();
    if (FPillarClearHeight == clearBefore)
        return false;
    // What read the old clear height is stale, as a full calculation's
    // notice would make it: the parameters, the component and its quantities.
    ForwardChangeNotify(ParamListObject(), this, cdDownward, nullptr, 3);
    SetIsCalculated(false);
    InvalidateQty(this, nullptr);
    return true;
}
