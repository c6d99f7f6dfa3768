/*
 * Gathers the choices for the XY layout and turns the texts picked or typed back into objects.
 * LoadFromProject fills Items and Nets and empties Results; TakeEntry and TakeAxisNet then look
 * their text up in those lists, so they depend on a load having been made. The lists and results
 * hold plain pointers to the project's definitions and nets and own none of them.
 */
#include "Forms/BoardDialogs/kvldBoardSteelXYDispose.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include <algorithm>

namespace kvld {

namespace {

// The first entry of a layer's X box: "面筋" 0, "底筋" 2, ...; -1 otherwise.
int LayerEntry(const std::string& Layer)
{
    // Entries come in pairs, X then Y of the same layer, so stepping by two visits each layer
    // once.
    for (int i = 0; i < kBoardSteelXYEntries; i += 2)
        if (Layer == BoardSteelXYLayer(i))
            return i;
    return -1;
}

} // namespace

bool TBoardSteelXYDispose::HidesTemperature(const std::string& SubClass)
{
    return SubClass == "筏板主筋" || SubClass == "跨筏板主筋";
}

void TBoardSteelXYDispose::ClearEntries()
{
    for (auto& items : Items)
        items.clear();
    // The results go together with the lists, since they may point to definitions of the previous
    // load.
    Nets.clear();
    Results.Clear();
}

bool TBoardSteelXYDispose::LoadFromProject(TCaProject* Owner)
{
    TCaComponentSetList* sets = Owner ? Owner->GetComponentSetList() : nullptr;
    TCaComponentSet* current = sets ? sets->GetCurrentComponentSet() : nullptr;
    // All checks come before the first assignment, so a failed load keeps the former lists and
    // results.
    if (!current || (current->GetCompCategory() != "板" && current->GetCompCategory() != "基础工程"))
        return false;
    Project = Owner;
    FTemperatureHidden = HidesTemperature(current->GetCompSubClass());
    ClearEntries();
    TCaBluePrint* sheet = Owner->GetCurBluePrint();
    // Without a sheet, or with one not mapped to a floor, the path is empty and only definitions
    // whose own path is empty match below.
    const std::string floorPath = sheet && sheet->GetMapToFloor() ? sheet->GetMapToFloor()->GetIDPath() : std::string();
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (set->GetFloorIDPath() != floorPath || set->GetCompCategory() != current->GetCompCategory())
            continue;
        const std::string subClass = set->GetCompSubClass();
        // The two spanning kinds belong to a fixed layer; the two ordinary kinds name theirs in
        // the "类别" property. A definition of another kind, or with an unknown layer, keeps -1 and
        // is left out.
        int first = -1;
        if (subClass == "跨板受力筋")
            first = xyTopX;
        else if (subClass == "跨筏板主筋")
            first = xyBottomX;
        else if (subClass == "板受力筋" || subClass == "筏板主筋")
            first = LayerEntry(SetSteelText(*set, "类别"));
        if (first < 0)
            continue;
        const TBoardSteelXYItem item{set->GetName() + "(" + SetSteelText(*set, "钢筋信息") + ")", set};
        // A definition serves both directions, so the same item goes to the X box and to the Y box
        // after it: one with "底筋" lands in entries 2 and 3.
        Items[first].push_back(item);
        Items[first + 1].push_back(item);
    }
    if (TCaAxisNetList* nets = Owner->GetAxisNetList())
        for (int i = 0; i < nets->GetCount(); ++i)
            if (TCaBaseAxisNet* net = nets->EntryAt(i); !dynamic_cast<TCaArcAxisNet*>(net))
                Nets.push_back({net->GetName(), net});
    return true;
}

// The entry is stored before it is checked, so a refused notation stays in Results. An empty text
// is accepted and leaves the entry without a definition. An index outside the entries throws,
// through at().
bool TBoardSteelXYDispose::TakeEntry(int I, const std::string& Text, std::string& Message)
{
    TBoardSteelXYEntry& entry = Results.Entries.at(I);
    entry.Notation = Text;
    // A minus may be typed for the at sign.
    std::replace(entry.Notation.begin(), entry.Notation.end(), '-', '@');
    entry.Set = nullptr;
    const auto& items = Items.at(I);
    // Compared with the text as given, not with the replaced notation, so an item whose name
    // contains a minus is still found. A typed "C8-200" that matches no item is checked as
    // "C8@200". Of equal texts the first item wins.
    if (const auto found = std::find_if(items.begin(), items.end(), [&](const auto& Item) { return Item.Text == Text; });
        found != items.end())
        entry.Set = found->Set;
    if (entry.Set || entry.Notation.empty())
        return true;
    TCaBoardTopSteelAnalysis checker;
    // Check gets a copy, so whatever it does to its argument leaves the stored notation alone.
    std::string notation = entry.Notation;
    return checker.Check(notation, Message);
}

void TBoardSteelXYDispose::TakeAxisNet(bool Ticked, const std::string& Text)
{
    Results.AxisNet = nullptr;
    if (!Ticked)
        return;
    // The loop does not stop at a match, so of several nets with the same name the last is taken.
    for (const TBoardSteelXYNet& net : Nets)
        if (net.Text == Text)
            Results.AxisNet = net.Net;
}

} // namespace kvld
