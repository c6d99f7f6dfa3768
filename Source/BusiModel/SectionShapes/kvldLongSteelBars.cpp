#include "BusiModel/SectionShapes/kvldLongSteelBars.h"

#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "Platform/Core/TObject.h"

#include <optional>

namespace kvld {

namespace {

// The section's own long-bar list: the side bars lying on the edge between
// the two long bars, each numbered by its SIX.
void CollectListedBars(TCaLongSteelList& List, const TBarEdge& Edge, std::vector<TObject*>& Bars)
{
    std::vector<TCaCustomSteelDigitizerShape*> shapes;
    List.CollectOnEdge(Edge.P, Edge.Q, shapes);
    Bars.assign(shapes.begin(), shapes.end());
}

std::optional<int> BarNumber(TObject* Bar)
{
    if (const auto* steel = dynamic_cast<const TCaCustomSteelDigitizerShape*>(Bar))
        return steel->GetSIX();
    if (const auto* numbered = dynamic_cast<const ICaNumberedBar*>(Bar))
        return numbered->GetBarNumber();
    return std::nullopt;
}

} // namespace

bool CollectEdgeBarNumbers(TObject* Steel, std::span<const TBarEdge> Edges, std::vector<std::string>& Numbers)
{
    auto* list = dynamic_cast<TCaLongSteelList*>(Steel);
    auto* source = dynamic_cast<ICaSideBarSource*>(Steel);
    if (!list && !source)
        return false;
    Numbers.clear();
    std::vector<TObject*> found;
    for (const TBarEdge& edge : Edges) {
        found.clear();
        if (list)
            CollectListedBars(*list, edge, found);
        else
            source->CollectSideBarsOnEdge(edge.P, edge.Q, found);
        if (found.empty())
            continue;
        TObject* picked = edge.Pick == TBarPick::First  ? found.front()
                          : edge.Pick == TBarPick::Last ? found.back()
                                                        : found[(found.size() + 1) / 2 - 1];
        if (const std::optional<int> number = BarNumber(picked))
            Numbers.push_back(std::to_string(*number));
    }
    return true;
}

void DeriveTieLines(TObject* Steel, std::span<const TBarEdge> Edges,
                    std::initializer_list<std::initializer_list<int>> Lines, std::vector<std::string>& Texts)
{
    std::vector<std::string> numbers;
    if (!CollectEdgeBarNumbers(Steel, Edges, numbers))
        return;
    Texts.clear();
    if (numbers.size() < Edges.size())
        return;
    for (const std::initializer_list<int>& line : Lines) {
        std::string text;
        for (const int at : line)
            text += (text.empty() ? "" : ",") + numbers.at(static_cast<std::size_t>(at));
        Texts.push_back(text);
    }
}

} // namespace kvld
