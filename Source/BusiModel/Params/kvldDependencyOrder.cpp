#include "BusiModel/Params/kvldDependencyOrder.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace kvld {

std::vector<int> DependencyOrder(int Count, const std::function<std::vector<int>(int)>& RefsOf)
{
    std::vector<int> order;
    if (Count <= 0)
        return order;
    order.reserve(static_cast<std::size_t>(Count));
    enum : char { vsNone, vsVisiting, vsDone };
    std::vector<char> state(static_cast<std::size_t>(Count), vsNone);
    // An explicit stack: deep reference chains must not exhaust the call stack.
    struct TFrame {
        int FIndex;
        std::vector<int> FRefs;
        std::size_t FNext = 0;
    };
    for (int start = 0; start < Count; ++start) {
        if (state[static_cast<std::size_t>(start)] != vsNone)
            continue;
        std::vector<TFrame> stack;
        state[static_cast<std::size_t>(start)] = vsVisiting;
        stack.push_back({start, RefsOf(start)});
        while (!stack.empty()) {
            TFrame& top = stack.back();
            if (top.FNext < top.FRefs.size()) {
                const int ref = top.FRefs[top.FNext++];
                if (ref >= 0 && ref < Count && state[static_cast<std::size_t>(ref)] == vsNone) {
                    state[static_cast<std::size_t>(ref)] = vsVisiting;
                    stack.push_back({ref, RefsOf(ref)});
                }
                continue;
            }
            order.push_back(top.FIndex);
            state[static_cast<std::size_t>(top.FIndex)] = vsDone;
            stack.pop_back();
        }
    }
    return order;
}

namespace {

void AppendText(std::string& Key, std::string_view Text)
{
    const auto size = static_cast<std::uint32_t>(Text.size());
    Key.append(reinterpret_cast<const char*>(&size), sizeof size);
    Key.append(Text);
}

} // namespace

void TDependencyOrderMemo::AppendParam(std::string& Key, std::string_view Code, std::string_view Expr)
{
    Key.push_back('P');
    AppendText(Key, Code);
    AppendText(Key, Expr);
}

void TDependencyOrderMemo::AppendAbsent(std::string& Key) { Key.push_back('N'); }

const std::vector<int>* TDependencyOrderMemo::Find(const std::string& Key) const
{
    const auto found = FOrders.find(Key);
    return found == FOrders.end() ? nullptr : &found->second;
}

const std::vector<int>& TDependencyOrderMemo::Keep(std::string Key, std::vector<int> Order)
{
    if (FOrders.size() >= kMaxKept)
        FOrders.clear();
    return FOrders.insert_or_assign(std::move(Key), std::move(Order)).first->second;
}

} // namespace kvld
