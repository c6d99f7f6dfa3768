#pragma once
// A merge guide that answers at once: every source sheet merged with its
// kinds, related to the target sheet of the same name when Related. Shared by
// the merge tests and the merge benchmark, so it needs no test framework.
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "BusiModel/Project/unCaProject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvld::test::merge {

// The guide's answers: every source sheet merged, related to the target
// sheet of the same name when Related.
class TAllSheetsGuide : public ICaMergeGuide {
public:
    void LoadProjects(TCaProject* Target, TCaProject* Source) override
    {
        FTargetRows.SetOwnerObject(Target->GetBluePrintList());
        FTargetRows.DataBind();
        FSourceRows.SetOwnerObject(Source->GetBluePrintList());
        FSourceRows.DataBind();
    }
    int ShowModal() override
    {
        for (int i = 0; i < FSourceRows.GetRowCount(); ++i)
            for (const auto& group : FSourceRows.Row(i)->GetGroups())
                group->Chosen = std::find(Unchosen.begin(), Unchosen.end(), group->SubClass) == Unchosen.end();
        if (Related)
            for (int i = 0; i < FSourceRows.GetRowCount(); ++i)
                for (int j = 0; j < FTargetRows.GetRowCount(); ++j)
                    if (FSourceRows.Row(i)->GetName() == FTargetRows.Row(j)->GetName())
                        FSourceRows.Row(i)->SetRelation(FTargetRows.Row(j));
        return 1;
    }
    int GetConflictChoice() const override { return Choice; }
    bool GetMergeManualInput() const override { return false; }
    std::vector<TCaBluePrintMergeItem*> GetSourceItems() const override
    {
        std::vector<TCaBluePrintMergeItem*> rows;
        for (int i = 0; i < FSourceRows.GetRowCount(); ++i)
            rows.push_back(FSourceRows.Row(i));
        return rows;
    }

    bool Related = true;
    int Choice = 0;
    // The kinds left out of every sheet's "合并构件类".
    std::vector<std::string> Unchosen;

private:
    mutable TCaBluePrintMergeView FTargetRows;
    mutable TCaBluePrintMergeView FSourceRows;
};

} // namespace kvld::test::merge
