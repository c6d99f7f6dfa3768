#include "BusiModel/Project/unCaBendHookSettingList.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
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
    kvld::SetAndReport(this, FNonAnti, Value, skBaseCalcSetting);
}

void TCaBendHookSettingParam::SetAnti(std::string_view Value)
{
    kvld::SetAndReport(this, FAnti, Value, skBaseCalcSetting);
}

TCaBendHookSettingParam* TCaBendHookSettingList::AddRow(std::string_view Code, std::string_view NonAnti,
                                                        std::string_view Anti)
{
    auto row = kvld::MakeObject<TCaBendHookSettingParam>();
    row->SetHookCode(Code);
    row->SetNonAnti(NonAnti);
    row->SetAnti(Anti);
    return AppendRow(std::move(row));
}

int TCaBendHookSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::AfterReading, [this](const kvld::TXmlNode& Node) {
        AddRow(kvld::SettingAttr(Node, "Code"), kvld::SettingAttr(Node, "NonAnti"), kvld::SettingAttr(Node, "Anti"));
    });
}

int TCaBendHookSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    return SaveRows(FileName, "BendHookSettingList", "BendHookSetting", [](const TCaBendHookSettingParam& Row,
                                                                           kvld::TXmlNode& Node) {
        Node.SetAttribute("Code", Row.GetHookCode());
        Node.SetAttribute("NonAnti", Row.GetNonAnti());
        Node.SetAttribute("Anti", Row.GetAnti());
    });
}

const TCaBendHookSettingParam* TCaBendHookSettingList::FindHook(std::string_view Angle, std::string_view Prefix) const
{
    const std::string key = std::string(Prefix) + std::string(Angle.substr(0, Angle.find("°")));
    for (int i = GetCount() - 1; i >= 0; --i)
        if (const TCaBendHookSettingParam* row = GetRow(i); row && row->GetHookCode().find(key) != std::string::npos)
            return row;
    return nullptr;
}

std::string TCaBendHookSettingList::GetHookValue(std::string_view Angle, bool Seismic, std::string_view Prefix) const
{
    const TCaBendHookSettingParam* row = FindHook(Angle, Prefix);
    if (!row)
        return {};
    return Seismic ? row->GetAnti() : row->GetNonAnti();
}

std::string TCaBendHookSettingList::GetHookLength(std::string_view Angle, bool Seismic, std::string_view Prefix) const
{
    // A matching row always gives the factor, even with an empty value.
    return FindHook(Angle, Prefix) ? GetHookValue(Angle, Seismic, Prefix) + "*[gd]" : std::string();
}

TCaBendHookSettingList* GetCurBendHookSettingList()
{
    const TCaProjectSettingsMngrs* settings = kvld::CurProjectSettingsMngrs();
    return settings ? settings->GetBendHookSettingList() : nullptr;
}
