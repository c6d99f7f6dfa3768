#include "Forms/AssociateImage/kvldAssociateImage.h"
#include "Forms/Common/kvldHookScope.h"
#include "Forms/Common/kvldProxyViewTransform.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "BusiModel/Render/unCaImageProxyProjectIntf.h"
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cstdlib>

KVLD_DEFINE_CLASS(kvld::TAssociateImage, TObject, nullptr, {})

namespace kvld {

namespace {

constexpr double kMaxZoom = 16;
constexpr double kMinZoom = 0.15;

double ThreeDecimals(double Value) { return static_cast<double>(Round(Value * 1000)) / 1000; }

TCaBluePrintList* Sheets()
{
    ICaImageProxyProject* project = ImageProxyProject();
    return project ? project->GetBluePrintList() : nullptr;
}

} // namespace

TAssociateImage::TAssociateImage() : FProxy(std::make_unique<TCaGeneralImageProxy>())
{
    FProxy->SetShown(true);
    FProxy->OnScaleChanged = [this](TCaBaseImageProxy&) { Repaint(); };
    FProxy->OnChange = [this](TCaBaseImageProxy&) { Repaint(); };
    FProxy->OnBufferRestored = [this](TCaBluePrint& Sheet) {
        FRestored = true;
        ApplySheetView();
        FProxy->RemoveBuffer(&Sheet);
    };
    FProxy->OnBeforeLoad = [this](TCaBaseImageProxy&) {
        if (EnableForms)
            EnableForms(false);
    };
    FProxy->OnAfterLoad = [this](TCaBaseImageProxy&) {
        if (EnableForms)
            EnableForms(true);
    };
    FProxy->OnProgress = [this](TCaBaseImageProxy&, int Percent) {
        if (OnLoadProgress)
            OnLoadProgress(Percent);
    };
    // Read at once, the picture would change under the paint or load that
    // found it wanting.
    FProxy->OnReloadNeeded = [this](TCaBaseImageProxy&) {
        if (ReloadLater)
            ReloadLater();
        else
            ReloadChosen();
    };
}

TAssociateImage::~TAssociateImage() = default;

void TAssociateImage::Repaint()
{
    if (OnRepaint)
        OnRepaint();
}

TCaBluePrint* TAssociateImage::CurrentSheet()
{
    TCaBluePrintList* sheets = Sheets();
    return sheets ? sheets->GetCurrentBluePrint() : nullptr;
}

TCaBluePrint* TAssociateImage::ChosenSheet() const
{
    TCaBluePrintList* sheets = Sheets();
    if (!sheets || FItemIndex < 0 || FItemIndex >= static_cast<int>(FSheetNames.size()))
        return nullptr;
    return sheets->FindByName(FSheetNames[static_cast<std::size_t>(FItemIndex)]);
}

void TAssociateImage::FillSheetList()
{
    const int remembered = FItemIndex;
    FSheetNames.clear();
    FItemIndex = -1;
    const TCaBluePrint* current = CurrentSheet();
    FChoiceEnabled = current != nullptr;
    if (current) {
        for (int i = 0; i < current->GetAssociatedNameCount(); ++i)
            FSheetNames.emplace_back(current->GetAssociatedName(i));
        const int count = static_cast<int>(FSheetNames.size());
        if ((remembered == -1 || remembered == 0) && count > 0)
            FItemIndex = 0;
        else if (remembered < count)
            FItemIndex = remembered;
    }
    if (OnSheetsChanged)
        OnSheetsChanged();
}

void TAssociateImage::OpenChosen(TCaBluePrint& Sheet)
{
    FRestored = false;
    {
        // The forms come back however the opening ends.
        const THookScope off(EnableForms, false);
        FProxy->OpenBluePrint(&Sheet);
    }
    // A picture restored from the render buffer was fitted by the restore.
    if (!FRestored && HasPicture())
        ApplySheetView();
}

void TAssociateImage::ChooseSheet(int Index)
{
    if (!Showing())
        return;
    FItemIndex = Index >= 0 && Index < static_cast<int>(FSheetNames.size()) ? Index : -1;
    TCaBluePrint* sheet = ChosenSheet();
    if (FItemIndex < 0) {
        ClearView();
        return;
    }
    if (!sheet)
        return;
    OpenChosen(*sheet);
    FollowBoard();
}

void TAssociateImage::OpenForView()
{
    if (!Showing())
        return;
    FillSheetList();
    if (TCaBluePrint* sheet = ChosenSheet()) {
        OpenChosen(*sheet);
        Repaint();
    } else {
        ClearView();
    }
}

void TAssociateImage::RepaintView()
{
    if (Showing())
        Repaint();
}

void TAssociateImage::SaveViewState()
{
    TCaBluePrint* sheet = ChosenSheet();
    ICaImageProxyProject* project = ImageProxyProject();
    if (!sheet || !project || !FProxy->IsLoaded() || !FProxy->IsCadImage())
        return;
    SaveViewToBuffer(project->GetCadBufferList(), *FProxy, sheet->GetImageFileName(), sheet->GetName() + "_Ass");
}

void TAssociateImage::CenterOn(double X, double Y)
{
    TCaBluePrint* sheet = ChosenSheet();
    if (!Follow || !CurrentSheet() || !sheet)
        return;
    const double ix = sheet->ModelToImageX(X);
    const double iy = sheet->ModelToImageY(Y);
    const double zoom = FProxy->GetZoom();
    FProxy->SetOffset(static_cast<float>(-(FProxy->GetMarginX() + ix) * zoom + FProxy->GetViewWidth() / 2.0),
                      static_cast<float>(-(FProxy->GetMarginY() + iy) * zoom + FProxy->GetViewHeight() / 2.0));
}

void TAssociateImage::FollowBoard()
{
    if (const auto centre = BoardCenter ? BoardCenter() : std::nullopt)
        CenterOn(centre->first, centre->second);
    Repaint();
}

void TAssociateImage::ClearView()
{
    FSheetNames.clear();
    FItemIndex = -1;
    FProxy->Close();
    if (OnSheetsChanged)
        OnSheetsChanged();
    Repaint();
}

void TAssociateImage::ReloadChosen()
{
    TCaBluePrint* sheet = ChosenSheet();
    if (!sheet)
        return;
    FProxy->ReloadImageLater(sheet);
    Repaint();
}

void TAssociateImage::Resize(int Width, int Height)
{
    FProxy->SetViewWidth(Width);
    FProxy->SetViewHeight(Height);
    Repaint();
}

bool TAssociateImage::HasPicture() const { return FProxy->IsLoaded() && FProxy->GetImage(); }

void TAssociateImage::ApplySheetView()
{
    SetZoomLimits();
    const TCaBluePrint* board = CurrentSheet();
    FProxy->SetScale(board && board->ViewStored ? board->StoredZoom : 1.0);
    const double zoom = FProxy->GetZoom();
    const double w = FProxy->GetViewWidth(), h = FProxy->GetViewHeight();
    const double dx = static_cast<double>(Round(FProxy->GetMarginX() * zoom - (w - FProxy->GetImageWidth() * zoom) / 2));
    const double dy = static_cast<double>(Round(FProxy->GetMarginY() * zoom - (h - FProxy->GetImageHeight() * zoom) / 2));
    FProxy->ScrollBy(dx, dy);
    Repaint();
}

void TAssociateImage::SetZoomLimits()
{
    if (!HasPicture()) {
        FProxy->SetMaxScale(kMaxZoom);
        FProxy->SetMinScale(kMinZoom);
        return;
    }
    const double width = FProxy->GetImageWidth(), height = FProxy->GetImageHeight();
    double minimum = kMinZoom;
    if (width != 0 && height != 0)
        minimum = std::min(FProxy->GetViewWidth() / width, FProxy->GetViewHeight() / height) / 2;
    FProxy->SetMinScale(std::min(FProxy->GetMaxScale(), minimum));
    FProxy->SetMaxScale(kMaxZoom);
}

void TAssociateImage::ZoomStep(bool In)
{
    if (!HasPicture())
        return;
    const double k = GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent / 100.0;
    const double zoom = FProxy->GetZoom();
    FProxy->SetScale(In ? std::min(FProxy->GetMaxScale(), ThreeDecimals(k * zoom))
                        : std::max(FProxy->GetMinScale(), ThreeDecimals(zoom / k)));
}

void TAssociateImage::ZoomAt(bool In, double X, double Y)
{
    const double z0 = FProxy->GetZoom();
    const double ox = FProxy->GetViewOffsetX(), oy = FProxy->GetViewOffsetY();
    ZoomStep(In);
    const double z1 = FProxy->GetZoom();
    if (z0 != 0 && z1 != z0) {
        const double e = z1 / z0 - 1;
        FProxy->ScrollBy(FProxy->GetViewOffsetX() - ox + e * (X - ox), FProxy->GetViewOffsetY() - oy + e * (Y - oy));
    }
    Repaint();
}

bool TAssociateImage::Wheel(int Delta, int X, int Y, int Width, int Height)
{
    if (FWheelBusy)
        return true;
    FWheelBusy = true;
    if (X > 0 && X <= Width && Y > 0 && Y <= Height)
        ZoomAt(Delta > 0, X, Y);
    FWheelBusy = false;
    return true;
}

void TAssociateImage::MouseDown(int X, int Y, int Shift)
{
    FLastX = X;
    FLastY = Y;
    TCaBluePrint* sheet = ChosenSheet();
    if (!sheet)
        return;
    const double ix = FProxy->ScreenToImageX(X), iy = FProxy->ScreenToImageY(Y);
    const TUndoSuspendScope suspended;
    TCaBaseShape* hit = sheet->FindShapeAt(Shift, ix, iy, FProxy->GetZoom());
    sheet->UnselectAllShapes();
    if (hit)
        hit->SetSelected(true);
    Repaint();
}

void TAssociateImage::MouseMove(int X, int Y, bool RightButtonOnly)
{
    if (!HasPicture() || !RightButtonOnly)
        return;
    const int dx = FLastX - X, dy = FLastY - Y;
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1)
        return;
    FProxy->ScrollBy(dx, dy);
    Repaint();
    FLastX = X;
    FLastY = Y;
}

void TAssociateImage::Scrolled(int Horizontal, int Vertical)
{
    FProxy->SetOffset(static_cast<float>(-Horizontal), static_cast<float>(-Vertical));
}

void TAssociateImage::Paint(TBitmap32& Buffer)
{
    Buffer.Clear(kBackgroundColor);
    const TUndoSuspendScope suspended;
    FProxy->Paint(Buffer);
    TCaBluePrint* sheet = ChosenSheet();
    if (!HasPicture() || !CurrentSheet() || !sheet || FProxy->GetZoom() == 0)
        return;
    const TViewTransform view = ProxyViewTransform(*FProxy);
    const double width = FProxy->GetImageWidth(), height = FProxy->GetImageHeight();
    std::vector<TGPointF> clip;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})
        clip.push_back({static_cast<double>(FProxy->ImageToScreenX(x)), static_cast<double>(FProxy->ImageToScreenY(y))});
    sheet->Draw(Buffer, clip, false, view);
}

void TAssociateImage::Refresh()
{
    if (!Showing()) {
        FRefreshPending = true;
        return;
    }
    FRefreshPending = false;
    FillSheetList();
    Repaint();
    FollowBoard();
}

} // namespace kvld
