/*
 * Runs a text search through the board and steps through, lists and shows the hits. FSearchNeeded
 * marks the hits as out of date; the search entry points go through SearchIfNeeded, which asks the
 * board again when the flag is set. FCurrent indexes FHits, with -1 for none, and FRows is built
 * from the same vector, so a row number is also a hit index. When the board refuses a hit, Show
 * drops them all and sets the flag, and the caller searches once more.
 */
#include "Forms/BoardDialogs/kvldLookupText.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

// The search text, the history and FListHeight survive a reset. The old list height does no harm,
// because FindAll takes kListHeight while the panel is hidden.
void TLookupText::ResetSearch()
{
    FSearchNeeded = true;
    FCurrent = -1;
    FHits.clear();
    FRegionChecked = false;
    FDrawingRegion = false;
    FPanelVisible = false;
    FListVisible = false;
    FHeight = kHeight;
    FRows.clear();
    FCountText.clear();
}

void TLookupText::BindBoard(ILookupOper* Board, std::string_view LastText)
{
    FBoard = Board;
    FText = LastText;
}

void TLookupText::SetText(std::string_view Text)
{
    // The same text again must not mark a new search, or the next step would start over at the
    // first hit.
    if (Text == FText)
        return;
    FText = Text;
    FSearchNeeded = true;
}

void TLookupText::RememberText()
{
    if (!FText.empty() && std::find(FHistory.begin(), FHistory.end(), FText) == FHistory.end())
        FHistory.push_back(FText);
}

bool TLookupText::SearchIfNeeded(bool Stepping)
{
    if (!FSearchNeeded)
        return true;
    FHits.clear();
    FCurrent = -1;
    const std::string_view text = TrimText(FText);
    // Returning before the flag is cleared keeps the search due, so the next attempt with an empty
    // text asks again.
    if (text.empty()) {
        ShowInformation("请输入查找内容！");
        return false;
    }
    if (FBoard)
        FBoard->FindTexts(text, FHits, !FRegionChecked);
    // With the panel open a step must rebuild the rows too, since they would still describe the
    // replaced hits. FindAll passes false because its own call to BuildResultList follows.
    if (Stepping && FPanelVisible)
        BuildResultList();
    FSearchNeeded = false;
    return true;
}

bool TLookupText::Step(int Direction)
{
    // A second round searches the drawing as it is now when the first met a
    // hit of an earlier reading.
    for (int round = 0; round < 2; ++round) {
        if (!SearchIfNeeded(true))
            return false;
        if (FHits.empty()) {
            ShowInformation("已完成对图纸的搜索，未找到搜索项。");
            return false;
        }
        // With three hits, stepping forward from -1 gives 0, 1 and 2; the next step computes 3,
        // reports the end and leaves FCurrent at 2.
        const int next = FCurrent + Direction;
        // Right after a search the index is -1, which is before the first hit.
        if (Direction < 0 && FCurrent <= 0) {
            ShowInformation("已到达第一个！");
            return false;
        }
        if (next >= static_cast<int>(FHits.size())) {
            ShowInformation("已到达最后一个！");
            return false;
        }
        FCurrent = next;
        if (Show(FCurrent))
            return true;
    }
    return false;
}

bool TLookupText::Show(int Index)
{
    // Without a board the hit counts as shown, so stepping still moves the index.
    if (!FBoard || FBoard->LocateEntity(FHits[static_cast<std::size_t>(Index)]))
        return true;
    FHits.clear();
    FCurrent = -1;
    FSearchNeeded = true;
    return false;
}

void TLookupText::BuildResultList()
{
    std::vector<TLookupHit> listed;
    for (TLookupHit& hit : FHits) {
        hit.Text = std::string(TrimText(hit.Text));
        // A multi-line text without pieces has nothing to list.
        if (!hit.Text.empty())
            listed.push_back(std::move(hit));
    }
    // Texts compare byte by byte, so "10" stands before "9"; the stable sort keeps equal texts in
    // drawing order. FHits itself takes this order, so later steps follow the listing.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const TLookupHit& a, const TLookupHit& b) { return a.Text < b.Text; });
    FHits = std::move(listed);
    if (FCurrent >= static_cast<int>(FHits.size()))
        FCurrent = -1;
    FRows.clear();
    for (std::size_t i = 0; i < FHits.size(); ++i) {
        // A paragraph text's lines stand in one row.
        std::string row = FHits[i].Text;
        std::replace(row.begin(), row.end(), '\n', ' ');
        FRows.push_back(std::to_string(i + 1) + "、" + row);
    }
    FCountText = "  已为您找到" + std::to_string(FHits.size()) + "条记录";
}

bool TLookupText::FindAll()
{
    if (!SearchIfNeeded(false))
        return false;
    // Built even when no search ran, because steps taken with the panel hidden leave the hits
    // unlisted.
    BuildResultList();
    if (!FPanelVisible || !FListVisible) {
        // The first opening takes kListHeight, 120 + 80 = 200; a collapsed panel gets back the
        // height saved by CollapseList.
        FHeight = FPanelVisible ? FListHeight : kListHeight;
        FPanelVisible = true;
        FListVisible = true;
    }
    return true;
}

void TLookupText::ChooseRow(int Row)
{
    if (Row < 0 || Row >= static_cast<int>(FHits.size()))
        return;
    // FCurrent moves after the board has accepted the hit; a refusal has already set it to -1.
    if (Show(Row)) {
        FCurrent = Row;
        return;
    }
    // The listing named entities of an earlier reading: it lists the drawing
    // as it is now.
    if (SearchIfNeeded(false))
        BuildResultList();
}

void TLookupText::Locate()
{
    // A refusal needs no handling here: Show marks the search as due, which turns CanLocate false.
    if (CanLocate() && FCurrent < static_cast<int>(FHits.size()))
        Show(FCurrent);
}

void TLookupText::SetRegionChecked(bool Checked)
{
    FRegionChecked = Checked;
    FSearchNeeded = true;
    if (Checked) {
        // Set before BeginRegion, so a RegionDrawn that comes during that call is not overwritten.
        FDrawingRegion = true;
        if (FBoard)
            FBoard->BeginRegion();
    } else if (FBoard) {
        FBoard->ClearRegion();
        FBoard->RefreshBoard();
    }
}

void TLookupText::RedoRegion()
{
    if (FBoard)
        FBoard->ClearRegion();
    FDrawingRegion = true;
    if (FBoard)
        FBoard->BeginRegion();
    FSearchNeeded = true;
}

void TLookupText::DropRegion()
{
    if (FBoard)
        FBoard->ClearRegion();
}

void TLookupText::CollapseList()
{
    FListVisible = false;
    // The height must be saved before it is replaced: 200 goes to FListHeight, the window shrinks
    // to 135, and ExpandList restores 200.
    FListHeight = FHeight;
    FHeight = kCollapsedHeight;
}

void TLookupText::ExpandList()
{
    FListVisible = true;
    FHeight = FListHeight;
}

} // namespace kvld
