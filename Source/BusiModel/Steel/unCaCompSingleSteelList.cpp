#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaCompSingleSteelList, TCaBaseSingleSteelList, kvld::NewModelObject<TCaCompSingleSteelList>, {})

void TCaCompSingleSteelList::ClearGenerated()
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetSteelOwner() != soUser)
            Delete(i);
}

TCaBaseComponent* TCaCompSingleSteelList::GetComponent() const { return kvld::OwningComponent(*this); }

std::string TCaCompSingleSteelList::GetXmlAttributes()
{
    std::string text = TCaBaseSingleSteelList::GetXmlAttributes();
    AppendAttr(text, "CA", XmlBoolToStr(FCalculated));
    return text;
}

void TCaCompSingleSteelList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseSingleSteelList::ReadAttributes(Attributes);
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
}

void TCaCompSingleSteelList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (!kvld::SameText(Name, "CompSteel"))
        return;
    std::unique_ptr<TCaBaseCompSteel> bar;
    if (kvld::StrToIntDef(Attributes.GetValueOr("SO", "0"), 0) == soUser) {
        bar = kvld::MakeObject<TCaBaseCompSteel>();
    } else if (std::unique_ptr<TCaBaseCompSteelFactory> factory = GetCompSteelFactoryFactory().CreateFactory(
                   Attributes.GetValueOr("CompCategory", ""), Attributes.GetValueOr("CompSubClass", ""))) {
        bar = factory->CreateSteel(Attributes.GetValueOr("SteelType", ""));
    }
    // Without a class the element and its content pass the list by.
    if (bar)
        Child = kvld::ReadNewEntry(*this, this, Attributes, [&bar] { return bar.release(); });
}
