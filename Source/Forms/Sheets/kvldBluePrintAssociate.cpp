#include "Forms/Sheets/kvldBluePrintAssociate.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

// The sheet's associations sorted (ASCII case ignored) with Name added
// unless an equal name is there.
void AddSorted(TCaBluePrint& Sheet, std::string_view Name)
{
    std::vector<std::string> names;
    for (int i = 0; i < Sheet.GetAssociatedNameCount(); ++i)
        names.emplace_back(Sheet.GetAssociatedName(i));
    const auto less = [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; };
    std::stable_sort(names.begin(), names.end(), less);
    const std::string name(Name);
    const auto at = std::lower_bound(names.begin(), names.end(), name, less);
    if (at != names.end() && SameText(*at, name))
        return;
    names.insert(at, name);
    Sheet.ClearAssociatedNames();
    for (const std::string& held : names)
        Sheet.AddAssociatedName(held);
}

} // namespace

void TBluePrintAssociate::InitAssociation(TCaProject* Project, std::function<void()> ShowCurrentSheet)
{
    if (!Project)
        return;
    FProject = Project;
    FShowCurrentSheet = std::move(ShowCurrentSheet);
    FillSheetList();
    FillRelatedList();
}

TCaBluePrint* TBluePrintAssociate::FindSheet(std::string_view Name) const
{
    return FProject ? FProject->GetBluePrintList()->FindByName(Name) : nullptr;
}

std::vector<std::string> TBluePrintAssociate::GetAxisNetSheetNames() const
{
    std::vector<std::string> names;
    if (!FProject)
        return names;
    const TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (TCaBluePrint* sheet = sheets.EntryAt(i); sheet && sheet->HasAxisNet())
            names.push_back(sheet->GetName());
    return names;
}

void TBluePrintAssociate::FillSheetList()
{
    FSheetNames = GetAxisNetSheetNames();
    if (!FSheetNames.empty())
        BPListClick(0);
}

void TBluePrintAssociate::BPListClick(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(FSheetNames.size()))
        return;
    FSelectedIndex = Index;
    FSelectedSheet = FindSheet(FSheetNames[static_cast<std::size_t>(Index)]);
    FillRelatedList();
}

std::vector<std::string> TBluePrintAssociate::GetAssociatedNames() const
{
    std::vector<std::string> names;
    for (int i = 0; FSelectedSheet && i < FSelectedSheet->GetAssociatedNameCount(); ++i)
        names.emplace_back(FSelectedSheet->GetAssociatedName(i));
    return names;
}

void TBluePrintAssociate::FillRelatedList()
{
    FRelated.clear();
    const std::string own = FSelectedSheet ? FSelectedSheet->GetName() : std::string();
    for (const std::string& name : GetAxisNetSheetNames())
        if (name != own)
            FRelated.push_back({name, false});
    for (const std::string& name : GetAssociatedNames())
        for (TRelated& related : FRelated)
            if (related.Name == name)
                related.Checked = true;
}

bool TBluePrintAssociate::ApplyAssociation(const std::vector<std::string>& Names)
{
    if (!FSelectedSheet) {
        ShowInformation("请选择要关联的图纸");
        return false;
    }
    const std::string own = FSelectedSheet->GetName();
    // Names that match no sheet of the project any more are skipped.
    for (const std::string& name : GetAssociatedNames())
        if (TCaBluePrint* other = FindSheet(name))
            other->RemoveAssociatedName(own);
    FSelectedSheet->ClearAssociatedNames();
    for (const std::string& name : Names) {
        AddSorted(*FSelectedSheet, name);
        if (TCaBluePrint* other = FindSheet(name))
            AddSorted(*other, own);
    }
    return true;
}

bool TBluePrintAssociate::SaveAssociation()
{
    std::vector<std::string> checked;
    for (const TRelated& related : FRelated)
        if (related.Checked)
            checked.push_back(related.Name);
    const bool applied = ApplyAssociation(checked);
    if (applied && FProject)
        FProject->SetDirty(true);
    if (FShowCurrentSheet)
        FShowCurrentSheet();
    return applied;
}

void TBluePrintAssociate::BtnOKClick()
{
    if (SaveAssociation())
        ShowInformation("关联图纸成功");
}

void TBluePrintAssociate::BtnOkAndCloseClick()
{
    if (SaveAssociation())
        FModalResult = 1;
}

} // namespace kvld
