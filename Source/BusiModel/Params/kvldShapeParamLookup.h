#pragma once
// The look-ups by code and by name that the parameterized and the section
// shape parameter lists answer alike: the position of the first parameter
// whose code (or name) is the text in any ASCII case; -1 when none.
#include "Platform/Core/kvldAsciiCase.h"

#include <string_view>

namespace kvld {

template <class TList, class TText> int IndexOfShapeParam(const TList& List, std::string_view Text, TText TextOf)
{
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* param = List.Items(i); param && SameText(TextOf(*param), Text))
            return i;
    return -1;
}

template <class TList> int IndexOfShapeParamCode(const TList& List, std::string_view Code)
{
    return IndexOfShapeParam(List, Code, [](const auto& Param) -> decltype(auto) { return Param.GetCode(); });
}

template <class TList> int IndexOfShapeParamName(const TList& List, std::string_view Name)
{
    return IndexOfShapeParam(List, Name, [](const auto& Param) -> decltype(auto) { return Param.GetName(); });
}

} // namespace kvld
