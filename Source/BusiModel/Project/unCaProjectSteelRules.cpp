// The steel-rule questions the project answers for the items below the steel
// rules, through the program's rule mediator.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldErrors.h"

#include <cstdint>
#include <utility>

bool TCaProject::QuerySteelRule(int Kind, const std::vector<std::string>& Arguments, kvld::TVariant& Answer)
{
    const std::vector<kvld::TVariant> arguments(Arguments.begin(), Arguments.end());
    kvld::TVariant answer;
    try {
        GetRuleMediator().Query(TRuleQueryKind::FromWord(static_cast<std::uint16_t>(Kind)), arguments, answer);
    } catch (const kvld::EConvertError&) {
        // A label asks with a span width text that may be empty; that is no
        // answer, not a failure of the label.
        return false;
    }
    if (answer == kvld::TVariant(0))
        return false;
    Answer = std::move(answer);
    return true;
}
