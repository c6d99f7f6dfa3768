#include "BusiModel/Params/kvldKindParamCodeTables.h"

#include "BusiModel/Params/kvldParamsState.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

void TKindParamCodeTable::Add(std::string_view Category, std::string_view SubClass, std::vector<std::string> Codes)
{
    const auto same = [&](const TEntry& Entry) {
        return SameText(Entry.FCategory, Category) && SameText(Entry.FSubClass, SubClass);
    };
    if (const auto it = std::ranges::find_if(FEntries, same); it != FEntries.end()) {
        it->FCodes = std::move(Codes);
        return;
    }
    FEntries.push_back({std::string(Category), std::string(SubClass), std::move(Codes)});
}

const std::vector<std::string>* TKindParamCodeTable::FindParamCodeList(std::string_view Category,
                                                                       std::string_view SubClass) const
{
    for (const TEntry& entry : FEntries)
        if (SameText(entry.FCategory, Category) && (entry.FSubClass.empty() || SameText(entry.FSubClass, SubClass)))
            return &entry.FCodes;
    return nullptr;
}

bool TKindParamCodeTable::Lists(std::string_view Category, std::string_view SubClass, std::string_view Code) const
{
    const auto* codes = FindParamCodeList(Category, SubClass);
    return codes && std::ranges::any_of(*codes, [&](const std::string& C) { return SameText(C, Code); });
}

} // namespace kvld

TCaOldParameterizeShapeParamList& GetOldParameterizeShapeParamList()
{
    return *kvld::ParamsState().FOldParameterizeShapeParams;
}

TCaComponentDeductionCalcParamList& GetComponentDeductionCalcParamList()
{
    return *kvld::ParamsState().FComponentDeductionCalcParams;
}
