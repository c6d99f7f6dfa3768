/*
 * Keeps bar weights as rows of text and turns a weight into a number only when it is looked up or
 * checked on loading. Loading builds its rows through AddProportion, the same way as a caller
 * adding one. A weight that is no number therefore stays in its row as text and counts as 0.
 */
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <string>

namespace {

// The table binds each name to a getter and setter, so a write by property name takes the same
// path as a direct call: three of them report a change, while DefValue is only stored.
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
    // A null source, one of another class and the row itself leave everything as it is. The fields
    // are copied directly, not through the setters, so copying a row reports no change from here.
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
    // The row is filled before it joins the list, so the setters above run while it is not yet an
    // entry. The move hands over ownership; the returned pointer is only for access.
    return AppendRow(std::move(row));
}

double TCaSteelProportionList::GetProportion(std::string_view Diameter) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaSteelProportion* row = GetRow(i);
        // The first matching row ends the search even when its weight is no number: the answer is
        // then 0 and a later row of the same diameter is not tried.
        if (row && row->GetDiameter() == Diameter) {
            double value = 0;
            return kvld::TryStrToFloat(row->GetProportion(), value) ? value : 0.0;
        }
    }
    return 0;
}

int TCaSteelProportionList::IndexOfEntry(std::string_view SteelType, std::string_view Diameter) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaSteelProportion* row = GetRow(i);
        // Both texts must match, so one diameter may have a row for each steel kind. Case is
        // ignored here, unlike in GetProportion, which compares exactly.
        if (row && kvld::SameText(row->GetDiameter(), Diameter) && kvld::SameText(row->GetSteelType(), SteelType))
            return i;
    }
    return -1;
}

int TCaSteelProportionList::LoadFromFile(const std::filesystem::path& FileName)
{
    std::string unreadable;
    const int result = LoadRows(FileName, kvld::TClearRows::BeforeReading, [&](const kvld::TXmlNode& Node) {
        const std::string proportion = kvld::SettingAttr(Node, "Proportion");
        const std::string diameter = kvld::SettingAttr(Node, "Diameter");
        double value = 0;
        // The bad weight is only noted here and its row is still added below. Diameters 20 and 22
        // with the weights "abc" and "x" collect as "20(abc)、22(x)".
        if (!kvld::TryStrToFloat(proportion, value))
            unreadable += (unreadable.empty() ? "" : "、") + diameter + "(" + proportion + ")";
        AddProportion(diameter, proportion, kvld::SettingAttr(Node, "DefValue", proportion),
                      kvld::SettingAttr(Node, "SteelType"));
    });
    // The warning waits until all rows are read, so many bad weights give one message. It does not
    // change the result, which stays that of LoadRows.
    if (!unreadable.empty())
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                     "钢筋比重设置中以下直径的比重不是数字，按0计算：" +
                                         unreadable + "\n文件：" + FileName.string(),
                                     "提示");
    return result;
}

int TCaSteelProportionList::SaveToFile(const std::filesystem::path& FileName)
{
    // The attribute names are the ones LoadFromFile reads; renaming one on a single side would
    // lose that text on the next load.
    return SaveRows(FileName, "SteelProportionList", "SteelProportion", [](const TCaSteelProportion& Row,
                                                                           kvld::TXmlNode& Node) {
        Node.SetAttribute("Diameter", Row.GetDiameter());
        Node.SetAttribute("Proportion", Row.GetProportion());
        Node.SetAttribute("DefValue", Row.GetDefValue());
        Node.SetAttribute("SteelType", Row.GetSteelType());
    });
}

TCaSteelProportionList* GetProjectSteelProportionList()
{
    const ICaProject* project = kvld::CurrentProject();
    // The cast also answers nullptr when the project holds no list or an item of another class, so
    // callers must check the result even with a project open.
    return project ? dynamic_cast<TCaSteelProportionList*>(project->GetSteelProportionListItem()) : nullptr;
}
