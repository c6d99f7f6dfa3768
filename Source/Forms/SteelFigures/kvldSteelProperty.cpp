#include "Forms/SteelFigures/kvldSteelProperty.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "BusiModel/SteelShapes/unCaSysSteelBusiType.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {

constexpr std::string_view kOtherCase = "其它";

std::vector<std::string> CodesOf(const TCaSteelCaseList& List)
{
    std::vector<std::string> codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes.push_back(List.CodeAt(i));
    return codes;
}

} // namespace

std::vector<std::string> BendCodes(const TCaSteelStore& Store) { return CodesOf(*Store.GetBendedList()); }

bool KinkCodesOf(const TCaSteelStore& Store, std::string_view BendText, std::vector<std::string>& Codes)
{
    TCaSteelBended* bend = Store.GetBendedList()->FindByCode(BendText);
    if (!bend)
        return false;
    Codes = CodesOf(*bend->GetKinkList());
    return true;
}

TCaSysStoreSteel* ApplySteelProperty(const TSteelPropertyEntry& Entry, bool EditMode, TCaSysStoreSteel* Figure,
                                     std::unique_ptr<TCaSysStoreSteel>& Made)
{
    if (Entry.Name.empty()) {
        ShowError("请输入钢筋图名");
        return nullptr;
    }
    if (EditMode && Entry.Compare && Figure &&
        (Entry.Bended != Figure->GetBended() || Entry.Kink != Figure->GetKink())) {
        ShowError("弯折弯钩修改未实现");
        return nullptr;
    }
    if (!EditMode || !Figure) {
        Made = MakeObject<TCaSysStoreSteel>();
        Figure = Made.get();
    }
    Figure->SetBended(Entry.Bended.empty() ? kOtherCase : std::string_view(Entry.Bended));
    Figure->SetKink(Entry.Kink.empty() ? kOtherCase : std::string_view(Entry.Kink));
    Figure->SetCode(Entry.Name);
    Figure->SetName(Entry.Name);
    if (Entry.SteelType == TCaSysStoreSteel::kStraightBar || Entry.SteelType == TCaSysStoreSteel::kHoopBar)
        Figure->SetSteelType(static_cast<std::uint8_t>(Entry.SteelType));
    Figure->SetFormula(Entry.Formula);
    return Figure;
}

TCaSysStoreSteel* CopySteelFigure(TCaSteelStore& Store, TCaSysStoreSteel& Figure)
{
    auto copy = MakeObject<TCaSysStoreSteel>();
    copy->Assign(&Figure);
    const std::string name = Store.UniqueName(Figure.GetName());
    copy->SetName(name);
    copy->SetCode(name);
    if (Store.Add(copy.get()) < 0)
        return nullptr;
    return copy.release();
}

} // namespace kvld
