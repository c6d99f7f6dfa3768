#include "BusiModel/Steel/unCaSteelProportionList.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "Platform/Core/kvldNumText.h"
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
    kvld::SetAndReport(this, FDiameter, Value, skSteelProportion);
}

void TCaSteelProportion::SetProportion(std::string_view Value)
{
    kvld::SetAndReport(this, FProportion, Value, skSteelProportion);
}

void TCaSteelProportion::SetSteelType(std::string_view Value)
{
    kvld::SetAndReport(this, FSteelType, Value, skSteelProportion);
}

TCaSteelProportion* TCaSteelProportionList::AddProportion(std::string_view Diameter, std::string_view Proportion,
                                                          std::string_view DefValue, std::string_view SteelType)
{
    auto row = kvld::MakeObject<TCaSteelProportion>();
    row->SetDiameter(Diameter);
    row->SetProportion(Proportion);
    row->SetDefValue(DefValue);
    row->SetSteelType(SteelType);
    return AppendRow(std::move(row));
}

bool TCaSteelProportionList::HasOrdinaryDiameter(std::string_view Diameter) const
{
    double wanted = 0;
    const bool number = kvld::TryStrToFloat(Diameter, wanted);
    for (int i = 0; i < GetCount(); ++i) {
        const TCaSteelProportion* row = GetRow(i);
        if (!row || row->GetSteelType() != "普通钢筋")
            continue;
        double value = 0;
        const bool same = number && kvld::TryStrToFloat(row->GetDiameter(), value) ? value == wanted
                                                                          : row->GetDiameter() == Diameter;
        if (same)
            return true;
    }
    return false;
}

int TCaSteelProportionList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::BeforeReading, [this](const kvld::TXmlNode& Node) {
        const std::string proportion = kvld::SettingAttr(Node, "Proportion");
        AddProportion(kvld::SettingAttr(Node, "Diameter"), proportion, kvld::SettingAttr(Node, "DefValue", proportion),
                      kvld::SettingAttr(Node, "SteelType"));
    });
}

int TCaSteelProportionList::SaveToFile(const std::filesystem::path& FileName)
{
    return SaveRows(FileName, "SteelProportionList", "SteelProportion", [](const TCaSteelProportion& Row,
                                                                           kvld::TXmlNode& Node) {
        Node.SetAttribute("Diameter", Row.GetDiameter());
        Node.SetAttribute("Proportion", Row.GetProportion());
        Node.SetAttribute("DefValue", Row.GetDefValue());
        Node.SetAttribute("SteelType", Row.GetSteelType());
    });
}
