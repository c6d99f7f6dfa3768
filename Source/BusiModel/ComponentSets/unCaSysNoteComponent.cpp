/*
 * Holds the texts and the owned parameter list of a note entry, and copies, reads and writes them.
 * Description and digitizer colour have no fields of their own: their accessors work on the
 * parameter list, so they are copied and saved along with it. A change message resets the
 * calculated state, marks the owner as modified and is then passed on together with the parameter
 * list.
 */
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"

#include "BusiModel/ComponentSets/kvldSysCompAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldGuid.h"

KVLD_DEFINE_CLASS(TCaSysNoteComponent, TCaBaseComponent, kvld::NewModelObject<TCaSysNoteComponent>, {})

TCaSysNoteComponent::TCaSysNoteComponent() : FParams(kvld::MakeUnrecorded<TCaCompParamList>())
{
    // The entry is the list's owner in the model as well as the holder of its memory, through the
    // unique_ptr.
    FParams->SetOwner(this);
}

TCaSysNoteComponent::~TCaSysNoteComponent() = default;

std::string TCaSysNoteComponent::GetGUID()
{
    // SaveToStream also asks for the GUID, so an entry read without one receives it at the first
    // save at the latest and keeps it from then on.
    if (FGUID.empty())
        FGUID = kvld::NewGuidText();
    return FGUID.str();
}

std::string TCaSysNoteComponent::GetDescription() { return FParams->GetParamExprByCode("描述"); }
void TCaSysNoteComponent::SetDescription(std::string_view Value) { FParams->SetParamExprByCode("描述", Value); }
int TCaSysNoteComponent::GetDigitizerColor() const { return kvld::DigitizerColorOf(*FParams); }
void TCaSysNoteComponent::SetDigitizerColor(int Value) { kvld::SetDigitizerColorOf(*FParams, Value); }

void TCaSysNoteComponent::SetName(std::string_view Value)
{
    FName = Value;
    InvalidateQty(nullptr, nullptr);
}

bool TCaSysNoteComponent::GetVariableValue(std::string_view Name, double& Value) const
{
    // For an unknown name Value is left untouched, so callers must test the result before using
    // it.
    if (!kvld::SameText(Name, "层高"))
        return false;
    Value = 1.0;
    return true;
}

void TCaSysNoteComponent::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSysNoteComponent*>(Source);
    if (!other || other == this)
        return;
    TCaBaseComponent::Assign(Source);
    FDirection = other->FDirection;
    FSpecialCode = other->FSpecialCode.view();
    FCompModel = other->FCompModel.view();
    FSteelLimbs = other->FSteelLimbs.view();
    FCompCode = other->FCompCode.view();
    FNotes = other->FNotes.view();
    FCompSource = other->FCompSource;
    // The parameters are copied into the existing list, so a pointer obtained earlier from
    // GetParamList stays valid.
    FParams->Assign(other->FParams.get());
    // The owner is told last, when the copy is complete.
    NotifyOwnerModified(true);
}

void TCaSysNoteComponent::NotifyOwnerModified(bool Value)
{
    // The cast gives null for a missing owner as well as for one without the storage interface; in
    // both cases nothing happens.
    if (auto* storage = dynamic_cast<ICaStorageItem*>(GetOwner()))
        storage->SetModified(Value);
}

void TCaSysNoteComponent::Notify(TMessage& Message)
{
    // Suppression also skips the modified mark on the owner, not just the forwarding of the
    // change.
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        HandleMessage(Message);
}

void TCaSysNoteComponent::HandleMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return;
    // The state is reset and the owner marked before the change is passed on, so receivers already
    // see this entry as uncalculated.
    SetIsCalculated(false);
    NotifyOwnerModified(true);
    kvld::PassEntryChange(*this, *FParams, Message);
}

int TCaSysNoteComponent::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<" + GetElementName();
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "GUID", GetGUID());
    AppendAttr(head, "CCD", FCompCode.view());
    AppendAttr(head, "SPC", FSpecialCode.view());
    AppendAttr(head, "LC", FLocation.view());
    AppendAttr(head, "CM", FCompModel.view());
    AppendAttr(head, "NT", FNotes.view());
    AppendAttr(head, "COMSPC", FCompSpec.view());
    AppendAttr(head, "COMCTG", FCompCategory.view());
    AppendAttr(head, "COMSBC", FCompSubClass.view());
    AppendAttr(head, "COMSRC", XmlIntToStr(FCompSource));
    WriteText(Stream, head + ">");
    // The list goes out as a child element between the tags, carrying the description and colour
    // with it.
    WriteChild(Stream, FParams.get(), {});
    WriteText(Stream, "</" + GetElementName() + ">");
    return 0;
}

void TCaSysNoteComponent::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    // A missing GUID empties the field, replacing any earlier value, and GetGUID then makes a new
    // one on demand.
    FGUID = Attributes.GetValueOr("GUID", "");
    FCompCode = Attributes.GetValueFromName("CCD");
    FSpecialCode = Attributes.GetValueOr("SPC", "");
    FLocation = Attributes.GetValueOr("LC", "");
    FCompModel = Attributes.GetValueFromName("CM");
    FNotes = Attributes.GetValueFromName("NT");
    FCompSpec = Attributes.GetValueOr("COMSPC", "");
    FCompCategory = Attributes.GetValueOr("COMCTG", "");
    FCompSubClass = Attributes.GetValueOr("COMSBC", "");
    FCompSource = kvld::CompSetSoureAttr(Attributes, "COMSRC");
}

void TCaSysNoteComponent::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                      TObject*& Child)
{
    // Other element names leave Child as the caller set it.
    if (kvld::SameText(Name, "CPLIST"))
        Child = kvld::ReadParamList(*FParams, Attributes);
}
