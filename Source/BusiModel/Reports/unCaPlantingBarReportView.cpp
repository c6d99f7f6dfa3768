/*
 * Builds a tree of floors and, under them, sub-class rows that hold bar counts per grade and
 * diameter. SetOwnerObject walks the project's steel summaries and hands the matching steels to
 * AddSteel, which adds the same count to a row of the floor and to a row of the grand total. The
 * grand total stays outside the tree during the walk and is appended at the end, so the search for
 * a floor never meets it and the ordering by floor number cannot move it.
 */
#include "BusiModel/Reports/unCaPlantingBarReportView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaPlantingBarViewItem;
using TColumn = TCaPlantingBarColItem;

constexpr std::string_view kGrandTotal = "全部层汇总";

const kvld::TPropInfo kColItemProps[] = {
    kvld::Prop<&TColumn::GetSteelLevel, &TColumn::SetSteelLevel>("SteelLevel"),
    kvld::Prop<&TColumn::GetSteelDiameter, &TColumn::SetSteelDiameter>("SteelDiameter"),
    kvld::Prop<&TColumn::GetSteelCount, &TColumn::SetSteelCount>("SteelCount"),
};

const kvld::TPropInfo kViewItemProps[] = {
    kvld::Prop<&TItem::GetFloorName, &TItem::SetFloorName>("FloorName"),
    kvld::Prop<&TItem::GetSubClass, &TItem::SetSubClass>("SubClass"),
    kvld::Prop<&TItem::GetFloorNo, &TItem::SetFloorNo>("FloorNo"),
};

// Puts the new child before the first child that Before says it precedes, or last.
template <class TParent, class TChild, class TBefore>
TChild& Place(TParent& Parent, std::unique_ptr<TChild> Child, TBefore&& Before)
{
    // Stays at the count when Before accepts no child, which makes the insertion an append.
    int at = Parent.GetCount();
    for (int i = 0; i < Parent.GetCount(); ++i)
        if (Before(*Child, *Parent.GetChild(i))) {
            at = i;
            break;
        }
    Child->SetOwner(&Parent);
    Parent.Insert(at, Child.get());
    // The parent's list holds the child from here on, so the unique pointer gives it up.
    return *Child.release();
}

} // namespace

KVLD_DEFINE_CLASS(TCaPlantingBarColItem, TCaDefaultBaseItemList, kvld::NewModelObject<TCaPlantingBarColItem>,
                  kColItemProps)
KVLD_DEFINE_CLASS(TCaPlantingBarViewItem, TCaSubTotalBaseViewItem, kvld::NewModelObject<TCaPlantingBarViewItem>,
                  kViewItemProps)
KVLD_DEFINE_CLASS(TCaPlantingBarReportView, TCaSubTotalBaseView, kvld::NewOnHeap<TCaPlantingBarReportView>, {})

void TCaPlantingBarViewItem::AddBars(std::string_view Level, double Diameter, std::int32_t Count)
{
    TColumn* grade = nullptr;
    for (int i = 0; i < GetColumnCount() && !grade; ++i)
        if (GetColumn(i)->GetSteelLevel() == Level)
            grade = GetColumn(i);
    // A grade is appended when first met, so the columns of two rows may list the same grades in
    // different orders.
    if (!grade) {
        auto made = kvld::MakeObject<TColumn>();
        made->SetOwner(this);
        made->SetSteelLevel(Level);
        grade = made.get();
        FColumns.Append(made.release());
    }
    TColumn* diameter = nullptr;
    // Diameters are looked up within their grade and compared exactly: 12 under one grade and 12
    // under another are separate counts.
    for (int i = 0; i < grade->GetCount() && !diameter; ++i)
        if (grade->GetChild(i)->GetSteelDiameter() == Diameter)
            diameter = grade->GetChild(i);
    if (!diameter) {
        auto made = kvld::MakeObject<TColumn>();
        made->SetSteelDiameter(Diameter);
        diameter = made.get();
        made->SetOwner(grade);
        grade->Add(made.release());
    }
    // Counts add up over calls: 8 bars and then 6 of the same grade and diameter leave 14.
    diameter->SetSteelCount(diameter->GetSteelCount() + Count);
}

TCaPlantingBarViewItem& TCaPlantingBarViewItem::Row(std::string_view SubClass)
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetChild(i)->GetSubClass() == SubClass)
            return *GetChild(i);
    auto row = kvld::MakeObject<TItem>();
    // The new row repeats its parent's floor name, so the parent must be named before Row is
    // called. Rows under the grand total carry the total's text.
    row->SetFloorName(GetFloorName());
    row->SetSubClass(SubClass);
    // Goes before the first child whose sub-class does not sort below the new one, which keeps the
    // rows ascending: B added to A and C lands at index 1.
    return Place(*this, std::move(row), [](const TItem& New, const TItem& Child) {
        return kvld::CompareText(Child.GetSubClass(), New.GetSubClass()) >= 0;
    });
}

void TCaPlantingBarReportView::SetOwnerObject(TObject* Object)
{
    ClearRows();
    auto* project = dynamic_cast<TCaProject*>(Object);
    FProject = project;
    if (!project)
        return;
    TCaSubTotalBaseView::SetOwnerObject(project);
    FProject = project;
    FRoot->Clear();
    // The former total was a child of FRoot and left the tree with Clear, so the pointer to it is
    // dropped as well.
    FGrandTotal = nullptr;
    std::unique_ptr<TItem> grandTotal;
    if (TCaSteelSummaryList* summaries = project->GetSteelSummaryList())
        kvld::ForEachSummarySteel(*summaries, [this, &grandTotal](TCaSteelSummary&, TCaBaseCompSteel& Steel) {
            if (Steel.GetCode().find("植筋") == std::string::npos)
                return;
            // Made at the first steel whose code matches, because AddSteel uses FGrandTotal
            // without a check. A project without such a steel gets no total row.
            if (!grandTotal) {
                grandTotal = kvld::MakeObject<TItem>();
                grandTotal->SetFloorName(kGrandTotal);
                FGrandTotal = grandTotal.get();
            }
            AddSteel(Steel);
        });
    if (grandTotal) {
        grandTotal->SetOwner(FRoot.get());
        FRoot->Add(grandTotal.release());
    }
}

void TCaPlantingBarReportView::AddSteel(TCaBaseCompSteel& Steel)
{
    // A steel without a readable count and diameter is left out before any floor is looked up, so
    // it creates no empty floor row.
    const std::optional<kvld::TSteelCountAndDiameter> read = kvld::ReadCountAndDiameter(Steel);
    if (!read)
        return;
    TCaBaseComponent* component = Steel.GetComponent();
    const std::string floorName = kvld::ComponentFloorName(component);
    const std::string floorText = kvld::PlantingFloorText(floorName);
    TItem* floor = nullptr;
    for (int i = 0; i < FRoot->GetCount() && !floor; ++i)
        if (FRoot->GetChild(i)->GetFloorName() == floorText)
            floor = FRoot->GetChild(i);
    if (!floor) {
        auto made = kvld::MakeObject<TItem>();
        made->SetFloorName(floorText);
        made->SetFloorNo(kvld::FloorNumberOf(kvld::ComponentFloorNo(component), floorName));
        // Keeps the floors ascending by number: floor 2 added to 1 and 3 lands between them. A
        // floor whose number is already there under another name goes before the older one.
        floor = &Place(*FRoot, std::move(made),
                       [](const TItem& New, const TItem& Child) { return Child.GetFloorNo() >= New.GetFloorNo(); });
    }
    // A steel without a component is still counted, under the empty sub-class.
    const std::string subClass = component ? component->GetCompSubClass() : std::string();
    const std::string level = GradeLetterToGradeName(Steel.GetSteelLevel());
    // The steel's floor multiplier times the bars read: 3 times 10 adds 30.
    const std::int32_t count = kvld::SteelFloorNum(Steel) * read->Count;
    // Both rows get the same count, so each figure of the grand total equals the sum of that
    // figure over the floors.
    floor->Row(subClass).AddBars(level, read->Diameter, count);
    FGrandTotal->Row(subClass).AddBars(level, read->Diameter, count);
}

double TCaPlantingBarReportView::GetBzDate() const { return FProject ? kvld::ProjectBzDate(FProject) : 42025; }
