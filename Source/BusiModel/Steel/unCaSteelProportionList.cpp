#include "BusiModel/Steel/unCaSteelProportionList.h"

#include "BusiModel/Project/unCaBaseCalcSettingItem.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kSteelProportionProps[] = {
    kvld::Prop<&TCaSteelProportion::GetDiameter, &TCaSteelProportion::SetDiameter>("Diameter"),
    kvld::Prop<&TCaSteelProportion::GetProportion, &TCaSteelProportion::SetProportion>("Proportion"),
    kvld::Prop<&TCaSteelProportion::GetDefValue, &TCaSteelProportion::SetDefValue>("DefValue"),
    kvld::Prop<&TCaSteelProportion::GetSteelType, &TCaSteelProportion::SetSteelType>("SteelType"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSteelProportion, TCaBaseItem, kvld::NewModelObject<TCaSteelProportion>, kSteelProportionProps)
KVLD_DEFINE_CLASS(TCaSteelProportionList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSteelProportionList>, {})

void TCaSteelProportion::Assign(TObject* Source)
{
    if (auto* other = dynamic_cast<TCaSteelProportion*>(Source); other && other != this) {
        FDiameter = other->FDiameter.view();
        FProportion = other->FProportion.view();
        FDefValue = other->FDefValue.view();
        FSteelType = other->FSteelType.view();
    }
}

void TCaSteelProportion::SetDiameter(std::string_view Value)
{
    FDiameter = Value;
    kvld::ReportSettingChanged(this, skSteelProportion);
}

void TCaSteelProportion::SetProportion(std::string_view Value)
{
    FProportion = Value;
    kvld::ReportSettingChanged(this, skSteelProportion);
}

void TCaSteelProportion::SetSteelType(std::string_view Value)
{
    FSteelType = Value;
    kvld::ReportSettingChanged(this, skSteelProportion);
}

TCaSteelProportion* TCaSteelProportionList::AddProportion(std::string_view Diameter, std::string_view Proportion,
                                                          std::string_view DefValue, std::string_view SteelType)
{
    auto row = kvld::MakeObject<TCaSteelProportion>();
    row->SetDiameter(Diameter);
    row->SetProportion(Proportion);
    row->SetDefValue(DefValue);
    row->SetSteelType(SteelType);
    Add(row.get());
    row->SetOwner(this);
    return row.release();
}

TCaSteelProportion* TCaSteelProportionList::GetRow(int Index) const
{
    return dynamic_cast<TCaSteelProportion*>(GetItem(Index));
}

int TCaSteelProportionList::LoadFromFile(const std::filesystem::path& FileName)
{
    Clear();
    kvld::TXmlDocument document;
    if (!kvld::LoadSettingsDocument(FileName, document))
        return -1;
    for (const kvld::TXmlNode& node : document.Root().Children()) {
        const std::string proportion = kvld::SettingAttr(node, "Proportion");
        AddProportion(kvld::SettingAttr(node, "Diameter"), proportion, kvld::SettingAttr(node, "DefValue", proportion),
                      kvld::SettingAttr(node, "SteelType"));
    }
    return 0;
}

int TCaSteelProportionList::SaveToFile(const std::filesystem::path& FileName)
{
    const auto fill = [](const TCaSteelProportion& Row, kvld::TXmlNode& Node) {
        Node.SetAttribute("Diameter", Row.GetDiameter());
        Node.SetAttribute("Proportion", Row.GetProportion());
        Node.SetAttribute("DefValue", Row.GetDefValue());
        Node.SetAttribute("SteelType", Row.GetSteelType());
    };
    kvld::SaveSettingsDocument<TCaSteelProportion>(FileName, *this, "SteelProportionList", "SteelProportion", fill);
    return 0;
}
