// The foundation elevations: the top of the foundation or foundation beam a
// component stands on, among the shapes of the first building floor's sheets.
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldVerticalModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <initializer_list>

KVLD_DEFINE_CLASS(TCaElevationCalc, TObject, nullptr, {})

using kvld::SameText;

namespace {

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Names)
{
    return std::any_of(Names.begin(), Names.end(), [&](std::string_view Name) { return SameText(Text, Name); });
}

// Gives nullptr when the shape offers no deduction view or its component is not of the wanted
// kind, so callers need just one check.
kvld::IDeductionPrjComponent* PrjComponentOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    return shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
}

// A vertex of the shape in or on the outline.
bool HasVertexIn(kvld::IElevationShape& Shape, const TArrayGPointF& Outline)
{
    if (Outline.empty())
        return false;
    const TArrayGPointF vertices = Shape.GetVertices();
    return std::any_of(vertices.begin(), vertices.end(), [&](const GPointF& P) {
        // The results 0 and -1 are the two that count as in or on the outline.
        const int where = PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), P);
        return where == 0 || where == -1;
    });
}

} // namespace

TCaElevationCalc::TCaElevationCalc(TObject* Project) : FProject(Project)
{
    // Without an argument the current project is used; FProject stays nullptr if that is no
    // TObject.
    if (!FProject)
        FProject = dynamic_cast<TObject*>(kvld::CurrentProject());
}

bool TCaElevationCalc::GetFoundationElevation(TObject* Component, std::string_view Name, double& Value)
{
    if (!AsIntf<kvld::IElevationComponent>(Component))
        return false;
    if (Name == "基础顶标高")
        return GetFoundationTopElevation(Component, Value);
    if (Name == "基础梁顶标高")
        return GetFoundationBeamTopElevation(Component, Value);
    return false;
}

bool TCaElevationCalc::IsFoundationKind(std::string_view Category, std::string_view SubClass)
{
    return SameText(Category, "基础工程")
           && IsOneOf(SubClass, {"砼条基", "砖石条基", "独立基础", "满堂基础", "设备基础", "桩承台"});
}

bool TCaElevationCalc::IsFoundationBeamKind(std::string_view Category, std::string_view SubClass)
{
    return SameText(Category, "基础工程") && SameText(SubClass, "基础梁");
}

void TCaElevationCalc::CollectFirstFloorBluePrints(std::vector<TObject*>& List)
{
    List.clear();
    auto* floors = AsIntf<kvld::IElevationProject>(FProject);
    auto* sheets = AsIntf<kvld::IVerticalDeductionProject>(FProject);
    // This call fills FFirstFloorNo, which FindTopElevation later uses to pick the floor instance.
    // When it fails, the list stays empty.
    if (!floors || !sheets || !floors->GetFirstBuildingFloorNo(FFirstFloorNo))
        return;
    for (int i = 0; i < sheets->GetBluePrintCount(); ++i) {
        TObject* sheet = sheets->GetBluePrint(i);
        auto* map = AsIntf<kvld::IElevationSheet>(sheet);
        if (!map)
            continue;
        // There is no stop at the first match, so a sheet mapped twice to the floor is listed
        // twice, and CollectShapes then lists its shapes twice as well.
        for (const std::string& name : map->GetMappedFloorNames())
            if (SameText(name, FFirstFloorNo))
                List.push_back(sheet);
    }
}

// Shared by both kinds; IsKind is one of the static kind tests and gets the category and sub-class
// of the component behind each shape. List is emptied first, so earlier contents are lost.
template <class TKind> void TCaElevationCalc::CollectShapes(std::vector<TObject*>& List, TKind IsKind)
{
    List.clear();
    std::vector<TObject*> sheets;
    CollectFirstFloorBluePrints(sheets);
    for (TObject* sheet : sheets) {
        auto* shapes = AsIntf<kvld::IVerticalDeductionSheet>(sheet);
        for (int i = 0; shapes && i < shapes->GetShapeCount(); ++i) {
            TObject* shape = shapes->GetShape(i);
            if (kvld::IDeductionPrjComponent* comp = PrjComponentOf(shape);
                comp && IsKind(comp->GetCompCategory(), comp->GetCompSubClass()))
                List.push_back(shape);
        }
    }
}

void TCaElevationCalc::CollectFoundationShapes(std::vector<TObject*>& List) { CollectShapes(List, &IsFoundationKind); }

void TCaElevationCalc::CollectFoundationBeamShapes(std::vector<TObject*>& List)
{
    CollectShapes(List, &IsFoundationBeamKind);
}

bool TCaElevationCalc::RestsOnFoundation(TObject* Shape, TObject* Foundation)
{
    auto* shape = AsIntf<kvld::IElevationShape>(Shape);
    auto* foundation = AsIntf<kvld::IElevationShape>(Foundation);
    if (!shape || !foundation || !shape->IsOnBluePrint() || !foundation->IsOnBluePrint())
        return false;
    // The test runs one way only: a small foundation lying between the vertices of a large shape
    // contains none of them and does not count.
    return HasVertexIn(*shape, foundation->GetOutlinePolygon());
}

bool TCaElevationCalc::RestsOnFoundationBeam(TObject* Shape, TObject* Beam, std::string_view SubClass,
                                             std::string_view Category)
{
    auto* shape = AsIntf<kvld::IElevationShape>(Shape);
    auto* beam = AsIntf<kvld::IElevationShape>(Beam);
    if (!shape || !beam || !shape->IsOnBluePrint() || !beam->IsOnBluePrint())
        return false;
    const TArrayGPointF outline = beam->GetOutlinePolygon();
    if (SameText(Category, "墙")) {
        const std::array<GLineSeg, 3> sides = shape->GetWallSideLines();
        const TArrayGPointF vertices = beam->GetVertices();
        // The beam's direction is taken from its first two vertices alone; with fewer than two, a
        // default segment takes its place.
        const GLineSeg beamLine = vertices.size() >= 2 ? GLineSeg{vertices[0], vertices[1]} : GLineSeg{};
        // One side line stands for the wall's direction, but below it is enough that any of the
        // three touches the outline.
        if (!IsSegmentsParallel(sides[1], beamLine, 1e-6))
            return false;
        return std::any_of(sides.begin(), sides.end(),
                           [&](const GLineSeg& Side) { return IsSegmentTouchPolygon(Side, outline, 1e-6); });
    }
    // Other kinds of component never rest on a foundation beam, so FindTopElevation gives them the
    // floor's bottom elevation.
    return SubClass == "构造柱" && HasVertexIn(*shape, outline);
}

bool TCaElevationCalc::GetFoundationTopElevation(TObject* Component, double& Value)
{
    return FindTopElevation(Component, false, Value);
}

bool TCaElevationCalc::GetFoundationBeamTopElevation(TObject* Component, double& Value)
{
    return FindTopElevation(Component, true, Value);
}

// Collects the candidate shapes, takes the first one the component rests on, and reads "顶标高" from
// that candidate's instance on the first building floor. Collecting has to come first, since it
// also sets FFirstFloorNo.
bool TCaElevationCalc::FindTopElevation(TObject* Component, bool Beams, double& Value)
{
    auto* comp = AsIntf<kvld::IElevationComponent>(Component);
    auto* params = AsIntf<kvld::IMediatorComponent>(Component);
    TObject* shape = comp ? comp->GetOwnDigitizerShape() : nullptr;
    if (!shape || !params)
        return false;
    const std::string category = params->GetCompCategory();
    const std::string subClass = params->GetCompSubClass();
    std::vector<TObject*> candidates;
    if (Beams)
        CollectFoundationBeamShapes(candidates);
    else
        CollectFoundationShapes(candidates);
    // List order decides, not height: with two foundations under the component, the first one
    // listed that has a "顶标高" gives the value.
    for (TObject* candidate : candidates) {
        const bool rests = Beams ? RestsOnFoundationBeam(shape, candidate, subClass, category)
                                 : RestsOnFoundation(shape, candidate);
        // Each step yields nullptr if the one before it did, so a candidate that does not carry
        // the component or has no instance on that floor is skipped by the check below.
        kvld::IDeductionPrjComponent* prj = rests ? PrjComponentOf(candidate) : nullptr;
        TObject* instance = prj ? prj->FindFloorComponentByNo(FFirstFloorNo) : nullptr;
        auto* top = AsIntf<kvld::IMediatorComponent>(instance);
        if (!top || !top->HasParam("顶标高"))
            continue;
        auto* state = AsIntf<kvld::IElevationComponent>(instance);
        // Stops here instead of trying the next candidate, because going on could end in the
        // floor's bottom elevation although a foundation was found. Value stays unwritten.
        if (!state || !state->IsParamCalculated("顶标高"))
            return false;
        // The value is passed on in the parameter's own unit, unlike GetTopBottomElevationMM,
        // which converts to mm.
        Value = top->GetParamValue("顶标高");
        return true;
    }
    // Also reached when no sheet or shape was collected at all. The result is true here too, so
    // the caller can't tell this fallback from a foundation's top.
    Value = comp->GetFloorBottomElevation();
    return true;
}
