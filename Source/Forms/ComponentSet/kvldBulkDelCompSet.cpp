/*
 * Lists the component definitions of one floor, tracks which are ticked and deletes those on
 * confirmation. Setup finds the floor and calls FillList, the tick methods change the lines, and
 * Execute works through them. Enabled lines are the unused definitions, and no tick method changes
 * a disabled one.
 */
#include "Forms/ComponentSet/kvldBulkDelCompSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "Forms/ComponentSet/kvldComponentSetUndo.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

void TBulkDelCompSet::Setup(TCaProject* Project)
{
    if (!Project)
        return;
    TCaBluePrintMapToFloor* map = SheetFloorMap(Project->GetCurBluePrint());
    // Without a floor mapping the path is empty and FillList gets a null map, which lists the
    // definitions that have no floor.
    FFloorPath = map ? map->GetIDPath() : std::string();
    FSets = Project->GetComponentSetList();
    FillList(map);
}

void TBulkDelCompSet::FillList(TCaBluePrintMapToFloor* Map)
{
    FLines.clear();
    FItemIndex = -1;
    if (!FSets)
        return;
    const std::string path = Map ? Map->GetIDPath() : std::string();
    for (int i = 0; i < FSets->GetCount(); ++i) {
        TCaComponentSet* set = FSets->GetComponentSet(i);
        if (!set)
            continue;
        // A door or window can serve several floors, so it is also listed when its floor paths
        // include this one, even if its own floor is another.
        const bool listed = set->GetFloor() == static_cast<TCaBaseFloor*>(Map) ||
                            (Map && set->IsDoorOrWindow() && ListsFloorPath(*set, path));
        if (!listed)
            continue;
        TLine line{set->GetName(), set, set->IsUnused(path), false};
        if (set == PreselectedSet && line.Enabled) {
            line.Checked = true;
            FItemIndex = static_cast<int>(FLines.size());
        }
        FLines.push_back(std::move(line));
    }
    if (FItemIndex < 0 && !FLines.empty())
        FItemIndex = 0;
}

void TBulkDelCompSet::SetChecked(int Index, bool Checked)
{
    if (Index >= 0 && Index < static_cast<int>(FLines.size()) && FLines[Index].Enabled)
        FLines[Index].Checked = Checked;
}

void TBulkDelCompSet::CheckAll()
{
    for (TLine& line : FLines)
        line.Checked = line.Checked || line.Enabled;
}

void TBulkDelCompSet::UncheckAll()
{
    // Enabled lines lose their tick; a disabled line keeps whatever it had.
    for (TLine& line : FLines)
        line.Checked = line.Checked && !line.Enabled;
}

void TBulkDelCompSet::Invert()
{
    for (TLine& line : FLines)
        if (line.Enabled)
            line.Checked = !line.Checked;
}

bool TBulkDelCompSet::Execute()
{
    const bool anyTicked =
        std::any_of(FLines.begin(), FLines.end(), [](const TLine& Line) { return Line.Enabled && Line.Checked; });
    if (!anyTicked) {
        ShowInformation("请勾选要批量删除的构件分类!");
        return false;
    }
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "确认批量删除勾选的构件分类?", "确认"))
        return false;
    // Opened after the confirmation, so a refusal leaves no undo step, and kept alive until the
    // return so that it spans every deletion.
    const TComponentSetUndoStep step("批量删除勾选的构件分类");
    for (const TLine& line : FLines) {
        if (!line.Enabled || !line.Checked)
            continue;
        if (IsDoorOrWindowSubClass(line.Set->GetCompSubClass()))
            line.Set->RemoveFloorIDPath(FFloorPath);
        else
            FSets->Remove(line.Set);
    }
    // The lines point at sets that may just have been removed, so none may be kept.
    FLines.clear();
    return true;
}

} // namespace kvld
