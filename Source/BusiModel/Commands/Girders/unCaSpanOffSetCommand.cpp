/*
 * Moves one span of a multi-span girder across by a typed distance. A left click picks the girder,
 * then its span under the same point, asks for the distance and executes. The click hands its
 * choice to the execution through FGirder, FSpan and FValue, and without a girder, its component
 * and a span the execution changes nothing. Finishing drops both pointers.
 */
#include "BusiModel/Commands/Girders/unCaSpanOffSetCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Girders/unCaSpanOffSetDialogIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <array>
#include <string_view>

KVLD_DEFINE_CLASS(TCaSpanOffSetCommand, TCaBaseDisposeCommand, &kvld::NewCommandObject<TCaSpanOffSetCommand>, {})

namespace {

constexpr int kGeometryChanged = 6;
constexpr const char* kNoSpan = "请选中梁跨进行偏移";

TCaFloorMultiPolygonItem* CurrentItemOf(TCaDigitizerShape& Shape)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    return floors ? floors->GetCurrentItem() : nullptr;
}

} // namespace

// Refuses a girder with a single span, with an arc, or with span lists that differ between floors.
// The null test stands before GetCount because a shape may have no span list on the current floor.
bool TCaSpanOffSetCommand::IsOffsettable(TCaDigitizerShape& Shape)
{
    static constexpr std::array<std::string_view, 4> kKinds = {"框架梁", "非框架梁", "屋面框架梁", "独立梁"};
    const std::string subClass = Shape.GetCompSubClass();
    TCaPrjCompSpanList* spans = Shape.GetCurrentFloorSpanList();
    return std::find(kKinds.begin(), kKinds.end(), subClass) != kKinds.end() && spans && spans->GetCount() > 1 &&
           !Shape.HasArc() && Shape.SpanListsAgreeOnAllFloors();
}

bool TCaSpanOffSetCommand::SelectSpanAt(const GPointF& Point)
{
    // Cleared first, so a failed pick cannot leave the span of an earlier click for DoExecute.
    FSpan = nullptr;
    TCaFloorMultiPolygonItem* item = FGirder ? CurrentItemOf(*FGirder) : nullptr;
    if (!item)
        return false;
    // The hit span is read back as the girder's current span; if that gives none, FSpan stays null
    // and the band search below still runs.
    if (item->HitTestSpans(Point.X, Point.Y))
        FSpan = dynamic_cast<TCaPrjCompSpan*>(FGirder->GetCurrentSpan());
    // Spans whose polygons were not built yet are found by their band.
    TCaPrjCompSpanList* spans = item->GetSpanList();
    for (int i = 0; !FSpan && spans && i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        GLineSeg line;
        span->GetOffsetSpanLine(line);
        GPointF foot;
        // The band reaches half the width to either side of the offset line, its edge included: a
        // span 300 wide is hit up to 150 away. The first such span ends the loop.
        if (GetPointSegmentDistance(Point, line, foot) <= span->GetLineWidth() / 2)
            FSpan = span;
    }
    return FSpan != nullptr;
}

void TCaSpanOffSetCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    sheet->UnselectAllShapes();
    const GPointF point = kvld::ModelPointOf(*sheet, ImagePoint);
    if (FGirder)
        FGirder->SetSelected(false);
    // The previous girder is deselected and dropped before the search, so a click beside all
    // girders ends in the message and not in an offset of the old one.
    FGirder = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesAt(*sheet, point)) {
        if (!kvld::SheetHolds(*sheet, shape) || !shape->GetVisible())
            continue;
        // The selection doubles as the result of the test. The loop runs on after a match, so of
        // several offsettable shapes at the point the last becomes FGirder.
        shape->SetSelected(IsOffsettable(*shape));
        if (shape->GetSelected())
            FGirder = shape;
    }
    if (!FGirder || !SelectSpanAt(point)) {
        kvld::ShowInformation(kNoSpan);
        return;
    }
    auto* dialog = dynamic_cast<ICaSpanOffSetDialog*>(GetImageForm());
    // The box opens on the present offset and gets the span's width as its maximum. When it is
    // cancelled, or the view offers no such box, the offset stays and the girder and span remain
    // picked.
    double value = FSpan->GetSpanOffSetValue();
    const int decimals = FSpan->GetPrecision("ParamValue", "mm");
    if (!dialog || !dialog->AskSpanOffSet(value, FSpan->GetLineWidth(), decimals))
        return;
    FValue = value;
    Execute();
    sheet->SetCurrentShape(FGirder);
    // FSpan was found before the offset and the recalculation, so it is looked up again at the
    // clicked point. It becomes null if no span lies there any more.
    SelectSpanAt(point);
}

void TCaSpanOffSetCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Finish();
}

bool TCaSpanOffSetCommand::DoExecute()
{
    auto* component = FGirder ? dynamic_cast<TCaBluePrintComponent*>(FGirder->GetPrjComponent()) : nullptr;
    if (!FSpan || !component)
        return true;
    // Comes before the offset is written, so the edit follows the copying of the sections. The
    // notification and the calculation come after the write and therefore work with the new
    // offset.
    component->CopySectionsForEdit();
    FSpan->SetSpanOffSetValue(FValue);
    component->SetISOS(true);
    SendManagerChangeNotify(FGirder, cdUpward, kGeometryChanged);
    if (TCaProject* project = TCaBaseImageMediator::GetProject()) {
        // Calculated before the observers are told, so they find the recalculated project. Without
        // a project the offset is still set.
        project->Calculate();
        project->NotifyObservers(this);
    }
    return true;
}

bool TCaSpanOffSetCommand::DoFinish()
{
    if (FGirder)
        FGirder->SetSelected(false);
    FGirder = nullptr;
    FSpan = nullptr;
    return TCaBaseDisposeCommand::DoFinish();
}
