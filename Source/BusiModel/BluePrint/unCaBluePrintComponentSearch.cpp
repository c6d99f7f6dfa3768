// The searches for sheet components that overlap a given one on other sheets
// of its floors: which member a pillar, wall or slab meets there.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace {

// An empty Category matches any category too, so a search by subclass alone leaves it empty. When
// both are given, both must match exactly.
struct TKind {
    std::string_view Category;
    std::string_view SubClass; // empty: any
};

// The first placed shape of a sheet component.
TCaDigitizerShape* FirstShapeOf(TObject* Component)
{
    auto* component = dynamic_cast<ICaBluePrintComponent*>(Component);
    return component ? dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape()) : nullptr;
}

bool IsKind(ICaBluePrintComponent& Component, const TKind& Kind)
{
    if (!Kind.Category.empty() && Component.GetCompCategory() != Kind.Category)
        return false;
    return Kind.SubClass.empty() || Component.GetCompSubClass() == Kind.SubClass;
}

// Every other sheet component of the kind on Sheet whose shape overlaps Given,
// in shape order, each once.
template <class TAction>
void ForEachOverlapping(TCaBluePrint& Sheet, TCaDigitizerShape& Given, TObject* Except, const TKind& Kind,
                        TAction Action)
{
    // A component can be reached through several shapes. It enters seen only once one of them
    // overlaps, so a component whose first shape misses Given is still tested by its next one, and
    // Action gets it at most once.
    std::vector<TCaDigitizerShape*> shapes;
    Sheet.CollectPlanShapes(shapes);
    std::vector<ICaBluePrintComponent*> seen;
    for (TCaDigitizerShape* shape : shapes) {
        ICaBluePrintComponent* component = GetBluePrintCompIntf(shape);
        if (!component || dynamic_cast<TObject*>(component) == Except ||
            std::find(seen.begin(), seen.end(), component) != seen.end())
            continue;
        if (IsKind(*component, Kind) && Given.OverlapsShape(shape)) {
            seen.push_back(component);
            // Action returns false to end the walk at this match and true to go on.
            if (!Action(dynamic_cast<TObject*>(component)))
                return;
        }
    }
}

} // namespace

// Appends to Sheets without clearing it and leaves this sheet out; a caller that wants it adds it.
// Nothing is appended when the owner is not a list.
void TCaBluePrint::CollectSheetsOfFloor(std::string_view FloorText, std::vector<TCaBluePrint*>& Sheets)
{
    auto* list = dynamic_cast<IList*>(GetOwner());
    for (int i = 0; list && i < list->GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i));
        if (!sheet || sheet == this)
            continue;
        const std::string floorNo = sheet->GetMapToFloor()->GetFloorNo();
        if (kvld::SameText(floorNo, FloorText) || kvld::FloorTextsOverlap(floorNo, FloorText))
            Sheets.push_back(sheet);
    }
}

// The sheet outranks the kind: a slab on the first sheet is returned before a KindText match on
// the second. Within one sheet the order of kinds decides. An empty KindText makes the first entry
// match any component. Null when Component has no placed shape or nothing overlaps.
TObject* TCaBluePrint::FindComponentOnOtherSheets(TObject* Component, std::string_view FloorText,
                                                  std::string_view KindText)
{
    TCaDigitizerShape* given = FirstShapeOf(Component);
    if (!given)
        return nullptr;
    std::vector<TKind> kinds{{KindText, {}}, {"墙", "端柱"}, {"墙", "暗柱"}, {"梁", {}}, {"板", {}}};
    // Appended last, so a concrete wall is taken only when none of the kinds above overlaps on
    // that sheet.
    if (given->GetCompSubClass() == "砼柱")
        kinds.push_back({"墙", "砼墙"});
    std::vector<TCaBluePrint*> sheets;
    CollectSheetsOfFloor(FloorText, sheets);
    for (TCaBluePrint* sheet : sheets)
        for (const TKind& kind : kinds) {
            TObject* found = nullptr;
            ForEachOverlapping(*sheet, *given, Component, kind, [&](TObject* Match) {
                found = Match;
                return false;
            });
            if (found)
                return found;
        }
    return nullptr;
}

// The result tells whether List holds anything at the end, entries the caller brought included, so
// it can be true without a new match.
bool TCaBluePrint::CollectComponentsOnSheets(TObject* Component, std::string_view FloorText,
                                             std::vector<TObject*>& List, std::string_view KindText,
                                             std::string_view SubClassText)
{
    TCaDigitizerShape* given = FirstShapeOf(Component);
    if (given) {
        std::vector<TCaBluePrint*> sheets;
        CollectSheetsOfFloor(FloorText, sheets);
        // This sheet is searched last and whatever its floor, since FloorText filters only the
        // others.
        sheets.push_back(this);
        // A given SubClassText replaces KindText altogether; the category is then not compared.
        const TKind kind = SubClassText.empty() ? TKind{KindText, {}} : TKind{{}, SubClassText};
        for (TCaBluePrint* sheet : sheets)
            ForEachOverlapping(*sheet, *given, Component, kind, [&](TObject* Match) {
                // Guards against entries already in List on the call, as seen lasts for one sheet
                // only.
                if (std::find(List.begin(), List.end(), Match) == List.end())
                    List.push_back(Match);
                return true;
            });
    }
    return !List.empty();
}
