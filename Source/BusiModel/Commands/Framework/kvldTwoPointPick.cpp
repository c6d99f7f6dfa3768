#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

namespace {
// Pure blue in the platform's $00BBGGRR form.
constexpr int kPickLineColour = 0x00FF0000;
} // namespace

bool kvld::SnapPickPoint(TCaImageMediator* Mediator, TCaImagePoint& ImagePoint, GPointF& Model)
{
    TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, Model.X, Model.Y);
    GPointF snapped;
    if (!Mediator->SnapPoint(snapped.X, snapped.Y, Model.X, Model.Y))
        return false;
    Model = snapped;
    ImagePoint = {sheet->ModelToImageX(snapped.X), sheet->ModelToImageY(snapped.Y)};
    return true;
}

bool kvld::AskTypedEndPoint(TCaImageMediator& Mediator, const GPointF& Current, const GPointF& First, GPointF& Point,
                            bool& Enabled)
{
    Enabled = Mediator.GetDrawSetting().VerifyMiddlePoint;
    bool accepted = false;
    if (Enabled && Mediator.OnVerifyMiddlePoint)
        Mediator.OnVerifyMiddlePoint(Current.X, Current.Y, accepted, Point, First.X, First.Y);
    return accepted;
}

void kvld::PaintPickLine(TBitmap32& Buffer, TCaImageProxy& Proxy, TCaBluePrint& Sheet, const TCaImagePoint& First,
                         const GPointF& Target)
{
    DrawAlphaLine(Buffer, 2, kPickLineColour, 200, Proxy.ImageToScreenXF(First.X), Proxy.ImageToScreenYF(First.Y),
                  Proxy.ImageToScreenXF(Sheet.ModelToImageX(Target.X)),
                  Proxy.ImageToScreenYF(Sheet.ModelToImageY(Target.Y)));
}

void kvld::DrawDisplaced(TBitmap32& Buffer, TCaImageProxy& Proxy, const std::vector<TObject*>& Shapes, double DX,
                         double DY, bool Reselect)
{
    TViewTransform view;
    view.OriginX = Proxy.GetMarginX();
    view.OriginY = Proxy.GetMarginY();
    view.OffsetX = -Proxy.GetViewOffsetX() - Proxy.GetZoom() * DX;
    view.OffsetY = -Proxy.GetViewOffsetY() - Proxy.GetZoom() * DY;
    view.Scale = Proxy.GetZoom();
    for (TObject* object : Shapes) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(object);
        if (!shape)
            continue;
        shape->SetSelected(false);
        shape->Draw(Buffer, false, view);
        if (Reselect)
            shape->SetSelected(true);
    }
}

void kvld::AddSnappedPoint(TCaBaseCommand& Command, TCaImageMediator* Mediator, int Shift, int X, int Y,
                           TCaImagePoint ImagePoint)
{
    GPointF model;
    SnapPickPoint(Mediator, ImagePoint, model);
    const bool first = Command.GetPoints().GetCount() == 0;
    Command.TCaBaseCommand::AddPoint(Shift, X, Y, ImagePoint);
    if (first && Command.GetPoints().GetCount() >= 1) {
        TCaCommandPoint* point = Command.GetPoints().GetPoint(0);
        point->ModelX = model.X;
        point->ModelY = model.Y;
    }
}

bool kvld::CompleteSecondPoint(TCaBaseCommand& Command, TCaImageMediator* Mediator)
{
    if (Command.GetPoints().GetCount() != 2)
        return false;
    if (TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr) {
        TCaCommandPoint* second = Command.GetPoints().GetPoint(1);
        sheet->ImageToModel(second->ImageX, second->ImageY, second->ModelX, second->ModelY);
    }
    return true;
}

void kvld::PickDown(TCaBaseCommand& Command, TCaImageMediator* Mediator, int Shift, int X, int Y,
                    TCaImagePoint ImagePoint, GPointF& Target, const TPickTexts& Texts)
{
    TCaImagePoint snappedImage = ImagePoint;
    GPointF model;
    const bool snaps = SnapPickPoint(Mediator, snappedImage, model);
    const int count = Command.GetPoints().GetCount();
    if (count == 0) {
        if (!snaps) {
            ShowInformation(Texts.BaseNotSnapped);
            Command.Reset();
            return;
        }
        Command.AddPoint(Shift, X, Y, ImagePoint);
        Target = model;
        return;
    }
    if (count != 1)
        return;
    const TCaCommandPoint first = *Command.GetPoints().GetPoint(0);
    if (snaps) {
        if (Texts.SamePoint && snappedImage.X == first.ImageX && snappedImage.Y == first.ImageY)
            ShowInformation(Texts.SamePoint);
        else
            Command.AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    // The board's end-point dialog answers in model coordinates (scales 1).
    bool enabled = false;
    GPointF typed;
    if (AskTypedEndPoint(*Mediator, model, {first.ModelX, first.ModelY}, typed, enabled))
        Command.AddPoint(Shift, X, Y, {sheet->ModelToImageX(typed.X), sheet->ModelToImageY(typed.Y)});
    else if (!enabled)
        ShowInformation(Texts.TargetNotSnapped);
}

void kvld::TrackMouse(TCaBaseCommand& Command, TCaImageMediator* Mediator, int Shift, TCaImagePoint ImagePoint,
                      GPointF& Target)
{
    GPointF model;
    SnapPickPoint(Mediator, ImagePoint, model);
    if (Command.GetPoints().GetCount() == 1 && Mediator) {
        const TCaCommandPoint* first = Command.GetPoints().GetPoint(0);
        GPointF adjusted;
        Mediator->AdjustInputPoint(Shift, adjusted, first->ImageX, first->ImageY, ImagePoint.X, ImagePoint.Y);
        ImagePoint = {adjusted.X, adjusted.Y};
    }
    if (TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr)
        sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, Target.X, Target.Y);
}
