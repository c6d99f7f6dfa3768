/*
 * Carries a parameter's code, units and value to and from its XML element, and passes resolver
 * questions on to the owner. Loading mirrors saving attribute by attribute, so an attribute name
 * changed on one side has to change on the other.
 */
#include "BusiModel/Statistics/unCaIndicatorParam.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaIndicatorParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaIndicatorParam>, {})

ICaScript* TCaIndicatorParam::OwnerScript() const { return Supports<ICaScript>(GetOwner()); }

bool TCaIndicatorParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    ICaScript* owner = OwnerScript();
    // Without a resolving owner the && stops the call, so Value and Unit keep what the caller put
    // in them.
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaIndicatorParam::GetRuleText(std::string_view Name, std::string& Text)
{
    ICaScript* owner = OwnerScript();
    return owner && owner->GetRuleText(Name, Text);
}

ICaScript* TCaIndicatorParam::GetNamespaceObject(std::string_view Name)
{
    ICaScript* owner = OwnerScript();
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

int TCaIndicatorParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string element = "<" + name;
    AppendAttr(element, "CD", GetCode());
    AppendAttr(element, "UT", GetUnits());
    AppendAttr(element, "PV", XmlFloatToStr(FValue));
    element += "></" + name + ">";
    WriteText(Stream, element);
    return 0;
}

void TCaIndicatorParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    const std::string code = Attributes.GetValueFromName("CD");
    SetCode(code);
    // The element has no attribute for the name, so a name that differed from the code does not
    // survive a save and reload.
    SetName(code);
    FUnits = Attributes.GetValueOr("UT", "");
    FValue = XmlStrToFloat(Attributes.GetValueOr("PV", "0"));
}
