/*
 * Turns the bars of a steel summary list into a tree three levels deep, joint kind over floor over
 * component sub-class, with joint counts per diameter on the lowest rows. Setting the owner object
 * drives it all: the old tree is dropped, then each bar of the list passes through AddSteel, which
 * finds or makes one node per level and hands its joints to the last. Nodes are placed in order as
 * they are made, so no sorting pass follows. The parent owns its child nodes, and a row owns its
 * diameter columns.
 */
#include "BusiModel/Reports/unCaSteelSUMofJointReportView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <functional>

namespace {

using TItem = TCaSteelSUMofJointReportViewItem;

const kvld::TPropInfo kColItemProps[] = {
    kvld::Prop<&TCaColItems::GetSteelDiameter, &TCaColItems::SetSteelDiameter>("SteelDiameter"),
    kvld::Prop<&TCaColItems::GetSteelJointCount, &TCaColItems::SetSteelJointCount>("SteelJointCount"),
};

const kvld::TPropInfo kViewItemProps[] = {
    kvld::Prop<&TItem::GetJointType, &TItem::SetJointType>("JointType"),
    kvld::Prop<&TItem::GetFloorName, &TItem::SetFloorName>("FloorName"),
    kvld::Prop<&TItem::GetCompSubClass, &TItem::SetCompSubClass>("CompSubClass"),
    kvld::Prop<&TItem::GetFloorNo, &TItem::SetFloorNo>("FloorNo"),
};

// The child whose Key matches, or a new one made from Texts with Code and
// inserted before the first child that NotBefore says the new one precedes.
TItem& ChildOf(TItem& Parent, const std::function<bool(const TItem&)>& Matches, const TCaJointTexts& Texts,
               std::string_view Code, const std::function<bool(const TItem& Child, const TItem& New)>& Before)
{
    // The search for a match runs over all children before anything is made, so the sort order
    // plays no part in finding a node.
    for (int i = 0; i < Parent.GetCount(); ++i)
        if (Matches(*Parent.GetChild(i)))
            return *Parent.GetChild(i);
    auto child = kvld::MakeObject<TItem>();
    child->SetTexts(Texts);
    child->SetCode(Code);
    int at = Parent.GetCount();
    // Before gets the new item first and the existing child second. With floor numbers 1 and 3
    // present, a new 2 stops at the 3 and goes in at index 1; when no child qualifies it goes to
    // the end.
    for (int i = 0; i < Parent.GetCount(); ++i)
        if (Before(*child, *Parent.GetChild(i))) {
            at = i;
            break;
        }
    child->SetOwner(&Parent);
    // The smart pointer lets go only after Insert has returned, so the item still has an owner if
    // Insert throws.
    Parent.Insert(at, child.get());
    return *child.release();
}

} // namespace

KVLD_DEFINE_CLASS(TCaColItems, TCaBaseItem, kvld::NewModelObject<TCaColItems>, kColItemProps)
KVLD_DEFINE_CLASS(TCaSteelSUMofJointReportViewItem, TCaSubTotalBaseViewItem,
                  kvld::NewModelObject<TCaSteelSUMofJointReportViewItem>, kViewItemProps)
KVLD_DEFINE_CLASS(TCaSteelSUMofJointReportView, TCaSubTotalBaseView, kvld::NewOnHeap<TCaSteelSUMofJointReportView>, {})

void TCaColItems::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    if (auto* other = dynamic_cast<TCaColItems*>(Source)) {
        FSteelDiameter = other->FSteelDiameter;
        FSteelJointCount = other->FSteelJointCount;
    }
}

void TCaSteelSUMofJointReportViewItem::SetTexts(const TCaJointTexts& Texts)
{
    FJointType = Texts.JointType;
    FFloorName = Texts.FloorName;
    FCompSubClass = Texts.CompSubClass;
    FFloorNo = Texts.FloorNo;
}

void TCaSteelSUMofJointReportViewItem::AddJoints(double Diameter, std::int32_t Count)
{
    // After 4 joints of diameter 20, a call with 20 and 6 leaves one column holding 10, and a call
    // with 22 appends a second column.
    for (TObject* object : FColumns)
        if (auto* column = static_cast<TCaColItems*>(object); column->GetSteelDiameter() == Diameter) {
            column->SetSteelJointCount(column->GetSteelJointCount() + Count);
            return;
        }
    auto column = kvld::MakeObject<TCaColItems>();
    column->SetOwner(this);
    column->SetSteelDiameter(Diameter);
    column->SetSteelJointCount(Count);
    FColumns.Append(column.release());
}

void TCaSteelSUMofJointReportView::SetOwnerObject(TObject* Object)
{
    ClearRows();
    FRoot->Clear();
    FProject = nullptr;
    auto* list = dynamic_cast<TCaSteelSummaryList*>(Object);
    // The base class receives the cast result, so an object of another type arrives there as null,
    // and FProject stays null with an empty tree.
    TCaSubTotalBaseView::SetOwnerObject(list);
    if (!list)
        return;
    FProject = dynamic_cast<TCaProject*>(list->GetOwner());
    kvld::ForEachSummarySteel(*list, [this](TCaSteelSummary&, TCaBaseCompSteel& Steel) { AddSteel(Steel); });
}

void TCaSteelSUMofJointReportView::AddSteel(TCaBaseCompSteel& Steel)
{
    const std::string kind = Steel.GetSteelJoinType();
    if (kind == "绑扎")
        return;
    const std::optional<kvld::TSteelCountAndDiameter> read = kvld::ReadCountAndDiameter(Steel);
    if (!read)
        return;
    TCaBaseComponent* component = Steel.GetComponent();
    const std::string floorName = kvld::ComponentFloorName(component);
    // A bar without a component is kept and falls under an empty sub-class.
    const TCaJointTexts texts{kind, kvld::JointFloorText(floorName),
                              component ? component->GetCompSubClass() : std::string(),
                              kvld::FloorNumberOf(kvld::ComponentFloorNo(component), floorName)};
    const auto byKind = [](const TItem& New, const TItem& Child) {
        return kvld::CompareText(Child.GetJointType(), New.GetJointType()) >= 0;
    };
    // Floors are matched by their text but ordered by their number, so two texts sharing a number
    // stay separate nodes.
    const auto byFloor = [](const TItem& New, const TItem& Child) { return Child.GetFloorNo() >= New.GetFloorNo(); };
    const auto bySubClass = [](const TItem& New, const TItem& Child) {
        return kvld::CompareText(Child.GetCompSubClass(), New.GetCompSubClass()) >= 0;
    };
    TItem& group = ChildOf(
        *FRoot, [&](const TItem& Child) { return Child.GetName() == kind; }, texts, "搭接形式", byKind);
    // The group is looked up by its name, which SetTexts does not fill, so it must be set here or
    // the next bar of this kind would open another group.
    group.SetName(kind);
    TItem& floor = ChildOf(
        group, [&](const TItem& Child) { return Child.GetFloorName() == texts.FloorName; }, texts, "楼层名称",
        byFloor);
    TItem& row = ChildOf(
        floor, [&](const TItem& Child) { return Child.GetCompSubClass() == texts.CompSubClass; }, texts, "构件类型",
        bySubClass);
    // Joints per bar are multiplied by the bars and by the floors: 2 joints on each of 10 bars
    // over 3 floors add 60.
    row.AddJoints(read->Diameter, kvld::SteelFloorNum(Steel) * Steel.GetSteelJoinCount() * read->Count);
}
