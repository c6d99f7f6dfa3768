#pragma once
// What the tree frame of the quantity calculation sheet decides without its
// grid: the two trees over one provider (the sheet's own single-quantity tree
// and the dynamic-column tree, made on first use), which one is current, its
// levels and summaries, and which nodes the sheet's filter lets through.
#include "Library/Grid/unThunderDataProvider.h"

#include <memory>
#include <string>
#include <vector>

class TCaCalcExprTreeView;
class TCaCompSummaryList;
class TCaSubTotalBaseView;
class TCaSubTotalTreeCustomView;
class TFilterCondList;
class TObject;

namespace kvld {

class TCalcExprFrame {
public:
    TCalcExprFrame();
    ~TCalcExprFrame();
    TCalcExprFrame(const TCalcExprFrame&) = delete;
    TCalcExprFrame& operator=(const TCalcExprFrame&) = delete;

    // The dynamic-column tree (made the first time) or the standard one
    // becomes current and is bound to the provider.
    void SetMode(bool Dynamic);
    bool IsDynamic() const;
    void SetLevels(const std::vector<std::string>& Levels);
    // The current tree shows the summaries (nullptr: nothing); the provider
    // is refreshed.
    void Bind(TCaCompSummaryList* Summaries);
    void BindWithLevels(TCaCompSummaryList* Summaries, const std::vector<std::string>& Levels);
    void Clear() { Bind(nullptr); }
    void ExpandAll();
    void CollapseAll();
    // Not owned; nullptr when no filter is active.
    void SetFilter(const TFilterCondList* Filter) { FFilter = Filter; }
    // The trees' node filter: with a filter a node must pass by its name
    // (as a floor, a component name or else) and hold a passing component.
    void AcceptNode(TObject* Node, bool& Accept) const;

    TCaSubTotalBaseView& CurrentView() const { return *FCurrent; }
    TCaCalcExprTreeView& StandardView() const { return *FStandard; }
    // nullptr until the dynamic mode was first chosen.
    TCaSubTotalTreeCustomView* DynamicView() const { return FDynamic.get(); }
    TThunderDataProvider& Provider() { return FProvider; }

private:
    void ReleaseViews();

    TThunderDataProvider FProvider;
    std::unique_ptr<TCaCalcExprTreeView> FStandard;
    std::unique_ptr<TCaSubTotalTreeCustomView> FDynamic;
    TCaSubTotalBaseView* FCurrent = nullptr;
    const TFilterCondList* FFilter = nullptr;
};

} // namespace kvld
