/*
 * Holds rows of hoop settings and moves them between memory and an XML file. Loading sends each
 * node through AddRow, which fills a row before AppendRow puts it in the list; saving writes the
 * same three attributes back. Changes to a row's limb or hoop type are reported under
 * skHoopSetting.
 */
#include "BusiModel/Project/unCaHoopSettingList.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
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
    // The fields are written directly rather than through the setters, so a copy gives one report,
    // sent after all three texts are in place.
    FLimb = other->FLimb.view();
    FDefValue = other->FDefValue.view();
    FHoopType = other->FHoopType.view();
    kvld::ReportSettingChanged(this, skHoopSetting);
}

void TCaHoopSettingParam::SetLimb(std::string_view Value) { kvld::SetAndReport(this, FLimb, Value, skHoopSetting); }

void TCaHoopSettingParam::SetHoopType(std::string_view Value)
{
    kvld::SetAndReport(this, FHoopType, Value, skHoopSetting);
}

TCaHoopSettingParam* TCaHoopSettingList::AddRow(std::string_view Limbs, std::string_view HoopType,
                                                std::string_view DefValue)
{
    auto row = kvld::MakeObject<TCaHoopSettingParam>();
    row->SetLimb(Limbs);
    row->SetHoopType(HoopType);
    row->SetDefValue(DefValue);
    return AppendRow(std::move(row));
}

int TCaHoopSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::BeforeReading, [this](const kvld::TXmlNode& Node) {
        // Limbs is read first because it is also the fallback: a node with Limbs "4" and no
        // DefValue gives a row with "4" in both. AddRow takes three texts in the order limbs,
        // type, default value, so swapped arguments would still compile.
        const std::string limbs = kvld::SettingAttr(Node, "Limbs");
        AddRow(limbs, kvld::SettingAttr(Node, "Type"), kvld::SettingAttr(Node, "DefValue", limbs));
    });
}

int TCaHoopSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    return SaveRows(FileName, "HoopSteelSettingList", "HoopSteelSetting", [](const TCaHoopSettingParam& Row,
                                                                             kvld::TXmlNode& Node) {
        // These attribute names must match those LoadFromFile reads; they differ from the property
        // names Limb and HoopType.
        Node.SetAttribute("Limbs", Row.GetLimb());
        Node.SetAttribute("DefValue", Row.GetDefValue());
        Node.SetAttribute("Type", Row.GetHoopType());
    });
}

TCaHoopSettingList* GetCurHoopSettingList()
{
    const TCaProjectSettingsMngrs* settings = kvld::CurProjectSettingsMngrs();
    // Callers must test the result, since it is null without project settings.
    return settings ? settings->GetHoopSettingList() : nullptr;
}
