#include "BusiModel/Components/kvldMadeOnFirstUse.h"

#include "Platform/Core/TObject.h"

#include <map>

namespace kvld::detail {

namespace {

// Lists kept aside by their holders' addresses. Never freed at exit: the
// lists are model objects, whose destructors need the application context.
std::map<const void*, std::unique_ptr<TObject>>& StandIns()
{
    static auto* lists = new std::map<const void*, std::unique_ptr<TObject>>;
    return *lists;
}

} // namespace

TObject* StandInOf(const void* Holder) noexcept
{
    const auto found = StandIns().find(Holder);
    return found != StandIns().end() ? found->second.get() : nullptr;
}

void KeepStandIn(const void* Holder, std::unique_ptr<TObject> List) { StandIns()[Holder] = std::move(List); }

std::unique_ptr<TObject> TakeStandIn(const void* Holder) noexcept
{
    auto& lists = StandIns();
    const auto found = lists.find(Holder);
    if (found == lists.end())
        return nullptr;
    std::unique_ptr<TObject> list = std::move(found->second);
    lists.erase(found);
    return list;
}

} // namespace kvld::detail
