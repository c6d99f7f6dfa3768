#include "BusiModel/Foundation/kvldCalcWarnings.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaBaseItem.h"

#include <algorithm>

namespace kvld {

std::string TCalcWarning::Text() const { return "构件[" + FComponent + "]：" + FStep; }

void TCalcWarnings::Add(std::string_view Component, std::string_view Step)
{
    TCalcWarning warning{std::string(Component), std::string(Step)};
    if (std::find(FItems.begin(), FItems.end(), warning) == FItems.end())
        FItems.push_back(std::move(warning));
}

TCalcWarnings& CalcWarnings() { return FoundationState().FCalcWarnings; }

void AddCalcWarning(const TObject* Component, std::string_view Step)
{
    std::string name;
    if (const auto* item = dynamic_cast<const TCaBaseItem*>(Component))
        name = item->GetName();
    if (name.empty() && Component)
        name = Component->ClassName();
    CalcWarnings().Add(name, Step);
}

} // namespace kvld
