#include "BusiModel/Components/unCaBaseComponent.h"

#include "BusiModel/Project/kvldBillStandard.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBaseComponent, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseComponent>, {})

std::string TCaBaseComponent::GetQtyExprWithAdjust(std::string_view) { return {}; }

void TCaBaseComponent::GetQtyText(std::string_view, std::int32_t& Precision, std::string& Text)
{
    Precision = 0;
    Text.clear();
}

std::int32_t TCaBaseComponent::GetFloorNum() { return 1; }

std::string TCaBaseComponent::GetFloorName() { return {}; }

std::string TCaBaseComponent::GetCompSubClass() { return {}; }

double TCaBaseComponent::GetQtyValue(std::string_view) { return 0; }

bool IsScaffoldingBillEntity(std::string_view QuantityName)
{
    return kvld::IsScaffoldingBillEntityUnder(kvld::GetBillStandardVersion(), QuantityName);
}

bool kvld::IsScaffoldingBillEntityUnder(std::string_view Version, std::string_view QuantityName)
{
    if (Version == "2013")
        return false;
    static constexpr std::string_view kNames[] = {"清单实体脚手架", "清单实体外脚手架", "清单实体内脚手架"};
    return std::ranges::any_of(kNames, [&](std::string_view Name) { return SameText(QuantityName, Name); });
}
