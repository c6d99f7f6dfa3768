/*
 * Builds an offset outline round each foundation picked by a click or a dragged box. MouseDown
 * records the press, MouseMove turns it into a drag, and MouseUp does the work: PickFoundations
 * reads FDragState to choose between hit test and box, AskDistance asks once, and BuildCushion
 * runs for each foundation. FPress and FMouse are image points and are converted to model or
 * screen units where used. FDragState returns to 0 after a refused pick, a cancelled entry or a
 * completed build.
 */
#include "BusiModel/Commands/Placement/unCaDisposeCushionByBaseCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldBoxPick.h"
#include "BusiModel/Commands/Placement/kvldBoxSelection.h"
#include "BusiModel/Commands/Framework/kvldNumberBoxAsk.h"
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Placement/unCaOutStep.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>

KVLD_DEFINE_CLASS(TCaDisposeCushionByBaseCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeCushionByBaseCommand>, {})

namespace {

constexpr const char* kNotAFoundation = "请选择数字化类型为“面”或“线式面”的基础图元！";
// In the entry's unit, mm. It bounds both the number box and the check made on its answer.
constexpr double kMostDistance = 100000;

TCaBluePrintComponent* SheetComponentOf(TCaDigitizerShape& Shape)
{
    // Null when the shape has no component or one of another type, so callers must test the
    // result.
    return dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
}

bool IsFoundationShape(TCaDigitizerShape& Shape)
{
    TCaBluePrintComponent* component = SheetComponentOf(Shape);
    return component && TCaDisposeCushionByBaseCommand::IsFoundation(component->GetCompSubClass());
}

bool IsAreaOrLineArea(TCaDigitizerShape& Shape)
{
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    // A shape without a graphic gives false, since a cast of null yields null.
    return dynamic_cast<TCaShapeArea*>(graphic) || dynamic_cast<TCaShapeLineArea*>(graphic);
}

// The shape's extent in model units: a line-area's outline with its width,
// another shape's vertices.
bool InsideBox(TCaDigitizerShape& Shape, const kvld::TPickBox& Box)
{
    TArrayGPointF outline;
    if (auto* band = dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic()))
        outline = band->BuildOutlinePolygon();
    else
        outline = kvld::VerticesOf(Shape);
    // The empty test is needed because all_of is true for an empty range, which would pick shapes
    // without vertices. One vertex outside the box is enough to leave a shape out.
    return !outline.empty() &&
           std::all_of(outline.begin(), outline.end(), [&Box](const GPointF& P) { return Box.Contains(P); });
}

} // namespace

bool TCaDisposeCushionByBaseCommand::IsFoundation(std::string_view SubClass)
{
    static constexpr std::array<std::string_view, 7> kFoundations{"独立基础", "砼条基", "砖石条基", "满堂基础",
                                                                  "设备基础", "桩承台",   "基础梁"};
    // The whole name must match: "基础梁" is accepted, while a longer name that merely contains it is
    // not.
    return std::find(kFoundations.begin(), kFoundations.end(), SubClass) != kFoundations.end();
}

void TCaDisposeCushionByBaseCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    // Only the first stored point executes and finishes the command.
    if (GetPoints().GetCount() != 1)
        return;
    Execute();
    Finish();
}

// Calls TCaBaseSelectAndCreateCommand by name, so any step TCaBaseDisPoseAreaCommand adds to
// DoExecute is not run.
bool TCaDisposeCushionByBaseCommand::DoExecute() { return TCaBaseSelectAndCreateCommand::DoExecute(); }

bool TCaDisposeCushionByBaseCommand::Start()
{
    FDragState = 0;
    return true;
}

TCaImagePoint TCaDisposeCushionByBaseCommand::Snapped(TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    // Without a sheet, as when nothing snaps, the point comes back unchanged.
    if (!sheet)
        return ImagePoint;
    double x = 0;
    double y = 0;
    // Snapping works in model units while the stored points are image points, hence the conversion
    // there and back.
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, x, y);
    double snappedX = 0;
    double snappedY = 0;
    if (mediator->SnapPoint(snappedX, snappedY, x, y)) {
        ImagePoint.X = sheet->ModelToImageX(snappedX);
        ImagePoint.Y = sheet->ModelToImageY(snappedY);
    }
    return ImagePoint;
}

void TCaDisposeCushionByBaseCommand::MouseDown(TCaMouseButton, int, int, int, TCaImagePoint ImagePoint)
{
    FDragState = 1;
    FPress = Snapped(ImagePoint);
    // Starts at the press, so no position from an earlier drag is left over.
    FMouse = FPress;
}

void TCaDisposeCushionByBaseCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseSelectAndCreateCommand::MouseMove(Shift, X, Y, ImagePoint);
    FMouse = ImagePoint;
    // Only a press becomes a drag; moves in state 0 leave it idle. There is no minimum distance,
    // so the first move after the press already switches MouseUp from hit test to box.
    if (FDragState == 1)
        FDragState = 2;
}

void TCaDisposeCushionByBaseCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaImageProxy* proxy = GetProxy();
    if (FDragState != 2 || !proxy)
        return;
    TCaCommandPoint pressed;
    // The band is drawn in screen units, so both corners are converted at each paint from the
    // stored image points. Only the screen fields of this point are filled.
    pressed.ScreenX = proxy->ImageToScreenX(FPress.X);
    pressed.ScreenY = proxy->ImageToScreenY(FPress.Y);
    kvld::PaintSelectionBand(Buffer, pressed, proxy->ImageToScreenX(FMouse.X), proxy->ImageToScreenY(FMouse.Y));
}

std::vector<TCaDigitizerShape*> TCaDisposeCushionByBaseCommand::PickFoundations(TCaBluePrint& Sheet,
                                                                              TCaImagePoint Release)
{
    std::vector<TCaDigitizerShape*> picked;
    if (FDragState == 1) {
        double x = 0;
        double y = 0;
        Sheet.ImageToModel(Release.X, Release.Y, x, y);
        TCaBaseShape* hit = Sheet.FindShapeAt(0, x, y, 1);
        auto* placed = dynamic_cast<TCaDigitizerShape*>(hit);
        // Hitting something that is no placed shape returns silently. Hitting nothing leaves
        // placed null and ends in the message below.
        if (hit && !placed)
            return picked;
        if (placed && IsFoundationShape(*placed) && IsAreaOrLineArea(*placed))
            picked.push_back(placed);
    } else {
        GPointF from;
        GPointF to;
        // Both corners go to model units because InsideBox compares them with model outlines.
        Sheet.ImageToModel(FPress.X, FPress.Y, from.X, from.Y);
        Sheet.ImageToModel(Release.X, Release.Y, to.X, to.Y);
        const kvld::TPickBox box = kvld::TPickBox::Of(from, to);
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; shapes && i < shapes->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
                shape && InsideBox(*shape, box) && shape->GetVisible() && IsFoundationShape(*shape))
                picked.push_back(shape);
    }
    if (picked.empty())
        kvld::ShowInformation(kNotAFoundation);
    return picked;
}

bool TCaDisposeCushionByBaseCommand::AskDistance(TCaBluePrint& Sheet)
{
    auto* box = dynamic_cast<kvld::INumberBox*>(GetImageForm());
    if (!box)
        return false;
    const kvld::TNumberBoxAsk ask{"垫层出边距离", "请输入距离值", "mm", 0, kMostDistance};
    // The box edits a copy, so a cancelled or refused entry keeps the last accepted text for the
    // next time.
    std::string text = FDistanceText;
    if (!box->AskNumber(ask, text))
        return false;
    // Text that is no number becomes 0 and is refused by the check below.
    const double typed = kvld::StrToFloatDef(text, 0);
    // The box refuses other entries; a view that lets one through is ignored
    // rather than making cushions of no width.
    if (!(typed > 0 && typed <= kMostDistance) || Sheet.GetHorzScale() == 0)
        return false;
    FDistanceText = text;
    // Converts millimetres to the sheet's model units: 100 typed with a horizontal scale of 50
    // gives 2. The scale was tested above, so the division is never by zero.
    SetDistance(typed / Sheet.GetHorzScale());
    return true;
}

void TCaDisposeCushionByBaseCommand::BuildCushion(TCaBluePrint& Sheet, TCaDigitizerShape& Foundation)
{
    TCaImageMediator* mediator = GetMediator();
    // A refused start skips this foundation only; the loop in MouseUp goes on with the next.
    if (!mediator->StartDrawComponent())
        return;
    auto* cushion = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!cushion)
        return;
    TCaBluePrintComponent* foundation = SheetComponentOf(Foundation);
    if (TCaBluePrintComponent* component = SheetComponentOf(*cushion); component && foundation)
        for (int i = 0; i < component->GetFloorComponentCount(); ++i) {
            TCaComponent* instance = component->GetFloorComponent(i);
            if (!instance || !instance->GetFloor())
                continue;
            // Instances are paired by floor number: the cushion's instance on floor 2 takes its
            // top from the foundation's instance on floor 2. Without a counterpart it keeps its
            // own top.
            auto* under = dynamic_cast<TCaComponent*>(foundation->FindFloorComponentByNo(instance->GetFloorNo()));
            if (!under)
                continue;
            // A fixed value: the cushion does not follow later changes of the foundation.
            if (TCaCompParam* top = instance->FindParam("顶标高")) {
                top->SetParamExpr(kvld::FloatToStr(under->GetParamValue("底标高")));
                // Must follow the new expression, so that the calculation works with the new top.
                instance->GetParamList()->CalculateAll();
            }
        }
    // Uses the distance AskDistance stored, so that call has to succeed first.
    TCaOutStep().BuildOffsetOutline(cushion, &Foundation, FDistance);
    if (TCaShapeList* shapes = Sheet.GetShapeList()) {
        const int from = shapes->IndexOf(cushion);
        const int to = shapes->IndexOf(&Foundation);
        // Both shapes must be in the list. With the new cushion at 9 and its foundation at 3 this
        // is Move(9, 3), which takes the cushion to the foundation's place in the drawing order.
        if (from >= 0 && to >= 0)
            shapes->Move(from, to);
    }
    Execute();
}

void TCaDisposeCushionByBaseCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 0)
        return;
    // Snapped in the same way as the press, so both box corners follow one rule.
    const TCaImagePoint release = Snapped(ImagePoint);
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    const std::vector<TCaDigitizerShape*> foundations = PickFoundations(*sheet, release);
    if (foundations.empty()) {
        FDragState = 0;
        return;
    }
    // Asked once for the whole pick, so all its cushions share one distance.
    const bool accepted = AskDistance(*sheet);
    if (accepted)
        for (TCaDigitizerShape* foundation : foundations)
            BuildCushion(*sheet, *foundation);
    // Also done after a cancelled entry, so no shape stays current once the mouse is released.
    mediator->SetCurrentShape(nullptr);
    FDragState = 0;
}
