/*
 * Sorts a project's sheets into those mapped to its first floor and those mapped to its second,
 * and finds the foundation shapes that lie under given points. The two sheet lists mean something
 * only after Collect has answered true; CollectOrRefuse wraps it and tells the user why nothing
 * can be done. The free functions lead from a sheet to its shapes, from a shape to its component,
 * and from there to section outlines or floor parameters. The pointers they return stay owned by
 * the project's objects.
 */
#include "BusiModel/Commands/Generation/kvldFoundationFloorSheets.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

// The polygons of the component's first section shape; nullptr without.
TCaMultiPolygonList* SectionPolygons(TCaBluePrintComponent& Component)
{
    TCaDigitizerShape* shape = FirstSectionShape(Component);
    return shape ? shape->GetMultiPolygonList() : nullptr;
}

// One contained point is enough. A polygon that lies between the points without containing one is
// not found, and without points the answer is false.
bool ContainsAny(const TCaMultiPolygonList& Polygons, const TArrayGPointF& Points)
{
    for (int i = 0; i < Polygons.GetCount(); ++i) {
        // Only the outer loop is tested, so a point inside a hole still counts as contained.
        const TArrayGPointF outline = Polygons.GetPolygon(i)->GetOuterLoop().GetPointArray();
        const int count = static_cast<int>(outline.size());
        for (const GPointF& point : Points)
            if (count > 0 && PointInPolygon(outline.data(), count, point) != 2)
                return true;
    }
    return false;
}

} // namespace

// Compares exactly, letter case included, unlike the SameText used for floor numbers; an empty
// list matches nothing.
bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

bool TFoundationFloorSheets::Collect(TCaProject& Project)
{
    // Cleared before the first early return, so a failed call leaves nothing from an earlier one.
    FFoundationFloorNo.clear();
    FUpperFloorNo.clear();
    FFoundationSheets.clear();
    FUpperSheets.clear();
    auto* floors = dynamic_cast<TCaInterFloorList*>(Project.GetInterFloorList());
    if (!floors)
        return false;
    // Sorts the project's own list, before its first and second floors are asked for.
    floors->SortByFloorNo();
    const TCaInterFloor* foundation = floors->GetFirstFloor();
    const TCaInterFloor* upper = floors->GetSecondFloor();
    if (!foundation || !upper)
        return false;
    FFoundationFloorNo = NumberTextToFloorNo(std::to_string(foundation->GetFloorSeqNo()));
    FUpperFloorNo = NumberTextToFloorNo(std::to_string(upper->GetFloorSeqNo()));
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    for (int i = 0; sheets && i < sheets->GetCount(); ++i) {
        TCaBluePrint* sheet = sheets->EntryAt(i);
        for (TCaBaseFloor* floor : sheet->GetMapToFloor()->GetFloorList()) {
            // Two independent tests: a sheet mapped to both floors enters both lists.
            if (SameText(floor->GetFloorNo(), FFoundationFloorNo))
                FFoundationSheets.push_back(sheet);
            if (SameText(floor->GetFloorNo(), FUpperFloorNo))
                FUpperSheets.push_back(sheet);
        }
    }
    return true;
}

bool TFoundationFloorSheets::CollectOrRefuse(TCaProject& Project, std::string_view Consequence)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    const char* refusal = nullptr;
    if (!sheets || sheets->GetCount() == 0)
        refusal = "当前工程没有图纸,";
    else if (!Collect(Project))
        refusal = "当前工程没有基础层或只有基础层,";
    else if (FFoundationSheets.empty() || FUpperSheets.empty())
        refusal = "当前工程基础层或基础层上层没有关联图纸,";
    if (!refusal)
        return true;
    ShowInformation(std::string(refusal) + std::string(Consequence));
    return false;
}

TCaDigitizerShape* FirstSectionShape(TCaBluePrintComponent& Component)
{
    TCaSectionShapeList* sections = Component.GetSectionShapeList();
    TCaSectionShape* first = sections && sections->GetCount() > 0 ? sections->Items(0) : nullptr;
    return first ? first->GetDrawnShape() : nullptr;
}

std::vector<TCaBluePrintComponent*> SheetComponents(const TCaBluePrint& Sheet)
{
    std::vector<TCaBluePrintComponent*> components;
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        auto* component = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
        // Keeps the order of first appearance: shapes of components A, B, A give A, B.
        if (component && std::find(components.begin(), components.end(), component) == components.end())
            components.push_back(component);
    }
    return components;
}

TArrayGPointF ShapeVertices(TCaDigitizerShape& Shape)
{
    // A negative count becomes 0; cast to size_t unclamped it would ask for a huge vector.
    TArrayGPointF points(static_cast<std::size_t>(std::max(Shape.GetVertexCount(), 0)));
    for (std::size_t i = 0; i < points.size(); ++i)
        Shape.GetVertex(static_cast<int>(i), points[i].X, points[i].Y);
    return points;
}

std::vector<TFoundationHit> FoundationsUnder(const std::vector<TCaBluePrint*>& Sheets, const TArrayGPointF& Points,
                                             std::initializer_list<std::string_view> SubClasses)
{
    std::vector<TFoundationHit> hits;
    for (TCaBluePrint* sheet : Sheets) {
        if (!sheet->IsScaleSet() || !sheet->HasAxisNet())
            continue;
        TCaShapeList* shapes = sheet->GetShapeList();
        for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            auto* component = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
            if (!component || !IsOneOf(component->GetCompSubClass(), SubClasses))
                continue;
            // The outline comes from the component's first section shape, not from the placed
            // shape, so shapes sharing a component get the same answer and each adds its own hit.
            const TCaMultiPolygonList* polygons = SectionPolygons(*component);
            if (polygons && ContainsAny(*polygons, Points))
                hits.push_back({shape, component});
        }
    }
    return hits;
}

// Answers nullptr when the floor's component, its parameter list or the code is missing.
// ParamNumber takes a reference, so the result must be checked before it is passed on.
TCaCompParam* FloorParam(TCaBluePrintComponent& Component, const std::string& FloorNo, std::string_view Code)
{
    TCaComponent* floorComponent = Component.FindFloorComponentByNo(FloorNo);
    TCaCompParamList* params = floorComponent ? floorComponent->GetParamList() : nullptr;
    return params ? params->FindParamByCode(Code) : nullptr;
}

double ParamNumber(TCaCompParam& Param) { return Param.GetParamValue().AsDouble(); }

} // namespace kvld
