#include "BusiModel/ComponentSets/kvldSpanSubComponents.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <utility>

namespace kvld {

namespace {

// The floor instance of Host for the floor of an item, found without
// resolving paths (which would write the pages).
TCaComponent* FloorInstanceOf(TCaBluePrintComponent& Host, std::string_view FloorNo)
{
    std::vector<TCaComponent*> floors;
    Host.CollectFloorComponents(floors);
    for (TCaComponent* floor : floors)
        try {
            if (FloorRangesOverlap(floor->GetFloorNo(), FloorNo))
                return floor;
        } catch (const std::exception&) {
            // A floor text of the user's own making may be no range at all.
        }
    return nullptr;
}

// Every floor instance whose floor items hold spans, with the CompIDs the
// spans of all its items name, in span order (a placed component may reach one instance from
// several items). Reads only.
std::map<TCaComponent*, std::vector<std::string>> NamedBySpans(TCaBluePrintComponentList& Placed)
{
    std::map<TCaComponent*, std::vector<std::string>> named;
    for (int i = 0; i < Placed.GetCount(); ++i) {
        auto* host = dynamic_cast<TCaBluePrintComponent*>(Placed.EntryAt(i));
        auto* shape = host ? dynamic_cast<TCaDigitizerShape*>(host->GetAddedDigitizerShape()) : nullptr;
        TCaFloorMultiPolygonList* floors = shape ? shape->GetFloorMultiPolygonList() : nullptr;
        for (int f = 0; floors && f < floors->GetCount(); ++f) {
            TCaFloorMultiPolygonItem* item = floors->GetFloorItem(f);
            TCaPrjCompSpanList* spans = item ? item->GetSpanList() : nullptr;
            TCaComponent* floor = spans && spans->GetCount() > 0 ? FloorInstanceOf(*host, item->GetFloorNo()) : nullptr;
            if (!floor)
                continue;
            std::vector<std::string>& ids = named[floor];
            for (int s = 0; s < spans->GetCount(); ++s)
                ids.push_back(spans->GetSpan(s)->GetCompID());
        }
    }
    return named;
}

void FreeAside(TCaComponent* Sub) noexcept
{
    Sub->DropOwnerLink();
    delete Sub;
}

} // namespace

TSpanSubComponents::TSpanSubComponents() = default;

TSpanSubComponents::~TSpanSubComponents() { Clear(); }

void TSpanSubComponents::Clear() noexcept
{
    for (const TAside& aside : FAside)
        FreeAside(aside.FSub);
    FAside.clear();
    FPlaced = nullptr;
}

void TSpanSubComponents::Follow(TCaBluePrintComponentList& Placed)
{
    // Set aside under another project's list, they can come back to no
    // instance of this one.
    if (FPlaced != &Placed)
        Clear();
    FPlaced = &Placed;
    for (auto& entry : NamedBySpans(Placed)) {
        TCaComponent* const floor = entry.first;
        const std::vector<std::string>& named = entry.second;
        const std::set<std::string> ids(named.begin(), named.end());
        for (int c = floor->GetChildCount() - 1; c >= 0; --c) {
            auto* sub = dynamic_cast<TCaComponent*>(floor->GetChild(c));
            if (!sub || !sub->GetIsMultiPolygonSub() || ids.count(sub->GetID()))
                continue;
            // Room first, so that the sub-component, once out, is held.
            TAside aside{floor, sub->GetID(), sub};
            FAside.reserve(FAside.size() + 1);
            floor->ExtractChild(sub);
            sub->DropOwnerLink();
            FAside.push_back(std::move(aside));
        }
        for (std::size_t s = 0; s < named.size(); ++s) {
            const std::string& id = named[s];
            const auto found = std::find_if(FAside.begin(), FAside.end(), [&](const TAside& Aside) {
                return Aside.FFloor == floor && Aside.FID == id;
            });
            if (found == FAside.end())
                continue;
            TCaComponent* sub = found->FSub;
            FAside.erase(found);
            // It comes back under the ID its span names (taking an owner
            // draws a fresh one), at its span's place.
            const std::uint32_t value = sub->GetIDValue();
            floor->InsertChild(std::min(static_cast<int>(s), floor->GetChildCount()), sub);
            if (value != 0)
                sub->SetID(std::to_string(value));
        }
    }
}

} // namespace kvld
