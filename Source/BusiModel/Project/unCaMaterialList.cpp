/*
 * Copies, compares and stores the material rows of a component floor as XML. A row turns its
 * fields into short attribute codes when it is written and takes them back from the same codes
 * when it is read. The list writes one child element per row and, while loading, builds each row
 * directly from the attributes of the child it meets. Copying and comparing whole lists is left to
 * the shared entry helpers; the list only supplies the type test and the way a new row is made.
 */
#include "BusiModel/Project/unCaMaterialList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Floors/kvldFloorElement.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <memory>

namespace {

using M = TCaMaterial;
// These names bind each getter and setter pair for the class registration below. They are
// independent of the short codes used in the XML, so changing one set does not change the other.
const kvld::TPropInfo kMaterialProps[] = {
    kvld::Prop<&M::GetFloorComp, &M::SetFloorComp>("FloorComp"),
    kvld::Prop<&M::GetConcreteLevel, &M::SetConcreteLevel>("ConcreteLevel"),
    kvld::Prop<&M::GetBrickLevel, &M::SetBrickLevel>("BrickLevel"),
    kvld::Prop<&M::GetMortarLevel, &M::SetMortarLevel>("MortarLevel"),
    kvld::Prop<&M::GetIsBasicOnly, &M::SetIsBasicOnly>("IsBasicOnly"),
    kvld::Prop<&M::GetIsConcreteLevelChange, &M::SetIsConcreteLevelChange>("IsConcreteLevelChange"),
    kvld::Prop<&M::GetIsBrickLevelChange, &M::SetIsBrickLevelChange>("IsBrickLevelChange"),
    kvld::Prop<&M::GetIsMortarLevelChange, &M::SetIsMortarLevelChange>("IsMortarLevelChange"),
    kvld::Prop<&M::GetProtectiveThick, &M::SetProtectiveThick>("ProtectiveThick"),
};

// An attribute that is absent counts as false; its text is converted only when it was found.
bool FlagOr(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    return Attributes.TryGetValue(Name, value) && XmlStrToBool(value);
}

} // namespace

KVLD_DEFINE_CLASS(TCaMaterial, TCaPersistentBaseItem, kvld::NewModelObject<TCaMaterial>, kMaterialProps)
KVLD_DEFINE_CLASS(TCaMaterialList, TCaBaseItemNotify, kvld::NewModelObject<TCaMaterialList>, {})

// ---- TCaMaterial ------------------------------------------------------------

void TCaMaterial::Assign(TObject* Source)
{
    // The base copy runs before the type test: for a Source that is no TCaMaterial only the base's
    // part is done, and the nine fields keep their values.
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaMaterial*>(Source);
    if (!source)
        return;
    FFloorComp = source->FFloorComp.view();
    FConcreteLevel = source->FConcreteLevel.view();
    FBrickLevel = source->FBrickLevel.view();
    FMortarLevel = source->FMortarLevel.view();
    FIsBasicOnly = source->FIsBasicOnly;
    FIsConcreteLevelChange = source->FIsConcreteLevelChange;
    FIsBrickLevelChange = source->FIsBrickLevelChange;
    FIsMortarLevelChange = source->FIsMortarLevelChange;
    FProtectiveThick = source->FProtectiveThick.view();
}

bool TCaMaterial::Equals(TObject* Other)
{
    // A null Other or an object of another class fails the cast and compares as unequal.
    auto* other = dynamic_cast<TCaMaterial*>(Other);
    return other && other->FFloorComp == FFloorComp && other->FConcreteLevel == FConcreteLevel
           && other->FBrickLevel == FBrickLevel && other->FMortarLevel == FMortarLevel
           && other->FIsBasicOnly == FIsBasicOnly && other->FIsConcreteLevelChange == FIsConcreteLevelChange
           && other->FIsBrickLevelChange == FIsBrickLevelChange
           && other->FIsMortarLevelChange == FIsMortarLevelChange && other->FProtectiveThick == FProtectiveThick;
}

// Each code written here has its counterpart in ReadAttributes. Renaming one on a single side
// would make the value read back as absent.
std::string TCaMaterial::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "FC", GetFloorComp());
    AppendAttr(text, "CL", GetConcreteLevel());
    AppendAttr(text, "BL", GetBrickLevel());
    AppendAttr(text, "ML", GetMortarLevel());
    AppendAttr(text, "PT", GetProtectiveThick());
    AppendAttr(text, "IBO", XmlBoolToStr(FIsBasicOnly));
    AppendAttr(text, "ICLC", XmlBoolToStr(FIsConcreteLevelChange));
    AppendAttr(text, "IBLC", XmlBoolToStr(FIsBrickLevelChange));
    AppendAttr(text, "IMLC", XmlBoolToStr(FIsMortarLevelChange));
    return text;
}

void TCaMaterial::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FFloorComp = Attributes.GetValueFromName("FC");
    FConcreteLevel = Attributes.GetValueFromName("CL");
    FBrickLevel = Attributes.GetValueFromName("BL");
    FMortarLevel = Attributes.GetValueFromName("ML");
    std::string value;
    // The default applies to reading only: a row with PT "25" gets "25", a row with no PT gets
    // "30". A row created in code does not receive it.
    FProtectiveThick = Attributes.TryGetValue("PT", value) ? value : std::string("30");
    // This flag is converted from whatever the lookup returns, whereas the three change flags
    // below are converted only when their attribute is present.
    FIsBasicOnly = XmlStrToBool(Attributes.GetValueFromName("IBO"));
    FIsConcreteLevelChange = FlagOr(Attributes, "ICLC");
    FIsBrickLevelChange = FlagOr(Attributes, "IBLC");
    FIsMortarLevelChange = FlagOr(Attributes, "IMLC");
}

int TCaMaterial::SaveToStream(kvld::TStream* Stream)
{
    // A row has no child elements, so the callback that would write them is empty.
    kvld::WriteFloorElement(*this, Stream, GetElementName(), GetXmlAttributes(), [] {});
    return 0;
}

// ---- TCaMaterialList --------------------------------------------------------

void TCaMaterialList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaMaterialList*>(Source);
    // A list assigned to itself stops here, because source and target would be the same entries.
    if (!source || source == this)
        return;
    CopyEntriesFrom(*source, this, [] { return kvld::NewObject<TCaMaterial>(); });
}

bool TCaMaterialList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaMaterialList*>(Other);
    return other && SameEntries(*other);
}

int TCaMaterialList::SaveToStream(kvld::TStream* Stream)
{
    // The element carries no attributes of its own; its rows follow in list order.
    kvld::WriteFloorElement(*this, Stream, GetElementName(), "", [&] {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, EntryAt(i), "Material");
    });
    return 0;
}

int TCaMaterialList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // The name matches in any ASCII case. Another element is passed over with the same answer, so
    // an unknown child does not stop the loading.
    if (!kvld::SameText(Name, "Material"))
        return saxContinue;
    // The local holder keeps the row until Add has returned, so a row whose reading throws is
    // freed and never reaches the list.
    auto row = kvld::MakeObject<TCaMaterial>();
    row->SetOwner(this);
    row->ReadAttributes(Attributes);
    Add(row.get());
    row.release();
    return saxContinue;
}
