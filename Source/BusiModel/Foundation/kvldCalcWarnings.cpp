/*
 * Collects the calculation's warnings in the foundation state of the current context and turns
 * them into one text for the user. AddCalcWarning finds a name for the component and passes it
 * with the step to TCalcWarnings::Add, which drops repeats; CalcWarningsMessage only reads the
 * list.
 */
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

std::string CalcWarningsMessage(const TCalcWarnings& Warnings)
{
    const std::vector<TCalcWarning>& items = Warnings.Items();
    if (items.empty())
        return {};
    std::string text = "计算时发现以下问题：";
    const std::size_t shown = std::min(items.size(), kShownCalcWarnings);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\r\n" + items[i].Text();
    // With 23 warnings, 20 are listed and this line counts the other 3; with exactly 20 it is left
    // out.
    if (items.size() > shown)
        text += "\r\n另有" + std::to_string(items.size() - shown) + "条未列出";
    return text;
}

TCalcWarnings& CalcWarnings() { return FoundationState().FCalcWarnings; }

void AddCalcWarning(const TObject* Component, std::string_view Step)
{
    std::string name;
    if (const auto* item = dynamic_cast<const TCaBaseItem*>(Component))
        name = item->GetName();
    // A null Component keeps the empty name, so such warnings with the same step fold into one
    // entry.
    if (name.empty() && Component)
        name = Component->ClassName();
    CalcWarnings().Add(name, Step);
}

} // namespace kvld
