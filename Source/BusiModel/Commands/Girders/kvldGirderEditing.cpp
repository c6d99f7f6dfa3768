#include "BusiModel/Commands/Girders/kvldGirderEditing.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

bool GirderClick(TCaImageMediator* Mediator, TCaMouseButton Button, int X, int Y, const TCaImagePoint& ImagePoint,
                 TRightPress& Right, TCaBluePrint*& Sheet, GPointF& Point)
{
    if (Button == TCaMouseButton::Right) {
        Right = {X, Y};
        return false;
    }
    Sheet = Mediator ? Mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !Sheet)
        return false;
    Point = ModelPointOf(*Sheet, ImagePoint);
    return true;
}

bool ConfirmInView(IImageForm* View, const std::string& Text)
{
    // The view's dialog result for Yes.
    constexpr int kYes = 6;
    if (View)
        return View->Confirm(Text) == kYes;
    return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示");
}

GPointF ModelPointOf(TCaBluePrint& Sheet, const TCaImagePoint& Point)
{
    GPointF model;
    Sheet.ImageToModel(Point.X, Point.Y, model.X, model.Y);
    return model;
}

std::vector<TCaDigitizerShape*> PlacedShapesAt(TCaBluePrint& Sheet, const GPointF& Point)
{
    std::vector<TCaDigitizerShape*> found;
    for (TCaBluePrint* sheet : FloorSheetsOf(&Sheet))
        for (TCaDigitizerShape* shape : PlacedShapesOf(*sheet))
            if (TCaMultiPolygonList* polygons = shape->GetMultiPolygonList();
                polygons && polygons->HitTest(Point.X, Point.Y))
                found.push_back(shape);
    return found;
}

TCaDigitizerShape* PickPlacedShapeAt(TCaBluePrint& Sheet, const GPointF& Point)
{
    const std::vector<TCaDigitizerShape*> shapes = PlacedShapesAt(Sheet, Point);
    if (shapes.empty())
        return nullptr;
    shapes.front()->SetSelected(true);
    return shapes.front();
}

void ClearLabelsAdditionalSteel(TCaBluePrintComponent& Component)
{
    for (TCaComponent* floor : Component.GetFloorComponents())
        if (TCaGirderLableList* labels = floor ? floor->GetGirderLableList() : nullptr)
            for (int i = 0; i < labels->GetCount(); ++i)
                if (TCaGirderLable* label = labels->GetLable(i))
                    label->ClearAdditionalSteel();
}

} // namespace kvld
