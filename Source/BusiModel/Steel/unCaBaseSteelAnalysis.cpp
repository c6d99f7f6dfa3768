#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include "Platform/Core/kvldAsciiCase.h"

bool CheckSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        std::string& Message, std::string& Text, std::string_view SteelKind)
{
    for (const auto& analysis : List) {
        if (!kvld::SameText(analysis->GetCompCategory(), Category)
            || !kvld::SameText(analysis->GetCompSubClass(), SubClass)
            || !kvld::SameText(analysis->GetSteelKind(), SteelKind))
            continue;
        if (analysis->Check(Text, Message))
            return true;
    }
    return false;
}

namespace kvld {

TCaSteelAnalysisList& SteelAnalysisList()
{
    static TCaSteelAnalysisList list;
    return list;
}

} // namespace kvld
