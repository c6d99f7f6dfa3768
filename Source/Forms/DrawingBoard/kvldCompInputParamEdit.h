#pragma once
// What the placement parameter panel "构件布置参数" decides: the caption and
// the height for the definition about to be drawn, its collapsed and closed
// states, and the walk through the CAD drawing's texts that carry the
// definition's name, which skips the labels already drawn unless the user asks
// to stop at every one. The form (fmCompInputParamEdit) shows it; the board's
// part is reached through ICompInputParamBoard.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaComponentSet;

namespace kvld {

class TCompInputParamFrame;

// The kind and name by which a placed component counts as one of the
// searched definition.
struct TPlacedSetKey {
    std::string Spec;
    std::string Category;
    std::string SubClass;
    std::string Name;
    bool operator==(const TPlacedSetKey&) const = default;
};

// Whether a shape of the sheet whose definition has Key lies closer to the
// centre of Box (image coordinates) than 300 times the sheet's vertical
// scale, measured between model points.
bool IsSetPlacedAt(TCaBluePrint& Sheet, const TPlacedSetKey& Key, const cad::TCadBox& Box);

// What the panel needs of the drawing board.
class ICompInputParamBoard {
public:
    virtual ~ICompInputParamBoard() = default;
    virtual bool HasSheet() = 0;
    virtual bool IsCadSheet() = 0;
    virtual bool HasProject() = 0;
    // The visible texts of the drawing containing Text (any case), by their
    // index in the drawing, inside the work area when one is picked.
    virtual void FindCadTexts(std::string_view Text, std::vector<std::size_t>& Found) = 0;
    // Centres the view on the text and flashes its box; Box in image
    // coordinates. False when the text is no longer there.
    virtual bool ShowCadEntity(std::size_t Entity, cad::TCadBox& Box) = 0;
    virtual bool IsSetPlacedAt(const TPlacedSetKey& Key, const cad::TCadBox& Box) = 0;
    virtual void FlashRect(const cad::TCadBox& Box) = 0;
    virtual void RefreshView() = 0;
};

class TCompInputParamEdit {
public:
    static constexpr int kHeaderHeight = 25;
    static constexpr int kRowHeight = 18;

    explicit TCompInputParamEdit(TCompInputParamFrame& Frame) : FFrame(Frame) {}

    void SetBoard(ICompInputParamBoard* Board) { FBoard = Board; }
    ICompInputParamBoard* GetBoard() const { return FBoard; }

    // The definition to draw changed (nullptr: none): the frame lists its
    // current template's placement parameters, the height and the search
    // panel follow the sheet, and the search starts afresh. True when the
    // template has a placement parameter the frame lists.
    bool SetComponentSet(TCaComponentSet* Set);
    const std::string& GetCaption() const { return FCaption; }
    const std::string& GetTitle() const { return FTitle; }
    int GetExpandedHeight() const { return FExpandedHeight; }
    bool IsSearchPanelVisible() const { return FSearchPanelVisible; }
    // The height the window takes: the header alone while collapsed.
    int GetHeight() const { return FCollapsed ? kHeaderHeight : FExpandedHeight; }

    bool IsCollapsed() const { return FCollapsed; }
    void ToggleCollapsed() { FCollapsed = !FCollapsed; }
    // The hint over the collapse button.
    std::string HintTitle() const { return FCollapsed ? "展开窗体" : "缩合窗体"; }
    // "关闭": an expanded window collapses first; it then counts as closed by
    // the user until the board resets it.
    void CloseByUser();
    bool IsClosedByUser() const { return FClosedByUser; }
    void ResetClosed() { FClosedByUser = false; }

    // "查找下一处" (Next) and "查找上一处": one step of the walk, with its
    // messages; with StopAtPlaced cleared, texts where the definition is
    // already drawn are passed over.
    void Search(bool Next, bool StopAtPlaced);
    bool IsSearching() const { return FSearching; }
    const std::string& GetSearchText() const { return FSearchText; }
    const std::vector<std::size_t>& GetFoundTexts() const { return FFound; }
    int GetFoundIndex() const { return FFoundIndex; }

private:
    // One press: false when it stopped, true when it must run again.
    bool SearchStep(bool Next, bool StopAtPlaced);

    TCompInputParamFrame& FFrame;
    ICompInputParamBoard* FBoard = nullptr;
    std::string FCaption;
    std::string FTitle;
    int FExpandedHeight = kHeaderHeight;
    bool FSearchPanelVisible = true;
    bool FCollapsed = false;
    bool FClosedByUser = false;
    bool FSearching = false;
    std::string FSearchText;
    TPlacedSetKey FSearchKey;
    bool FNewSearch = true;
    std::vector<std::size_t> FFound;
    int FFoundIndex = -1;
};

} // namespace kvld
