#include "BusiModel/Params/kvldParamExprForms.h"

#include "Library/Text/kvldTextFunc.h"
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
    return kvld::ReplaceAll(Text, UpperCase(What), With, UpperCase(Text));
}

bool ContainsIgnoringCase(std::string_view Text, std::string_view What)
{
    return UpperCase(Text).find(UpperCase(What)) != std::string::npos;
}

} // namespace kvld
