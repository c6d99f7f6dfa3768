// The axis-net services of the mediator, for the axis-net commands: the
// edited list's nets, the sheet's reference point and link, and the
// mediator's own scratch link.
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"

#include "BusiModel/AxisNet/kvldBitmapAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <string_view>

namespace {

// A new net named uniquely from BaseName, unrotated, owned by and added to List.
template <class T> T* AddNamedNet(TCaAxisNetList& List, std::string_view BaseName)
{
    auto net = kvld::MakeObject<T>();
    net->SetName(List.UniqueName(BaseName));
    net->SetRotateAngle(0);
    net->SetOwner(&List);
    if (List.Add(net.get()) < 0)
        return nullptr;
    return net.release();
}

} // namespace

TCaAssistantAxisNet* TCaBaseImageMediator::GetAssistantAxisNet(TCaAxisPoint& Point)
{
    TCaAxisNetList* list = GetAxisNetList();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* assistant = dynamic_cast<TCaAssistantAxisNet*>(list->GetItem(i)))
            return assistant;
    TCaAssistantAxisNet* net = AddNamedNet<TCaAssistantAxisNet>(*list, "辅轴");
    list->Move(list->GetCount() - 1, 0);
    net->SetInsertPointFromAxisPoint(Point);
    return net;
}

TCaOrthoAxisNet* TCaBaseImageMediator::AddOrthoAxisNet(std::string_view BaseName)
{
    TCaAxisNetList* list = GetAxisNetList();
    return list ? AddNamedNet<TCaOrthoAxisNet>(*list, BaseName) : nullptr;
}

void TCaBaseImageMediator::RemoveAxisNet(TCaBaseAxisNet* Net)
{
    if (TCaAxisNetList* list = GetAxisNetList())
        list->Remove(Net);
}

void TCaBaseImageMediator::SetAxisNetReference(double X, double Y, double H)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    sheet->SetAxisNetRefPoint(X, Y);
    TCaAxisNetList* list = GetAxisNetList();
    if (list && list->GetCount() == 0)
        list->SetBasePoint(X, H - Y);
}

void TCaBaseImageMediator::BindAxisNetListToBluePrint()
{
    TCaAxisNetList* list = GetAxisNetList();
    TCaBluePrint* sheet = GetBluePrint();
    if (!list || !sheet)
        return;
    list->SetViewSheet(sheet);
    if (TCaAxisNetListLink* link = GetAxisNetListLink())
        link->SetHasAxisNet(true);
}

void TCaBaseImageMediator::SetAxisNetOriginIfUnset(double X, double Y)
{
    TCaAxisNetList* list = GetAxisNetList();
    if (list && list->GetDipX() == 0 && list->GetDipY() == 0)
        list->SetDipPoint(X, Y);
}

namespace {

TCaAxisNetListLink* SheetLink(TCaBluePrint& Sheet)
{
    return dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink());
}

// The origin point of the link's list in image units: (0, 0) without a list.
GPointF ScaledOrigin(TCaAxisNetListLink& Link)
{
    const TCaAxisNetList* list = Link.GetAxisNetList();
    if (!list)
        return {0, 0};
    const double scaleX = Link.GetScaleX();
    const double scaleY = Link.GetScaleY();
    return {scaleX != 0 ? list->GetDipX() / scaleX : list->GetDipX(),
            scaleY != 0 ? list->GetDipY() / scaleY : list->GetDipY()};
}

} // namespace

void TCaBaseImageMediator::MoveAxisNetOrigin(double X, double Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    TCaAxisNetListLink& own = *FOwnAxisNetLink;
    const bool hadAxisNet = own.GetHasAxisNet();
    own.SetHasAxisNet(true);
    const GPointF origin = ScaledOrigin(own);
    own.MoveOriginBy(X - origin.X, Y - origin.Y);
    sheet->SetAxisNetRefPoint(own.GetRefX(), own.GetRefY());
    if (TCaAxisNetListLink* link = SheetLink(*sheet))
        link->SetHasAxisNet(true);
    UpdateProjectViews();
    own.SetHasAxisNet(hadAxisNet);
    ClearSnapPoint();
}

void TCaBaseImageMediator::SyncAxisNetLink()
{
    TCaBluePrint* sheet = GetBluePrint();
    TCaProject* project = GetProject();
    TCaAxisNetListLink* link = sheet && project ? SheetLink(*sheet) : nullptr;
    if (!link)
        return;
    link->RebuildSnapLines();
    TCaAxisNetListLink& own = *FOwnAxisNetLink;
    // The sheet may be gone with its project when the board's copy ends.
    own.AttachForReading(sheet);
    own.Assign(link);
    const bool hadAxisNet = own.GetHasAxisNet();
    own.SetHasAxisNet(true);
    const TCaAxisNetList* projectList = project->GetAxisNetList();
    if (TCaAxisNetList* list = own.GetAxisNetList(); list && projectList)
        list->SetDipPointValues(projectList->GetDipX(), projectList->GetDipY());
    own.SetHasAxisNet(hadAxisNet);
}

void TCaBaseImageMediator::DrawAxisNetLink(ICaAxisNetCanvas& Canvas, bool Compact,
                                           const std::vector<GPointF>& ViewPolygon, bool ShowInsertPoint,
                                           bool DrawBasePoint, bool UseGlobalDrawSetting,
                                           const kvld::TViewTransform& View)
{
    FOwnAxisNetLink->DrawOnBitmap(Canvas, Compact, ViewPolygon, ShowInsertPoint, DrawBasePoint, UseGlobalDrawSetting,
                                  View);
}

void TCaBaseImageMediator::DrawAxisNetsShifted(kvld::TBitmap32& Buffer, const TCaBaseImageProxy& Proxy, double ShiftX,
                                               double ShiftY)
{
    TCaBluePrint* sheet = GetBluePrint();
    TCaProject* project = GetProject();
    TCaAxisNetList* list = sheet && project ? project->GetAxisNetList() : nullptr;
    if (!list)
        return;
    kvld::TViewTransform view;
    view.OriginX = Proxy.GetMarginX();
    view.OriginY = Proxy.GetMarginY();
    view.OffsetX = -Proxy.GetViewOffsetX() - ShiftX;
    view.OffsetY = -Proxy.GetViewOffsetY() - ShiftY;
    view.Scale = Proxy.GetZoom();
    if (view.Scale == 0)
        return;
    // The view's corners in the shifted nets' image units: they keep their
    // numbers inside it.
    const auto imageX = [&view](double X) { return (X + view.OffsetX) / view.Scale - view.OriginX; };
    const auto imageY = [&view](double Y) { return (Y + view.OffsetY) / view.Scale - view.OriginY; };
    const double w = Buffer.Width();
    const double h = Buffer.Height();
    const TArrayGPointF corners{{imageX(0), imageY(0)}, {imageX(w), imageY(0)}, {imageX(w), imageY(h)},
                                {imageX(0), imageY(h)}};
    kvld::TBitmapAxisNetCanvas canvas(Buffer);
    list->Draw(canvas, false, corners, false, false, sheet, true, view);
}

void TCaBaseImageMediator::AxisNetPlacementShift(double X, double Y, double& DX, double& DY) const
{
    const GPointF origin = ScaledOrigin(*FOwnAxisNetLink);
    DX = X - origin.X;
    DY = Y - origin.Y;
}

bool TCaBaseImageMediator::BluePrintHasAxisNet() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet && sheet->HasAxisNet();
}

