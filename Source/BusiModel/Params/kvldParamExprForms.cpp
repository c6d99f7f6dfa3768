#include "BusiModel/Params/kvldParamExprForms.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

std::string WithoutBrackets(std::string Text)
{
    std::erase_if(Text, [](char C) { return C == '[' || C == ']'; });
    return Text;
}

std::string ReplaceIgnoringCase(std::string_view Text, std::string_view What, std::string_view With)
{
    if (What.empty())
        return std::string(Text);
    const std::string text = UpperCase(Text);
    const std::string what = UpperCase(What);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        result.append(Text.substr(from, at - from)).append(With);
        from = at + what.size();
    }
    result.append(Text.substr(from));
    return result;
}

bool ContainsIgnoringCase(std::string_view Text, std::string_view What)
{
    return UpperCase(Text).find(UpperCase(What)) != std::string::npos;
}

} // namespace kvld
