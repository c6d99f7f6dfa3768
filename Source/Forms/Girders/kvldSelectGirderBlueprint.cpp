/*
 * Filters the given sheets through FListed, tracks their check marks by index and hands the
 * checked ones over on OK. LoadSheets comes first and keeps the address of Target, so that list
 * must outlive the OK click.
 */
#include "Forms/Girders/kvldSelectGirderBlueprint.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

namespace kvld {

bool IsGirderSheetListed(TCaBluePrint& Sheet)
{
    TCaBaseFloor* floor = Sheet.GetFloor();
    TCaBluePrintMapToFloor* mapping = Sheet.GetMapToFloor();
    return floor && !floor->GetFloorNo().empty() && Sheet.IsScaleSet() && Sheet.HasAxisNet() && mapping
        && !mapping->GetFloorList().empty();
}

void TSelectGirderBlueprint::LoadSheets(const std::vector<TCaBluePrint*>& Sheets, const TCaBluePrint* Current,
                                        std::vector<TCaBluePrint*>& Target)
{
    FTarget = &Target;
    FNodes.clear();
    for (TCaBluePrint* sheet : Sheets)
        if (sheet && FListed(*sheet))
            FNodes.push_back({sheet->GetName(), sheet, sheet == Current});
}

void TSelectGirderBlueprint::SetChecked(int Index, bool Checked)
{
    // Indexes count offered nodes: with the second of three sheets filtered out, the third has
    // index 1.
    if (Index >= 0 && Index < static_cast<int>(FNodes.size()))
        FNodes[static_cast<std::size_t>(Index)].Checked = Checked;
}

void TSelectGirderBlueprint::btnOKClick()
{
    if (FNodes.empty() || !FTarget)
        return;
    // Appends without clearing, so entries already in the target stay.
    for (const TNode& node : FNodes)
        if (node.Checked)
            FTarget->push_back(node.Sheet);
}

} // namespace kvld
