/*
 * Prepares the placement parameter panel for a definition and steps through the drawing's texts
 * that match its name, passing over those where the definition is already placed. SetComponentSet
 * works out captions, rows, height and search key; Search then repeats SearchStep until there is
 * nothing more to skip. FNewSearch links the two: while it is set, the next step queries the board
 * again instead of using FFound.
 */
#include "Forms/DrawingBoard/kvldCompInputParamEdit.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/kvldCompInputParamFrame.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNotifier.h"

#include <cmath>

namespace kvld {

namespace {

constexpr int kSearchPanelHeight = 30;
constexpr int kFrameMargin = 50;

TPlacedSetKey KeyOf(TCaComponentSet& Set)
{
    return {Set.GetCompSpec(), Set.GetCompCategory(), Set.GetCompSubClass(), Set.GetName()};
}

// Counts only the parameters of input type pitDispose; a null component or a missing list gives 0.
int PlacementParamCount(TCaBaseComponent* Component)
{
    TCaCompParamList* params = Component ? Component->GetParamList() : nullptr;
    int count = 0;
    for (int i = 0; params && i < params->GetCount(); ++i)
        if (params->Items(i) && params->Items(i)->GetParamInputType() == pitDispose)
            ++count;
    return count;
}

} // namespace

bool IsSetPlacedAt(TCaBluePrint& Sheet, const TPlacedSetKey& Key, const cad::TCadBox& Box)
{
    TCaShapeList* shapes = Sheet.GetShapeList();
    if (!shapes || Box.IsEmpty())
        return false;
    double centreX = 0, centreY = 0;
    Sheet.ImageToModel((Box.Left + Box.Right) / 2, (Box.Bottom + Box.Top) / 2, centreX, centreY);
    // Both centres are compared in model coordinates. With a vertical scale of 1 the reach is 300:
    // a shape 180 across and 240 up lies exactly 300 away and does not count, as the test is
    // strict.
    const double reach = 300 * Sheet.GetVertScale();
    for (int i = 0; i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        auto* set = shape ? dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()) : nullptr;
        if (!set || KeyOf(*set) != Key)
            continue;
        const GPointF at = shape->GetBoundsCentre();
        double x = 0, y = 0;
        Sheet.ImageToModel(at.X, at.Y, x, y);
        if (std::hypot(x - centreX, y - centreY) < reach)
            return true;
    }
    return false;
}

bool TCompInputParamEdit::SetComponentSet(TCaComponentSet* Set)
{
    TCaTemplateComponent* component = nullptr;
    if (Set) {
        FCaption = "绘制" + Set->GetName();
        FTitle = "设置 " + Set->GetName() + " 布置参数";
        component = Set->GetCurrentTemplate();
    }
    bool listed = FFrame.SetComponent(component);
    // A template without placement parameters leaves no rows of the last one.
    if (!listed && component)
        FFrame.SetComponent(nullptr);
    // Three placement parameters give 3 * kRowHeight + 50, and a CAD sheet adds 30 for the search
    // panel; without a component only the margin of 50 remains.
    const int count = PlacementParamCount(component);
    FExpandedHeight = count * kRowHeight + kFrameMargin;
    if (FBoard && FBoard->HasSheet()) {
        FSearchPanelVisible = FBoard->IsCadSheet();
        if (FSearchPanelVisible)
            FExpandedHeight += kSearchPanelHeight;
    }
    if (FBoard && FBoard->HasProject()) {
        FFound.clear();
        if (Set && component) {
            FSearchText = std::string(TrimText(Set->GetName()));
            FSearchKey = KeyOf(*Set);
            // Only marks the search as due; the board is not queried until Search runs.
            FNewSearch = true;
        }
    }
    return listed;
}

void TCompInputParamEdit::CloseByUser()
{
    if (!FCollapsed)
        FCollapsed = true;
    FClosedByUser = true;
}

void TCompInputParamEdit::Search(bool Next, bool StopAtPlaced)
{
    // A call that arrives while a search is still running is dropped, so it cannot move
    // FFoundIndex under the running loop.
    if (FSearching || !FBoard)
        return;
    const TFlagScope scope(FSearching);
    // A text where the definition is drawn already moves on to the next one.
    while (SearchStep(Next, StopAtPlaced)) {
    }
}

// True asks Search for another step, false ends the run. Each repeated step moves the index one
// place in the same direction, so the loop stops at the end of FFound at the latest.
bool TCompInputParamEdit::SearchStep(bool Next, bool StopAtPlaced)
{
    if (FNewSearch) {
        FFound.clear();
        // One place beside the first hit: -1 goes up to 0 and 1 goes down to 0, so both directions
        // begin with the first text found.
        FFoundIndex = Next ? -1 : 1;
        if (TrimText(FSearchText).empty()) {
            ShowInformation("构件名称为空，请核对所需要布置的构件！");
            return false;
        }
        FBoard->FindCadTexts(TrimText(FSearchText), FFound);
        FNewSearch = false;
    }
    if (FFound.empty()) {
        ShowInformation("已完成对图纸的搜索，未找到搜索项。");
        return false;
    }
    if (Next) {
        if (FFoundIndex + 1 >= static_cast<int>(FFound.size())) {
            ShowInformation("已到达最后一个！");
            return false;
        }
        ++FFoundIndex;
    } else {
        if (FFoundIndex <= 0) {
            ShowInformation("已到达第一个！");
            return false;
        }
        --FFoundIndex;
    }
    cad::TCadBox box;
    const bool shown = FBoard->ShowCadEntity(FFound[static_cast<std::size_t>(FFoundIndex)], box);
    FBoard->RefreshView();
    // The index has already moved, so after a failure the next search goes on from this entry.
    if (!shown)
        return false;
    if (FBoard->IsSetPlacedAt(FSearchKey, box) && !StopAtPlaced)
        return true;
    FBoard->FlashRect(box);
    return false;
}

} // namespace kvld
