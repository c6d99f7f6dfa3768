#pragma once
// The lookup and creation of the divisions of the part and measure items of a
// bill exchange, shared by both sections.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string_view>

namespace kvld {

// A new division of that code and name, owned by the section and appended.
template <class TDivision>
TDivision* AddDivision(TCaDefaultBaseItemList& Section, std::string_view Code, std::string_view Name)
{
    auto division = MakeObject<TDivision>();
    division->SetOwner(&Section);
    division->SetCode(Code);
    division->SetName(Name);
    Section.Add(division.get());
    return division.release();
}

// The first division of that code, ASCII case ignored; nullptr when none.
template <class TDivision> TDivision* FindDivision(const TCaDefaultBaseItemList& Section, std::string_view Code)
{
    for (int i = 0; i < Section.GetCount(); ++i)
        if (auto* division = dynamic_cast<TDivision*>(Section.GetItem(i)); division && SameText(division->GetCode(), Code))
            return division;
    return nullptr;
}

} // namespace kvld
