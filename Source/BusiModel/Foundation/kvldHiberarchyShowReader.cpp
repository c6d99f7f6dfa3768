#include "BusiModel/Foundation/kvldHiberarchyShowReader.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/DataView/unHiberarchyShow.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(kvld::THiberarchyShowReader, TObject, nullptr, {})

namespace kvld {

int THiberarchyShowReader::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (SameText(Name, "Hiberarchy"))
        FShow.HiberarchyList().push_back(Attributes.GetValueOr("HL", ""));
    return saxContinue;
}

int THiberarchyShowReader::EndElement(std::string_view Name, int& Action)
{
    if (SameText(Name, "CompShow"))
        Action = saxActionPop;
    return saxContinue;
}

} // namespace kvld
