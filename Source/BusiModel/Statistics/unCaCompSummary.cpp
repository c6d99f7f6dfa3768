#include "BusiModel/Statistics/unCaCompSummary.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCompSummary, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompSummary>, {})

void TCaCompSummary::AddRelatedComp(TCaBaseComponent* Component)
{
    if (Component && FRelatedIDPaths.Add(Component->GetIDPath()))
        MarkModified();
}

void TCaCompSummary::RemoveRelatedComp(TCaBaseComponent* Component)
{
    if (Component && FRelatedIDPaths.Remove(Component->GetIDPath()))
        MarkModified();
}

TCaBaseComponent* TCaCompSummary::GetRelatedComp(int Index)
{
    return dynamic_cast<TCaBaseComponent*>(FRelatedIDPaths.Resolve(*this, Index));
}

void TCaCompSummary::AddSumCond(std::string_view Name)
{
    if (!HasSumCond(Name))
        FSumCondNames.emplace_back(Name);
}

bool TCaCompSummary::HasSumCond(std::string_view Name) const
{
    return std::any_of(FSumCondNames.begin(), FSumCondNames.end(),
                       [&](const kvld::PageString& Held) { return kvld::SameText(Held.view(), Name); });
}

double TCaCompSummary::GetCondQtyValue(std::string_view Name)
{
    double sum = 0;
    for (int i = 0; i < CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = GetRelatedComp(i))
            sum += component->GetQtyValue(Name);
    return RoundToDigit(sum, -6);
}

std::string TCaCompSummary::GetCompSpec()
{
    TCaBaseComponent* component = CountRelatedComps() > 0 ? GetRelatedComp(0) : nullptr;
    return component ? component->GetCompSpec() : std::string();
}
