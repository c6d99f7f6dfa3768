#include "BusiModel/Steel/unCaBoardSteelComponent.h"

#include "BusiModel/Components/unCaComponentFactory.h"

#include <span>
#include <string_view>

KVLD_DEFINE_CLASS(TCaBoardSteelComponent, TCaComponent, kvld::NewModelObject<TCaBoardSteelComponent>, {})

namespace {

struct TKind {
    std::string_view FCategory;
    std::string_view FSubClass;
};

std::span<const TKind> BoardSteelKinds()
{
    static constexpr TKind kKinds[] = {
        {"板", "板受力筋"},         {"板", "板负筋"},         {"板", "跨板受力筋"},
        {"基础工程", "筏板主筋"}, {"基础工程", "筏板负筋"}, {"基础工程", "跨筏板主筋"},
    };
    return kKinds;
}

} // namespace

namespace kvld {

void RegisterBoardSteelComponentClasses()
{
    for (const TKind& kind : BoardSteelKinds())
        GetComponentFactory().RegisterComponentClass(TCaBoardSteelComponent::StaticClassInfo(), kind.FCategory,
                                                     kind.FSubClass);
}

void UnregisterBoardSteelComponentClasses()
{
    for (const TKind& kind : BoardSteelKinds())
        GetComponentFactory().UnregisterComponentClass(kind.FCategory, kind.FSubClass);
}

} // namespace kvld
