#pragma once
// The shape the steel report views share: a root item that owns the whole
// tree and is never a row, the project the owner object leads to, and the
// tree's accepted leaves, depth first, as the rows.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"

#include <memory>
#include <string>

class TCaProject;

namespace kvld {

template <class TItem, class TBase> class TSteelTreeView : public TBase {
public:
    TSteelTreeView() : FRoot(MakeObject<TItem>()) {}
    ~TSteelTreeView() override { this->ClearRows(); }

    int DataBind() override
    {
        this->ClearRows();
        FlattenLeaves(*FRoot, FDescendGroups, this->OnFilterRow, this->FRows);
        return 0;
    }
    // The project's name.
    int GetViewName(std::string& Text) override
    {
        Text = GetProjectName();
        return 0;
    }
    std::string GetProjectName() const { return ProjectNameOf(FProject); }
    // The project survey's compilation date; 0 without a project.
    double GetBzDate() const { return ProjectBzDate(FProject); }

    TItem& GetRoot() const { return *FRoot; }
    TCaProject* GetProject() const { return FProject; }
    bool FDescendGroups = true;

protected:
    std::unique_ptr<TItem> FRoot;
    TCaProject* FProject = nullptr;
};

} // namespace kvld
