/*
 * Files the bars of a steel summary list in a tree and adds up their anchorage counts in its
 * diameter rows. SetOwnerObject drives the work: Build places the bars under FRoot, AddTotals
 * reads the finished counts and hangs a totals branch under each kind, and SortTree orders the
 * result last. The code text given to an item decides how its children are sorted, so the codes
 * set in Build and AddTotals must match those in ChildOrder.
 */
#include "BusiModel/Reports/unCaSteelAnchorReportView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using TItem = TCaSteelAnchorReportViewItem;

// The names are lookup keys: FindColumn compares them exactly, so writing in Build and reading in
// AddTotals must use the same constants.
constexpr std::string_view kCountColumn = "机械锚固个数";
constexpr std::string_view kLengthColumn = "长度";
constexpr std::string_view kWeightColumn = "重量";

const kvld::TPropInfo kColItemProps[] = {
    kvld::Prop<&TCaSteelAnchorColItem::GetColumnName, &TCaSteelAnchorColItem::SetColumnName>("ColumnName"),
    kvld::Prop<&TCaSteelAnchorColItem::GetJointValue, &TCaSteelAnchorColItem::SetJointValue>("JointValue"),
};

const kvld::TPropInfo kViewItemProps[] = {
    kvld::Prop<&TItem::GetJointType, &TItem::SetJointType>("JointType"),
    kvld::Prop<&TItem::GetFloorName, &TItem::SetFloorName>("FloorName"),
    kvld::Prop<&TItem::GetCompCategory, &TItem::SetCompCategory>("CompCategory"),
    kvld::Prop<&TItem::GetSteelDiameter, &TItem::SetSteelDiameter>("SteelDiameter"),
    kvld::Prop<&TItem::GetSteelLevel, &TItem::SetSteelLevel>("SteelLevel"),
};

// The cast is unchecked. The sort functions rely on the tree holding TItem entries, which is what
// Child and Adopt add.
const TItem& ItemOf(TObject* Object) { return *static_cast<const TItem*>(Object); }

// Needs no more than operator<, so it serves texts, numbers and the pairs of FloorKey, which
// compare by their first part and then by the second.
template <class T> int Order(const T& A, const T& B) { return A < B ? -1 : (B < A ? 1 : 0); }

// Floors by their first number; a floor text that is no range sorts last.
std::pair<int, std::int32_t> FloorKey(const TItem& Item)
{
    TStringList floors;
    std::int32_t number = 0;
    // Texts whose first numbers are 3 and 12 give {0, 3} and {0, 12} and stand in number order,
    // where a text comparison would put "12" first. The {1, 0} below comes after every {0, n}.
    if (TryExpandFloorRange(Item.GetFloorName(), floors) && floors.GetCount() > 0
        && kvld::TryStrToInt(floors.Get(0), number))
        return {0, number};
    return {1, 0};
}

double DiameterKey(const TItem& Item)
{
    double value = 0;
    // As numbers 8 comes before 10, as texts it would come after. A text that is no number counts
    // as 0 and so stands before the positive diameters.
    return kvld::TryStrToFloat(Item.GetSteelDiameter(), value) ? value : 0;
}

int ByJointType(TObject* A, TObject* B) { return Order(ItemOf(A).GetJointType(), ItemOf(B).GetJointType()); }
int ByFloor(TObject* A, TObject* B) { return Order(FloorKey(ItemOf(A)), FloorKey(ItemOf(B))); }
int ByCategory(TObject* A, TObject* B) { return Order(ItemOf(A).GetCompCategory(), ItemOf(B).GetCompCategory()); }
int ByGradeLetter(TObject* A, TObject* B)
{
    // The items hold the grade code that Build stored. It is turned back into its letter here, so
    // grades follow the order of the letters, not of the codes.
    return Order(GradeCodeToLetter(ItemOf(A).GetSteelLevel()), GradeCodeToLetter(ItemOf(B).GetSteelLevel()));
}
int ByDiameter(TObject* A, TObject* B) { return Order(DiameterKey(ItemOf(A)), DiameterKey(ItemOf(B))); }

// How the children of an item of that level are ordered; none for a diameter row.
TListSortCompare ChildOrder(std::string_view Code)
{
    // Code is the level of the parent, while the order returned is for the level below it: an item
    // coded "搭接形式" sorts its floors.
    if (Code.empty())
        return &ByJointType;
    if (Code == "搭接形式")
        return &ByFloor;
    if (Code == "楼层名称")
        return &ByCategory;
    if (Code == "构件类型")
        return &ByGradeLetter;
    if (Code == "钢筋级别")
        return &ByDiameter;
    // Any code not listed above ends here too, and its children keep the order in which they were
    // added.
    return nullptr;
}

TItem& ChildAt(const TItem& Item, int Index) { return *static_cast<TItem*>(Item.GetItem(Index)); }

} // namespace

KVLD_DEFINE_CLASS(TCaSteelAnchorColItem, TCaBaseItem, kvld::NewModelObject<TCaSteelAnchorColItem>, kColItemProps)
KVLD_DEFINE_CLASS(TCaSteelAnchorReportViewItem, TCaSubTotalBaseViewItem, kvld::NewModelObject<TCaSteelAnchorReportViewItem>,
                  kViewItemProps)
KVLD_DEFINE_CLASS(TCaSteelAnchorReportView, TCaSubTotalBaseView, kvld::NewOnHeap<TCaSteelAnchorReportView>, {})

void TCaSteelAnchorColItem::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    if (auto* other = dynamic_cast<TCaSteelAnchorColItem*>(Source)) {
        FColumnName = other->FColumnName.str();
        FJointValue = other->FJointValue;
    }
}

TCaSteelAnchorColItem* TCaSteelAnchorReportViewItem::GetColumn(int Index) const
{
    return static_cast<TCaSteelAnchorColItem*>(FColumns.At(Index));
}

TCaSteelAnchorColItem* TCaSteelAnchorReportViewItem::FindColumn(std::string_view Name) const
{
    for (TObject* column : FColumns)
        if (auto* item = static_cast<TCaSteelAnchorColItem*>(column); item->GetColumnName() == Name)
            return item;
    return nullptr;
}

double TCaSteelAnchorReportViewItem::ColumnValue(std::string_view Name) const
{
    const TCaSteelAnchorColItem* column = FindColumn(Name);
    // Reads through FindColumn and not Column, so that asking for a missing value does not append
    // a column.
    return column ? column->GetJointValue() : 0;
}

TCaSteelAnchorColItem& TCaSteelAnchorReportViewItem::Column(std::string_view Name)
{
    if (TCaSteelAnchorColItem* found = FindColumn(Name))
        return *found;
    auto column = kvld::MakeObject<TCaSteelAnchorColItem>();
    column->SetOwner(this);
    column->SetColumnName(Name);
    // The pointer keeps the column until Append has returned, so an exception there does not leak
    // it. From then on FColumns owns it.
    FColumns.Append(column.get());
    return *column.release();
}

TCaSteelAnchorTexts TCaSteelAnchorReportViewItem::GetTexts() const
{
    // The order is that of the struct, grade before diameter, while the class declares them the
    // other way round. All five are strings, so a swap would compile unnoticed.
    return {GetJointType(), GetFloorName(), GetCompCategory(), GetSteelLevel(), GetSteelDiameter()};
}

void TCaSteelAnchorReportViewItem::SetTexts(const TCaSteelAnchorTexts& Texts)
{
    FJointType = Texts.JointType;
    FFloorName = Texts.FloorName;
    FCompCategory = Texts.CompCategory;
    FSteelLevel = Texts.SteelLevel;
    FSteelDiameter = Texts.SteelDiameter;
}

TCaSteelAnchorReportViewItem& TCaSteelAnchorReportViewItem::Child(std::string TCaSteelAnchorTexts::*Field,
                                                                  const TCaSteelAnchorTexts& Texts,
                                                                  std::string_view Code)
{
    // One text is enough to compare, because the path of parents already fixes the texts of the
    // levels above.
    for (int i = 0; i < GetCount(); ++i)
        if (TItem& child = ChildAt(*this, i); child.GetTexts().*Field == Texts.*Field)
            return child;
    auto child = kvld::MakeObject<TItem>();
    // A new item takes all five texts, even those of deeper levels. A floor item thus carries the
    // category, grade and diameter of the first bar filed under it; for the rest of its branch
    // only the texts down to its own level hold.
    child->SetTexts(Texts);
    child->SetCode(Code);
    return Adopt(std::move(child));
}

TCaSteelAnchorReportViewItem& TCaSteelAnchorReportViewItem::Adopt(std::unique_ptr<TCaSteelAnchorReportViewItem> Item)
{
    Item->SetOwner(this);
    AppendEntry(Item.get());
    return *Item.release();
}

void TCaSteelAnchorReportViewItem::SortTree()
{
    if (const TListSortCompare order = ChildOrder(GetCode()))
        SortEntries(order);
    // The recursion ends at the diameter rows, which get no children.
    for (int i = 0; i < GetCount(); ++i)
        ChildAt(*this, i).SortTree();
}

void TCaSteelAnchorReportViewItem::Assign(TObject* Source)
{
    TCaSubTotalBaseViewItem::Assign(Source);
    auto* other = dynamic_cast<TCaSteelAnchorReportViewItem*>(Source);
    // Without the test for itself, DeleteAll below would destroy the very columns that are to be
    // copied.
    if (!other || other == this)
        return;
    SetTexts(other->GetTexts());
    FColumns.DeleteAll();
    for (int i = 0; i < other->GetColumnCount(); ++i) {
        TCaSteelAnchorColItem& column = Column(other->GetColumn(i)->GetColumnName());
        column.Assign(other->GetColumn(i));
    }
}

void TCaSteelAnchorReportView::SetOwnerObject(TObject* Object)
{
    // The rows are leaves of the tree, so they go before the tree itself is cleared.
    ClearRows();
    FRoot->Clear();
    FProject = nullptr;
    auto* list = dynamic_cast<TCaSteelSummaryList*>(Object);
    // The base class gets the result of the cast, hence nullptr for an object that is no steel
    // summary list.
    TCaSubTotalBaseView::SetOwnerObject(list);
    if (!list)
        return;
    FProject = dynamic_cast<TCaProject*>(list->GetOwner());
    Build(*list);
    // The totals need the finished counts of Build, and sorting comes last so that it covers the
    // totals branches as well.
    AddTotals();
    FRoot->SortTree();
}

void TCaSteelAnchorReportView::Build(TCaSteelSummaryList& List)
{
    kvld::ForEachSummarySteel(List, [this](TCaSteelSummary&, TCaBaseCompSteel& Steel) {
        // Counts below 1 add nothing a row would show.
        if (Steel.GetSteelAnchorCount() <= 0)
            return;
        TCaBaseComponent* component = Steel.GetComponent();
        // The component's category takes precedence; the bar's own serves when it has no
        // component. The grade letter becomes the grade code here, which ByGradeLetter reverses
        // for sorting.
        const TCaSteelAnchorTexts texts{Steel.GetSteelAnchorType(), kvld::ComponentFloorNo(component),
                                        component ? component->GetCompCategory() : Steel.GetCompCategory(),
                                        GradeLetterToGradeCode(Steel.GetSteelLevel()), Steel.GetSteelDiameter()};
        TItem& kind = FRoot->Child(&TCaSteelAnchorTexts::JointType, texts, "搭接形式");
        kind.SetName(texts.JointType);
        // Each call goes down one level and creates what is missing, so bars that agree in all
        // five texts end in the same diameter row.
        TItem& row = kind.Child(&TCaSteelAnchorTexts::FloorName, texts, "楼层名称")
                         .Child(&TCaSteelAnchorTexts::CompCategory, texts, "构件类型")
                         .Child(&TCaSteelAnchorTexts::SteelLevel, texts, "钢筋级别")
                         .Child(&TCaSteelAnchorTexts::SteelDiameter, texts, "直径");
        TCaSteelAnchorColItem& count = row.Column(kCountColumn);
        // With a SteelFloorNum of 3 and 4 anchorages the row gains 12; a second bar with 2 and 5
        // brings it to 22. The cast makes the product a double, so it cannot overflow an int.
        count.SetJointValue(count.GetJointValue()
                            + static_cast<double>(kvld::SteelFloorNum(Steel)) * Steel.GetSteelAnchorCount());
        // Length and weight stay 0. Setting them still creates the columns, so a row has all three
        // names, in the order count, length, weight.
        row.Column(kLengthColumn).SetJointValue(0);
        row.Column(kWeightColumn).SetJointValue(0);
    });
}

void TCaSteelAnchorReportView::AddTotals()
{
    const int kinds = FRoot->GetCount();
    for (int k = 0; k < kinds; ++k) {
        TItem& kind = ChildAt(*FRoot, k);
        auto total = kvld::MakeObject<TItem>();
        // Labelled with its own kind, so that the totals of two kinds stay apart.
        total->SetTexts({kind.GetJointType(), "整层", "合计", {}, {}});
        // The branch hangs at floor level but carries the code of a category item, because its
        // children are grades and have to be sorted as such.
        total->SetCode("构件类型");
        // The branch joins the kind after these loops, so it is not counted into itself.
        for (int f = 0; f < kind.GetCount(); ++f)
            for (int c = 0; c < ChildAt(kind, f).GetCount(); ++c) {
                const TItem& category = ChildAt(ChildAt(kind, f), c);
                for (int g = 0; g < category.GetCount(); ++g) {
                    const TItem& grade = ChildAt(category, g);
                    TCaSteelAnchorTexts texts = total->GetTexts();
                    texts.SteelLevel = grade.GetSteelLevel();
                    texts.SteelDiameter = grade.GetSteelDiameter();
                    // The lookup goes by grade and diameter alone, so rows of different floors and
                    // categories flow together: 12 on one floor and 8 on another make 20.
                    TItem& totalGrade = total->Child(&TCaSteelAnchorTexts::SteelLevel, texts, "钢筋级别");
                    for (int d = 0; d < grade.GetCount(); ++d) {
                        const TItem& row = ChildAt(grade, d);
                        texts.SteelDiameter = row.GetSteelDiameter();
                        TItem& totalRow = totalGrade.Child(&TCaSteelAnchorTexts::SteelDiameter, texts, "直径");
                        // The totals row already exists at this point. If no row with a count
                        // above 0 reaches it, it stays without columns, which ColumnValue reads as
                        // 0.
                        if (row.ColumnValue(kCountColumn) <= 0)
                            continue;
                        for (std::string_view name : {kCountColumn, kLengthColumn, kWeightColumn}) {
                            TCaSteelAnchorColItem& column = totalRow.Column(name);
                            column.SetJointValue(column.GetJointValue() + row.ColumnValue(name));
                        }
                    }
                }
            }
        kind.Adopt(std::move(total));
    }
}
