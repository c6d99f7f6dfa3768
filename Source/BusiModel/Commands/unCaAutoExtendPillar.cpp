/*
 * Fits the pillars of the second floor to the foundation components drawn beneath them on the
 * first floor. CollectSheets has to succeed first, since it fills the floor numbers and sheet
 * lists the other steps read. ExtendAll then gathers the pillars, and ExtendPillar finds the
 * foundations under each one, picks one by priority and copies its top elevation into the pillar's
 * bottom elevation. ExtendOne treats a single component and writes a height deduction instead.
 * Both change parameters only; the drawn shapes are just read.
 */
#include "BusiModel/Commands/unCaAutoExtendPillar.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaNotification.h"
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
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The drawn shape of the component's first section; nullptr without.
TCaDigitizerShape* FirstSectionShape(TCaBluePrintComponent& Component)
{
    TCaSectionShapeList* sections = Component.GetSectionShapeList();
    TCaSectionShape* first = sections && sections->GetCount() > 0 ? sections->Items(0) : nullptr;
    return first ? first->GetDrawnShape() : nullptr;
}

// The polygons of the component's first section shape; nullptr without.
TCaMultiPolygonList* SectionPolygons(TCaBluePrintComponent& Component)
{
    TCaDigitizerShape* shape = FirstSectionShape(Component);
    return shape ? shape->GetMultiPolygonList() : nullptr;
}

// The distinct sheet components of the sheet's plan shapes, in shape order.
std::vector<TCaBluePrintComponent*> SheetComponents(const TCaBluePrint& Sheet)
{
    // A component with several shapes on the sheet is listed once, at its first shape, so
    // CollectPillars does not take it again for each shape.
    std::vector<TCaBluePrintComponent*> components;
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        auto* component = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
        if (component && std::find(components.begin(), components.end(), component) == components.end())
            components.push_back(component);
    }
    return components;
}

TArrayGPointF Vertices(TCaDigitizerShape& Shape)
{
    // A negative vertex count is raised to 0 first, because cast to size_t it would ask for an
    // enormous array.
    TArrayGPointF points(static_cast<std::size_t>(std::max(Shape.GetVertexCount(), 0)));
    for (std::size_t i = 0; i < points.size(); ++i)
        Shape.GetVertex(static_cast<int>(i), points[i].X, points[i].Y);
    return points;
}

bool ContainsAny(const TCaMultiPolygonList& Polygons, const TArrayGPointF& Points)
{
    // One point in one outer loop is enough. PointInPolygon's answer 2 is the one that counts as
    // outside, and an empty outline is passed over before the call.
    for (int i = 0; i < Polygons.GetCount(); ++i) {
        const TArrayGPointF outline = Polygons.GetPolygon(i)->GetOuterLoop().GetPointArray();
        const int count = static_cast<int>(outline.size());
        for (const GPointF& point : Points)
            if (count > 0 && PointInPolygon(outline.data(), count, point) != 2)
                return true;
    }
    return false;
}

// The parameter of the sheet component's instance on the floor; nullptr.
TCaCompParam* FloorParam(TCaBluePrintComponent& Component, const std::string& FloorNo, std::string_view Code)
{
    // Parameter values belong to the component's instance on a floor, so the same sheet component
    // can give different parameters for different floor numbers. A missing instance, list or code
    // gives nullptr.
    TCaComponent* floorComponent = Component.FindFloorComponentByNo(FloorNo);
    TCaCompParamList* params = floorComponent ? floorComponent->GetParamList() : nullptr;
    return params ? params->FindParamByCode(Code) : nullptr;
}

double ParamNumber(TCaCompParam& Param) { return Param.GetParamValue().AsDouble(); }

} // namespace

TCaAutoExtendPillar::TCaAutoExtendPillar(TCaProject* Project) : FProject(Project) {}

// The larger number wins in PickFoundation. Names must match exactly, and a kind not listed here
// ranks below all the others with -1.
int TCaAutoExtendPillar::FoundationPriority(const std::string& SubClass)
{
    if (IsOneOf(SubClass, {"独立基础", "满堂基础", "设备基础", "桩承台"}))
        return 3;
    if (IsOneOf(SubClass, {"砼条基", "砖石条基", "基础梁"}))
        return 2;
    if (SubClass == "筏板")
        return 1;
    return -1;
}

bool TCaAutoExtendPillar::CollectSheets()
{
    // Results of an earlier call are dropped before the first check, so a failed call leaves the
    // sheet lists empty rather than stale.
    FFoundationFloorNo.clear();
    FUpperFloorNo.clear();
    FFoundationSheets.clear();
    FUpperSheets.clear();
    auto* floors = dynamic_cast<TCaInterFloorList*>(FProject->GetInterFloorList());
    if (!floors)
        return false;
    // Sorting comes before the first and second floors are taken: the first serves as the
    // foundation floor, the second as the floor whose pillars are extended.
    floors->SortByFloorNo();
    const TCaInterFloor* foundation = floors->GetFirstFloor();
    const TCaInterFloor* upper = floors->GetSecondFloor();
    if (!foundation || !upper)
        return false;
    // The sequence numbers are turned into floor number text here, because the sheets' floors are
    // matched by that text below.
    FFoundationFloorNo = NumberTextToFloorNo(std::to_string(foundation->GetFloorSeqNo()));
    FUpperFloorNo = NumberTextToFloorNo(std::to_string(upper->GetFloorSeqNo()));
    TCaBluePrintList* sheets = FProject->GetBluePrintList();
    for (int i = 0; sheets && i < sheets->GetCount(); ++i) {
        TCaBluePrint* sheet = sheets->EntryAt(i);
        // A sheet mapped to both floors goes into both lists, so the two tests are independent.
        for (TCaBaseFloor* floor : sheet->GetMapToFloor()->GetFloorList()) {
            if (kvld::SameText(floor->GetFloorNo(), FFoundationFloorNo))
                FFoundationSheets.push_back(sheet);
            if (kvld::SameText(floor->GetFloorNo(), FUpperFloorNo))
                FUpperSheets.push_back(sheet);
        }
    }
    return true;
}

std::vector<TCaBluePrintComponent*> TCaAutoExtendPillar::FoundationsUnder(const TArrayGPointF& Points) const
{
    std::vector<TCaBluePrintComponent*> candidates;
    for (TCaBluePrint* sheet : FFoundationSheets) {
        // Points are compared with the outlines as they are, without conversion between sheets; a
        // sheet lacking a scale or an axis net gives no candidates.
        if (!sheet->IsScaleSet() || !sheet->HasAxisNet())
            continue;
        TCaShapeList* shapes = sheet->GetShapeList();
        for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            auto* component = shape ? dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent()) : nullptr;
            if (!component
                || !IsOneOf(component->GetCompSubClass(), {"独立基础", "基础梁", "桩承台", "筏板", "砼条基", "砖石条基"}))
                continue;
            // The test uses the component's first section, not the shape the loop stands on. A
            // component with several shapes can therefore be entered more than once, which does
            // not alter the choice in PickFoundation.
            const TCaMultiPolygonList* polygons = SectionPolygons(*component);
            if (polygons && ContainsAny(*polygons, Points))
                candidates.push_back(component);
        }
    }
    return candidates;
}

// The strict comparison keeps the earliest of equal candidates, so sheet and shape order settle
// ties. From 筏板 (1), 基础梁 (2), 独立基础 (3) and 桩承台 (3), in that order, the 独立基础 is returned. The first
// candidate is taken whatever its priority, and an empty list gives nullptr.
TCaBluePrintComponent* TCaAutoExtendPillar::PickFoundation(const std::vector<TCaBluePrintComponent*>& Candidates)
{
    TCaBluePrintComponent* best = nullptr;
    int bestPriority = 0;
    for (TCaBluePrintComponent* candidate : Candidates) {
        const int priority = FoundationPriority(candidate->GetCompSubClass());
        if (!best || priority > bestPriority) {
            best = candidate;
            bestPriority = priority;
        }
    }
    return best;
}

// Each concrete, end or hidden column is represented by the drawn shape of its first section; one
// without such a shape is left out.
void TCaAutoExtendPillar::CollectPillars()
{
    FPillars.clear();
    for (TCaBluePrint* sheet : FUpperSheets)
        for (TCaBluePrintComponent* component : SheetComponents(*sheet))
            if (IsOneOf(component->GetCompSubClass(), {"砼柱", "端柱", "暗柱"}))
                if (TCaDigitizerShape* shape = FirstSectionShape(*component))
                    FPillars.push_back(shape);
}

void TCaAutoExtendPillar::ExtendPillar(TCaDigitizerShape& Pillar)
{
    auto* pillar = dynamic_cast<TCaBluePrintComponent*>(Pillar.GetPrjComponent());
    if (!pillar)
        return;
    // Only the pillar's own vertices are tested here, whereas ExtendOne adds a centre point.
    if (TCaBluePrintComponent* foundation = PickFoundation(FoundationsUnder(Vertices(Pillar)))) {
        // The two elevations live on different floors: the pillar's bottom on the upper floor, the
        // foundation's top on the foundation floor.
        TCaCompParam* bottom = FloorParam(*pillar, FUpperFloorNo, "底标高");
        TCaCompParam* top = FloorParam(*foundation, FFoundationFloorNo, "顶标高");
        // An elevation that already agrees is neither written nor counted, so a second run over an
        // unchanged project reports 0 extended pillars.
        if (bottom && top && ParamNumber(*bottom) != ParamNumber(*top)) {
            bottom->SetAdjTag("");
            bottom->SetParamExpr(kvld::FloatToStr(ParamNumber(*top)));
            ++FChangedCount;
            // Sent after the new expression is in place, so receivers find the changed parameter.
            SendParamChangeNotify(bottom, bottom->GetChangeKind());
        }
    }
    // The pillar's parameters on the upper floor are recalculated even when no foundation was
    // found or the elevation stayed the same.
    if (TCaComponent* floorComponent = pillar->FindFloorComponentByNo(FUpperFloorNo))
        floorComponent->GetParamList()->CalculateAll();
}

void TCaAutoExtendPillar::ExtendAll(TCaImageMediator* Mediator)
{
    if (!FProject || !Mediator)
        return;
    // The count belongs to one run; ExtendPillar raises it and the closing message reports it.
    FChangedCount = 0;
    TCaBluePrintList* sheets = FProject->GetBluePrintList();
    if (!sheets || sheets->GetCount() == 0) {
        kvld::ShowInformation("当前工程没有图纸,不能生成底层柱！");
        return;
    }
    // The checks run from general to specific, so the user is told the first thing that is
    // missing: sheets, then the two floors, then sheets mapped to them.
    if (!CollectSheets()) {
        kvld::ShowInformation("当前工程没有基础层或只有基础层,不能生成底层柱！");
        return;
    }
    if (FFoundationSheets.empty() || FUpperSheets.empty()) {
        kvld::ShowInformation("当前工程基础层或基础层上层没有关联图纸,不能生成底层柱！");
        return;
    }
    CollectPillars();
    for (TCaDigitizerShape* pillar : FPillars)
        ExtendPillar(*pillar);
    // The project is calculated once after the last pillar, and observers are notified only when
    // those results exist.
    FProject->DoCalculate();
    FProject->NotifyObservers(nullptr);
    kvld::ShowInformation(FUpperFloorNo + "层中" + std::to_string(FChangedCount) + "个柱延伸至基础构件！");
}

// Unlike ExtendAll this shows no messages: whenever a precondition fails it returns with the
// parameters untouched.
void TCaAutoExtendPillar::ExtendOne(TCaBluePrintComponent* Component)
{
    if (!FProject || !Component || !CollectSheets() || FFoundationSheets.empty())
        return;
    // The component's sheet must be one of those mapped to the upper floor, since the deduction is
    // read from that floor's instance.
    auto* sheet = dynamic_cast<TCaBluePrint*>(FProject->FindByIDPath(Component->GetBluePrintIDPath()));
    if (!sheet || std::find(FUpperSheets.begin(), FUpperSheets.end(), sheet) == FUpperSheets.end())
        return;
    TCaDigitizerShape* shape = FirstSectionShape(*Component);
    TCaCompParam* deduction = FloorParam(*Component, FUpperFloorNo, "柱高扣减值");
    if (!shape || !deduction)
        return;
    TArrayGPointF points = Vertices(*shape);
    // The centre of the bounding box joins the tested points, so a foundation lying between the
    // pillar's corners is found too. Corners (0, 0), (400, 0), (400, 600) and (0, 600) add (200,
    // 300). Without vertices there are no extremes to dereference, hence the check.
    if (!points.empty()) {
        const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
        const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
        // The new point is computed in full before the vector grows, so the iterators are still
        // valid when they are read.
        points.push_back({(minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2});
    }
    TCaBluePrintComponent* foundation = PickFoundation(FoundationsUnder(points));
    if (!foundation) {
        // With no foundation underneath, a deduction left from an earlier position is reset.
        deduction->SetParamExpr("0");
    } else if (foundation->GetCompSubClass() == "基础梁") {
        // A foundation beam leaves the deduction as it is. It outranks a raft, so a pillar over
        // both also ends here, while an independent foundation outranks the beam and is used
        // below.
        return;
    } else {
        TCaCompParam* bottom = FloorParam(*Component, FUpperFloorNo, "底标高");
        TCaCompParam* top = FloorParam(*foundation, FFoundationFloorNo, "顶标高");
        // Only a bottom strictly below the foundation's top gives a deduction; equal elevations
        // change nothing.
        if (!bottom || !top || !(ParamNumber(*bottom) < ParamNumber(*top)))
            return;
        // The overlap is divided by 1000: a bottom of -1500 and a top of -900 give 0.6.
        deduction->SetParamExpr(kvld::FloatToStr((ParamNumber(*top) - ParamNumber(*bottom)) / 1000));
    }
    // The new value stays set while notifications are suppressed; only the message about it is
    // dropped.
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        SendParamChangeNotify(deduction, deduction->GetChangeKind());
}
