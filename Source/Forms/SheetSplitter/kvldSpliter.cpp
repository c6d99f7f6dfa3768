/*
 * Turns mouse events over a drawing into view changes and cut rectangles. A press stores the start
 * corner and picks a drag by mode, moves update the pointer or pan, and a left release converts
 * both corners through the view into a piece. Pieces are held in image coordinates, so zooming or
 * scrolling between two batch rectangles does not shift them. The returned action hands control
 * back to the caller, and the stored pieces stay until PiecesDone, the next StartSplit or Close
 * clears them.
 */
#include "Forms/SheetSplitter/kvldSpliter.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <cstdlib>

namespace kvld {

const char* const kSpliterCaption = "拆分图纸";
const char* const kSpliterLoadProgress = "正在加载图纸，请稍候....";
const char* const kSpliterPreviewProgress = "正在生成预览图，请稍候....";

namespace {
constexpr int kLoadSteps = 5;
} // namespace

bool TSpliterLogic::Open(const std::filesystem::path& File, const std::function<TSpliterImage()>& Load)
{
    FCaption = std::string(kSpliterCaption) + "(" + File.string() + ")";
    Progress().ShowProgressMessage(kSpliterLoadProgress, 1, kLoadSteps);
    bool loaded = false;
    try {
        // Runs before any member below it changes, so a load that throws leaves FFile at its
        // previous value.
        const TSpliterImage image = Load();
        FFile = File;
        FView.SetImage(image.Width, image.Height, image.MaxZoom);
        // SetImage resets the offsets but keeps the old zoom, so the fit has to follow it.
        FView.ZoomToFit();
        loaded = true;
    } catch (const std::exception&) {
        FView.Clear();
        ShowInformation("无法加载" + File.string() + "\r\n" + "请重启软件再次尝试此操作" + "\r\n" +
                        "如问题依旧存在，说明电脑配置不够或文件已损坏");
    }
    FActionsEnabled = FActionsEnabled || loaded;
    Progress().HideProgressMessage(true);
    return loaded;
}

void TSpliterLogic::Close()
{
    FZoomMode = FZoomDragging = FSingle = FBatch = FBatchContinuing = false;
    FDragging = FPanning = FRightClickAllowed = FPromptShown = false;
    ClearPieces();
    FView.Clear();
    FFile.clear();
    FActionsEnabled = false;
    FCaption = kSpliterCaption;
}

void TSpliterLogic::ClearPieces()
{
    FPieces.clear();
    FNames.clear();
}

void TSpliterLogic::StartSplit(bool Batch)
{
    FZoomMode = FZoomDragging = false;
    // One of the two flags is set and the other cleared, so single and batch mode exclude each
    // other.
    FSingle = !Batch;
    FBatch = Batch;
    FBatchContinuing = false;
    ClearPieces();
    FPromptShown = true;
}

void TSpliterLogic::StartZoom()
{
    FZoomMode = true;
    FDragging = false;
    FPromptShown = true;
}

TSpliterAction TSpliterLogic::MouseDown(TSpliterButton Button, int X, int Y)
{
    FCurrentX = FStartX = X;
    FCurrentY = FStartY = Y;
    switch (Button) {
    case TSpliterButton::Left:
        // Zoom mode is tested first because StartZoom leaves FSingle or FBatch set; otherwise a
        // waiting split would take the drag.
        if (FZoomMode)
            FZoomDragging = true;
        else if (IsSplitMode())
            FDragging = true;
        break;
    case TSpliterButton::Right:
        // A right press counts as a click until MouseMove pans with it.
        FRightClickAllowed = true;
        break;
    case TSpliterButton::Middle:
        break;
    }
    return TSpliterAction::None;
}

TSpliterAction TSpliterLogic::MouseMove(TSpliterButtons Buttons, int X, int Y)
{
    const bool rightOnly = Buttons.Right && !Buttons.Left && !Buttons.Middle;
    const bool middleOnly = Buttons.Middle && !Buttons.Left && !Buttons.Right;
    // Distance is measured from the last stored pointer position, not from the press. From (100,
    // 100) a move to (101, 101) does nothing, while one to (102, 100) pans by two pixels.
    if ((rightOnly || middleOnly) && (std::abs(X - FCurrentX) > 1 || std::abs(Y - FCurrentY) > 1)) {
        // The drawing follows the hand.
        FView.ScrollBy(FCurrentX - X, FCurrentY - Y);
        FPanning = true;
        // The release that ends a right-button pan must not also end the batch.
        if (rightOnly)
            FRightClickAllowed = false;
        FCurrentX = X;
        FCurrentY = Y;
        return TSpliterAction::Repaint;
    }
    // The stored position stays as it was, so one-pixel steps add up until they pass the
    // threshold.
    if (rightOnly || middleOnly)
        return TSpliterAction::None;
    FPanning = false;
    FCurrentX = X;
    FCurrentY = Y;
    // The dragged rectangle and the prompt both follow the pointer, so each move needs a repaint
    // while either is shown.
    return FDragging || FZoomDragging || FPromptShown ? TSpliterAction::Repaint : TSpliterAction::None;
}

std::optional<TCaSplitPiece> TSpliterLogic::PieceTo(int X, int Y) const
{
    // Equal coordinates on one axis enclose no area. Otherwise the corners keep their drag order,
    // so X1 may be larger than X2.
    if (X == FStartX || Y == FStartY)
        return std::nullopt;
    const cad::TCadPoint start = FView.ScreenToImage(FStartX, FStartY);
    const cad::TCadPoint end = FView.ScreenToImage(X, Y);
    return TCaSplitPiece({}, static_cast<float>(start.X), static_cast<float>(start.Y), static_cast<float>(end.X),
                         static_cast<float>(end.Y));
}

std::optional<std::string> TSpliterLogic::AskName(const TSplitNameQuery& Query) const
{
    // Suggests the last accepted name, or the file name without its extension when there is none
    // yet.
    const std::string& last = LastSplitPieceName();
    return AskSplitPieceName(Query, last.empty() ? FFile.stem().string() : last,
                             "图纸名中包含非法字符,请重新输入!",
                             [this](const std::string& Name) -> std::optional<std::string> {
                                 // A returned text rejects the name and nullopt accepts it, which
                                 // relies on FNames holding each name accepted in this batch.
                                 if (std::find(FNames.begin(), FNames.end(), Name) != FNames.end())
                                     return std::string("已存在相同的图纸名称,请重新输入!");
                                 return std::nullopt;
                             });
}

TSpliterAction TSpliterLogic::MouseUp(TSpliterButton Button, int X, int Y, const TSplitNameQuery& Query)
{
    FCurrentX = X;
    FCurrentY = Y;
    if (Button == TSpliterButton::Right) {
        // Read and then cleared, so a later release needs a press of its own to count as a click.
        const bool click = FRightClickAllowed;
        FRightClickAllowed = false;
        FPanning = false;
        if (!FBatch || !click)
            return TSpliterAction::None;
        FBatch = FBatchContinuing = false;
        FPromptShown = false;
        // The pieces are kept here because the caller still has to save them.
        return FPieces.empty() ? TSpliterAction::Repaint : TSpliterAction::BatchSave;
    }
    if (Button != TSpliterButton::Left)
        return TSpliterAction::None;

    if (FZoomDragging) {
        FZoomDragging = false;
        FZoomMode = false;
        // A rectangle without width or height leaves the view unchanged, yet zoom mode has already
        // ended.
        FView.ZoomToRect(FStartX, FStartY, X, Y);
        // A split that was waiting behind the zoom gets its prompt back.
        FPromptShown = IsSplitMode();
        return TSpliterAction::Repaint;
    }
    if (!FDragging)
        return TSpliterAction::None;
    FDragging = false;
    std::optional<TCaSplitPiece> framed = PieceTo(X, Y);
    if (FSingle) {
        // The first release ends single mode, a rectangle or not.
        FSingle = false;
        FPromptShown = false;
        if (!framed)
            return TSpliterAction::Repaint;
        FPieces.push_back(std::move(*framed));
        return TSpliterAction::Preview;
    }
    if (framed) {
        const std::optional<std::string> name = AskName(Query);
        // Without a name the rectangle is dropped, but batch mode goes on.
        if (name) {
            LastSplitPieceName() = *name;
            framed->Name = *name;
            // FPieces and FNames grow together, which keeps the duplicate check in AskName
            // complete.
            FPieces.push_back(std::move(*framed));
            FNames.push_back(*name);
            FBatchContinuing = true;
        }
    }
    return TSpliterAction::Repaint;
}

std::string TSpliterLogic::GetPromptText() const
{
    if (!FPromptShown || !FView.HasImage())
        return {};
    // Same precedence as in MouseDown: zoom hides a waiting split.
    if (FZoomMode)
        return "请框选要放大的区域";
    if (FSingle)
        return "请框选要拆分的图纸范围";
    if (FBatch)
        return FBatchContinuing ? "请继续框选要拆分的图纸范围,右键结束" : "请框选要拆分的图纸范围,右键结束";
    return {};
}

std::optional<TRect> TSpliterLogic::GetDragRect() const
{
    if (!FDragging && !FZoomDragging)
        return std::nullopt;
    return TRect{FStartX, FStartY, FCurrentX, FCurrentY};
}

TRect TSpliterLogic::GetPieceViewRect(const TCaSplitPiece& Piece) const
{
    return {FView.ImageToScreenX(Piece.X1), FView.ImageToScreenY(Piece.Y1), FView.ImageToScreenX(Piece.X2),
            FView.ImageToScreenY(Piece.Y2)};
}

TRect TSpliterLogic::GetPreviewRect() const
{
    if (FPieces.empty())
        return {};
    const TCaSplitPiece& piece = FPieces.front();
    return SplitRect(piece.X1, piece.Y1, piece.X2, piece.Y2);
}

void TSpliterLogic::PiecesDone() { ClearPieces(); }

} // namespace kvld
