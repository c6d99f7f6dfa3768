/*
 * Turns the building storeys into component floors in two cuts. Execute first cuts the storey
 * texts by the sheets' floor names, builds a temporary storey list from the result, then cuts that
 * list's texts by the material rows and writes one component floor per text that finds a storey.
 * The temporary list carries heights, reinforcement, floor types and the first bottom in mm from
 * one cut to the next. SyncFloors runs Execute before it maps the sheets, because the maps are
 * filled from the finished component floors.
 */
#include "BusiModel/Project/unCaCommFloorMediator.h"

#include "BusiModel/Project/kvldSheetFloors.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaFloorRangeSplit.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaInterFloor.h"

#include <utility>
#include <vector>

// The work list of the synchronisation: storeys as the building storeys give
// them, one per floor range that the sheets and material rows leave whole.
class TCaTempBuildingFloor : public TCaBuildingFloor {
    KVLD_CLASS(TCaTempBuildingFloor, TCaBuildingFloor)
};

class TCaTempBuildingFloorList : public TCaBuildingFloorList {
    KVLD_CLASS(TCaTempBuildingFloorList, TCaBuildingFloorList)
};

KVLD_DEFINE_CLASS(TCaTempBuildingFloor, TCaBuildingFloor, kvld::NewModelObject<TCaTempBuildingFloor>, {})
KVLD_DEFINE_CLASS(TCaTempBuildingFloorList, TCaBuildingFloorList, kvld::NewModelObject<TCaTempBuildingFloorList>, {})

namespace {

void CopyStoreyData(TCaBaseFloor& Target, const TCaBaseFloor& Storey)
{
    Target.SetHeight(Storey.GetHeight());
    Target.SetReinforce(Storey.GetReinforce());
    Target.SetFloorType(Storey.GetFloorType());
}

// One storey per text that names a building storey, with that storey's data;
// the first storey's bottom in mm.
void BuildWorkingStoreys(const TCaBuildingFloorList& Storeys, const TStrings& Texts, TCaTempBuildingFloorList& Working)
{
    for (int i = 0; i < Texts.Count(); ++i) {
        // A text that finds no building storey is dropped, so Working can hold fewer storeys than
        // Texts has entries.
        const TCaBuildingFloor* storey = Storeys.FindByFloorNumber(Texts.Get(i));
        if (!storey)
            continue;
        auto copy = kvld::MakeObject<TCaTempBuildingFloor>();
        copy->SetOwner(&Working);
        copy->SetFloorNo(Texts.Get(i));
        CopyStoreyData(*copy, *storey);
        // The list takes over the storey here; until then the local pointer frees it if a setter
        // throws.
        Working.Add(copy.release());
    }
    TCaBaseFloor* first = Working.GetFirstStorey();
    const TCaBaseFloor* buildingFirst = Storeys.GetFirstStorey();
    // The first bottom must be in place before CalcBotElevations runs. The building value is
    // scaled by 1000, so -0.45 becomes -450. Without a first storey on either side nothing is set.
    if (first && buildingFirst)
        first->SetBotElevation(buildingFirst->GetBotElevation() * 1000);
    Working.CalcBotElevations();
}

// The floor names of the project's sheets.
class TSheetFloorNames : public ICaSheetFloorRanges {
public:
    explicit TSheetFloorNames(const TCaBluePrintList* Sheets) : FSheets(Sheets) {}
    void GetSheetFloorRanges(TStrings& Ranges) const override
    {
        // A null sheet list adds nothing, and a sheet with an empty floor name is skipped, so it
        // causes no cut.
        for (int i = 0; FSheets && i < FSheets->GetCount(); ++i)
            if (const std::string name = FSheets->EntryAt(i)->GetFloorName(); !name.empty())
                Ranges.Add(name);
    }

private:
    const TCaBluePrintList* FSheets;
};

} // namespace

void TCaCommFloorMediator::SyncFloors(TCaProject* Project)
{
    if (!Project)
        return;
    const TSheetFloorNames sheets(Project->GetBluePrintList());
    Execute(Project->GetCompTypeList(), &sheets);
    ResyncBluePrintFloorMaps(Project);
}

void TCaCommFloorMediator::ResyncBluePrintFloorMaps(TCaProject* Project)
{
    TCaBluePrintList* sheets = Project ? Project->GetBluePrintList() : nullptr;
    if (!sheets)
        return;
    for (int i = 0; i < sheets->GetCount(); ++i) {
        TCaBluePrint* sheet = sheets->EntryAt(i);
        // Cleared first, so that floors of an earlier synchronisation do not stay beside the ones
        // added next.
        sheet->GetMapToFloor()->ClearFloors();
        kvld::AddFloorsInSheetRange(*Project, *sheet);
    }
}

void TCaCommFloorMediator::Execute(TCaCompBusiType& TypeList, const ICaSheetFloorRanges* Sheets)
{
    const TCaBuildingFloorList& storeys = TypeList.GetBuildingFloorList();
    // Storeys the inter floors cannot be rebuilt from fail here, before the
    // component floors change.
    kvld::SplitStoreys(storeys, false);

    TStringList texts;
    storeys.CollectFloorNos(texts);
    // Stays empty when Sheets is null; the split still runs on the storey texts alone.
    TStringList sheetRanges;
    if (Sheets)
        Sheets->GetSheetFloorRanges(sheetRanges);
    SplitAndExplodeFloorRanges(texts, sheetRanges);

    const auto working = kvld::MakeObject<TCaTempBuildingFloorList>();
    BuildWorkingStoreys(storeys, texts, *working);

    // The second cut starts from the working storeys rather than from texts, so texts that found
    // no storey are already gone.
    TStringList cut;
    working->CollectFloorNos(cut);
    TStringList materialRanges;
    TypeList.CollectMaterialFloorRanges(materialRanges);
    SplitFloorRangesBy(cut, materialRanges);

    // The matches are gathered first because the floor list needs their number before it is
    // filled. The storey pointers point into working, which has to live until the copying loop is
    // done.
    std::vector<std::pair<std::string, const TCaBuildingFloor*>> found;
    for (int i = 0; i < cut.Count(); ++i)
        if (const TCaBuildingFloor* storey = working->FindByFloorNumber(cut.Get(i)))
            found.emplace_back(cut.Get(i), storey);

    TCaFloorList& floors = TypeList.GetFloorList();
    floors.SetFloorCount(static_cast<int>(found.size()));
    for (std::size_t i = 0; i < found.size(); ++i) {
        TCaBaseFloor* floor = floors.FloorAt(static_cast<int>(i));
        floor->SetFloorNo(found[i].first);
        floor->SetName(FloorNoToFloorName(found[i].first));
        CopyStoreyData(*floor, *found[i].second);
    }
    TCaBaseFloor* componentFirst = floors.GetFirstStorey();
    const TCaBaseFloor* workingFirst = working->GetFirstStorey();
    // No scaling here, as the working storeys already hold mm.
    if (componentFirst && workingFirst)
        componentFirst->SetBotElevation(workingFirst->GetBotElevation());
    floors.CalcBotElevations();

    // Rebuilt from the building storeys, not from the cut component floors, so sheet and material
    // cuts do not reach the inter floors.
    TypeList.GetInterFloorList().RebuildInterFloors(storeys);
}
