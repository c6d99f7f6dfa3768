/*
 * Builds the rows of the merge guide and pairs sheets of the source project with sheets of the
 * target project. DataBind walks the owner's list and turns accepted sheets into rows through
 * AddBluePrint, and SetBluePrint then groups the component sets of the sheet's floor.
 * AutoRelateByName or a direct SetRelation ties two rows together by plain pointers held on both
 * sides, so rows of two views depend on each other until one lets go. The Chosen flag of the
 * groups is the state shared by the set chooser, GetCompSets and GetChosenCompSets.
 */
#include "BusiModel/Project/unCaBluePrintMergeView.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponentSortOrder.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCompSetViewItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaBluePrintMergeItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaBluePrintMergeView, TBaseDataView, kvld::NewOnHeap<TCaBluePrintMergeView>, {})

namespace {

// A CAD drawing, as the sheet's backdrop kind tells.
constexpr int kCadImageKind = 3;

// The sets of the sheet's floor: those placed on it or, for doors and windows,
// listing it among their floors.
bool IsSetOfFloor(const TCaComponentSet& Set, std::string_view FloorPath)
{
    // Without this test, a sheet mapped to no floor would match the sets whose own floor path is
    // empty too.
    if (FloorPath.empty())
        return false;
    if (kvld::SameText(Set.GetFloorIDPath(), FloorPath))
        return true;
    for (int i = 0; i < Set.GetFloorIDPathCount(); ++i)
        if (kvld::SameText(Set.GetFloorIDPathAt(i), FloorPath))
            return true;
    return false;
}

bool HasPlacedAxisNet(TCaBluePrint& Sheet)
{
    // A missing link, or one of another class, counts as no placed net.
    auto* link = dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink());
    return link && link->GetHasAxisNet();
}

} // namespace

// ---- TCaBluePrintMergeItem ---------------------------------------------------

TCaBluePrintMergeItem::~TCaBluePrintMergeItem()
{
    // The partner usually sits in another view and may outlive this row, so it must drop its
    // pointer here or it would be left dangling.
    DropRelation();
}

void TCaBluePrintMergeItem::DropRelation()
{
    // The partner is cleared only while it still points back. During a re-pairing it may already
    // belong to another row, and that newer relation must survive.
    if (FRelation && FRelation->FRelation == this) {
        FRelation->FRelation = nullptr;
        FRelation->FRelateBP.clear();
    }
    FRelation = nullptr;
    FRelateBP.clear();
}

void TCaBluePrintMergeItem::SetBluePrint(TCaBluePrint* Sheet)
{
    FBluePrint = Sheet;
    FGroups.clear();
    // Clearing the sheet also unties the partner and takes the merge mark off. Setting a sheet
    // later does not put the mark back.
    if (!Sheet) {
        DropRelation();
        FRelate = false;
        FFloorNo.clear();
        SetName("");
        return;
    }
    SetName(Sheet->GetName());
    FFloorNo = Sheet->GetFloorName();
    auto* project = kvld::FindOwnerIntf<TCaProject>(Sheet);
    TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
    if (!sets)
        return;
    // An empty floor path matches no set, so such a row ends up without groups.
    const std::string floorPath = Sheet->GetMapToFloorIDPath();
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (!set || !IsSetOfFloor(*set, floorPath))
            continue;
        // Groups are keyed by category and sub-class together, in any ASCII case, and stay in the
        // order first met. Sets of (Wall, Q), (wall, q) and (Wall, Z) give two groups: the first
        // holds two sets and keeps the spelling "Wall", "Q".
        auto group = std::find_if(FGroups.begin(), FGroups.end(), [&](const auto& g) {
            return kvld::SameText(g->Category, set->GetCompCategory()) &&
                   kvld::SameText(g->SubClass, set->GetCompSubClass());
        });
        if (group == FGroups.end()) {
            auto made = std::unique_ptr<TCaCompSetViewItem>(kvld::NewObject<TCaCompSetViewItem>());
            made->Category = set->GetCompCategory();
            made->SubClass = set->GetCompSubClass();
            FGroups.push_back(std::move(made));
            // push_back may reallocate the vector and invalidate the old iterator, so it is taken
            // afresh.
            group = FGroups.end() - 1;
        }
        if (std::find((*group)->Sets.begin(), (*group)->Sets.end(), set) == (*group)->Sets.end())
            (*group)->Sets.push_back(set);
    }
}

// Ties both sides with one nested call. If A was paired with X and B with C, A.SetRelation(B)
// frees X, points A at B and calls B.SetRelation(A). That frees C and points B at A, and since A
// already points at B, the calls end there. Null or the row itself just removes the relation.
void TCaBluePrintMergeItem::SetRelation(TCaBluePrintMergeItem* Other)
{
    DropRelation();
    if (!Other || Other == this)
        return;
    FRelation = Other;
    // The partner's name is copied, so renaming its sheet later does not change this text.
    FRelateBP = Other->FBluePrint ? Other->FBluePrint->GetName() : Other->GetName();
    if (Other->FRelation != this)
        Other->SetRelation(this);
}

// Two chosen groups that differ only in category both add their sub-class, so the same text can
// appear twice.
std::string TCaBluePrintMergeItem::GetCompSets() const
{
    std::string text;
    for (const auto& group : FGroups) {
        if (!group->Chosen)
            continue;
        if (!text.empty())
            text += "、";
        text += group->SubClass;
    }
    return text;
}

bool TCaBluePrintMergeItem::GetChosenCompSets(std::vector<TCaComponentSet*>* List) const
{
    if (!List)
        return false;
    // Entries already in the list are kept, take part in the sort below and count for the result,
    // so pass an empty list to learn about this row alone.
    for (const auto& group : FGroups)
        if (group->Chosen)
            List->insert(List->end(), group->Sets.begin(), group->Sets.end());
    // The sort is stable: sets of equal priority keep their group order.
    if (List->size() > 1)
        std::stable_sort(List->begin(), List->end(), [](TCaComponentSet* A, TCaComponentSet* B) {
            return TCaComponentSortOrder::GetPriority(A->GetCompCategory(), A->GetCompSubClass()) <
                   TCaComponentSortOrder::GetPriority(B->GetCompCategory(), B->GetCompSubClass());
        });
    return !List->empty();
}

// ---- TCaBluePrintMergeView ---------------------------------------------------

TCaBluePrintMergeView::~TCaBluePrintMergeView()
{
    // Called here and not left to the base destructor, because by then virtual calls would no
    // longer reach this class's ReleaseRow.
    ClearRows();
}

void TCaBluePrintMergeView::ReleaseRow(TObject* Object)
{
    // Deleting a row also runs DropRelation, which unties its partner in the other view.
    delete Object;
}

int TCaBluePrintMergeView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaBluePrintMergeView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaBluePrintMergeView::DataBind()
{
    // Binding again discards the old rows with their marks, relations and group choices; row
    // pointers kept elsewhere become invalid.
    ClearRows();
    auto* list = Supports<IList>(GetOwnerObject());
    if (!list)
        return -1;
    try {
        for (int i = 0; i < list->GetCount(); ++i) {
            auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(i));
            if (sheet && Accepts(sheet))
                AddBluePrint(sheet);
        }
    } catch (const std::exception&) {
        // Rows added before the exception go too, so callers don't see a partly filled view.
        ClearRows();
        return -1;
    }
    return 0;
}

TCaBluePrintMergeItem* TCaBluePrintMergeView::AddBluePrint(TCaBluePrint* Sheet)
{
    auto row = std::unique_ptr<TCaBluePrintMergeItem>(kvld::NewObject<TCaBluePrintMergeItem>());
    row->SetBluePrint(Sheet);
    // The smart pointer keeps the row until the insertion has succeeded. A refused row is freed on
    // return, an accepted one is handed over to the view by release().
    if (InsertRowObject(-1, row.get()) != 0)
        return nullptr;
    return row.release();
}

TCaBluePrintMergeItem* TCaBluePrintMergeView::Row(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(FRows.size()))
        return nullptr;
    // The cast is unchecked: the view's rows must all be TCaBluePrintMergeItem objects.
    return static_cast<TCaBluePrintMergeItem*>(FRows[static_cast<std::size_t>(Index)]);
}

TCaBluePrintMergeItem* TCaBluePrintMergeView::FindByName(std::string_view Name) const
{
    for (TObject* object : FRows) {
        auto* row = static_cast<TCaBluePrintMergeItem*>(object);
        if (kvld::SameText(row->GetName(), Name))
            return row;
    }
    return nullptr;
}

// ---- Relation tests ----------------------------------------------------------

namespace kvld {

bool SameMergeFloors(std::string_view A, std::string_view B)
{
    // Identical texts, two empty ones included, match here even when they cannot be expanded as a
    // range.
    if (NumberTextToFloorNo(A) == NumberTextToFloorNo(B))
        return true;
    TStringList a;
    TStringList b;
    if (!TryExpandFloorRange(A, a) || !TryExpandFloorRange(B, b))
        return false;
    // With equal counts, looking up A's floors in B is enough, provided neither list repeats a
    // floor. Floors 1, 2, 3 match 3, 2, 1 in spite of the order, while 1, 2 against 1, 2, 3 stops
    // at the count.
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (b.IndexOf(a.Get(i)) < 0)
            return false;
    return true;
}

bool IsMergeRelationValid(const TCaBluePrintMergeItem* Row)
{
    if (!Row)
        return false;
    const TCaBluePrintMergeItem* partner = Row->GetRelation();
    if (!partner || !Row->GetBluePrint() || !partner->GetBluePrint())
        return true;
    // The texts are read from the sheets themselves, not from the copy the row took in
    // SetBluePrint, so a floor changed since then is noticed.
    const std::string own = Row->GetBluePrint()->GetFloorName();
    const std::string other = partner->GetBluePrint()->GetFloorName();
    if (own.empty() || other.empty())
        return true;
    return SameMergeFloors(own, other);
}

bool MergeAxisPlacementFits(TCaBluePrint& A, TCaBluePrint& B)
{
    if (HasPlacedAxisNet(A) || (A.GetImageKind() != kCadImageKind && B.GetImageKind() != kCadImageKind))
        return true;
    if (!HasPlacedAxisNet(B))
        return true;
    double x = 0;
    double y = 0;
    // Points on the border are refused: with an area from (0, 0) to (100, 50), a reference point
    // (40, 49) fits and (40, 50) does not. BeginPoint must hold the smaller coordinates, or no
    // point fits.
    B.GetRefPoint(x, y);
    const TCaWorkspaceData& area = A.GetWorkspaceData();
    return area.BeginPoint().X < x && x < area.EndPoint().X && area.BeginPoint().Y < y && y < area.EndPoint().Y;
}

bool IsWholeCadBluePrint(const TCaBluePrint& Sheet)
{
    return Sheet.GetImageKind() == kCadImageKind && !Sheet.GetWorkspaceData().HasWorkspace;
}

void AutoRelateByName(TCaBluePrintMergeView& Target, TCaBluePrintMergeView& Source)
{
    // Relations made by hand are lost too, even for rows that find no partner below.
    for (int i = 0; i < Source.GetRowCount(); ++i)
        Source.Row(i)->SetRelation(nullptr);
    for (int i = 0; i < Source.GetRowCount(); ++i) {
        TCaBluePrintMergeItem* row = Source.Row(i);
        // Only the first target row of that name is considered; if its floors or axis placement do
        // not fit, later rows of the same name are not tried. When two source rows fit the same
        // target, the later one takes it, as SetRelation unties the earlier.
        TCaBluePrintMergeItem* target = Target.FindByName(row->GetName());
        if (!target || !target->GetBluePrint() || !row->GetBluePrint())
            continue;
        if (SameMergeFloors(target->GetFloorNo(), row->GetFloorNo()) &&
            MergeAxisPlacementFits(*target->GetBluePrint(), *row->GetBluePrint()))
            row->SetRelation(target);
    }
}

namespace {

bool Marked(bool Value, TMarkAll How)
{
    switch (How) {
    case TMarkAll::All:
        return true;
    case TMarkAll::None:
        return false;
    case TMarkAll::Invert:
        break;
    }
    return !Value;
}

} // namespace

void MarkAllRows(TCaBluePrintMergeView& View, TMarkAll How)
{
    for (int i = 0; i < View.GetRowCount(); ++i)
        View.Row(i)->SetRelate(Marked(View.Row(i)->GetRelate(), How));
}

std::vector<bool> GroupTicks(const std::vector<std::unique_ptr<TCaCompSetViewItem>>& Groups)
{
    // The ticks are a copy: changing them leaves the groups alone until ApplyGroupTicks writes
    // them back.
    std::vector<bool> ticks;
    for (const auto& group : Groups)
        ticks.push_back(group->Chosen);
    return ticks;
}

void MarkAll(std::vector<bool>& Ticks, TMarkAll How)
{
    for (std::size_t i = 0; i < Ticks.size(); ++i)
        Ticks[i] = Marked(Ticks[i], How);
}

void ApplyGroupTicks(std::vector<std::unique_ptr<TCaCompSetViewItem>>& Groups, const std::vector<std::string>& Texts,
                     const std::vector<bool>& Ticks)
{
    // Groups are matched by text, not by position. With texts Q, Z, q and ticks false, true, true,
    // a group "q" takes false from the first node. Groups of different categories sharing a
    // sub-class get the same tick, and a group without a matching node keeps its choice.
    for (auto& group : Groups)
        for (std::size_t i = 0; i < Texts.size() && i < Ticks.size(); ++i)
            if (SameText(Texts[i], group->SubClass)) {
                group->Chosen = Ticks[i];
                break;
            }
}

} // namespace kvld
