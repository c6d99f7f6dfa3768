#include "BusiModel/CadRecognition/unCADSetting.h"

#include "BusiModel/Foundation/kvldStoreReading.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <algorithm>
#include <memory>

KVLD_DEFINE_CLASS(TCaCADSetting, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCADSetting>, {})

namespace {

constexpr std::string_view kCodeListType = "str";

bool ListHolds(std::string_view CodeList, std::string_view Code)
{
    const std::vector<std::string> codes = kvld::CadCodeList(CodeList);
    return std::find(codes.begin(), codes.end(), Code) != codes.end();
}

bool Lists(const TCaCADSettingItem& Item, std::string_view Code) { return ListHolds(Item.GetValue(), Code); }

} // namespace

TCaCADSettingItem& TCaCADSetting::AddSettingItem()
{
    auto item = kvld::MakeObject<TCaCADSettingItem>();
    Add(item.get());
    item->SetOwner(this);
    return *item.release();
}

void TCaCADSetting::ResetToDefaults()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCADSettingItem* item = GetSettingItem(i))
            item->ResetToDefault();
}

void TCaCADSetting::GetValueByCode(std::string_view Code, std::string& Value) const
{
    Value.clear();
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaCADSettingItem* item = GetSettingItem(i); item && item->GetCode() == Code) {
            Value = item->GetValue();
            return;
        }
}

void TCaCADSetting::CollectPrefixes(std::string_view Text, std::vector<std::string>& List)
{
    const std::string upper = kvld::UpperCase(Text);
    for (std::size_t at = 0; at < upper.size();) {
        at += std::max<std::size_t>(1, kvld::Utf8CharSize(upper, at));
        List.push_back(upper.substr(0, at));
    }
}

bool TCaCADSetting::IsKnownCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaCADSettingItem* item = GetSettingItem(i);
            item && item->GetValueType() == kCodeListType && Lists(*item, Code))
            return true;
    return false;
}

bool TCaCADSetting::CodeListHasTextPrefix(std::string_view CodeList, std::string_view Text)
{
    return ListHolds(CodeList, kvld::UpperCase(Text));
}

void TCaCADSetting::FindLongestCodePrefix(std::string_view Text, std::string& Code) const
{
    Code.clear();
    std::vector<std::string> prefixes;
    CollectPrefixes(Text, prefixes);
    for (const std::string& prefix : prefixes)
        if (IsKnownCode(prefix))
            Code = prefix;
}

void TCaCADSetting::FindSubClassForText(std::string_view Text, std::string& SubClass) const
{
    SubClass.clear();
    std::string code;
    FindLongestCodePrefix(Text, code);
    // No known prefix leaves the empty code, which an empty entry of a list matches.
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaCADSettingItem* item = GetSettingItem(i);
            item && item->GetValueType() == kCodeListType && Lists(*item, code)) {
            SubClass = item->GetCompSubClass();
            return;
        }
}

int TCaCADSetting::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<CADSetting";
    AppendAttr(text, "DisplayName", FDisplayName.view());
    AppendAttr(text, "Code", GetCode());
    AppendAttr(text, "CompCategory", FCompCategory.view());
    AppendAttr(text, "Group", FGroup.view());
    text += ">";
    WriteText(Stream, text);
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCADSettingItem* item = GetSettingItem(i))
            item->SaveToStream(Stream);
    WriteText(Stream, "</CADSetting>");
    return 0;
}

void TCaCADSetting::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FDisplayName = kvld::CadSettingAttr(Attributes, "DisplayName");
    SetCode(kvld::CadSettingAttr(Attributes, "Code"));
    FCompCategory = kvld::CadSettingAttr(Attributes, "CompCategory");
    FGroup = kvld::CadSettingAttr(Attributes, "Group");
}

int TCaCADSetting::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty())
        ReadAttributes(Attributes);
    else if (Name == "SettingItem")
        kvld::HandOverElement(AddSettingItem(), Attributes, Child);
    return saxContinue;
}

int TCaCADSetting::EndElement(std::string_view Name, int& Action)
{
    if (Name == "CADSetting")
        Action = saxActionPop;
    return saxContinue;
}
