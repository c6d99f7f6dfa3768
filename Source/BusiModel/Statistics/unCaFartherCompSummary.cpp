#include "BusiModel/Statistics/unCaFartherCompSummary.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kFartherCompSummaryProps[] = {
    kvld::Prop<&TCaFartherCompSummary::GetDisplayName>("DisplayName"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaFartherCompSummary, TCaPersistentBaseItem, kvld::NewModelObject<TCaFartherCompSummary>,
                  kFartherCompSummaryProps)

std::string TCaFartherCompSummary::GetDisplayName() const
{
    std::string name = GetName();
    return name.empty() ? GetCompSubClass() : name;
}

void TCaFartherCompSummary::AddCompSummary(TCaCompSummary* CompSummary)
{
    if (CompSummary && FCompSummaryIDPaths.Add(CompSummary->GetIDPath()))
        MarkModified();
}

void TCaFartherCompSummary::RemoveCompSummary(TCaCompSummary* CompSummary)
{
    if (CompSummary && FCompSummaryIDPaths.Remove(CompSummary->GetIDPath()))
        MarkModified();
}

TCaCompSummary* TCaFartherCompSummary::GetCompSummary(int Index)
{
    return dynamic_cast<TCaCompSummary*>(FCompSummaryIDPaths.Resolve(*this, Index));
}

double TCaFartherCompSummary::GetCondQtyValue(std::string_view Name)
{
    bool summed = false;
    double sum = 0;
    for (int i = 0; i < CountCompSummaries(); ++i)
        if (TCaCompSummary* summary = GetCompSummary(i)) {
            summed = summed || summary->HasSumCond(Name);
            sum += summary->GetCondQtyValue(Name);
        }
    return summed ? RoundToDigit(sum, -6) : 1;
}

std::string TCaFartherCompSummary::GetCompSpec()
{
    TCaCompSummary* summary = CountCompSummaries() > 0 ? GetCompSummary(0) : nullptr;
    return summary ? summary->GetCompSpec() : std::string();
}
