#include "BusiModel/Components/unCaComponentList.h"

#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaComponentList, TCaBaseComponentList, kvld::NewModelObject<TCaComponentList>, {})

TCaComponentList::TCaComponentList(const char* ElementName) : TCaBaseComponentList(ElementName)
{
    FTypeExpandList.SetOwner(this);
}

int TCaComponentList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "CPTEList"))
        return TCaBaseComponentList::StartElement(Name, Attributes, Child);
    FTypeExpandList.Clear();
    TObject* none = nullptr;
    FTypeExpandList.StartElement({}, Attributes, none);
    Child = &FTypeExpandList;
    return 0;
}

void TCaComponentList::Clear()
{
    TCaBaseComponentList::Clear();
    FTypeExpandList.Clear();
}

void TCaComponentList::WriteEntries(kvld::TStream* Stream) { WriteChild(Stream, &FTypeExpandList, {}); }
