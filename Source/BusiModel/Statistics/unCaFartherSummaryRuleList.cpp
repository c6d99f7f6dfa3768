#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"

#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaFartherSummaryRuleList, TObject, kvld::NewOnHeap<TCaFartherSummaryRuleList>, {})

namespace {

constexpr std::string_view kRootElement = "FarSummaryRuleList";

} // namespace

int TCaFartherSummaryRuleList::StartElement(std::string_view, const TCaSAXAttributes&, TObject*&)
{
    return saxContinue;
}

int TCaFartherSummaryRuleList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, kRootElement))
        Action = saxActionPop;
    return saxContinue;
}

int TCaFartherSummaryRuleList::Characters(std::string_view, std::string_view) { return saxContinue; }
