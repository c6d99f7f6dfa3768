#include "BusiModel/Project/unCaHoopSettingList.h"

#include "BusiModel/Project/unCaBaseCalcSettingItem.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kHoopSettingParamProps[] = {
    kvld::Prop<&TCaHoopSettingParam::GetLimb, &TCaHoopSettingParam::SetLimb>("Limb"),
    kvld::Prop<&TCaHoopSettingParam::GetDefValue, &TCaHoopSettingParam::SetDefValue>("DefValue"),
    kvld::Prop<&TCaHoopSettingParam::GetHoopType, &TCaHoopSettingParam::SetHoopType>("HoopType"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaHoopSettingParam, TCaBaseItem, kvld::NewModelObject<TCaHoopSettingParam>, kHoopSettingParamProps)
KVLD_DEFINE_CLASS(TCaHoopSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaHoopSettingList>, {})

void TCaHoopSettingParam::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaHoopSettingParam*>(Source);
    if (!other)
        return;
    FLimb = other->FLimb.view();
    FDefValue = other->FDefValue.view();
    FHoopType = other->FHoopType.view();
    kvld::ReportSettingChanged(this, skHoopSetting);
}

void TCaHoopSettingParam::SetLimb(std::string_view Value)
{
    FLimb = Value;
    kvld::ReportSettingChanged(this, skHoopSetting);
}

void TCaHoopSettingParam::SetHoopType(std::string_view Value)
{
    FHoopType = Value;
    kvld::ReportSettingChanged(this, skHoopSetting);
}

TCaHoopSettingParam* TCaHoopSettingList::AddRow(std::string_view Limbs, std::string_view HoopType,
                                                std::string_view DefValue)
{
    auto row = kvld::MakeObject<TCaHoopSettingParam>();
    row->SetLimb(Limbs);
    row->SetHoopType(HoopType);
    row->SetDefValue(DefValue);
    Add(row.get());
    row->SetOwner(this);
    return row.release();
}

TCaHoopSettingParam* TCaHoopSettingList::GetRow(int Index) const
{
    return dynamic_cast<TCaHoopSettingParam*>(GetItem(Index));
}

int TCaHoopSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    kvld::TXmlDocument document;
    if (!kvld::LoadSettingsDocument(FileName, document))
        return -1;
    for (const kvld::TXmlNode& node : document.Root().Children()) {
        const std::string limbs = kvld::SettingAttr(node, "Limbs");
        AddRow(limbs, kvld::SettingAttr(node, "Type"), kvld::SettingAttr(node, "DefValue", limbs));
    }
    return 0;
}

int TCaHoopSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    const auto fill = [](const TCaHoopSettingParam& Row, kvld::TXmlNode& Node) {
        Node.SetAttribute("Limbs", Row.GetLimb());
        Node.SetAttribute("DefValue", Row.GetDefValue());
        Node.SetAttribute("Type", Row.GetHoopType());
    };
    kvld::SaveSettingsDocument<TCaHoopSettingParam>(FileName, *this, "HoopSteelSettingList", "HoopSteelSetting", fill);
    return 0;
}
