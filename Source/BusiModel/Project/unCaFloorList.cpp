/*
 * Finds, adds, merges and copies component floors, and carries them and two concrete texts to and
 * from XML. Items are stored as plain objects, so the lookups cast each one, pass over other types
 * and answer the first match in list order, or null. MergeFrom builds on FindByFloorNo and
 * AddNewFloor, so floor numbers decide what counts as already present. Snap points belong to a
 * floor or, failing one, to the list; Assign, Equals and the XML methods here leave the list's own
 * snap points out.
 */
#include "BusiModel/Project/unCaFloorList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/unCaFloor.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

// These property names differ from the XML attribute names JCCC and DCCC used further down, so the
// two sets change independently.
const kvld::TPropInfo kFloorListProps[] = {
    kvld::Prop<&TCaFloorList::GetJCConcrete, &TCaFloorList::SetJCConcrete>("JCConcrete"),
    kvld::Prop<&TCaFloorList::GetDCConcrete, &TCaFloorList::SetDCConcrete>("DCConcrete"),
};

} // namespace

// As for floors: the snap point lists are ordinary heap memory.
static_assert(!TCaFloorList::ClassNeedUndoRedo());

KVLD_DEFINE_CLASS(TCaFloorList, TCaBaseFloorList, kvld::NewModelObject<TCaFloorList>, kFloorListProps)

TCaFloor* TCaFloorList::FindByFloorNo(std::string_view FloorNo) const
{
    for (TObject* item : FItems)
        if (auto* floor = dynamic_cast<TCaFloor*>(item); floor && floor->GetFloorNo() == FloorNo)
            return floor;
    return nullptr;
}

// The foundation floor is recognised by its number text, whereas GetFirstStorey goes by floor
// type.
TCaFloor* TCaFloorList::GetFoundationFloor() const { return FindByFloorNo("0"); }

TCaFloor* TCaFloorList::GetFirstStorey() const
{
    for (TObject* item : FItems)
        if (auto* floor = dynamic_cast<TCaFloor*>(item); floor && floor->GetFloorType() == kFloorTypeFirst)
            return floor;
    return nullptr;
}

TCaFloor* TCaFloorList::FindFloorByIDPath(std::string_view IDPath) const
{
    for (TObject* item : FItems)
        if (auto* floor = dynamic_cast<TCaFloor*>(item); floor && kvld::SameText(floor->GetIDPath(), IDPath))
            return floor;
    return nullptr;
}

TCaFloor* TCaFloorList::AddNewFloor()
{
    auto floor = kvld::MakeObject<TCaFloor>();
    floor->SetOwner(this);
    Add(floor.get());
    // The smart pointer keeps the floor until Add has returned, so an exception there frees it;
    // after release the list is the owner.
    return floor.release();
}

bool TCaFloorList::SetFloorCount(int N)
{
    while (GetCount() < N)
        AddNewFloor();
    // With 5 floors and N = 3, the floors at 4 and then 3 go. The test against zero ends the loop
    // when N is negative.
    while (GetCount() > N && GetCount() > 0)
        Delete(GetCount() - 1);
    return true;
}

void TCaFloorList::MergeFrom(const TCaFloorList& Other)
{
    if (Other.GetCount() == 0)
        return;
    if (GetCount() == 0) {
        // Assign takes a non-const pointer but only reads its source. This path also brings over
        // both concrete texts, which the merge below leaves alone.
        Assign(const_cast<TCaFloorList*>(&Other));
        return;
    }
    for (TCaBaseFloor* floor : Other.Floors()) {
        if (!dynamic_cast<TCaFloor*>(floor) || FindByFloorNo(floor->GetFloorNo()))
            continue;
        AddNewFloor()->Assign(floor);
    }
}

void TCaFloorList::ClearSnapPoints()
{
    FSnapPoints.Clear();
    for (TObject* item : FItems)
        if (auto* floor = dynamic_cast<TCaFloor*>(item))
            floor->GetSnapPoints().Clear();
}

TCaSnapPointList& TCaFloorList::GetSnapPoints(TObject* Floor)
{
    auto* floor = dynamic_cast<TCaFloor*>(Floor);
    // A null Floor fails the cast as well and so gets the list's own points.
    return floor ? floor->GetSnapPoints() : FSnapPoints;
}

TCaSnapPointList& TCaFloorList::GetSecondSnapPoints(TObject* Floor)
{
    auto* floor = dynamic_cast<TCaFloor*>(Floor);
    return floor ? floor->GetSecondSnapPoints() : FSecondSnapPoints;
}

void TCaFloorList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaFloorList*>(Source);
    if (!source || source == this)
        return;
    FJCConcrete = source->FJCConcrete.view();
    FDCConcrete = source->FDCConcrete.view();
    CopyFloorsFrom<TCaFloor>(*source);
}

bool TCaFloorList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaFloorList*>(Other);
    return other && other->FJCConcrete == FJCConcrete && other->FDCConcrete == FDCConcrete && SameFloors(*other);
}

std::string TCaFloorList::GetXmlAttributes()
{
    std::string text = TCaBaseFloorList::GetXmlAttributes();
    AppendAttr(text, "JCCC", GetJCConcrete());
    AppendAttr(text, "DCCC", GetDCConcrete());
    return text;
}

void TCaFloorList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseFloorList::ReadAttributes(Attributes);
    std::string value;
    // A missing attribute empties the field, so no text from an earlier read survives.
    FJCConcrete = Attributes.TryGetValue("JCCC", value) ? value : std::string();
    FDCConcrete = Attributes.TryGetValue("DCCC", value) ? value : std::string();
}

void TCaFloorList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    // For other element names Child stays as the caller passed it.
    if (!kvld::SameText(Name, "QS"))
        return;
    Child = ReadNewFloor<TCaFloor>(Attributes);
}

void TCaFloorList::WriteChildren(kvld::TStream* Stream)
{
    WriteFloors(Stream, "QS");
}

bool TCaFloorList::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "FLOORLIST"); }
