#pragma once
// What the drawing splitter decides (TfrmSpliter, "拆分图纸"): opening and
// closing the drawing, the modes (area zoom, single split, batch split), the
// rectangles dragged in the view that become pieces, the names of a batch,
// panning with the right or middle button, and the prompt beside the pointer.
// The window shows the drawing through its image proxy and opens the preview
// or the batch saving when this logic says so.
#include "BusiModel/BluePrint/unCaSplitPiece.h"
#include "Forms/SheetSplitter/kvldSplitSave.h"
#include "Forms/SheetSplitter/kvldSpliterView.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvld {

extern const char* const kSpliterCaption;         // "拆分图纸"
extern const char* const kSpliterLoadProgress;    // "正在加载图纸，请稍候...."
extern const char* const kSpliterPreviewProgress; // "正在生成预览图，请稍候...."

enum class TSpliterButton { Left, Right, Middle };

// The buttons held while the pointer moves.
struct TSpliterButtons {
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};

// What the window does after an event.
enum class TSpliterAction {
    None,
    Repaint,
    Preview,   // preview the first piece
    BatchSave  // save the named pieces
};

// The size of a loaded drawing and the largest zoom it allows.
struct TSpliterImage {
    double Width = 0;
    double Height = 0;
    double MaxZoom = TSpliterView::kMaxScale;
};

class TSpliterLogic {
public:
    // Loads the drawing (raising on failure) under the loading progress; on
    // failure "无法加载…" tells the user and the view stays empty. True when
    // the drawing is shown, which enables closing, splitting and zooming.
    bool Open(const std::filesystem::path& File, const std::function<TSpliterImage()>& Load);
    // Every mode, piece and name cleared; no drawing.
    void Close();
    const std::string& GetCaption() const { return FCaption; }
    bool AreActionsEnabled() const { return FActionsEnabled; }
    const std::filesystem::path& GetFile() const { return FFile; }

    // actSplit and actBatchSplit: zoom mode ends, pieces and names are
    // cleared, the prompt is shown.
    void StartSplit(bool Batch);
    // actZoom: the next left drag zooms; the split choice waits meanwhile.
    void StartZoom();

    TSpliterAction MouseDown(TSpliterButton Button, int X, int Y);
    TSpliterAction MouseMove(TSpliterButtons Buttons, int X, int Y);
    // A batch rectangle asks for its name through Query.
    TSpliterAction MouseUp(TSpliterButton Button, int X, int Y, const TSplitNameQuery& Query);

    // The prompt beside the pointer; empty when none is shown.
    std::string GetPromptText() const;
    bool IsZoomMode() const { return FZoomMode; }
    bool IsSplitMode() const { return FSingle || FBatch; }
    // The rectangle being dragged, in view pixels (start and pointer).
    std::optional<TRect> GetDragRect() const;
    // A piece's rectangle in view pixels.
    TRect GetPieceViewRect(const TCaSplitPiece& Piece) const;

    const std::vector<TCaSplitPiece>& GetPieces() const { return FPieces; }
    // The rectangle the preview cuts: the first piece's corners truncated, ordered.
    TRect GetPreviewRect() const;
    // The preview or the batch saving is done: the pieces and names go.
    void PiecesDone();

    TSpliterView& View() { return FView; }
    const TSpliterView& View() const { return FView; }

private:
    void ClearPieces();
    // The rectangle released at (X, Y) as a piece, when it has a size.
    std::optional<TCaSplitPiece> PieceTo(int X, int Y) const;
    std::optional<std::string> AskName(const TSplitNameQuery& Query) const;

    TSpliterView FView;
    std::filesystem::path FFile;
    std::string FCaption = "拆分图纸";
    bool FActionsEnabled = false;
    std::vector<TCaSplitPiece> FPieces;
    std::vector<std::string> FNames;

    bool FZoomMode = false;
    bool FZoomDragging = false;
    bool FSingle = false;
    bool FBatch = false;
    bool FBatchContinuing = false;
    bool FDragging = false;
    bool FPanning = false;
    bool FRightClickAllowed = false;
    bool FPromptShown = false;
    int FStartX = 0;
    int FStartY = 0;
    int FCurrentX = 0;
    int FCurrentY = 0;
};

} // namespace kvld
