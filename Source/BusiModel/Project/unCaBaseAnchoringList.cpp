#include "BusiModel/Project/unCaBaseAnchoringList.h"

#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBaseAnchoring, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseAnchoring>, {})
KVLD_DEFINE_CLASS(TCaBaseAnchoringList, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseAnchoringList>, {})

namespace {

constexpr std::array<std::string_view, TCaBaseAnchoring::ColumnCount> kDefaultLabels = {
    "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};

TCaBaseAnchoringList* gAnchoringList = nullptr;

std::string_view BeforeParenthesis(std::string_view Text) { return Text.substr(0, Text.find('(')); }

} // namespace

TCaBaseAnchoring::TCaBaseAnchoring()
{
    for (int i = 0; i < ColumnCount; ++i)
        SetColumnLabel(i, kDefaultLabels[Index(i)]);
}

TCaBaseAnchoring* TCaBaseAnchoringList::FindRow(std::string_view SteelKind, std::string_view SeismicLevel) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAnchoring* row = EntryAt(i);
        if (kvld::SameText(row->GetSteelKinds(), SteelKind)
            && kvld::SameText(BeforeParenthesis(row->GetSeismicLevel()), SeismicLevel))
            return row;
    }
    return nullptr;
}

std::string TCaBaseAnchoringList::GetAnchorValue(std::string_view SteelKind, std::string_view SeismicLevel,
                                                 std::string_view ConcreteGrade) const
{
    const TCaBaseAnchoring* row = FindRow(SteelKind, SeismicLevel);
    if (!row)
        return {};
    const std::string_view grade = ConcreteGrade == "C10" || ConcreteGrade == "C15" ? "C20" : ConcreteGrade;
    constexpr int last = TCaBaseAnchoring::ColumnCount - 1;
    for (int column = 0; column < last; ++column)
        if (kvld::SameText(row->GetColumnLabel(column), grade))
            return row->GetColumnValue(column);
    return row->GetColumnValue(last);
}

TCaBaseAnchoringList* GlobalBaseAnchoringList() { return gAnchoringList; }

void SetGlobalBaseAnchoringList(TCaBaseAnchoringList* List) { gAnchoringList = List; }
