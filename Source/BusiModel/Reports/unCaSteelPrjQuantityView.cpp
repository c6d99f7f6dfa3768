/*
 * Builds the rows of a steel list, merges like bars and passes edits on to the user's own bars.
 * Reload fills FItems, which owns the rows, and DataBind then publishes plain pointers to them in
 * FRows, with FCreator last. Reload therefore has to run before DataBind, and inserted or replaced
 * rows show up in FRows after the next DataBind. The rows refer to their bars without owning them,
 * and FRows has to be emptied before the rows it points to are destroyed.
 */
#include "BusiModel/Reports/unCaSteelPrjQuantityView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <exception>

namespace {

using TRow = TCaSteelPrjQuantityViewItem;

// RealSteelIndex has a getter only and is read-only. SteelWaste can be written, but its setter
// drops the value and its getter returns an empty text.
const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TRow::GetSteelDiameter, &TRow::SetSteelDiameter>("SteelDiameter"),
    kvld::Prop<&TRow::GetSteelLevel, &TRow::SetSteelLevel>("SteelLevel"),
    kvld::Prop<&TRow::GetSteelOwner, &TRow::SetSteelOwner>("SteelOwner"),
    kvld::Prop<&TRow::GetSteelPicNum, &TRow::SetSteelPicNum>("SteelPicNum"),
    kvld::Prop<&TRow::GetSteelMathFormula, &TRow::SetSteelMathFormula>("SteelMathFormula"),
    kvld::Prop<&TRow::GetMathExprWithoutNote, &TRow::SetMathExprWithoutNote>("MathExprWithoutNote"),
    kvld::Prop<&TRow::GetSteelLength, &TRow::SetSteelLength>("SteelLength"),
    kvld::Prop<&TRow::GetSteelRadical, &TRow::SetSteelRadical>("SteelRadical"),
    kvld::Prop<&TRow::GetSteelWeight, &TRow::SetSteelWeight>("SteelWeight"),
    kvld::Prop<&TRow::GetSteelJoinCount, &TRow::SetSteelJoinCount>("SteelJoinCount"),
    kvld::Prop<&TRow::GetSteelWaste, &TRow::SetSteelWaste>("SteelWaste"),
    kvld::Prop<&TRow::GetSteelBelong, &TRow::SetSteelBelong>("SteelBelong"),
    kvld::Prop<&TRow::GetSteelJoinType, &TRow::SetSteelJoinType>("SteelJoinType"),
    kvld::Prop<&TRow::GetSteelMaterialType, &TRow::SetSteelMaterialType>("SteelMaterialType"),
    kvld::Prop<&TRow::GetSteelWeightUnit, &TRow::SetSteelWeightUnit>("SteelWeightUnit"),
    kvld::Prop<&TRow::GetSteelIndex, &TRow::SetSteelIndex>("SteelIndex"),
    kvld::Prop<&TRow::GetRealSteelIndex>("RealSteelIndex"),
};

// Takes the getter as a member pointer, so that the text getters share one check for a missing bar
// and a row without one shows blanks.
std::string Read(const TCaBaseCompSteel* Steel, std::string (TCaBaseCompSteel::*Getter)() const)
{
    return Steel ? (Steel->*Getter)() : std::string();
}

} // namespace

KVLD_DEFINE_CLASS(TCaSteelPrjQuantityViewItem, TCaBaseItem, nullptr, kRowProps)
KVLD_DEFINE_CLASS(TCaSteelCreator, TCaSteelPrjQuantityViewItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelPrjQuantityView, TBaseDataView, kvld::NewOnHeap<TCaSteelPrjQuantityView>, {})

// ---- TCaSteelPrjQuantityViewItem ---------------------------------------------

bool TRow::IsUserBar() const { return !FDataObject || FDataObject->GetSteelOwner() == soUser; }

std::string TRow::GetSteelRadical() const
{
    // IsUserBar is also true for a row without a bar, so the pointer needs its own test before it
    // is used. Such a row keeps its count in FMergedCount.
    return FDataObject && IsUserBar() ? FDataObject->GetSteelRadical() : FMergedCount;
}

void TRow::SetSteelRadical(std::string_view Value)
{
    // A calculated row stores the count in itself and leaves its bar untouched. Treat relies on
    // this: adding up merged counts must not change the bars of the list.
    if (FDataObject && IsUserBar())
        FDataObject->SetSteelRadical(Value);
    else
        FMergedCount = Value;
}

std::string TRow::GetDispCode() const
{
    if (!FDataObject)
        return {};
    const std::string code = FDataObject->GetCode();
    if (IsUserBar())
        return code;
    // This is the index Treat gave the row within its code, not the bar's own, which
    // GetRealSteelIndex returns.
    const std::string index = std::to_string(FSteelIndex);
    if (dynamic_cast<const TCaBaseGirderCompSteel*>(FDataObject)) {
        TCaBaseComponent* component = FDataObject->GetComponent();
        // A bar without a component counts as not in a ring beam and gets no dot.
        const bool ringBeam = component && kvld::SameText(component->GetCompSubClass(), "圈梁");
        return code + (ringBeam ? "." : "") + index;
    }
    return code + "." + index;
}

std::string TRow::GetCode() const { return Read(FDataObject, &TCaBaseCompSteel::GetCode); }
void TRow::SetCode(std::string_view Value)
{
    // UserBar returns nullptr both for a calculated bar and for a row without a bar, so the write
    // is silently dropped in either case. The setters below follow the same pattern.
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetCode(Value);
}

std::string TRow::GetSteelDiameter() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelDiameter); }
void TRow::SetSteelDiameter(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelDiameter(Value);
}

std::string TRow::GetSteelLevel() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelLevel); }
void TRow::SetSteelLevel(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelLevel(Value);
}

// Without a bar the answer is soUser, in line with IsUserBar.
int TRow::GetSteelOwner() const { return FDataObject ? FDataObject->GetSteelOwner() : soUser; }
void TRow::SetSteelOwner(int Value)
{
    // IsUserBar asks the bar each time, so writing an owner other than soUser makes the row a
    // calculated one, and later writes through it no longer reach the bar.
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelOwner(static_cast<TSteelOwner>(Value));
}

std::string TRow::GetSteelPicNum() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelPicNum); }
void TRow::SetSteelPicNum(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelPicNum(Value);
}

std::string TRow::GetSteelMathFormula() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelMathFormula); }
void TRow::SetSteelMathFormula(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelMathFormula(Value);
}

std::string TRow::GetMathExprWithoutNote() const
{
    return Read(FDataObject, &TCaBaseCompSteel::GetMathExprWithoutNote);
}
void TRow::SetMathExprWithoutNote(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetMathExprWithoutNote(Value);
}

std::string TRow::GetSteelLength() const
{
    // A missing bar gives an empty text and not "0", so a creator row stays blank.
    return FDataObject ? kvld::FloatToStr(FDataObject->GetSteelLength()) : std::string();
}
void TRow::SetSteelLength(std::string Value)
{
    // The text is converted only once a user's bar is found; for other rows it is not even parsed.
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelLength(kvld::StrToFloat(Value));
}

std::string TRow::GetSteelWeight() const
{
    return FDataObject ? kvld::FloatToStr(FDataObject->GetSteelWeight()) : std::string();
}
void TRow::SetSteelWeight(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelWeight(kvld::StrToFloat(Value));
}

std::string TRow::GetSteelJoinCount() const
{
    return FDataObject ? std::to_string(FDataObject->GetSteelJoinCount()) : std::string();
}
void TRow::SetSteelJoinCount(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelJoinCount(kvld::StrToInt(Value));
}

std::string TRow::GetSteelBelong() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelBelong); }
void TRow::SetSteelBelong(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelBelong(Value);
}

std::string TRow::GetSteelJoinType() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelJoinType); }
void TRow::SetSteelJoinType(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelJoinType(Value);
}

std::string TRow::GetSteelMaterialType() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelMaterialType); }
void TRow::SetSteelMaterialType(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelMaterialType(Value);
}

std::string TRow::GetSteelWeightUnit() const { return Read(FDataObject, &TCaBaseCompSteel::GetSteelWeightUnit); }
void TRow::SetSteelWeightUnit(std::string Value)
{
    if (TCaBaseCompSteel* bar = UserBar())
        bar->SetSteelWeightUnit(Value);
}

std::int32_t TRow::GetRealSteelIndex() const { return FDataObject ? FDataObject->GetSteelIndex() : -1; }

// ---- TCaSteelPrjQuantityView ---------------------------------------------------

TCaSteelPrjQuantityView::TCaSteelPrjQuantityView() : FCreator(kvld::MakeObject<TCaSteelCreator>(0)) {}

// The members are destroyed before the base class, so the pointers in FRows are dropped here while
// the rows and the creator still exist.
TCaSteelPrjQuantityView::~TCaSteelPrjQuantityView() { ClearRows(); }

int TCaSteelPrjQuantityView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

int TCaSteelPrjQuantityView::ClearRows()
{
    // Empties FRows only. FItems keeps its rows, so DataBind can publish them again without a
    // Reload.
    TBaseDataView::ClearRows();
    return 0;
}

TRow* TCaSteelPrjQuantityView::Item(int Index) const
{
    // Covers FItems alone: an index outside it gives nullptr, and FCreator, which DataBind adds at
    // the end, is not reachable here.
    return Index >= 0 && Index < ItemCount() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

std::unique_ptr<TRow> TCaSteelPrjQuantityView::NewRow(TCaBaseCompSteel* Steel) const
{
    // The row merely points to the bar, so the bar has to outlive it. Index and merged count start
    // at 0 and empty; Treat fills them in.
    auto row = kvld::MakeObject<TRow>();
    row->SetDataObject(Steel);
    return row;
}

void TCaSteelPrjQuantityView::Treat(TCaBaseCompSteel& Steel)
{
    const std::string code = Steel.GetCode();
    int largest = 0;
    TRow* target = nullptr;
    for (const auto& row : FItems) {
        TCaBaseCompSteel* bar = row->GetDataObject();
        // Rows of the user are no merge targets, so two like bars of the user stay two rows unless
        // a calculated row takes them both in.
        if (!bar || row->IsUserBar() || !kvld::SameText(bar->GetCode(), code))
            continue;
        // Indexes count per code: if a code already has the rows 1 and 2, its next distinct bar
        // gets 3, while the first bar of another code gets 1.
        largest = std::max(largest, row->GetSteelIndex());
        // The code was compared above, so these four complete the key. Length, weight and the
        // other values are not compared; a merged row shows those of its first bar.
        if (kvld::SameText(bar->GetSteelPicNum(), Steel.GetSteelPicNum())
            && kvld::SameText(bar->GetSteelLevel(), Steel.GetSteelLevel())
            && kvld::SameText(bar->GetSteelDiameter(), Steel.GetSteelDiameter())
            && kvld::SameText(bar->GetSteelMathFormula(), Steel.GetSteelMathFormula()))
            target = row.get();
    }
    if (target) {
        // A count that is no integer adds one bar, and the list stays.
        std::int32_t added = 0;
        if (!kvld::TryStrToInt(Steel.GetSteelRadical(), added))
            added = 1;
        std::int32_t old = 0;
        if (!kvld::TryStrToInt(target->GetSteelRadical(), old))
            old = 1;
        // Counts "2" and "3" become "5"; "2" and a text that is no integer become "3". The target
        // is a calculated row, so the sum lands in its FMergedCount.
        target->SetSteelRadical(std::to_string(old + added));
        return;
    }
    std::unique_ptr<TRow> row = NewRow(&Steel);
    // Index and count are set after NewRow has attached the bar, because SetSteelRadical chooses
    // its destination by the bar's owner.
    row->SetSteelIndex(largest + 1);
    row->SetSteelRadical(Steel.GetSteelRadical());
    FItems.push_back(std::move(row));
}

void TCaSteelPrjQuantityView::Reload()
{
    // FRows points to the rows in FItems, so it is emptied first. It stays empty until DataBind
    // runs.
    TBaseDataView::ClearRows();
    FItems.clear();
    auto* list = dynamic_cast<IList*>(GetOwnerObject());
    if (!list)
        return;
    try {
        std::vector<TCaBaseCompSteel*> userBars;
        for (int i = 0; i < list->GetCount(); ++i) {
            TObject* object = list->GetItem(i);
            auto* steel = dynamic_cast<TCaBaseCompSteel*>(object);
            // The filter sees every object of the list, even one that is no bar. It can refuse a
            // bar, but the second test below keeps it from letting in anything else.
            bool accept = steel != nullptr;
            if (OnFilterRow)
                OnFilterRow(object, accept);
            if (!accept || !steel)
                continue;
            // The user's bars wait until the calculated rows are complete, so their place in the
            // list does not matter: a user's bar with count 2 listed before a like calculated bar
            // with 3 still gives one row with 5.
            if (steel->GetSteelOwner() == soUser)
                userBars.push_back(steel);
            else
                Treat(*steel);
        }
        // A user's bar joins a calculated row like it or stands alone.
        for (TCaBaseCompSteel* steel : userBars)
            Treat(*steel);
    } catch (const std::exception&) {
        // Drops the rows built so far, so that a failure halfway does not leave a partial list.
        FItems.clear();
    }
}

int TCaSteelPrjQuantityView::DataBind()
{
    // Starting from empty FRows keeps a repeated call from listing the rows twice.
    TBaseDataView::ClearRows();
    for (const auto& row : FItems)
        FRows.push_back(row.get());
    FRows.push_back(FCreator.get());
    return 0;
}

void TCaSteelPrjQuantityView::InsertCreatorAt(int Position)
{
    // The place is limited to the existing rows, but the creator keeps the number as given:
    // position 9 in a list of 4 rows inserts at 4, and GetPosition returns 9.
    const int at = std::clamp(Position, 0, ItemCount());
    FItems.insert(FItems.begin() + at, kvld::MakeObject<TCaSteelCreator>(Position));
}

void TCaSteelPrjQuantityView::ReplaceCreator(TCaBaseCompSteel* Steel, TCaSteelCreator* Creator, int Position)
{
    // Position matters only when the creator is not in FItems, as with the view's own FCreator;
    // the bar is then inserted there. Otherwise the new row takes the creator's place and the old
    // creator is destroyed, so the caller's pointer to it is no longer valid.
    const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& Row) { return Row.get() == Creator; });
    if (found != FItems.end()) {
        *found = NewRow(Steel);
        return;
    }
    InsertSteelAt(Steel, Position);
}

void TCaSteelPrjQuantityView::InsertSteelAt(TCaBaseCompSteel* Steel, int Position)
{
    const int at = std::clamp(Position, 0, ItemCount());
    // The bar is neither merged nor numbered here; that happens in the next Reload.
    FItems.insert(FItems.begin() + at, NewRow(Steel));
}

void TCaSteelPrjQuantityView::RemoveItem(TRow* Row)
{
    // The row leaves FRows while it still exists, since erasing it from FItems destroys it. The
    // bar behind it is not deleted.
    TBaseDataView::RemoveRowObject(Row);
    std::erase_if(FItems, [&](const auto& Item) { return Item.get() == Row; });
}

// Throws for any argument, nullptr included.
void TCaSteelPrjQuantityView::SetCreator(TObject*) { throw kvld::Exception("不支持设置Creator"); }
