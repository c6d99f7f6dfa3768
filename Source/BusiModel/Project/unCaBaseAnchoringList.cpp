/*
 * Finds the basic anchorage multiple for a steel kind, a seismic level and a concrete grade. A row
 * holds its column labels and values in two parallel arrays, and the same index joins a label, its
 * value and their attribute names. FindRow picks the row, then GetAnchorValue picks the column by
 * label. The table in use lives in the project state.
 */
#include "BusiModel/Project/unCaBaseAnchoringList.h"

#include "BusiModel/Project/kvldProjectState.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBaseAnchoring, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseAnchoring>, {})
KVLD_DEFINE_CLASS(TCaBaseAnchoringList, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseAnchoringList>, {})

namespace {

constexpr std::array<std::string_view, TCaBaseAnchoring::kColumnCount> kDefaultLabels = {
    "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};


// Matched to the columns by position; the names are what saved files contain, so renaming or
// reordering them breaks reading those files.
constexpr std::array<std::string_view, TCaBaseAnchoring::kColumnCount> kLabelCodes = {
    "LC20", "LC25", "LC30", "LC35", "LC40", "LC45", "LC50", "LC55", "LC60"};
constexpr std::array<std::string_view, TCaBaseAnchoring::kColumnCount> kValueCodes = {
    "CLC20", "CLC25", "CLC30", "CLC35", "CLC40", "CLC45", "CLC50", "CLC55", "CLC60"};

// Without a parenthesis find gives npos, and substr then returns the whole text.
std::string_view BeforeParenthesis(std::string_view Text) { return Text.substr(0, Text.find('(')); }

} // namespace

TCaBaseAnchoring::TCaBaseAnchoring()
{
    // A row built in code can be searched by grade at once, even before any label is set.
    for (int i = 0; i < kColumnCount; ++i)
        SetColumnLabel(i, kDefaultLabels[Index(i)]);
}

void TCaBaseAnchoring::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* other = dynamic_cast<TCaBaseAnchoring*>(Source);
    if (!other || other == this)
        return;
    FSteelKinds = other->FSteelKinds.view();
    FSeismicLevel = other->FSeismicLevel.view();
    for (std::size_t i = 0; i < FLabels.size(); ++i) {
        FLabels[i] = other->FLabels[i].view();
        FValues[i] = other->FValues[i].view();
    }
}

int TCaBaseAnchoring::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "SK", FSteelKinds.view());
    AppendAttr(text, "SL", FSeismicLevel.view());
    for (std::size_t i = 0; i < FLabels.size(); ++i)
        AppendAttr(text, kLabelCodes[i], FLabels[i].view());
    for (std::size_t i = 0; i < FValues.size(); ++i)
        AppendAttr(text, kValueCodes[i], FValues[i].view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaBaseAnchoring::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FSteelKinds = Attributes.GetValueFromName("SK");
    FSeismicLevel = Attributes.GetValueFromName("SL");
    for (std::size_t i = 0; i < FLabels.size(); ++i) {
        std::string label;
        FLabels[i] = Attributes.TryGetValue(kLabelCodes[i], label) ? std::string_view(label) : kDefaultLabels[i];
    }
    // Unlike a missing label, a missing value raises, since no default could stand in for a
    // multiple.
    for (std::size_t i = 0; i < FValues.size(); ++i)
        FValues[i] = Attributes.GetValueFromName(kValueCodes[i]);
}

void TCaBaseAnchoringList::Insert(int Index, TObject* Item)
{
    auto* row = dynamic_cast<TCaBaseAnchoring*>(Item);
    if (!row)
        return;
    // In a table of 3 rows, -1 and 4 both become 3, which appends.
    const int at = Index < 0 || Index > GetCount() ? GetCount() : Index;
    row->BeforeInsert(this, at);
    TStoredEntryList::Insert(at, row);
    row->AfterInsert(this, at);
}

TCaBaseAnchoring* TCaBaseAnchoringList::FindRow(std::string_view SteelKind, std::string_view SeismicLevel) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAnchoring* row = EntryAt(i);
        // Only the row's level is cut, so a SeismicLevel passed with its note in parentheses
        // matches no row.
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
    // These two grades have no column of their own; unmapped, they would fall through to the last
    // column, meant for the highest grades.
    const std::string_view grade = ConcreteGrade == "C10" || ConcreteGrade == "C15" ? "C20" : ConcreteGrade;
    constexpr int kLast = TCaBaseAnchoring::kColumnCount - 1;
    // The last column is left out because it answers everything unmatched: with the default labels
    // "C30" stops at column 2, while "C80" matches none and takes column 8.
    for (int column = 0; column < kLast; ++column)
        if (kvld::SameText(row->GetColumnLabel(column), grade))
            return row->GetColumnValue(column);
    return row->GetColumnValue(kLast);
}

TCaBaseAnchoringList* GlobalBaseAnchoringList() { return kvld::ProjectState().FAnchoringList.get(); }

// Frees the former table, so row pointers obtained from its FindRow are no longer valid.
void SetGlobalBaseAnchoringList(std::unique_ptr<TCaBaseAnchoringList> List) { kvld::ProjectState().FAnchoringList = std::move(List); }
