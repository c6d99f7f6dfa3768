/*
 * Keeps the sheet list in step with the project and passes a newly chosen sheet on to the
 * definition. FSheets and FRows are filled together, so one index serves both. FListRow is the row
 * the list box shows and FItemIndex the row last applied; ApplySelection acts only when they
 * differ. RefreshPages therefore refills, loads the project and then applies, while ChooseRow just
 * moves FListRow and applies. ChangeScale works on the applied row, not on the shown one.
 */
#include "Forms/AxisNet/kvldAxisNetPages.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

TCaProject* TAxisNetPages::Project() { return TCaBaseImageMediator::GetProject(); }

const std::vector<std::string>& TAxisNetPages::ScaleItems()
{
    static const std::vector<std::string> items{"10", "20", "30", "50", "100", "200", "300"};
    return items;
}

std::vector<TCaBluePrint*> TAxisNetPages::CollectSheets(TCaProject& Project)
{
    std::vector<TCaBluePrint*> sheets;
    TCaBluePrintList* list = Project.GetBluePrintList();
    if (!list)
        return sheets;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i)); sheet && sheet->IsScaleSet())
            sheets.push_back(sheet);
    return sheets;
}

void TAxisNetPages::FillPages()
{
    TCaProject* project = Project();
    if (!project)
        return;
    FSheets = CollectSheets(*project);
    // The sheet remembered may be gone with an undo or a deletion.
    if (std::find(FSheets.begin(), FSheets.end(), FSheet) == FSheets.end())
        FSheet = nullptr;
    FRows.clear();
    for (TCaBluePrint* sheet : FSheets)
        FRows.push_back(sheet->GetName());
    // FItemIndex is left alone on purpose: comparing it with the new FListRow is how
    // ApplySelection notices a change of row.
    FListRow = -1;
    TCaBluePrintList* list = project->GetBluePrintList();
    if (FRows.empty() || !list || list->GetCount() == 0)
        return;
    TCaBluePrint* current = list->GetCurrentBluePrint();
    if (!current)
        return;
    // The row is found by name, and the first match wins. A current sheet whose scale is not set
    // has no row of its own, so normally nothing is chosen then.
    const auto row = std::find(FRows.begin(), FRows.end(), current->GetName());
    if (row == FRows.end())
        return;
    project->NotifyObservers(nullptr);
    current->SetSelected(true);
    FListRow = static_cast<int>(row - FRows.begin());
    FSheet = current;
}

void TAxisNetPages::RefreshPages()
{
    FillPages();
    if (OnLoadProject)
        OnLoadProject(Project());
    ApplySelection();
    // The chosen row may be the one remembered, so the selection left the
    // scale row alone: after an undo it shows the sheet's scale as it is now.
    FScaleShown = FSheet && FListRow >= 0 && FSheet->IsTempBluePrint;
    if (FScaleShown)
        FScaleText = ScaleTextOf(*FSheet);
}

void TAxisNetPages::ClearPages()
{
    FSheets.clear();
    FRows.clear();
    // With both indexes at -1, choosing row 0 after the next fill counts as a change and is
    // applied.
    FListRow = -1;
    FItemIndex = -1;
    FSheet = nullptr;
    FScaleShown = false;
}

void TAxisNetPages::ChooseRow(int Row)
{
    FListRow = Row;
    ApplySelection();
}

std::string TAxisNetPages::ScaleTextOf(TCaBluePrint& Sheet) const
{
    // Rounded to a whole number: a scale of 99.6 shows as "100".
    return FloatToStr(RoundToDigit(Sheet.GetVertScale(), 0));
}

void TAxisNetPages::ApplySelection()
{
    if (FListRow == FItemIndex)
        return;
    // Remembered before the range check and the callbacks. Row -1 is thus recorded too, so
    // choosing the old row again later is applied afresh, and a callback that calls back in with
    // the same row returns at once.
    FItemIndex = FListRow;
    TCaProject* project = Project();
    if (!project || FItemIndex < 0 || FItemIndex >= static_cast<int>(FSheets.size()))
        return;
    TCaBluePrint* sheet = FSheets[static_cast<std::size_t>(FItemIndex)];
    FSheet = sheet;
    FScaleShown = sheet->IsTempBluePrint;
    if (FScaleShown)
        FScaleText = ScaleTextOf(*sheet);
    if (OnForgetRecognition)
        OnForgetRecognition();
    if (OnSetBluePrint)
        OnSetBluePrint(sheet);
    if (TCaBluePrintList* list = project->GetBluePrintList())
        list->SetCurrentBluePrintID(sheet->GetID());
    if (OnRepaint)
        OnRepaint();
}

void TAxisNetPages::ChangeScale(std::string_view Text)
{
    if (!Project() || FItemIndex < 0 || FItemIndex >= static_cast<int>(FSheets.size()))
        return;
    TCaBluePrint& sheet = *FSheets[static_cast<std::size_t>(FItemIndex)];
    double value = 0;
    // A refused text changes no scale, and the box goes back to the one the sheet has.
    if (!TryStrToFloat(Text, value) || value <= 0) {
        if (OnInformation)
            OnInformation("请输入正确的数值，比例应该大于0！");
        FScaleText = ScaleTextOf(sheet);
        return;
    }
    sheet.SetVertScale(value);
    sheet.SetHorzScale(value);
    // Kept as typed: "12.4" stays until the text is next taken from the sheet, which gives "12".
    FScaleText = std::string(Text);
}

} // namespace kvld
