#pragma once
// What the bill and quota assignment window ("选择清单/定额") does without its
// widgets: the secondary summaries with their member summaries, the
// statistics of the current summary, its components, the quota library it
// works with, and the stale flag of a hidden window. The libraries, guide items
// and edits of the statistics are its TQDDEAssign.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <string>

class TCaCompSummary;
class TCaFarCompQtyStatView;
class TCaFarCompSummaryDetailView;
class TCaFarCompSummaryView;
class TCaFartherCompSummary;
class TCaProject;
class TPlainDataView;

namespace kvld {

class TQDDEAssign;

class TFarCompSelQDDE : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TFarCompSelQDDE, TObject)

public:
    TFarCompSelQDDE();
    ~TFarCompSelQDDE() override;
    TFarCompSelQDDE(const TFarCompSelQDDE&) = delete;
    TFarCompSelQDDE& operator=(const TFarCompSelQDDE&) = delete;

    TCaFarCompSummaryView& TreeView() const { return *FTreeView; }
    TCaFarCompQtyStatView& StatView() const { return *FStatView; }
    TCaFarCompSummaryDetailView& ComponentView() const { return *FComponentView; }
    // The input-parameter conditions and the summary conditions of the current
    // summary, else of the current secondary summary.
    TPlainDataView& ParamCondView() const { return *FParamCondView; }
    TPlainDataView& SumCondView() const { return *FSumCondView; }
    TQDDEAssign& Assign() const { return *FAssign; }

    TCaProject* GetCurProject() const { return FCurProject; }
    TCaFartherCompSummary* GetCurFarSummary() const { return FCurFarSummary; }
    TCaCompSummary* GetCurSummary() const { return FCurSummary; }
    // The quota library the window works with: the project's, or "闽土建2005"
    // when it names none.
    const std::string& GetQuotaLibName() const { return FQuotaLibName; }
    // The tree row that is current, from 1; 0 for none.
    int GetTreeRow() const { return FTreeRow; }

    // Binds the window to the summaries (either may be nil) and the project;
    // nothing for a nil project. The undo store is left alone: the window's
    // own edits bracket themselves.
    void Activate(TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, TCaProject* Project);
    // Forgets the project and the summaries; every list empty.
    void ResetWindow();
    // Before a recalculation, which may free summaries: every list emptied and
    // the current summaries kept by their ID paths only, so that the next
    // rebinding finds them again when they still exist.
    void ClearRows();
    // A tree row picked: a member summary becomes the current summary (its
    // group the current secondary summary), a group the current secondary
    // summary; the statistics and components follow.
    void SelectTreeRow(int Row);
    // "展开" / "折叠" of the tree, at every level; the tree row that is current
    // then binds again.
    void ExpandTree(bool Expanded);
    // True with a current secondary summary that has summary conditions;
    // otherwise tells "请选择构件！" or "该构件没有计算结果，无法套取清单/定额！".
    bool CheckSummaryReady() const;

    // ICaProjectObserver: rebinds while the window shows, else only notes it.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }
    std::function<bool()> IsShowing;
    std::function<TCaProject*()> CurrentProject;
    std::function<void()> OnRowsChanged;

private:
    void BindTree();
    void BindStats();
    // No summary and every list empty.
    void EmptyLists();

    std::unique_ptr<TCaFarCompSummaryView> FTreeView;
    std::unique_ptr<TCaFarCompQtyStatView> FStatView;
    std::unique_ptr<TCaFarCompSummaryDetailView> FComponentView;
    std::unique_ptr<TPlainDataView> FParamCondView;
    std::unique_ptr<TPlainDataView> FSumCondView;
    std::unique_ptr<TQDDEAssign> FAssign;
    TCaProject* FCurProject = nullptr;
    TCaFartherCompSummary* FCurFarSummary = nullptr;
    TCaCompSummary* FCurSummary = nullptr;
    std::string FQuotaLibName;
    std::string FKeptFarSummaryPath;
    std::string FKeptSummaryPath;
    int FTreeRow = 0;
    bool FStale = false;
};

} // namespace kvld
