/*
 * Implements the component floor on top of the base floor: copying, comparison, XML reading and
 * writing, and the notice sent on removal. Each of these overrides except the child and tag
 * handling calls the base version first and then deals with the floor's own texts, sheet ID paths
 * and material list. A text added to the class has to be carried through Assign, Equals,
 * GetXmlAttributes and ReadAttributes alike.
 */
#include "BusiModel/Project/unCaFloor.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kFloorProps[] = {
    kvld::Prop<&TCaFloor::GetZQConcrete, &TCaFloor::SetZQConcrete>("ZQConcrete"),
    kvld::Prop<&TCaFloor::GetLBConcrete, &TCaFloor::SetLBConcrete>("LBConcrete"),
    kvld::Prop<&TCaFloor::GetConcrete, &TCaFloor::SetConcrete>("Concrete"),
    kvld::Prop<&TCaFloor::GetStoneType, &TCaFloor::SetStoneType>("StoneType"),
    kvld::Prop<&TCaFloor::GetConcType, &TCaFloor::SetConcType>("ConcType"),
    kvld::Prop<&TCaFloor::GetTempType, &TCaFloor::SetTempType>("TempType"),
    kvld::Prop<&TCaFloor::GetBluePrintNameStr, &TCaFloor::SetBluePrintNameStr>("BluePrintNameStr"),
};

} // namespace

// The snap point lists hold ordinary heap memory; restoring undo pages would
// leave them dangling, so a floor must never live in the pages.
static_assert(!TCaFloor::ClassNeedUndoRedo());

KVLD_DEFINE_CLASS(TCaFloor, TCaBaseFloor, kvld::NewModelObject<TCaFloor>, kFloorProps)

TCaFloor::TCaFloor() { FMaterialList.SetOwner(this); }

// Paths must not be the floor's own list, because the clear comes before the copy.
void TCaFloor::SetBluePrintIDPathList(const TStrings& Paths)
{
    FBluePrintIDPathList.Clear();
    for (int i = 0; i < Paths.Count(); ++i)
        FBluePrintIDPathList.Add(Paths.Get(i));
}

bool TCaFloor::CopyBluePrintIDPaths(TStrings& Paths) const
{
    Paths.Clear();
    for (int i = 0; i < FBluePrintIDPathList.Count(); ++i)
        Paths.Add(FBluePrintIDPathList.Get(i));
    return true;
}

void TCaFloor::BeforeRemove(TObject* Sender)
{
    TCaBaseFloor::BeforeRemove(Sender);
    // A root that does not offer the interface is simply not told.
    if (auto* project = AsIntf<ICaFloorRemovalNotice>(GetRoot()))
        project->FloorRemoving(this);
}

void TCaFloor::Assign(TObject* Source)
{
    TCaBaseFloor::Assign(Source);
    // A source of another class has by now passed through the base Assign; the floor's own fields
    // then keep their values.
    auto* source = dynamic_cast<TCaFloor*>(Source);
    if (!source)
        return;
    FZQConcrete = source->FZQConcrete.view();
    FLBConcrete = source->FLBConcrete.view();
    FConcrete = source->FConcrete.view();
    FStoneType = source->FStoneType.view();
    FConcType = source->FConcType.view();
    FTempType = source->FTempType.view();
    SetBluePrintIDPathList(source->FBluePrintIDPathList);
    FMaterialList.Assign(&source->FMaterialList);
}

bool TCaFloor::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaFloor*>(Other);
    if (!other || !TCaBaseFloor::Equals(Other))
        return false;
    return other->FZQConcrete == FZQConcrete && other->FLBConcrete == FLBConcrete && other->FConcrete == FConcrete
           && other->FStoneType == FStoneType && other->FConcType == FConcType && other->FTempType == FTempType
           && other->FBluePrintIDPathList.Equals(FBluePrintIDPathList) && SameMaterials(*other);
}

// A material list equals no list when empty; two floors without materials are
// still the same floor.
bool TCaFloor::SameMaterials(TCaFloor& Other)
{
    if (FMaterialList.GetCount() == 0 && Other.FMaterialList.GetCount() == 0)
        return true;
    // Reached only when at least one side has rows, so the empty case never gets to the list's own
    // comparison.
    return FMaterialList.Equals(&Other.FMaterialList);
}

std::string TCaFloor::GetXmlAttributes()
{
    std::string text = TCaBaseFloor::GetXmlAttributes();
    AppendAttr(text, "CC", GetConcrete());
    AppendAttr(text, "ZQCC", GetZQConcrete());
    AppendAttr(text, "LBCC", GetLBConcrete());
    AppendAttr(text, "ST", GetStoneType());
    AppendAttr(text, "CT", GetConcType());
    AppendAttr(text, "TT", GetTempType());
    AppendAttr(text, "BPL", FBluePrintIDPathList.GetCommaText());
    return text;
}

void TCaFloor::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseFloor::ReadAttributes(Attributes);
    std::string value;
    // CC is read first because the two texts below fall back on it. With CC="C30", LBCC="C25" and
    // no ZQCC, FZQConcrete becomes C30 and FLBConcrete C25.
    FConcrete = Attributes.TryGetValue("CC", value) ? value : std::string();
    // Without ZQCC and LBCC the one concrete text stands for all three.
    FZQConcrete = Attributes.TryGetValue("ZQCC", value) ? value : FConcrete.str();
    FLBConcrete = Attributes.TryGetValue("LBCC", value) ? value : FConcrete.str();
    FStoneType = Attributes.TryGetValue("ST", value) ? value : std::string();
    // Unlike ST, a missing CT or TT leaves the floor's present text in place.
    if (Attributes.TryGetValue("CT", value))
        FConcType = value;
    if (Attributes.TryGetValue("TT", value))
        FTempType = value;
    if (Attributes.TryGetValue("BPL", value))
        FBluePrintIDPathList.SetCommaText(value);
    else
        FBluePrintIDPathList.Clear();
}

// The material list is a member, so no object is created: the list takes the attributes itself and
// Child points to it for the nested elements. The floor keeps ownership. For other tags Child
// stays as the caller set it.
void TCaFloor::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "MATERIALLIST"))
        return;
    TObject* none = nullptr;
    FMaterialList.StartElement({}, Attributes, none);
    Child = &FMaterialList;
}

// The tag written here must keep matching the one CreateChild accepts, where letter case does not
// matter.
void TCaFloor::WriteChildren(kvld::TStream* Stream) { WriteChild(Stream, &FMaterialList, "MaterialList"); }

bool TCaFloor::IsOwnTag(std::string_view Name) { return kvld::SameText(Name, "QS"); }
