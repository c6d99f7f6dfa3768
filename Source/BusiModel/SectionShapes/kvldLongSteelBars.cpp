#include "BusiModel/SectionShapes/kvldLongSteelBars.h"

#include "Platform/Core/TObject.h"

namespace kvld {

bool CollectEdgeBarNumbers(TObject* Steel, std::span<const TBarEdge> Edges, std::vector<std::string>& Numbers)
{
    auto* bars = dynamic_cast<ICaSideBarSource*>(Steel);
    if (!bars)
        return false;
    Numbers.clear();
    std::vector<TObject*> found;
    for (const TBarEdge& edge : Edges) {
        found.clear();
        bars->CollectSideBarsOnEdge(edge.P, edge.Q, found);
        if (found.empty())
            continue;
        TObject* picked = edge.Pick == TBarPick::First  ? found.front()
                          : edge.Pick == TBarPick::Last ? found.back()
                                                        : found[(found.size() + 1) / 2 - 1];
        if (const auto* bar = dynamic_cast<const ICaNumberedBar*>(picked))
            Numbers.push_back(std::to_string(bar->GetBarNumber()));
    }
    return true;
}

} // namespace kvld
