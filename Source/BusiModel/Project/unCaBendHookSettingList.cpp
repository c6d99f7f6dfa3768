#include "BusiModel/Project/unCaBendHookSettingList.h"

#include "BusiModel/Project/unCaBaseCalcSettingItem.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kBendHookSettingParamProps[] = {
    kvld::Prop<&TCaBendHookSettingParam::GetNonAnti, &TCaBendHookSettingParam::SetNonAnti>("NonAnti"),
    kvld::Prop<&TCaBendHookSettingParam::GetAnti, &TCaBendHookSettingParam::SetAnti>("Anti"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBendHookSettingParam, TCaBaseItem, kvld::NewModelObject<TCaBendHookSettingParam>,
                  kBendHookSettingParamProps)
KVLD_DEFINE_CLASS(TCaBendHookSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBendHookSettingList>, {})

void TCaBendHookSettingParam::SetNonAnti(std::string_view Value)
{
    FNonAnti = Value;
    kvld::ReportSettingChanged(this, skBaseCalcSetting);
}

void TCaBendHookSettingParam::SetAnti(std::string_view Value)
{
    FAnti = Value;
    kvld::ReportSettingChanged(this, skBaseCalcSetting);
}

TCaBendHookSettingParam* TCaBendHookSettingList::AddRow(std::string_view Code, std::string_view NonAnti,
                                                        std::string_view Anti)
{
    auto row = kvld::MakeObject<TCaBendHookSettingParam>();
    row->SetHookCode(Code);
    row->SetNonAnti(NonAnti);
    row->SetAnti(Anti);
    Add(row.get());
    row->SetOwner(this);
    return row.release();
}

TCaBendHookSettingParam* TCaBendHookSettingList::GetRow(int Index) const
{
    return dynamic_cast<TCaBendHookSettingParam*>(GetItem(Index));
}

int TCaBendHookSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    kvld::TXmlDocument document;
    if (!kvld::LoadSettingsDocument(FileName, document))
        return -1;
    Clear();
    for (const kvld::TXmlNode& node : document.Root().Children())
        AddRow(kvld::SettingAttr(node, "Code"), kvld::SettingAttr(node, "NonAnti"), kvld::SettingAttr(node, "Anti"));
    return 0;
}

int TCaBendHookSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    const auto fill = [](const TCaBendHookSettingParam& Row, kvld::TXmlNode& Node) {
        Node.SetAttribute("Code", Row.GetHookCode());
        Node.SetAttribute("NonAnti", Row.GetNonAnti());
        Node.SetAttribute("Anti", Row.GetAnti());
    };
    kvld::SaveSettingsDocument<TCaBendHookSettingParam>(FileName, *this, "BendHookSettingList", "BendHookSetting",
                                                        fill);
    return 0;
}
