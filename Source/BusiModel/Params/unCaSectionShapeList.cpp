/*
 * Keeps the section shapes of one owner and answers for them as a group. Measures are summed over
 * the sections through one helper, with the section's adjustment where the measure has one, while
 * questions about spans, supports and joints go to the first section alone. A section must name
 * the list as its owner before it is added, and the list deletes what it still holds when it is
 * destroyed. A change message marks the list stale, then travels either up to the owner or down to
 * the sections. Saving writes the sections as child elements, from which the reading methods build
 * them again.
 */
#include "BusiModel/Params/unCaSectionShapeList.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>
#include <memory>

namespace {

constexpr const char* kListName = "TCaSectionShapeList";

const kvld::TPropInfo kSectionShapeListProps[] = {
    kvld::Prop<&TCaSectionShapeList::GetCurrentID, &TCaSectionShapeList::SetCurrentID>("CurrentID"),
    kvld::Prop<&TCaSectionShapeList::GetPointCount, &TCaSectionShapeList::SetIgnoredInt>("PointCount"),
    kvld::Prop<&TCaSectionShapeList::GetSegmentCount, &TCaSectionShapeList::SetIgnoredInt>("SegmentCount"),
    kvld::Prop<&TCaSectionShapeList::GetLinearTotal, &TCaSectionShapeList::SetIgnoredFloat>("LinearTotal"),
    kvld::Prop<&TCaSectionShapeList::GetArea>("Area"),
    kvld::Prop<&TCaSectionShapeList::GetSectionCount, &TCaSectionShapeList::SetIgnoredInt>("SectionCount"),
    kvld::Prop<&TCaSectionShapeList::GetIsHost>("IsHost"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSectionShapeList, TCaBaseItemNotify, kvld::NewModelObject<TCaSectionShapeList>,
                  kSectionShapeListProps)

TCaSectionShapeList::~TCaSectionShapeList() { DeleteAll(); }

void TCaSectionShapeList::DeleteAll()
{
    FItems.DeleteAll();
}

// ---- List operations ----------------------------------------------------------------------

TCaSectionShape* TCaSectionShapeList::CheckNewShape(TObject* Item) const
{
    // Two kinds of refusal: an object of another class, or null, comes back as nullptr and the
    // callers do nothing, while a section owned by something else throws. SetOwner must therefore
    // come before Add or Insert.
    auto* shape = dynamic_cast<TCaSectionShape*>(Item);
    if (shape && shape->GetOwner() != this)
        throw kvld::Exception("该参数父项不是自身,链接有问题，无法新增!");
    return shape;
}

int TCaSectionShapeList::Add(TObject* Item)
{
    TCaSectionShape* shape = CheckNewShape(Item);
    if (!shape)
        return -1;
    return FItems.InsertHooked(this, GetCount(), *shape);
}

void TCaSectionShapeList::Insert(int Index, TObject* Item)
{
    TCaSectionShape* shape = CheckNewShape(Item);
    if (!shape)
        return;
    FItems.InsertHooked(this, Index, *shape);
}

void TCaSectionShapeList::Delete(int Index)
{
    FItems.DeleteHooked(this, Index);
}

int TCaSectionShapeList::Remove(TObject* Item)
{
    // Null and objects outside TCaBaseItem raise an error here, unlike in Add, which answers -1.
    // An item that is merely not in the list gives -1 and is not deleted.
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    if (!item)
        kvld::RaiseListItemClassError(kListName, "TCaBaseItem");
    const int index = IndexOf(item);
    if (index < 0)
        return -1;
    // The order matters: the item is told while it is still alive and listed, then taken out, then
    // deleted. The caller's pointer is dead after a successful call.
    item->BeforeRemove(this);
    FItems.Take(item);
    delete item;
    return index;
}

TObject* TCaSectionShapeList::Extract(TObject* Item)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    if (!item)
        kvld::RaiseListItemClassError(kListName, "TCaBaseItem");
    // Taken out without being deleted or sent BeforeRemove here, so the caller becomes responsible
    // for it. nullptr means that it was not in the list.
    return FItems.Take(item) ? item : nullptr;
}

void TCaSectionShapeList::Move(int CurIndex, int NewIndex)
{
    FItems.Move(CurIndex, NewIndex);
}

void TCaSectionShapeList::Clear()
{
    // Runs from the end so that a deletion doesn't shift the items still to come. The second test
    // allows for a deletion that takes further items along: if deleting index 2 of three leaves
    // one item, index 1 is skipped and index 0 follows.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (i < GetCount())
            Delete(i);
}

int TCaSectionShapeList::IndexOf(TObject* Item) const
{
    return FItems.IndexOf(Item);
}

TObject* TCaSectionShapeList::GetItem(int Index) const
{
    return FItems.At(Index);
}

TCaSectionShape* TCaSectionShapeList::Items(int Index) const
{
    // Gives nullptr for an item of another class, so callers test the result even for a valid
    // index.
    return dynamic_cast<TCaSectionShape*>(GetItem(Index));
}

// ---- Sums ---------------------------------------------------------------------------------

template <class Term> double TCaSectionShapeList::Sum(Term&& Of) const
{
    // The total is kept as double for integer measures too, whose callers convert it back at the
    // end. Items that are not section shapes add nothing, and an empty list sums to 0.
    double total = 0;
    for (TObject* item : FItems)
        if (auto* shape = dynamic_cast<TCaSectionShape*>(item))
            total += Of(*shape);
    return total;
}

double TCaSectionShapeList::GetArea()
{
    // The adjustment is added outside the section's own measure, so it still counts when that
    // measure is 0, as for a section without a drawn shape.
    return Sum([](TCaSectionShape& S) { return S.GetArea() + S.GetAreaAdjust(); });
}

double TCaSectionShapeList::GetLinearTotal()
{
    return Sum([](TCaSectionShape& S) { return S.GetLinearTotal() + S.GetLineAdjust(); });
}

int TCaSectionShapeList::GetPointCount()
{
    // Each adjustment is cut toward zero before it is added, not the total afterwards: two
    // sections adjusted by 0.6 add 0 points, not 1. Three points with an adjustment of -1.7 give
    // 2.
    return static_cast<int>(
        Sum([](TCaSectionShape& S) { return S.GetPointCount() + std::trunc(S.GetPointAdjust()); }));
}

int TCaSectionShapeList::GetSegmentCount()
{
    // No adjustment is added to segments. The cast only suits the double total, which holds every
    // int exactly.
    return static_cast<int>(Sum([](TCaSectionShape& S) { return static_cast<double>(S.GetSegmentCount()); }));
}

double TCaSectionShapeList::GetFloorArea(std::string_view Floor)
{
    // The adjustment takes no floor, so each floor's answer carries it in full: with 10 and 20 on
    // two floors and an adjustment of 2, the answers are 12 and 22. Adding them up counts it
    // twice.
    return Sum([&](TCaSectionShape& S) { return S.GetFloorArea(Floor) + S.GetAreaAdjust(); });
}

double TCaSectionShapeList::GetFloorLength(std::string_view Floor)
{
    return Sum([&](TCaSectionShape& S) { return S.GetFloorLength(Floor) + S.GetLineAdjust(); });
}

double TCaSectionShapeList::GetDigTopArea(std::string_view Floor)
{
    return Sum([&](TCaSectionShape& S) { return S.GetDigTopArea(Floor) + S.GetAreaAdjust(); });
}

double TCaSectionShapeList::GetDigMiddleArea(std::string_view Floor)
{
    return Sum([&](TCaSectionShape& S) { return S.GetDigMiddleArea(Floor) + S.GetAreaAdjust(); });
}

double TCaSectionShapeList::GetDigBottomArea(std::string_view Floor)
{
    return Sum([&](TCaSectionShape& S) { return S.GetDigBottomArea(Floor) + S.GetAreaAdjust(); });
}

double TCaSectionShapeList::GetCushionPerimeter()
{
    return Sum([](TCaSectionShape& S) { return S.GetCushionPerimeter() + S.GetAreaAdjust(); });
}

bool TCaSectionShapeList::GetIsHost()
{
    // One hosting section is enough, and the search stops at it.
    for (TObject* item : FItems)
        if (auto* shape = kvld::FastCast<TCaSectionShape>(item); shape && shape->GetIsHost())
            return true;
    return false;
}

void TCaSectionShapeList::ChangeGraphicClass(std::string_view) {}

void TCaSectionShapeList::CalculateShapes()
{
    // The list's flag is only read here. While it is down, each section's own flag still keeps a
    // calculated one from running again.
    if (FCalculated)
        return;
    for (TObject* item : FItems)
        if (auto* shape = kvld::FastCast<ICaCalculate>(item); shape && !shape->GetIsCalculated())
            shape->Calculate();
}

int TCaSectionShapeList::GetGraphicText(std::string& Text)
{
    // Text comes back empty in either case; the return value alone tells whether the first item is
    // a section shape, 0 for yes and -1 for no.
    Text.clear();
    return Items(0) ? 0 : -1;
}

bool TCaSectionShapeList::HasArc()
{
    TCaSectionShape* first = Items(0);
    return first && first->HasArc();
}

double TCaSectionShapeList::GetOutlineMeasure()
{
    TCaSectionShape* first = Items(0);
    // Despite the name, this is the clear gap between pillars on the first section's drawn shape;
    // further sections have no part in it.
    return first ? first->GetSupportSpan() : 0;
}

int TCaSectionShapeList::GetSpanCount()
{
    TCaSectionShape* first = Items(0);
    return first ? first->GetSpanCount() : 0;
}

int TCaSectionShapeList::GetSupportCount()
{
    TCaSectionShape* first = Items(0);
    return first ? first->GetActiveSupportCount() : 0;
}

void TCaSectionShapeList::GetFlaggedPolygonName(std::string& Text)
{
    TCaSectionShape* first = Items(0);
    // Text is overwritten in either case, so an old name can't remain when there is no first
    // section.
    Text = first ? first->GetFlaggedPolygonText() : std::string();
}

TObject* TCaSectionShapeList::GraphicQuery(double X1, double Y1, double X2, double Y2)
{
    TCaSectionShape* first = Items(0);
    return first ? first->FindSpanAt(X1, Y1, X2, Y2) : nullptr;
}

TObject* TCaSectionShapeList::GetSpanAtPoint(double X, double Y)
{
    TCaSectionShape* first = Items(0);
    return first ? first->GetSpanAtPoint(X, Y) : nullptr;
}

TObject* TCaSectionShapeList::GetGraphicObject()
{
    TCaSectionShape* first = Items(0);
    return first ? first->GetGraphicItem() : nullptr;
}

bool TCaSectionShapeList::QueryFloorPolygons(std::string_view Floor, std::int32_t ID, std::vector<GPointF>& Points)
{
    TCaSectionShape* first = Items(0);
    return first && first->GetFloorPolygonPoints(Floor, ID, Points);
}

void TCaSectionShapeList::ResetPolygonEnds()
{
    if (TCaSectionShape* first = Items(0))
        first->ResetPolygonEnds();
}

void TCaSectionShapeList::RefreshFloorPolygons()
{
    if (TCaSectionShape* first = Items(0))
        first->RefreshFloorPolygons();
}

void TCaSectionShapeList::JoinFirstPolygons(TCaSectionShapeList* Other, double Distance)
{
    // Both lists must have a first section, otherwise nothing happens. Whether the joint succeeded
    // is not passed on.
    TCaSectionShape* first = Items(0);
    if (TCaSectionShape* other = Other ? Other->Items(0) : nullptr; first && other)
        first->JoinPolygonWith(other, Distance);
}

void TCaSectionShapeList::JoinFirstPolygonsEx(TCaSectionShapeList* Other, bool& Moved, double Distance)
{
    // Reset here because TrimPolygonWith, which also resets it, is not reached when a section is
    // missing. Moved is the only result the caller gets.
    Moved = false;
    TCaSectionShape* first = Items(0);
    if (TCaSectionShape* other = Other ? Other->Items(0) : nullptr; first && other)
        first->TrimPolygonWith(other, Moved, Distance);
}

void TCaSectionShapeList::RebuildPolygons()
{
    // Unlike the joint and end-reset calls, this reaches all the sections, not just the first.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSectionShape* shape = Items(i))
            shape->RebuildPolygons();
}

// ---- ICaScript ----------------------------------------------------------------------------

bool TCaSectionShapeList::GetVarValue(std::string_view, double&, std::string&) { return false; }

// Value, unit and text are left untouched with the false answer; the list has no variables or
// rules of its own.
bool TCaSectionShapeList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSectionShapeList::GetNamespaceObject(std::string_view Name)
{
    // Scopes are looked up through the owner. Without one, or with an owner that is no ICaScript,
    // the cast gives null and the lookup ends here.
    auto* owner = dynamic_cast<ICaScript*>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

// ---- Overrides ----------------------------------------------------------------------------

void TCaSectionShapeList::BeforeRemove(TObject* Sender)
{
    // The base class goes first, then the sections from last to first. The walk uses a copy, so a
    // section's handler that changes FItems can't invalidate the iterators.
    TCaBaseItemNotify::BeforeRemove(Sender);
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto* shape = dynamic_cast<TCaBaseItem*>(*it))
            shape->BeforeRemove(this);
}

void TCaSectionShapeList::Assign(TObject* Source)
{
    // Tested before anything is deleted, so a source of another class leaves this list as it was.
    auto* source = dynamic_cast<TCaSectionShapeList*>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    DeleteAll();
    for (TObject* item : source->FItems) {
        auto* from = dynamic_cast<TCaSectionShape*>(item);
        if (!from)
            continue;
        std::unique_ptr<TCaSectionShape> shape = kvld::MakeObject<TCaSectionShape>();
        // The owner is set before the data is copied: taking an owner may fill in name, feature
        // rows and a default adjustment, which Assign then replaces with the source's parameter
        // and adjustment lists.
        shape->SetOwner(this);
        FItems.Append(shape.get());
        // Released only once the list holds the section. If Append throws, the smart pointer frees
        // it; if Assign throws, it stays in the list and is deleted with it.
        shape.release()->Assign(from);
    }
}

bool TCaSectionShapeList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSectionShapeList*>(Other);
    if (!other || !TCaBaseItemNotify::Equals(Other) || other->GetCount() != GetCount())
        return false;
    // Sections are compared in order, by position. TCaSectionShape::Equals is false for any
    // argument, so with plain sections only two empty lists can be equal.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSectionShape* mine = Items(i); !mine || !mine->Equals(other->GetItem(i)))
            return false;
    return true;
}

int TCaSectionShapeList::SaveToStream(kvld::TStream* Stream)
{
    // The tag and ID written here are what reading relies on: ReadAttributes requires the ID, and
    // CreateChild takes the "SShape" children in the order written.
    std::string element = "<SSLIST";
    AppendAttr(element, "ID", GetID());
    element += '>';
    WriteText(Stream, element);
    for (TObject* item : FItems)
        WriteChild(Stream, item, "SShape");
    WriteText(Stream, "</SSLIST>");
    return 0;
}

void TCaSectionShapeList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID is set first so that the path registered next is the one with the ID just read.
    SetID(kvld::RequiredIDAttr(Attributes));
    RegisterIDPath();
}

void TCaSectionShapeList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                      TObject*& Child)
{
    if (!kvld::SameText(Name, "SShape"))
        return;
    std::unique_ptr<TCaSectionShape> shape = kvld::MakeObject<TCaSectionShape>();
    // Must precede Add, which throws for a section whose owner is not this list.
    shape->SetOwner(this);
    TObject* none = nullptr;
    shape->StartElement({}, Attributes, none);
    Child = shape.get();
    // The smart pointer keeps the section until Add has returned, so an error while reading its
    // attributes frees it. Child is a plain pointer for the reader and doesn't own it.
    Add(shape.get());
    shape.release();
}

bool TCaSectionShapeList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // Either direction makes the list stale, before the message is passed on.
    FCalculated = false;
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    // A message without calculation info counts as upward. It goes to the owner with this list as
    // the sender but the original source kept, and the other sections are not told.
    if (!info || info->Direction == cdUpward) {
        ForwardChangeNotify(FOwner, this, cdUpward, info ? info->Source : nullptr, kind);
        return true;
    }
    const std::vector<TObject*> items(FItems.begin(), FItems.end());
    for (TObject* item : items)
        if (auto* shape = kvld::FastCast<TCaSectionShape>(item); shape && IndexOf(item) >= 0)
            SendChangeNotify(shape, cdDownward, kind);
    return true;
}
