#include "BusiModel/Steel/kvldSteelRuleList.h"

#include "BusiModel/Rules/kvldRuleFileForm.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <array>

namespace kvld {

int TSteelRuleList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    FInRoot = false;
    return ReadRuleFile(this, FileName);
}

int TSteelRuleList::SaveToFile(const std::filesystem::path& FileName)
{
    return WriteRuleFile(*this, FileName, FRootName);
}

int TSteelRuleList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (SameText(Name, FRootName)) {
        FInRoot = true;
        return saxContinue;
    }
    return FInRoot ? StartRuleElement(*this, Name, Attributes, Child) : saxContinue;
}

int TSteelRuleList::EndElement(std::string_view Name, int& Action)
{
    const std::array<std::string_view, 1> roots{FRootName};
    EndRuleElement(Name, Action, roots);
    if (Action == saxActionPop)
        FInRoot = false;
    return saxContinue;
}

} // namespace kvld
