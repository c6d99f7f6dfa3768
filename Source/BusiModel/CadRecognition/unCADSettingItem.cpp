#include "BusiModel/CadRecognition/unCADSettingItem.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaCADSettingItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaCADSettingItem>, {})

std::vector<std::string> TCaCADSettingItem::CodeList() const { return kvld::CadCodeList(FValue.view()); }

int TCaCADSettingItem::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SettingItem";
    AppendAttr(text, "DisplayName", FDisplayName.view());
    AppendAttr(text, "Code", GetCode());
    AppendAttr(text, "DefValue", FDefValue.view());
    AppendAttr(text, "Value", FValue.view());
    AppendAttr(text, "ValueType", FValueType.view());
    AppendAttr(text, "CompSubClass", FCompSubClass.view());
    AppendAttr(text, "Group", FGroup.view());
    text += "></SettingItem>";
    WriteText(Stream, text);
    return 0;
}

void TCaCADSettingItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FDisplayName = kvld::CadSettingAttr(Attributes, "DisplayName");
    SetCode(kvld::CadSettingAttr(Attributes, "Code"));
    FDefValue = kvld::CadSettingAttr(Attributes, "DefValue");
    FValue = kvld::CadSettingAttr(Attributes, "Value");
    FValueType = kvld::CadSettingAttr(Attributes, "ValueType");
    FCompSubClass = kvld::CadSettingAttr(Attributes, "CompSubClass");
    FGroup = kvld::CadSettingAttr(Attributes, "Group");
}

int TCaCADSettingItem::EndElement(std::string_view Name, int& Action)
{
    if (Name == "SettingItem")
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

std::vector<std::string> CadCodeList(std::string_view Value)
{
    std::vector<std::string> codes = SplitCommaText(Value);
    for (std::string& code : codes)
        code = UpperCase(code);
    return codes;
}

std::string CadSettingAttr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    Attributes.TryGetValue(Name, value);
    return value;
}

} // namespace kvld
