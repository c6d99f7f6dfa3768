#include "BusiModel/Reports/kvldSummaryLevelSort.h"

#include "BusiModel/Floors/kvldFloorExchangeSort.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

namespace {

TCaBaseItem* ChildAt(IList& Node, int Index) { return BaseItemOf(Node.GetItem(Index)); }

// Exchanges the entries at I < J of the list.
void Exchange(IList& Node, int I, int J)
{
    Node.Move(J, I);
    Node.Move(I + 1, J);
}

void MoveNamed(IList& Node, std::string_view Name, bool ToFront)
{
    for (int i = 0; i < Node.GetCount(); ++i)
        if (TCaBaseItem* child = ChildAt(Node, i); child && child->GetName() == Name) {
            Node.Move(i, ToFront ? 0 : Node.GetCount() - 1);
            return;
        }
}

// Floor numbers, or the ranks of the names in ordinal order.
std::vector<std::optional<std::int32_t>> SortKeys(IList& Node, bool Floors)
{
    const int count = Node.GetCount();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TCaBaseItem* child = ChildAt(Node, i);
        names.push_back(child ? child->GetName() : std::string());
    }
    std::vector<std::optional<std::int32_t>> keys;
    keys.reserve(names.size());
    if (Floors) {
        for (const std::string& name : names)
            keys.emplace_back(GetFirstFloorNumber(FloorNameToFloorNo(name)));
        return keys;
    }
    std::vector<std::string> distinct = names;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (const std::string& name : names)
        keys.emplace_back(
            static_cast<std::int32_t>(std::lower_bound(distinct.begin(), distinct.end(), name) - distinct.begin()));
    return keys;
}

} // namespace

void SortSummaryLevel(IList& Node)
{
    const int count = Node.GetCount();
    if (count == 0)
        return;
    const TCaBaseItem* first = ChildAt(Node, 0);
    const std::string code = first ? first->GetCode() : std::string();
    if (code != "构件" && count > 1)
        ApplyFloorOrder(FloorExchangeSortOrder(SortKeys(Node, code == "楼层")), [&](std::size_t I, std::size_t J) {
            Exchange(Node, static_cast<int>(std::min(I, J)), static_cast<int>(std::max(I, J)));
        });
    MoveNamed(Node, "基础层", true);
    MoveNamed(Node, "其它", false);
    for (int i = 0; i < count; ++i)
        if (auto* child = dynamic_cast<IList*>(Node.GetItem(i)); child && child->GetCount() > 0)
            SortSummaryLevel(*child);
}

} // namespace kvld
