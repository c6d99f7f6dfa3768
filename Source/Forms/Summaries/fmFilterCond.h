#pragma once
// The dialog "过滤条件": the floor frame and the component-set frame side by
// side; ticking floors limits the sets to those drawn on them. OK hands back one
// condition of each kind.
#include "Forms/Summaries/fmCompSetFilter.h"
#include "Forms/Summaries/fmFloorFilter.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCaProject;

class TFrmFilterCond : public QDialog {
    Q_OBJECT

public:
    explicit TFrmFilterCond(QWidget* Parent = nullptr);
    ~TFrmFilterCond() override;

    // Nothing without a project; the frames start from the conditions' entries
    // of their kind.
    void Init(TCaProject* Project, const TFilterCondList* Conditions);
    TFilterCondList& Result() { return *FResult; }
    TfrmFloorFilter* frmFloorFilter1;
    TfrmCompSetFilter* frmCompSetFilter1;

    // actOK: copies of the set frame's and the floor frame's conditions, in
    // that order, then closes with OK.
    void actOKExecute();

private:
    void FloorStateChange();

    TCaProject* FProject = nullptr;
    std::unique_ptr<TFilterCondList> FResult;
    std::unique_ptr<TCaDefaultBaseItemList> FNoObjects;
    std::vector<std::string> FTickedFloors;
};

namespace kvld {
// The floor test of the set frame: with floors ticked a set that is no door or
// window set passes only when a floor of its sheet's floor map is ticked.
bool SetOnTickedFloors(TCaComponentSet& Set, const std::vector<std::string>& TickedFloors);
} // namespace kvld

// The summary windows' filter command: the dialog for the project over the
// window's conditions; Apply gets the dialog's conditions on OK, and on cancel
// the window's own again (nullptr when no filter is active).
void RunSummaryFilter(QWidget* Parent, TCaProject* Project, const TFilterCondList& Current, bool Active,
                      const std::function<void(const TFilterCondList*)>& Apply);
