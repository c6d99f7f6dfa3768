#include "BusiModel/Render/unCaImageProxy.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/BluePrint/kvldDrawingLayer.h"
#include "BusiModel/BluePrint/kvldSheetJoinUndo.h"
#include "BusiModel/BluePrint/kvldStandInImage.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/kvldJoinedEntryUndo.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Render/kvldDrawingFileUndo.h"
#include "BusiModel/Render/unCaCadPictureList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxyProjectIntf.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaImageProxy, TCaGeneralImageProxy, &kvld::NewOnHeap<TCaImageProxy>, {})

namespace {

bool IsCadFile(const fs::path& FileName)
{
    return GetSupportFormatsList().IsCadFile(FileName);
}

} // namespace

void TCaImageProxy::Close()
{
    FreeImage();
    FreeCache();
    ClearLoadedSize();
    SetZoom(1.0);
}

namespace {

// The rectangle the image would cover, filled white: the backdrop is not shown.
void FillImageRect(kvld::TBitmap32& Bitmap, double Width, double Height, double Zoom, double OffsetX, double OffsetY)
{
    const int left = static_cast<int>(kvld::Round(-OffsetX));
    const int top = static_cast<int>(kvld::Round(-OffsetY));
    Bitmap.FillRectS(left, top, left + static_cast<int>(Width * Zoom), top + static_cast<int>(Height * Zoom),
                     0xFFFFFFFF);
}

} // namespace

void TCaImageProxy::DrawImage(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    try {
        if (GetDrawSetting().GraphicsSetting.LoadBluePrint)
            TCaBaseImageProxy::DrawImage(Bitmap, Zoom, OffsetX, OffsetY);
        else
            FillImageRect(Bitmap, GetImageWidth(), GetImageHeight(), Zoom, OffsetX, OffsetY);
    } catch (const std::exception&) {
        // A backdrop that cannot be painted leaves the view as it is.
    }
}

void TCaImageProxy::DrawOverview(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    try {
        if (GetDrawSetting().GraphicsSetting.LoadBluePrint)
            TCaBaseImageProxy::DrawOverview(Bitmap, Zoom, OffsetX, OffsetY);
        else
            FillImageRect(Bitmap, GetImageWidth(), GetImageHeight(), Zoom, OffsetX, OffsetY);
    } catch (const std::exception&) {
    }
}

bool TCaImageProxy::LoadFromFile(const fs::path& FileName) { return LoadSharingCadPictures(FileName); }

bool TCaImageProxy::TakeCachedPicture(TCaBluePrint* Sheet)
{
    if (!Sheet || !GetImage())
        return false;
    try {
        if (!ShowCachedPicture(*Sheet))
            return false;
        SetLoadStateByFileType(*Sheet, true);
        if (OnBufferRestored)
            OnBufferRestored(*Sheet);
        ApplyImageScale(Sheet);
        return true;
    } catch (const std::exception&) {
        Sheet->LoadFailed = true;
        return false;
    }
}

bool TCaImageProxy::OpenBluePrint(TCaBluePrint* Sheet)
{
    bool result = TakeCachedPicture(Sheet);
    if (!result)
        result = TCaGeneralImageProxy::OpenBluePrint(Sheet);
    SyncLayers(Sheet);
    AssignWorkspace(Sheet);
    return result;
}

void TCaImageProxy::ReloadImage(TCaBluePrint* Sheet)
{
    if (!Sheet || !GetImage())
        return;
    const fs::path file = GetSheetFile(*Sheet);
    if (!IsCadFile(file))
        return;
    TCaCadPictureList* cache = kvld::PictureCacheOf(GetProject());
    if (TCaCadPicture* picture = cache ? cache->FindByFileName(file) : nullptr) {
        FreeImage();
        ShareImage(picture->GetCadImage());
        cache->Touch(picture);
        if (GetLoader())
            GetLoader()->SetImage(GetImage());
        if (OnChange)
            OnChange(*this);
        return;
    }
    TCaGeneralImageProxy::ReloadImage(Sheet);
    TouchIntoCache(file);
    if (GetLoader())
        GetLoader()->SetImage(GetImage());
}

TCaBluePrint* TCaImageProxy::GetCurrentSheet() const
{
    const ICaImageProxyProject* project = GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    return sheets ? sheets->GetCurrentBluePrint() : nullptr;
}

void TCaImageProxy::ShowStandIn(TCaBluePrint& Sheet)
{
    double width = 0;
    double height = 0;
    kvld::StandInExtent(Sheet, width, height);
    FreeImage();
    FreeCache();
    SetImage(std::make_unique<kvld::TStandInImage>(width, height));
    auto loader = std::make_unique<TCaBitmapLoad>();
    loader->SetImage(GetImage());
    SetLoader(std::move(loader));
    SetLoadState(Sheet, true);
    Sheet.Loaded = false;
    AssignWorkspace(&Sheet);
}

bool TCaImageProxy::ShowsStandIn() const { return dynamic_cast<const kvld::TStandInImage*>(GetImage()) != nullptr; }

void TCaImageProxy::RefuseWithoutPicture(const TCaBluePrint& Sheet) const
{
    if (ShowsStandIn())
        throw kvld::Exception("图纸文件已经不存在！\r\n" + GetSheetFile(Sheet).string());
}

fs::path TCaImageProxy::GetDrawingFolder() const
{
    const ICaImageProxyProject* project = GetProject();
    TcaBluePrintFileList* files = project ? project->GetBluePrintFileList() : nullptr;
    return files ? GetBluePrintFileFolder(*files) : fs::path();
}

namespace {

// Writes the image into the sheet's drawing file: a file that other sheets
// also show is copied first, so that their backdrops stay as they are.
void SaveSheetPicture(TCaImageProxy& Proxy, TCaBluePrint& Sheet, const std::function<void(TCaBaseImage&)>& Change)
{
    TCaBaseImage& image = *Proxy.GetImage();
    ICaImageProxyProject* project = Proxy.GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    TcaBluePrintFileList* files = project ? project->GetBluePrintFileList() : nullptr;
    const auto write = [&](const fs::path& File) {
        kvld::KeepDrawingFileForUndo(Sheet, File);
        Change(image);
        image.SaveToFile(File);
    };
    if (sheets && files && kvld::ChangeDrawingFile(*sheets, *files, Sheet, write))
        return;
    const fs::path file = Proxy.GetSheetFile(Sheet);
    if (file.empty())
        throw kvld::Exception("保存文件出错！");
    write(file);
}

} // namespace

void TCaImageProxy::ChangeSheetPicture(const std::function<void(TCaBaseImage&)>& Change, const char* Message,
                                       bool KeepView)
{
    TCaBluePrint* sheet = GetCurrentSheet();
    if (!IsLoaded() || !sheet || !GetImage())
        return;
    RefuseWithoutPicture(*sheet);
    try {
        if (GetLoader())
            GetLoader()->InvalidateAll();
        SaveSheetPicture(*this, *sheet, Change);
        if (KeepView)
            StoreViewState(sheet, GetZoom(), GetViewOffsetX(), GetViewOffsetY());
        else
            sheet->ViewStored = false;
        OpenBluePrint(sheet);
    } catch (const std::exception&) {
        throw kvld::Exception(std::string(Message) + "\r\n" + GetSheetFile(*sheet).string());
    }
}

namespace {

constexpr const char* kCannotRotate = "图纸文件太大，目前版本不能旋转!";
constexpr const char* kCannotMirror = "图纸文件太大，目前版本不能镜像!";

// A CAD drawing keeps its file; the sheet remembers the turn to apply on opening.
std::function<void(TCaBaseImage&)> Turn(TCaBluePrint* Sheet, int Degrees, void (TCaBaseImage::*Operation)())
{
    return [=](TCaBaseImage& Image) {
        (Image.*Operation)();
        if (Sheet)
            Sheet->SetRotation((Sheet->GetRotation() + Degrees) % 360);
    };
}

} // namespace

void TCaImageProxy::RotateSheetCounterClockwise()
{
    ChangeSheetPicture(Turn(GetCurrentSheet(), 270, &TCaBaseImage::RotateCounterClockwise), kCannotRotate, false);
    RecalculateProject();
    SaveProject();
}

void TCaImageProxy::RotateSheetClockwise()
{
    ChangeSheetPicture(Turn(GetCurrentSheet(), 90, &TCaBaseImage::RotateClockwise), kCannotRotate, false);
    RecalculateProject();
    SaveProject();
}

void TCaImageProxy::RotateSheet180()
{
    ChangeSheetPicture(Turn(GetCurrentSheet(), 180, &TCaBaseImage::Rotate180), kCannotRotate, false);
    SaveProject();
}

void TCaImageProxy::MirrorSheetHorizontal()
{
    ChangeSheetPicture([](TCaBaseImage& Image) { Image.FlipHorizontal(); }, kCannotMirror, false);
    RecalculateProject();
    SaveProject();
}

void TCaImageProxy::MirrorSheetVertical()
{
    ChangeSheetPicture([](TCaBaseImage& Image) { Image.FlipVertical(); }, kCannotMirror, false);
    RecalculateProject();
    SaveProject();
}

void TCaImageProxy::InvertSheet()
{
    ChangeSheetPicture([](TCaBaseImage& Image) { Image.Invert(); }, "图纸文件太大，目前版本不能反转!", true);
}

void TCaImageProxy::CalibrateSheet(double X1, double Y1, double X2, double Y2, const TConfirmSheetEvent& Confirm)
{
    TCaBluePrint* sheet = GetCurrentSheet();
    if (!sheet || !GetImage())
        return;
    RefuseWithoutPicture(*sheet);
    const double angle = X1 == X2 ? (Y2 > Y1 ? std::numbers::pi / 2 : -std::numbers::pi / 2)
                                  : std::atan((Y2 - Y1) / (X2 - X1));
    try {
        if (GetLoader())
            GetLoader()->InvalidateAll();
        GetImage()->RotateByAngle(-angle);
        RefreshImageSize();
        if (GetLoader()) {
            GetLoader()->SetImage(GetImage());
            GetLoader()->Prepare();
        }
    } catch (const std::exception&) {
        throw kvld::Exception("图纸文件太大，目前版本不能校准!\r\n" + GetSheetFile(*sheet).string());
    }
    if (Confirm && Confirm(*sheet)) {
        SaveSheetPicture(*this, *sheet, [](TCaBaseImage&) {});
        SaveProject();
    } else {
        OpenBluePrint(sheet);
    }
}

bool TCaImageProxy::ClampRect(double X1, double Y1, double X2, double Y2, kvld::TRect& Rect) const
{
    const auto clamp = [](double Value, double Limit) {
        return std::max(0, static_cast<int>(std::min(Value, Limit)));
    };
    Rect.Left = clamp(std::min(X1, X2), GetImageWidth());
    Rect.Right = clamp(std::max(X1, X2), GetImageWidth());
    Rect.Top = clamp(std::min(Y1, Y2), GetImageHeight());
    Rect.Bottom = clamp(std::max(Y1, Y2), GetImageHeight());
    return Rect.Right - Rect.Left > 0 && Rect.Bottom - Rect.Top > 0;
}

namespace {

// A cut that holds a crossing of the source's axis nets keeps the nets: the new
// sheet's link is the source's, its origin moved onto the cut's pixels.
void CarryAxisNetLink(TCaBluePrint& Source, TCaBluePrint& Made, const kvld::TRect& Rect, double Factor)
{
    auto* from = dynamic_cast<TCaAxisNetListLink*>(Source.GetAxisNetListLink());
    auto* to = dynamic_cast<TCaAxisNetListLink*>(Made.GetAxisNetListLink());
    if (!from || !to)
        return;
    std::vector<std::unique_ptr<TCaAxisPoint>> points;
    from->CollectIntersectionsInRect({static_cast<double>(Rect.Left), static_cast<double>(Rect.Top)},
                                     {static_cast<double>(Rect.Right), static_cast<double>(Rect.Bottom)}, false, points);
    if (points.empty())
        return;
    to->Assign(from);
    double px = 0;
    double py = 0;
    from->GetRefPoint(px, py);
    to->MoveOriginBy((Factor - 1) * px - Rect.Left * Factor, (Factor - 1) * py - Rect.Top * Factor);
}

} // namespace

void TCaImageProxy::CropToNewSheet(double X1, double Y1, double X2, double Y2, const TCropSheetEvent& NameAndSize,
                                   const TConfirmSheetEvent& Review)
{
    kvld::TRect rect;
    ICaImageProxyProject* project = GetProject();
    TCaBluePrint* current = GetCurrentSheet();
    if (!project || !current || !GetImage() || !ClampRect(X1, Y1, X2, Y2, rect))
        return;
    RefuseWithoutPicture(*current);
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    const int rectWidth = rect.Right - rect.Left;
    const int rectHeight = rect.Bottom - rect.Top;
    std::string name = sheets.GetNewBluePrintName();
    int width = rectWidth;
    int height = rectHeight;
    const bool cad = std::string_view(GetImage()->ClassInfo().FName) == "TCaCadImage";
    if (cad && NameAndSize && !NameAndSize(*current, name, width, height))
        return;
    if (width <= 0 || height <= 0)
        return;
    const fs::path folder = GetDrawingFolder();
    if (folder.empty())
        return;
    // A file of that name may be another sheet's drawing: the cut never
    // writes over it, but takes the name with "[1]" added until it is free.
    fs::path file = folder / (name + ".jpg");
    for (std::string stem = name; fs::exists(file);) {
        stem += "[1]";
        file = folder / (stem + ".jpg");
    }
    TCaBluePrint* made = nullptr;
    try {
        if (GetLoader())
            GetLoader()->InvalidateAll();
        // Inside an undo step the cut, its sheet and their entries are kept
        // beside it: undo takes them away again, redo gives them back.
        GetImage()->Crop(rect, file, width, height);
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        if (TcaBluePrintFileList* files = project->GetBluePrintFileList()) {
            const int known = files->GetCount();
            sheet->SetFileIDPath(files->AddFile(file));
            sheet->SetImageFileName(files->GetFileNameByIDPath(sheet->GetFileIDPath()));
            if (files->GetCount() > known)
                kvld::KeepJoinedEntryForUndo(*files, *files->EntryAt(files->GetCount() - 1));
        }
        if (sheet->GetImageFileName().empty())
            sheet->SetImageFileName(file.string());
        sheet->SetImageKind(1);
        sheets.Add(sheet.get());
        made = sheet.release();
        kvld::KeepNewSheetForUndo(sheets, *made);
        kvld::KeepMadeDrawingFileForUndo(*made, file);
        made->SetName(name);
        const double factor = std::min(static_cast<double>(width) / rectWidth, static_cast<double>(height) / rectHeight);
        if (current->GetHorzScaleSet())
            made->SetHorzScale(current->GetHorzScale() / factor);
        if (current->GetVertScaleSet())
            made->SetVertScale(current->GetVertScale() / factor);
        CarryAxisNetLink(*current, *made, rect, factor);
    } catch (const std::exception&) {
        throw kvld::Exception("截取的图纸文件太大，目前版本无法完成!\r\n" + GetSheetFile(*current).string());
    }
    kvld::KeepCurrentSheetForUndo(sheets);
    MakeCurrentSheet(made);
    ScaleApplied = true;
    OpenBluePrint(made);
    if (!cad) {
        if (Review && !Review(*made)) {
            DeleteSheetFile(made);
            MakeCurrentSheet(current);
            OpenBluePrint(current);
        } else {
            SaveProject();
        }
    }
    ScaleApplied = false;
}

bool TCaImageProxy::AddNoteRegion(double X1, double Y1, double X2, double Y2,
                                  const std::function<bool(TCaNote&)>& Confirm)
{
    TCaBluePrint* sheet = GetCurrentSheet();
    if (!sheet || X1 == X2 || Y1 == Y2)
        return false;
    TCaNoteList& notes = sheet->GetNoteList();
    auto made = kvld::MakeObject<TCaNote>();
    made->SetOwner(&notes);
    made->SetRectFromCorners(X1, Y1, X2, Y2);
    made->SetVisible(true);
    if (notes.Add(made.get()) < 0)
        return false;
    TCaNote* note = made.release();
    if (Confirm && Confirm(*note))
        return true;
    notes.Remove(note);
    return false;
}

std::string TCaImageProxy::MakeIconImage(double X1, double Y1, double X2, double Y2)
{
    kvld::TRect rect;
    if (!GetProject() || !GetImage() || !ClampRect(X1, Y1, X2, Y2, rect))
        return {};
    if (GetLoader())
        GetLoader()->InvalidateAll();
    const fs::path file = kvld::RenderCacheFolder() / "NewIcon.jpg";
    GetImage()->Crop(rect, file, 16, 16);
    return file.string();
}

bool TCaImageProxy::CropToFile(const fs::path& FileName, double X1, double Y1, double X2, double Y2)
{
    kvld::TRect rect;
    if (!GetImage() || !ClampRect(X1, Y1, X2, Y2, rect))
        return false;
    if (GetLoader())
        GetLoader()->InvalidateAll();
    GetImage()->Crop(rect, FileName, rect.Right - rect.Left, rect.Bottom - rect.Top);
    return true;
}

bool TCaImageProxy::RenameSheetFile(TCaBluePrint* Sheet, const std::string& NewName)
{
    if (!Sheet)
        return false;
    const fs::path from = GetSheetFile(*Sheet);
    const fs::path to = GetDrawingFolder() / (NewName + from.extension().string());
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        return false;
    Sheet->SetImageFileName(to.string());
    return true;
}

namespace {

bool OtherSheetShows(TCaBluePrintList& Sheets, const TCaBluePrint& Sheet, const TCaImageProxy& Proxy)
{
    const fs::path file = Proxy.GetSheetFile(Sheet);
    for (int i = 0; i < Sheets.GetCount(); ++i) {
        const auto* other = dynamic_cast<TCaBluePrint*>(Sheets.GetItem(i));
        if (other && other != &Sheet && Proxy.GetSheetFile(*other) == file)
            return true;
    }
    return false;
}

} // namespace

bool TCaImageProxy::DeleteSheetFile(TCaBluePrint* Sheet)
{
    ICaImageProxyProject* project = GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    if (!sheets || !Sheet)
        return false;
    // Sheets share one stored copy of a drawing: the file goes only with the
    // last sheet that shows it.
    if (!OtherSheetShows(*sheets, *Sheet, *this)) {
        const fs::path file = GetSheetFile(*Sheet);
        TcaBluePrintFileList* files = project->GetBluePrintFileList();
        if (files && files->FindByIDPath(Sheet->GetFileIDPath()))
            files->DeleteFile(Sheet->GetFileIDPath());
        std::error_code ec;
        fs::remove(file, ec);
        if (ec || fs::exists(file, ec))
            return false;
    }
    sheets->Remove(Sheet);
    return true;
}

void TCaImageProxy::MakeCurrentSheet(TCaBluePrint* Sheet)
{
    const ICaImageProxyProject* project = GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    if (!sheets || !Sheet)
        return;
    sheets->SetCurrentBluePrintID(Sheet->GetID());
    sheets->UnselectAll();
    Sheet->SetSelected(true);
}

void TCaImageProxy::StoreViewState(TCaBluePrint* Sheet, double Zoom, double OffsetX, double OffsetY)
{
    if (!Sheet)
        return;
    Sheet->ViewStored = true;
    Sheet->StoredZoom = Zoom;
    Sheet->StoredOffsetX = OffsetX;
    Sheet->StoredOffsetY = OffsetY;
    if (FirstViewSwitch) {
        Sheet->FirstView = false;
    } else {
        FirstViewSwitch = true;
        Sheet->FirstView = true;
    }
}

namespace {

TCaCadImage* LoadedDrawing(const TCaImageProxy& Proxy)
{
    return Proxy.IsLoaded() ? dynamic_cast<TCaCadImage*>(Proxy.GetImage()) : nullptr;
}

} // namespace

void TCaImageProxy::SyncLayers(TCaBluePrint* Sheet)
{
    if (!Sheet || !LoadedDrawing(*this))
        return;
    if (Sheet->GetLayerList().GetCount() > 0)
        ApplyLayers(Sheet);
    else
        CollectLayers(Sheet);
}

void TCaImageProxy::CollectLayers(TCaBluePrint* Sheet)
{
    TCaCadImage* drawing = LoadedDrawing(*this);
    if (!Sheet || !drawing)
        return;
    TCaLayersItemList& list = Sheet->GetLayerList();
    list.Clear();
    for (const kvld::cad::TCadLayer& layer : drawing->GetCadGraphic().GetDocument().Layers) {
        if (!layer.Visible)
            continue;
        // Only shown layers are listed.
        kvld::AddListedLayer(list, layer);
    }
}

bool TCaImageProxy::ApplyLayers(TCaBluePrint* Sheet)
{
    TCaCadImage* drawing = LoadedDrawing(*this);
    if (!Sheet || !drawing)
        return false;
    bool all = true;
    const TCaLayersItemList& list = Sheet->GetLayerList();
    for (int i = 0; i < list.GetCount(); ++i) {
        const TCaLayersItem* item = list.GetLayer(i);
        all = item && drawing->GetCadGraphic().SetLayerState(item->GetName(), item->GetColor(), item->GetFrozen(),
                                                             item->GetIsPlotting(), item->GetVisible())
            && all;
    }
    return all;
}

bool TCaImageProxy::GoToBookmark(std::string_view SheetID, double Zoom, double OffsetX, double OffsetY)
{
    const ICaImageProxyProject* project = GetProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    if (!sheets)
        return false;
    sheets->SetCurrentBluePrintID(SheetID);
    sheets->UnselectAll();
    TCaBluePrint* sheet = sheets->GetCurrentBluePrint();
    if (!sheet)
        return false;
    sheet->SetSelected(true);
    sheet->ViewStored = true;
    sheet->StoredZoom = Zoom;
    sheet->StoredOffsetX = OffsetX;
    sheet->StoredOffsetY = OffsetY;
    return OpenBluePrint(sheet);
}

void TCaImageProxy::MirrorShapesAboutLine(std::span<TObject* const> Shapes, double X1, double Y1, double X2,
                                          double Y2)
{
    for (TObject* entry : Shapes) {
        if (!dynamic_cast<TCaBaseShape*>(entry))
            return;
        auto* shape = dynamic_cast<TCaDrawingShape*>(entry);
        if (!shape)
            continue;
        if (X1 != X2) {
            const double k = (Y1 - Y2) / (X1 - X2);
            shape->MirrorByLine(k, Y2 - X2 * k);
        } else {
            shape->MirrorAboutX(X2);
        }
    }
}

bool TCaImageProxy::SaveProject()
{
    ICaImageProxyProject* project = GetProject();
    const ICaProject* state = kvld::CurrentProject();
    if (!project || !state || state->GetOperState() != posIdle)
        return false;
    try {
        return project->SaveDocument();
    } catch (const std::exception&) {
        throw kvld::Exception("保存工程失败！");
    }
}

bool TCaImageProxy::RecalculateProject()
{
    ICaImageProxyProject* project = GetProject();
    if (!project)
        return false;
    try {
        project->Calculate();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
