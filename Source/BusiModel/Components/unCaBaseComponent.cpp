#include "BusiModel/Components/unCaBaseComponent.h"

#include "BusiModel/Components/unCaCalcPoolIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBaseComponent, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseComponent>, {})

TCaBaseComponent::~TCaBaseComponent()
{
    // The sub-components leave while their owner is still whole.
    FChildren.Clear();
}

int TCaBaseComponent::AddChild(TCaBaseComponent* Child)
{
    Child->SetOwner(this);
    return FChildren.Add(Child);
}

TCaBaseComponent* TCaBaseComponent::GetChild(int Index) const
{
    return static_cast<TCaBaseComponent*>(FChildren.GetItem(Index));
}

ICaScript* TCaBaseComponent::FindChildByIDPath(std::string_view Path)
{
    const std::size_t slash = Path.find('\\');
    const std::string_view head = Path.substr(0, slash);
    for (TObject* entry : FChildren) {
        auto* child = static_cast<TCaBaseComponent*>(entry);
        if (child->GetID() != head)
            continue;
        if (slash == std::string_view::npos)
            return dynamic_cast<ICaScript*>(child);
        return child->FindChildByIDPath(Path.substr(slash + 1));
    }
    return nullptr;
}

int TCaBaseComponent::AddToCalcPool(TObject* Object) { return kvld::AddToOwnerCalcPool(this, Object); }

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
