/*
 * Supports commands that pick a first and a second point and preview the result. A pick is snapped
 * in model space and written back to image space, so both forms name the same place. The end point
 * can then be typed in, while the line and the displaced shapes are painted through the proxy's
 * current zoom and scroll.
 */
#include "BusiModel/Commands/kvldTwoPointPick.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/unCaBaseCommand.h"
#include "BusiModel/Commands/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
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
    // When nothing snaps, Model already holds the unsnapped point while ImagePoint is unchanged;
    // without a sheet both stay as they were.
    if (!Mediator->SnapPoint(snapped.X, snapped.Y, Model.X, Model.Y))
        return false;
    Model = snapped;
    ImagePoint = {sheet->ModelToImageX(snapped.X), sheet->ModelToImageY(snapped.Y)};
    return true;
}

bool kvld::AskTypedEndPoint(TCaImageMediator& Mediator, const GPointF& Current, const GPointF& First, GPointF& Point,
                            bool& Enabled)
{
    // Enabled lets the caller tell a switched-off setting from a refused answer, since both return
    // false.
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
    // The displacement is unzoomed, so it is scaled here: DX 10 at zoom 2 lowers OffsetX by 20.
    view.OffsetX = -Proxy.GetViewOffsetX() - Proxy.GetZoom() * DX;
    view.OffsetY = -Proxy.GetViewOffsetY() - Proxy.GetZoom() * DY;
    view.Scale = Proxy.GetZoom();
    for (TObject* object : Shapes) {
        auto* shape = dynamic_cast<TCaDrawingShape*>(object);
        if (!shape)
            continue;
        // Shapes are drawn unselected. Without Reselect they stay so; with it each one ends up
        // selected, whatever its state before.
        shape->SetSelected(false);
        shape->Draw(Buffer, false, view);
        if (Reselect)
            shape->SetSelected(true);
    }
}
