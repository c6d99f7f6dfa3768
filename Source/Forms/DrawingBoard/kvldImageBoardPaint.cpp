#include "Forms/DrawingBoard/kvldImageBoardPaint.h"

#include "Forms/Common/kvldCursorHint.h"
#include "Forms/Common/kvldMagnifierWindow.h"
#include "Forms/Common/kvldProxyViewTransform.h"
#include "Forms/Common/kvldSnapMarker.h"
#include "Forms/Common/kvldWorkAreaFrame.h"

#include "BusiModel/AxisNet/kvldBitmapAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaBaseSnapDrawing.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvld {

namespace {

constexpr TColor32 kOpaqueBlack = 0xFF000000;
constexpr TColor32 kOpaqueWhite = 0xFFFFFFFF;
constexpr TColor32 kRubberBandFill = 0x807F7F7F;
// Platform colours ($00BBGGRR).
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;
constexpr int kMinLineHeight = 16;
// The depth of an opening without a host wall, in model units.
constexpr double kFreeOpeningDepth = 250;

const TTextFont& HintFont(TColor Color)
{
    static TTextFont blue{"宋体", 12, kBlue};
    static TTextFont red{"宋体", 12, kRed};
    return Color == kRed ? red : blue;
}

TColor32 WithAlpha(TColor32 Color, int Alpha) { return (Color & 0x00FFFFFF) | (TColor32(Alpha) << 24); }

void FillHintRect(TBitmap32& Buffer, const TRect& Box) { FillCursorHintRect(Buffer, Box); }

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

bool IsHostWall(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    return placed && IsOneOf(placed->GetCompSubClass(), {"砖墙", "砼墙", "填充墙"});
}

// The corners of a rectangle of Width along the unit direction (UX, UY) and
// Depth across it, centred on (X, Y).
TOpeningCorners TurnedRectangle(double X, double Y, double UX, double UY, double Width, double Depth)
{
    const double ax = UX * Width / 2, ay = UY * Width / 2;
    const double bx = -UY * Depth / 2, by = UX * Depth / 2;
    return {{{X - ax - bx, Y - ay - by}, {X + ax - bx, Y + ay - by}, {X + ax + bx, Y + ay + by},
             {X - ax + bx, Y - ay + by}}};
}

// A picture of our own for the hover icon: a four-way move arrow.
TBitmap32 MakeHoverIcon()
{
    TBitmap32 icon(16, 16);
    for (int i = 1; i < 15; ++i) {
        icon.SetPixelS(i, 7, kOpaqueBlack);
        icon.SetPixelS(7, i, kOpaqueBlack);
    }
    for (int k = 1; k <= 3; ++k) {
        icon.VertLineS(1 + k, 7 - k, 7 + k, kOpaqueBlack);
        icon.VertLineS(13 - k, 7 - k, 7 + k, kOpaqueBlack);
        icon.HorzLineS(7 - k, 1 + k, 7 + k, kOpaqueBlack);
        icon.HorzLineS(7 - k, 13 - k, 7 + k, kOpaqueBlack);
    }
    return icon;
}

} // namespace

TImageBoardPainter::TImageBoardPainter(TImageBoard& Board, IImageBoardPaintHost& Host)
    : FBoard(Board), FHost(Host), FHoverIcon(MakeHoverIcon())
{
}

TColor32 TImageBoardPainter::HintColor() { return CursorHintColor(); }

void TImageBoardPainter::PaintStage(TBitmap32& Buffer, int Parameter)
{
    if (Parameter == kBoardColourStage) {
        Buffer.Clear(kDrawingBackgroundColor);
        return;
    }
    if (Parameter != kBoardMainStage || FPainting)
        return;
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    };
    const bool hasSheet = FBoard.GetMediator().GetBluePrint() != nullptr;
    try {
        FPainting = true;
        const TGuard guard{FPainting};
        // Nothing the painting touches is an edit.
        const TUndoSuspendScope suspended;
        PaintMainStage(Buffer);
    } catch (...) {
        FHost.PaintStageDone(hasSheet);
        throw;
    }
    FHost.PaintStageDone(hasSheet);
}

void TImageBoardPainter::PaintMainStage(TBitmap32& Buffer)
{
    FBoard.GetProxy().Paint(Buffer);
    DrawSheetContents(Buffer);
    DrawCurrentShapeGrips(Buffer);
    DrawDragGhosts(Buffer);
    DrawComponentPreview(Buffer);
    DrawMagnifier(Buffer);
    DrawRubberBand(Buffer);
    DrawPickPolygon(Buffer);
    DrawCursorTip(Buffer);
    if (FBoard.DecorationsAllowed()) {
        DrawCursorCross(Buffer);
        DrawHoverIcon(Buffer);
    }
    DrawModeHints(Buffer);
    PaintCommandStage(Buffer);
    DrawSheetOverlay(Buffer);
}

void TImageBoardPainter::RenderViewTo(TBitmap32& Bitmap, int ViewWidth, int ViewHeight)
{
    Bitmap.SetSize(std::max(ViewWidth - 20, 0), std::max(ViewHeight - 20, 0));
    Bitmap.Clear(kDrawingBackgroundColor);
    const TUndoSuspendScope suspended;
    FBoard.GetProxy().Paint(Bitmap);
    DrawSheetContents(Bitmap);
}

// ---- Where things are ----

TImagePoint TImageBoardPainter::Cursor() const
{
    int x = 0, y = 0;
    FHost.GetCursorPos(x, y);
    return {static_cast<double>(x), static_cast<double>(y)};
}

bool TImageBoardPainter::CursorInside(const TBitmap32& Buffer) const
{
    const TImagePoint cursor = Cursor();
    return Buffer.Contains(static_cast<int>(cursor.X), static_cast<int>(cursor.Y));
}

TViewTransform TImageBoardPainter::ViewTransform() const
{
    return ProxyViewTransform(FBoard.GetProxy());
}

TImagePoint TImageBoardPainter::PreviewPoint() const
{
    TImagePoint point;
    if (FBoard.GetMediator().GetSnapPoint(point.X, point.Y))
        return point;
    const TImagePoint cursor = Cursor();
    return FBoard.ScreenToImage(cursor.X, cursor.Y);
}

// ---- The sheet ----

namespace {

// The sheet's linked axis nets, under its shapes. Painting runs between the
// commands' transactions: the nets keep what a drawing sets outside the undo
// pages, and nothing here writes the model.
void DrawLinkedAxisNets(TCaBluePrint& Sheet, TBitmap32& Bitmap, const TViewTransform& View)
{
    auto* link = dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink());
    if (!link || !Sheet.HasAxisNet())
        return;
    DrawAxisNetsInView(*link, Bitmap, View);
}

} // namespace

void TImageBoardPainter::DrawSheetContents(TBitmap32& Buffer)
{
    TCaBluePrint* sheet = FBoard.GetMediator().GetBluePrint();
    if (!FBoard.IsImageLoaded() || !sheet)
        return;
    const TCaImageProxy& proxy = FBoard.GetProxy();
    const double width = proxy.GetImageWidth(), height = proxy.GetImageHeight();
    std::vector<TGPointF> clip;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}})
        clip.push_back({static_cast<double>(FBoard.ImageToScreenX(x)), static_cast<double>(FBoard.ImageToScreenY(y))});
    DrawWorkAreaFrame(sheet->GetWorkspaceData(), Buffer, ViewTransform());
    DrawLinkedAxisNets(*sheet, Buffer, ViewTransform());
    sheet->Draw(Buffer, clip, false, ViewTransform());
}

void TImageBoardPainter::DrawCurrentShapeGrips(TBitmap32& Buffer)
{
    if (!FBoard.IsImageLoaded())
        return;
    TCaBaseShape* shape = FBoard.GetMediator().GetCurrentShape();
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape)) {
        drawing->Draw(Buffer, false, ViewTransform());
    } else if (auto* note = dynamic_cast<TCaNote*>(shape)) {
        TBitmapShapeCanvas canvas(Buffer);
        note->Draw(canvas, false, ViewTransform());
    }
}

// ---- The definition being placed ----

bool TImageBoardPainter::PreviewAccepts(std::string_view Category, std::string_view SubClass)
{
    if (IsOneOf(Category, {"柱", "桩与地基工程"}))
        return true;
    if (IsOneOf(SubClass, {"暗柱", "门", "窗", "连窗门", "洞"}))
        return true;
    return (Category == "基础工程" && IsOneOf(SubClass, {"独立基础", "设备基础", "桩承台"})) ||
           (Category == "楼梯" && SubClass == "螺旋楼梯") || (Category == "墙" && SubClass == "端柱") ||
           (Category == "零星构件" && SubClass == "雨篷");
}

void TImageBoardPainter::DrawComponentPreview(TBitmap32& Buffer)
{
    TCaImageMediator& mediator = FBoard.GetMediator();
    TCaComponentSet* definition = mediator.GetCurrentComponentSet();
    if (!definition || !CursorInside(Buffer) || mediator.GetCurrentCommand())
        return;
    const int mode = mediator.GetDrawMode(), state = mediator.GetDrawState();
    if (!((mode == 13 && state == 0) || (mode == 1 && state == 2)))
        return;
    const std::string category = definition->GetCompCategory();
    if (!PreviewAccepts(category, definition->GetCompSubClass()))
        return;
    const TImagePoint point = PreviewPoint();
    if (category == "门窗洞口") {
        DrawOpeningPreview(Buffer, *definition, point);
        return;
    }
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(definition->GetParameterizeShape()))
        shape->DrawOutline(Buffer, mediator.GetBluePrint(), ViewTransform(), point.X, point.Y,
                           static_cast<TColor>(definition->GetColor()));
}

TOpeningCorners TImageBoardPainter::ArcOpeningRectangle(const TImagePoint& Point, double CX, double CY, double Width,
                                                        double Depth)
{
    constexpr double kSame = 0.0001;
    double angle = 0;
    if (std::abs(Point.X - CX) < kSame)
        angle = 0;
    else if (std::abs(Point.Y - CY) < kSame)
        angle = std::numbers::pi / 2;
    else
        angle = std::atan2(CX - Point.X, Point.Y - CY);
    return TurnedRectangle(Point.X, Point.Y, std::cos(angle), std::sin(angle), Width, Depth);
}

TOpeningCorners TImageBoardPainter::LineOpeningRectangle(const TImagePoint& Point, const TImagePoint& A,
                                                         const TImagePoint& B, double Width, double Depth)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return TurnedRectangle(Point.X, Point.Y, 1, 0, Width, Depth);
    const double ux = dx / length, uy = dy / length;
    const double along = (Point.X - A.X) * ux + (Point.Y - A.Y) * uy;
    return TurnedRectangle(A.X + along * ux, A.Y + along * uy, ux, uy, Width, Depth);
}

void TImageBoardPainter::DrawOpeningPreview(TBitmap32& Buffer, const TCaComponentSet& Definition,
                                            const TImagePoint& Point)
{
    TCaImageMediator& mediator = FBoard.GetMediator();
    TCaBluePrint* sheet = mediator.GetBluePrint();
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
    if (!sheet || !shape)
        return;
    double modelX = 0, modelY = 0;
    FBoard.ImageToModel(Point.X, Point.Y, modelX, modelY);
    const double zoom = FBoard.GetProxy().GetZoom();
    std::vector<TCaBaseShape*> hits;
    mediator.CollectShapesAt({modelX, modelY}, hits, true, false, zoom);
    auto wall = std::find_if(hits.begin(), hits.end(), IsHostWall);

    double width = 0;
    shape->GetWidth(width);
    width /= sheet->GetHorzScale();
    TOpeningCorners corners;
    auto* host = wall != hits.end() ? dynamic_cast<TCaDigitizerShape*>(*wall) : nullptr;
    TCaPointList* points = host ? host->GetPointList() : nullptr;
    // Arc walls are not placed on: their axis circle is not at hand here.
    if (points && points->GetCount() >= 2 && !host->HasArc()) {
        const TCaPoint* first = points->GetPoint(0);
        const TCaPoint* last = points->GetPoint(points->GetCount() - 1);
        corners = LineOpeningRectangle(Point, {first->GetX(), first->GetY()}, {last->GetX(), last->GetY()}, width,
                                       host->GetLineWidth() / sheet->GetVertScale());
    } else {
        corners = TurnedRectangle(Point.X, Point.Y, 1, 0, width, kFreeOpeningDepth / sheet->GetVertScale());
    }
    std::vector<TGPointF> screen;
    for (const TImagePoint& corner : corners)
        screen.push_back({FBoard.GetProxy().ImageToScreenXF(corner.X), FBoard.GetProxy().ImageToScreenYF(corner.Y)});
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    draw.DrawPolygonOutline(Buffer, screen.data(), static_cast<int>(screen.size()),
                            Color32(static_cast<TColor>(Definition.GetColor())));
}

// ---- The magnifier ----

TColor32 TImageBoardPainter::MaskPixel(TColor32 Pixel, TColor32 Mask) { return MagnifierMaskPixel(Pixel, Mask); }

void TImageBoardPainter::DrawMagnifierContents(TBitmap32& Window, const TImagePoint& Centre)
{
    TCaImageProxy& proxy = FBoard.GetProxy();
    const double zoom = proxy.GetZoom() * FBoard.MagnifierFactor;
    const double scrollX = Round(zoom * Centre.X - Window.Width() / 2.0);
    const double scrollY = Round(zoom * Centre.Y - Window.Height() / 2.0);
    proxy.DrawImage(Window, zoom, scrollX, scrollY);
    if (TCaBluePrint* sheet = FBoard.GetMediator().GetBluePrint()) {
        TViewTransform view;
        view.OffsetX = scrollX;
        view.OffsetY = scrollY;
        view.Scale = zoom;
        sheet->Draw(Window, {}, false, view);
        DrawModeGhosts(Window, view, Centre);
    }
}

void TImageBoardPainter::DrawMagnifier(TBitmap32& Buffer)
{
    if (!FBoard.MagnifierOn || !FBoard.IsImageLoaded())
        return;
    const TImagePoint cursor = Cursor();
    DrawMagnifierWindow(Buffer, static_cast<int>(cursor.X), static_cast<int>(cursor.Y), FBoard.MagnifierWidth,
                        FBoard.MagnifierHeight, kDrawingBackgroundColor, [&](TBitmap32& Window) {
                            DrawMagnifierContents(Window, FBoard.ScreenToImage(cursor.X, cursor.Y));
                        });
}

// ---- Rubber bands and the pick polygon ----

void TImageBoardPainter::DrawRubberBand(TBitmap32& Buffer)
{
    TCaImageMediator& mediator = FBoard.GetMediator();
    if (mediator.GetDrawState() != 2 || mediator.GetCurrentCommand())
        return;
    const int mode = mediator.GetDrawMode();
    const double ax = FBoard.ImageToScreenX(FBoard.MouseDownImage.X);
    const double ay = FBoard.ImageToScreenY(FBoard.MouseDownImage.Y);
    const TImagePoint cursor = Cursor();
    if (mode == 5 || mode == 7 || mode == 11 || mode == 12 || mode == 22) {
        const int left = static_cast<int>(std::min(ax, cursor.X)), right = static_cast<int>(std::max(ax, cursor.X));
        const int top = static_cast<int>(std::min(ay, cursor.Y)), bottom = static_cast<int>(std::max(ay, cursor.Y));
        Buffer.FillRectTS(left, top, right, bottom, kRubberBandFill);
        Buffer.FrameRectS(left, top, right, bottom, kOpaqueBlack);
    } else if (mode == 6 || mode == 18) {
        DrawAlphaLine(Buffer, 4, kBlue, 200, ax, ay, cursor.X, cursor.Y);
    }
}

void TImageBoardPainter::DrawPickPolygon(TBitmap32& Buffer)
{
    if (FBoard.CadOper().PickPolygon.empty())
        return;
    std::vector<TGPointF> screen;
    for (const TImagePoint& point : FBoard.CadOper().PickPolygon)
        screen.push_back({FBoard.GetProxy().ImageToScreenXF(point.X), FBoard.GetProxy().ImageToScreenYF(point.Y)});
    if (FBoard.GetMediator().GetInteractionMode() == 14) {
        const TImagePoint cursor = Cursor();
        screen.push_back({cursor.X, cursor.Y});
    }
    const TGraphicSetting& graphic = GetDrawSetting().GraphicsSetting;
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    draw.DrawPolygon(Buffer, screen.data(), static_cast<int>(screen.size()),
                     graphic.GetBlackWhiteMode() ? kOpaqueBlack : kOpaqueWhite,
                     WithAlpha(0x7F7F7F, graphic.AreaTransparency));
}

// ---- Texts beside the cursor ----

std::string TImageBoardPainter::TrimZeroDecimals(std::string Value)
{
    if (Value.size() >= 3 && Value.ends_with(".00"))
        Value.resize(Value.size() - 3);
    return Value;
}

int TImageBoardPainter::CursorTipLines(std::string_view Hint, std::string_view Value)
{
    if (!Hint.empty())
        return 2;
    return Value.empty() || Value == "0.00" ? 0 : 1;
}

void TImageBoardPainter::DrawHintBox(TBitmap32& Buffer, std::string_view Text)
{
    const TImagePoint cursor = Cursor();
    DrawCursorHintBox(Buffer, static_cast<int>(cursor.X), static_cast<int>(cursor.Y), Text, 6);
}

void TImageBoardPainter::DrawCursorTip(TBitmap32& Buffer)
{
    if (!FBoard.IsImageLoaded())
        return;
    TCaImageMediator& mediator = FBoard.GetMediator();
    if (!mediator.HasHint()) {
        TCaBaseCommand* command = mediator.GetCurrentCommand();
        std::string hint;
        if (command && command->HasHint())
            command->GetHint(hint);
        if (!hint.empty())
            DrawHintBox(Buffer, hint);
        return;
    }
    std::string hint;
    mediator.GetHint(hint);
    TCaBaseShape* shape = mediator.GetCurrentShape();
    auto* placed = dynamic_cast<TCaDigitizerShape*>(shape);
    if (mediator.GetDrawMode() == 9 || (placed && !placed->GetIsAdded()))
        hint += "[板洞]";
    const std::string rawValue = mediator.GetCurrentShapeHint();
    const int lines = CursorTipLines(hint, rawValue);
    if (lines == 0)
        return;
    const std::string value = TrimZeroDecimals(rawValue);
    const TTextExtent hintExtent = MeasureTextLines(hint, HintFont(kBlue));
    const TTextExtent valueExtent = MeasureTextLines(value, HintFont(kRed));
    const int lineHeight = std::max({hintExtent.Height, valueExtent.Height, kMinLineHeight});
    const TImagePoint cursor = Cursor();
    const int x = static_cast<int>(cursor.X), y = static_cast<int>(cursor.Y);
    if (lines == 1) {
        const TRect box = CursorHintBox(Buffer, x, y, valueExtent.Width + 6, lineHeight + 4);
        FillHintRect(Buffer, box);
        DrawTextInRect(Buffer, box, value, HintFont(kRed));
        return;
    }
    constexpr int kIconColumn = 20;
    const int width = std::max(hintExtent.Width + 20, valueExtent.Width + 6);
    const TRect box = CursorHintBox(Buffer, x, y, kIconColumn + width, 2 * lineHeight + 5);
    const int left = box.Left, top = box.Top;
    FillHintRect(Buffer, box);
    if (!TCaImageMediator::IsDimensionShape(shape))
        if (auto picture = TImageBoard::IconPictureFor(mediator.GetCurrentComponentSet()))
            if (const TBitmap32* icon = FHost.GetKindIcon(*picture))
                for (int y = 0; y < icon->Height(); ++y)
                    for (int x = 0; x < icon->Width(); ++x)
                        Buffer.BlendPixelS(left + 2 + x, top + 2 + y, icon->PixelS(x, y));
    const int middle = top + 2 + lineHeight;
    DrawTextInRect(Buffer, {left + kIconColumn, top + 2, box.Right, middle}, hint, HintFont(kBlue));
    Buffer.HorzLineS(left + kIconColumn, middle, box.Right - 2, kOpaqueBlack);
    DrawTextInRect(Buffer, {left + kIconColumn, middle + 1, box.Right, box.Bottom - 2}, value, HintFont(kRed));
}

void TImageBoardPainter::DrawModeHints(TBitmap32& Buffer)
{
    if (!FBoard.IsImageLoaded())
        return;
    TCaImageMediator& mediator = FBoard.GetMediator();
    switch (mediator.GetDrawMode()) {
    case 7:
        DrawHintBox(Buffer, TCaImageMediator::GetCropHint());
        break;
    case 21:
        DrawHintBox(Buffer, TCaImageMediator::GetPasteHint());
        break;
    case 18:
        if (const std::string hint = mediator.GetCopyHint(); !hint.empty())
            DrawHintBox(Buffer, hint);
        break;
    case 23:
        DrawHintBox(Buffer, TCaImageMediator::GetBasePointHint());
        break;
    default:
        break;
    }
    if (mediator.IsCadPickMode())
        DrawHintBox(Buffer, mediator.GetRecognitionHint(static_cast<int>(FBoard.CadOper().PickPolygon.size())));
    else if (FBoard.IsCadImage() && mediator.GetInteractionMode() == 7)
        DrawHintBox(Buffer, "右键开始识别");
}

// ---- Cross-hair and hover icon ----

void TImageBoardPainter::DrawCursorCross(TBitmap32& Buffer)
{
    if (!FBoard.IsImageLoaded() || FBoard.GetMediator().GetDrawMode() == 2)
        return;
    int width = 0, height = 0;
    FHost.GetClientSize(width, height);
    const TImagePoint cursor = Cursor();
    const int x = static_cast<int>(cursor.X), y = static_cast<int>(cursor.Y);
    if (!(x > 2 && x < width - 2 - kScrollBarSize && y > 2 && y < height - 2 - kScrollBarSize))
        return;
    const int gap = FBoard.MagnifierOn ? 0 : kScrollBarSize;
    const auto invert = [&](int PX, int PY) {
        if (Buffer.Contains(PX, PY))
            Buffer.SetPixelS(PX, PY, Buffer.PixelS(PX, PY) ^ 0x00FFFFFF);
    };
    for (int py = 2; py <= height - 2; ++py)
        if (gap == 0 || std::abs(py - y) > gap)
            invert(x, py);
    for (int px = 2; px <= width - 2; ++px)
        if ((gap == 0 || std::abs(px - x) > gap) && px != x)
            invert(px, y);
}

void TImageBoardPainter::DrawHoverIcon(TBitmap32& Buffer)
{
    TCaImageMediator& mediator = FBoard.GetMediator();
    TCaBluePrint* sheet = mediator.GetBluePrint();
    if (!FBoard.IsImageLoaded() || mediator.IsDrawing() || !sheet || !sheet->GetAxisNetListLink())
        return;
    const TImagePoint cursor = Cursor();
    const bool dragging = (mediator.GetDrawMode() == 3 || mediator.GetDrawMode() == 4) && mediator.GetDrawState() == 2;
    if (!dragging) {
        const TImagePoint image = FBoard.ScreenToImage(cursor.X, cursor.Y);
        double modelX = 0, modelY = 0;
        FBoard.ImageToModel(image.X, image.Y, modelX, modelY);
        if (!mediator.IsOverSelection(FBoard.GetProxy().GetZoom(), modelX, modelY))
            return;
    }
    const int left = static_cast<int>(cursor.X) + 10, top = static_cast<int>(cursor.Y) + 10;
    for (int y = 0; y < FHoverIcon.Height(); ++y)
        for (int x = 0; x < FHoverIcon.Width(); ++x)
            Buffer.BlendPixelS(left + x, top + y, FHoverIcon.PixelS(x, y));
}

// ---- The running command ----

void TImageBoardPainter::PaintCommandStage(TBitmap32& Buffer)
{
    TCaBaseCommand* command = FBoard.GetMediator().GetCurrentCommand();
    if (!command || command->GetState() == 0 || command->GetState() == 3)
        return;
    const TImagePoint cursor = Cursor();
    const TImagePoint image = FBoard.ScreenToImage(cursor.X, cursor.Y);
    command->Paint(Buffer, static_cast<int>(cursor.X), static_cast<int>(cursor.Y), {image.X, image.Y});
}

void TImageBoardPainter::DrawSheetOverlay(TBitmap32& Buffer)
{
    TCaImageMediator& mediator = FBoard.GetMediator();
    double x = 0, y = 0;
    if (!FBoard.IsImageLoaded() || !mediator.GetBluePrint() || !GetDrawSetting().SnapPoint ||
        !mediator.GetSnapPoint(x, y))
        return;
    DrawSnapMarker(Buffer, FBoard.GetProxy(), mediator.GetSnapKind(), x, y);
}

} // namespace kvld
