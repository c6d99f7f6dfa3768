#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

KVLD_DEFINE_CLASS(TCaParamShapeImageProxy, TCaBaseImageProxy, &kvld::NewOnHeap<TCaParamShapeImageProxy>, {})

namespace {

// The blank canvas reaches past the drawing by this much on both sides together.
constexpr int kCanvasBorder = 400;
// The canvas picture is read as a file of the default picture extension.
constexpr const char* kCanvasExtension = ".jpg";
constexpr const char* kCanvasName = "canvas.jpg";
constexpr double kDefaultMinScale = 0.15;
constexpr double kDefaultMaxScale = 16.0;
constexpr double kSnapPixels = 15.0;
constexpr kvld::TColor32 kSnapFrameColor = 0xFF007F00;

int RoundToInt(double Value) { return static_cast<int>(kvld::Round(Value)); }

std::unique_ptr<TCaCustomParameterizeShape> NewUserShape()
{
    kvld::TUndoSuspendScope suspended;
    return std::unique_ptr<TCaCustomParameterizeShape>(
        static_cast<TCaCustomParameterizeShape*>(kvld::NewParameterizeShape<TCaCustomParameterizeShape>()));
}

} // namespace

TCaParamShapeImageProxy::TCaParamShapeImageProxy()
    : FShape(NewUserShape()),
      FCoordinate(kvld::MakeUnrecorded<TCaCustomShapeCoordinate>())
{
    SetMaxScale(kDefaultMaxScale);
    SetMinScale(kDefaultMinScale);
    SetShown(true);
}

TCaParamShapeImageProxy::~TCaParamShapeImageProxy() = default;

void TCaParamShapeImageProxy::SetCoordinate(std::unique_ptr<TCaCustomShapeCoordinate> Coordinate)
{
    if (Coordinate)
        FCoordinate = std::move(Coordinate);
}

void TCaParamShapeImageProxy::SetBounds(int Width, int StepX, int StepY, int Height)
{
    FCoordinate->SetGrid(Width, StepX, Height, StepY);
    FShape->SetGrid(Width, StepX, Height, StepY);
    RebuildCanvas();
    FCoordinate->SetOrigin(GetImageWidth() * 0.5 - Width * 0.5, GetImageHeight() * 0.5 - Height * 0.5);
}

void TCaParamShapeImageProxy::RebuildCanvas()
{
    MakeBlankCanvas(FCoordinate->GetWidth(), FCoordinate->GetHeight());
    LoadCanvas(FCanvasStream);
    FCanvasLoaded = false;
}

void TCaParamShapeImageProxy::MakeBlankCanvas(int Width, int Height)
{
    FCanvasStream.clear();
    kvld::TBitmap32 canvas(Width + kCanvasBorder, Height + kCanvasBorder);
    canvas.Clear(0xFF000000);
    FCanvasStream = TCaGdipImage::SaveGraphicToJpegBytes(canvas);
}

void TCaParamShapeImageProxy::LoadCanvas(const std::string& Stream)
{
    bool loaded = false;
    try {
        std::uint8_t capabilities = 0;
        loaded = LoadCanvasFromStream(Stream, capabilities);
        if (loaded) {
            GetLoader()->Prepare();
            SetImageSize(GetImage()->GetWidth(), GetImage()->GetHeight());
            SetMargins(RoundToInt((GetCanvasFactor() - 1) * GetImageWidth() * 0.5),
                       RoundToInt((GetCanvasFactor() - 1) * GetImageHeight() * 0.5));
        }
    } catch (const std::exception&) {
        // The editor then shows no canvas; the loaded event tells it so.
        loaded = false;
    }
    if (!loaded) {
        SetImageSize(0, 0);
        SetMargins(0, 0);
    }
    SetOffsets(0, 0);
    FCanvasLoaded = loaded;
    if (OnImageLoaded)
        OnImageLoaded(true, 0);
}

bool TCaParamShapeImageProxy::LoadCanvasFromStream(const std::string& Stream, std::uint8_t& Capabilities)
{
    FreeCache();
    FreeImage();
    SetLoaded(false);
    const std::filesystem::path canvasName(kCanvasName);
    const TFileFormat* format = GetSupportFormatsList().FindFormat(kCanvasExtension);
    std::unique_ptr<TCaBaseImage> image = format ? kvld::NewImageFor(canvasName) : nullptr;
    if (!image)
        kvld::RaiseUnsupportedExtension(canvasName);
    Capabilities = format->FWritable ? 1 : 0;
    TCaBaseImage& picture = *image;
    SetImage(std::move(image));
    picture.LoadFromStream(Stream);
    if (picture.GetWidth() == 0 || picture.GetHeight() == 0)
        throw EFOpenError("图纸文件流不能打开！\r\n");
    CreateLoaderFor(picture, canvasName);
    SetLoaded(true);
    return true;
}

void TCaParamShapeImageProxy::UpdateZoomLimits()
{
    SetMaxScale(kDefaultMaxScale);
    if (!GetShown()) {
        SetMinScale(kDefaultMinScale);
        return;
    }
    double minScale = kDefaultMinScale;
    if (GetImageWidth() != 0 && GetImageHeight() != 0)
        minScale = std::min(GetViewHeight() / GetImageHeight(), GetViewWidth() / GetImageWidth());
    SetMinScale(std::min(minScale, kDefaultMinScale));
}

void TCaParamShapeImageProxy::GetFitZoom(int& ViewWidth, int& ViewHeight, double& Zoom) const
{
    ViewWidth = GetViewWidth();
    ViewHeight = GetViewHeight();
    Zoom = 1.0;
    if (GetImageWidth() != 0 && GetImageHeight() != 0)
        Zoom = std::min({ViewHeight / GetImageHeight(), ViewWidth / GetImageWidth(), GetMaxScale()});
}

double TCaParamShapeImageProxy::GetFitScale() const
{
    int width = 0;
    int height = 0;
    double zoom = 1.0;
    GetFitZoom(width, height, zoom);
    return zoom;
}

void TCaParamShapeImageProxy::AlignOriginToBottom()
{
    FCoordinate->SetOrigin(0, GetImageHeight() - FCoordinate->GetHeight() / FShape->GetVertScale());
}

void TCaParamShapeImageProxy::StoreOriginInShape()
{
    FShape->SetOrigin(FCoordinate->GetOriginX(), FCoordinate->GetOriginY());
}

void TCaParamShapeImageProxy::SetOffset(float X, float Y)
{
    if (std::fabs(GetZoom()) <= std::numeric_limits<double>::epsilon() * 1000)
        return;
    ClampOffsets(X, Y, false);
}

GPointF TCaParamShapeImageProxy::ScreenToImagePoint(int X, int Y) const
{
    return {ScreenToImageX(X), ScreenToImageY(Y)};
}

void TCaParamShapeImageProxy::ImageToScreenPoint(int& SX, int& SY, double X, double Y) const
{
    SX = ImageToScreenX(X);
    SY = ImageToScreenY(Y);
}

GPointF TCaParamShapeImageProxy::ScreenToShape(double X, double Y) const
{
    return FCoordinate->ModelToView(ScreenToImageX(X), ScreenToImageY(Y), FShape->GetHorzScale(),
                                    FShape->GetVertScale());
}

GPointF TCaParamShapeImageProxy::ScreenToShapeUnflipped(double X, double Y) const
{
    return FCoordinate->ModelToViewUnflipped(ScreenToImageX(X), ScreenToImageY(Y), FShape->GetHorzScale(),
                                             FShape->GetVertScale());
}

GPointF TCaParamShapeImageProxy::ShapeToImage(double X, double Y) const
{
    return FCoordinate->ViewToModel(X, Y, FShape->GetHorzScale(), FShape->GetVertScale());
}

void TCaParamShapeImageProxy::ShapeToScreen(int& SX, int& SY, double X, double Y) const
{
    const GPointF image = ShapeToImage(X, Y);
    ImageToScreenPoint(SX, SY, image.X, image.Y);
}

kvld::TViewTransform TCaParamShapeImageProxy::ShapeTransform() const
{
    kvld::TViewTransform view;
    view.OriginX = GetMarginX();
    view.OriginY = GetMarginY();
    view.OffsetX = -GetViewOffsetX() - GetZoom() * FCoordinate->GetOriginX();
    view.OffsetY = -GetViewOffsetY() - GetZoom() * FCoordinate->GetOriginY();
    view.Scale = GetZoom();
    view.DirectionX = 1.0 / FShape->GetHorzScale();
    view.DirectionY = 1.0 / FShape->GetVertScale();
    return view;
}

void TCaParamShapeImageProxy::DrawBackground(kvld::TBitmap32& Bitmap)
{
    if (FShape->GetBackgroundImage())
        FBackgroundProxy.DrawBackgroundAt(Bitmap, ShapeTransform());
}

void TCaParamShapeImageProxy::DrawGrid(kvld::TBitmap32& Bitmap) const
{
    FCoordinate->DrawAxes(Bitmap, ShapeTransform());
}

void TCaParamShapeImageProxy::DrawShape(kvld::TBitmap32& Bitmap)
{
    FShape->DrawEditor(Bitmap, ShapeTransform());
}

void TCaParamShapeImageProxy::DrawReferenceOutline(kvld::TBitmap32& Bitmap) const
{
    if (auto* reference = dynamic_cast<TCaCustomParameterizeShape*>(FReferenceShape))
        reference->DrawEditor(Bitmap, ShapeTransform());
}

void TCaParamShapeImageProxy::DrawReferenceShape(kvld::TBitmap32& Bitmap) const
{
    if (!FReferenceShape)
        return;
    kvld::TViewTransform view = ShapeTransform();
    if (!dynamic_cast<TCaCustomParameterizeShape*>(FReferenceShape)) {
        view.DirectionX = 1.0;
        view.DirectionY = 1.0;
    }
    TCaPointList outline;
    {
        // A shape that was never evaluated would draw every point at its base.
        kvld::TUndoSuspendScope suspended;
        FReferenceShape->Calculate();
        FReferenceShape->GetMergedOutline(outline);
    }
    const int count = outline.GetCount();
    if (count < 2)
        return;
    constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;
    TCaBufferDraw draw;
    for (int i = 0; i < count; ++i) {
        const TCaPoint* a = outline.GetPoint(i);
        const TCaPoint* b = outline.GetPoint((i + 1) % count);
        draw.DrawLine(Bitmap, kWhite, kvld::WorldToScreenX(a->GetX(), view), kvld::WorldToScreenY(a->GetY(), view),
                      kvld::WorldToScreenX(b->GetX(), view), kvld::WorldToScreenY(b->GetY(), view), kWhite, 2);
    }
}

void TCaParamShapeImageProxy::DrawItem(kvld::TBitmap32& Bitmap, TCaBaseParamDrawing& Item) const
{
    kvld::TViewTransform view;
    view.OriginX = GetMarginX();
    view.OriginY = GetMarginY();
    view.OffsetX = -GetViewOffsetX();
    view.OffsetY = -GetViewOffsetY();
    view.Scale = GetZoom();
    Item.Draw(Bitmap, view);
}

void TCaParamShapeImageProxy::DrawSnapFrame(kvld::TBitmap32& Bitmap) const
{
    if (!FSnapValid)
        return;
    const kvld::TViewTransform view = ShapeTransform();
    DrawSquareFrame(Bitmap, static_cast<float>(kvld::WorldToScreenX(FSnapX, view)),
                    static_cast<float>(kvld::WorldToScreenY(FSnapY, view)), kSnapFrameColor);
}

void TCaParamShapeImageProxy::DrawSquareFrame(kvld::TBitmap32& Bitmap, float X, float Y, kvld::TColor32 Color)
{
    Color |= 0xFF000000;
    const int left = RoundToInt(X - 5);
    const int top = RoundToInt(Y - 5);
    const int right = RoundToInt(X + 5);
    const int bottom = RoundToInt(Y + 5);
    Bitmap.FrameRectS(left, top, right, bottom, Color);
    Bitmap.FrameRectS(left - 1, top - 1, right + 1, bottom + 1, Color);
}

bool TCaParamShapeImageProxy::SnapPoint(double& OutX, double& OutY, double X, double Y)
{
    FSnapValid = false;
    OutX = X;
    OutY = Y;
    if (!FShape->IsDrawing())
        return false;
    if (!FCoordinate->SnapToGridPoint(OutX, OutY, X, Y, kSnapPixels / GetZoom()))
        return false;
    FSnapX = OutX;
    FSnapY = OutY;
    FSnapValid = true;
    return true;
}

bool TCaParamShapeImageProxy::SelectAt(double X, double Y)
{
    if (FShape->SelectDrawingsAt(X, Y, GetZoom())) {
        ClearSelection();
        FShape->SetSelected(true);
        return true;
    }
    const bool hit = FCoordinate->IsNearAxis(X, Y, GetZoom());
    ClearSelection();
    if (hit)
        FCoordinate->SetSelected(true);
    return hit;
}

void TCaParamShapeImageProxy::ClearSelection()
{
    FShape->SetSelected(false);
    FCoordinate->SetSelected(false);
}

bool TCaParamShapeImageProxy::IsCoordinateSelected() const
{
    return FCoordinate->GetSelected();
}

void TCaParamShapeImageProxy::MoveSelectedPoint(double X, double Y)
{
    if (const TCaPoint* point = FShape->GetSelectedVertex())
        FShape->MoveSelectedVertex(X - point->GetX(), Y - point->GetY());
}

void TCaParamShapeImageProxy::DeleteSelectedPoints()
{
    FShape->DeleteSelectedOutlinePoints();
}

void TCaParamShapeImageProxy::MoveSelectedDrawings(double DX, double DY)
{
    if (FShape->GetSelected())
        FShape->MoveDrawings(DX, DY);
}

int TCaParamShapeImageProxy::PickVertex(float X, float Y)
{
    FSelectedVertex = FShape->HitVertex(static_cast<float>(GetZoom()), X, Y);
    return FSelectedVertex;
}

bool TCaParamShapeImageProxy::CanMoveVertex() const
{
    return FShape->GetSelected() && FShape->IsOutlineClosed() && FSelectedVertex != -1;
}

void TCaParamShapeImageProxy::MoveVertexToTarget()
{
    if (!CanMoveVertex())
        return;
    const TCaPoint* vertex = FShape->GetOutlineLine()->GetPointList()->GetPoint(FSelectedVertex);
    if (!vertex)
        return;
    FShape->MoveOutlineVertex(FSelectedVertex, FVertexTarget.X - vertex->GetX(), FVertexTarget.Y - vertex->GetY());
}

TCaPoint* TCaParamShapeImageProxy::GetCurrentPoint() const
{
    return FShape->GetSelectedVertex();
}

int TCaParamShapeImageProxy::FindInsertIndex(double X, double Y)
{
    FInsertIndex = FShape->FindEdgeAt(X, Y, GetZoom());
    return FInsertIndex;
}

bool TCaParamShapeImageProxy::CanInsertVertex() const
{
    return FInsertIndex != -1 && FShape->GetSelected() && !FShape->IsDrawing();
}

void TCaParamShapeImageProxy::InsertVertex()
{
    if (CanInsertVertex())
        FShape->InsertOutlinePoint(FInsertIndex, FPressPoint.X, FPressPoint.Y);
}

void TCaParamShapeImageProxy::SetCommand(TCaBaseCommand* Command)
{
    if (Command == FCommand)
        return;
    TCaBaseCommand* former = FCommand;
    FCommand = Command;
    if (former)
        former->Finish();
}

bool TCaParamShapeImageProxy::CanStartCommand()
{
    return FCommand && FCommand->CanStart();
}

bool TCaParamShapeImageProxy::CanRunCommand()
{
    return FCommand && FCommand->CanRun();
}

bool TCaParamShapeImageProxy::CanEndCommand()
{
    return FCommand && FCommand->CanFinish();
}

bool TCaParamShapeImageProxy::StartCommand()
{
    if (CanStartCommand())
        FCommand->Start();
    return true;
}

bool TCaParamShapeImageProxy::RunCommand()
{
    if (CanRunCommand())
        FCommand->Run();
    return true;
}

bool TCaParamShapeImageProxy::EndCommand()
{
    if (CanEndCommand()) {
        TCaBaseCommand* command = FCommand;
        FCommand = nullptr;
        command->Finish();
    }
    return true;
}

bool TCaParamShapeImageProxy::IsCommandIdle() const
{
    // State 2: the command is collecting points.
    return !FCommand || FCommand->GetState() != 2;
}

void TCaParamShapeImageProxy::LoadBackground(const std::filesystem::path& FileName, std::string_view Guid,
                                             double CornerX, double CornerY, double VertScale, double HorzScale)
{
    FBackgroundProxy.SetBackground(FShape->GetBackgroundImage());
    FBackgroundProxy.LoadBackground(FileName, Guid, CornerX, CornerY, VertScale, HorzScale);
}

std::filesystem::path TCaParamShapeImageProxy::GetTemplateFolder() const
{
    return FStore ? FStore->GetCustomFolder() : TCaCustomParameterizeShape::GetCustomShapeFolder();
}

std::optional<TCaParamShapeImageProxy::TShapeKind> TCaParamShapeImageProxy::KindOf(TCaComponent* Component)
{
    if (!Component)
        return std::nullopt;
    return TShapeKind{Component->GetCategory(), Component->GetSubClass()};
}

std::filesystem::path TCaParamShapeImageProxy::PrepareTemplate(std::string_view Name,
                                                               const std::optional<TShapeKind>& Kind, bool CopyOrigin)
{
    if (Kind)
        FShape->GetCategoryList()->FindOrAddCategory(Kind->Category)->FindOrAddSubClass(Kind->SubClass);
    FShape->SetShapeName(Name);
    if (CopyOrigin)
        StoreOriginInShape();
    const std::string file = FShape->GetStorageFileName();
    return file.empty() ? std::filesystem::path() : GetTemplateFolder() / file;
}

bool TCaParamShapeImageProxy::AddToStore(const std::filesystem::path& Path)
{
    const std::filesystem::path folder = GetTemplateFolder();
    if (FShape->SaveToFolder(folder) != 0)
        return false;
    TCaCustomParameterizeShapeList& list = FStore->GetCustomList();
    std::unique_ptr<TCaCustomParameterizeShape> stored = NewUserShape();
    stored->SetOwner(&list);
    stored->LoadFromFile(Path);
    list.Add(stored.release());
    list.SaveToFolder(folder);
    return true;
}

bool TCaParamShapeImageProxy::SaveAsTemplate(std::string_view Name, TCaComponent* Component)
{
    const TCaBaseParameterizeShape* section = Component ? Component->GetParameterizeShape() : nullptr;
    return SaveTemplateOf(Name, KindOf(Component), section && !section->GetName().empty());
}

bool TCaParamShapeImageProxy::SaveTemplateFor(std::string_view Name, std::string_view Category,
                                              std::string_view SubClass, bool Named)
{
    return SaveTemplateOf(Name, TShapeKind{std::string(Category), std::string(SubClass)}, Named);
}

bool TCaParamShapeImageProxy::SaveTemplateOf(std::string_view Name, const std::optional<TShapeKind>& Kind, bool Named)
{
    if (!FStore)
        return false;
    const std::filesystem::path path = PrepareTemplate(Name, Kind, true);
    if (path.empty())
        return false;
    if (Named && Kind) {
        if (FShape->SaveToFolder(GetTemplateFolder()) != 0)
            return false;
        if (auto* stored = dynamic_cast<TCaCustomParameterizeShape*>(FStore->FindCustomShape(Name, Kind->Category)))
            stored->LoadFromFile(path);
        return true;
    }
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return false;
    return AddToStore(path);
}

bool TCaParamShapeImageProxy::SaveNewTemplate(std::string_view Name, std::string_view Category,
                                              std::string_view /*Unused*/, std::string_view SubClass)
{
    if (!FStore)
        return false;
    const std::filesystem::path path =
        PrepareTemplate(Name, TShapeKind{std::string(Category), std::string(SubClass)}, true);
    if (path.empty() || FStore->GetCustomList().FindByName(Name))
        return false;
    return AddToStore(path);
}

bool TCaParamShapeImageProxy::LoadTemplate(std::string_view Name, TCaComponent* Component)
{
    return LoadTemplateOf(Name, KindOf(Component));
}

bool TCaParamShapeImageProxy::LoadTemplateFor(std::string_view Name, std::string_view Category,
                                              std::string_view SubClass)
{
    return LoadTemplateOf(Name, TShapeKind{std::string(Category), std::string(SubClass)});
}

bool TCaParamShapeImageProxy::LoadTemplateOf(std::string_view Name, const std::optional<TShapeKind>& Kind)
{
    const std::filesystem::path path = PrepareTemplate(Name, Kind, false);
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return false;
    return FShape->LoadFromFile(path) == 0;
}
