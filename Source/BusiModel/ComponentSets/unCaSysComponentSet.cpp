/*
 * Keeps an owned list of system components together with the name, kind texts, special code, image
 * and storage data of the set, and copies, reads and writes them as one unit. Assign,
 * AssignFromComponentSet and CreateChild all bring components in through Add, while Delete, Remove
 * and Clear let a component run BeforeRemove before the base list drops it. The store folder and
 * the storage GUID together locate the picture files, so both image access and saving depend on
 * them. A change message clears the calculated flag, and a downward one is also forwarded to the
 * components.
 */
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ComponentSets/kvldSysCompAttrs.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaSysComponentSet, TCaDefaultBaseItemList, kvld::NewModelObject<TCaSysComponentSet>, {})

TCaSysComponentSet::TCaSysComponentSet() : TGuidFileStorage(this) { FImage.SetOwner(this); }

TCaSysComponentSet::~TCaSysComponentSet() = default;

int TCaSysComponentSet::GetCompColor() const
{
    const TCaSysComponent* first = GetFirstComponent();
    return first ? first->GetDigitizerColor() : 0;
}

TCaComponentImage& TCaSysComponentSet::GetComponentImage()
{
    // Folder and file name are set again on each call, because the folder comes from the current
    // owner and the name from the current GUID. Reading FImage directly could use an outdated
    // location.
    FImage.SetFolder(GetStoreFolder());
    FImage.SetFileName(GetGUID());
    return FImage;
}

kvld::TBitmap32* TCaSysComponentSet::PictureOf(kvld::TComponentPictures::TKind Kind)
{
    return FPictures.Get(Kind, GetStoreFolder(), GetGUID());
}

TCaSysComponent* TCaSysComponentSet::GetComponent(int Index) const
{
    // The cast gives null for an entry of another class, which is why the loops here test the
    // result before using it.
    return dynamic_cast<TCaSysComponent*>(GetItem(Index));
}

void TCaSysComponentSet::SetName(std::string_view Value)
{
    // The new name is stored before the loop, so that a component rebuilding its summary entry
    // already finds it at the head of its name path.
    FName = Value;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponent* component = GetComponent(i))
            component->InvalidateQty(nullptr, nullptr);
}

bool TCaSysComponentSet::HasDigitizerType(TDigitizerType Type) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponent* component = GetComponent(i); component && component->GetDigitizerType() == Type)
            return true;
    return false;
}

void TCaSysComponentSet::Delete(int Index)
{
    if (TCaSysComponent* component = GetComponent(Index))
        component->BeforeRemove(this);
    TCaDefaultBaseItemList::Delete(Index);
}

int TCaSysComponentSet::Remove(TObject* Item)
{
    // Removal goes through Delete so that BeforeRemove is not skipped. An item that is not in the
    // list changes nothing, and its negative index is returned.
    const int index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
    return index;
}

void TCaSysComponentSet::Clear()
{
    // All components run BeforeRemove in a first pass, while the whole list is still intact; the
    // base list is emptied only afterwards.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponent* component = GetComponent(i))
            component->BeforeRemove(this);
    TCaDefaultBaseItemList::Clear();
}

void TCaSysComponentSet::BeforeRemove(TObject* Sender)
{
    TCaDefaultBaseItemList::BeforeRemove(Sender);
    // The components stay in the list here, so a later Clear or Delete calls their BeforeRemove
    // again.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponent* component = GetComponent(i))
            component->BeforeRemove(this);
}

int TCaSysComponentSet::Calculate()
{
    if (FCalculated)
        return 0;
    // Since the set's own flag is not raised here, a repeated call walks the list again, but
    // components already calculated are skipped.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysComponent* component = GetComponent(i); component && !component->GetIsCalculated())
            component->Calculate();
    return 0;
}

void TCaSysComponentSet::Notify(TMessage& Message)
{
    // While notifications are suppressed the message is dropped, not queued. A direct call of
    // HandleMessage bypasses this test.
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        HandleMessage(Message);
}

void TCaSysComponentSet::HandleMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return;
    // Cleared before the direction is tested, so a change without calculation info, or one that is
    // not downward, also makes the set uncalculated.
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info || info->Direction != cdDownward)
        return;
    for (int i = 0; i < GetCount(); ++i)
        ForwardChangeNotify(GetComponent(i), this, cdDownward, info->Source, static_cast<int>(Message.WParam));
}

void TCaSysComponentSet::SetSpecialCodesToNames()
{
    FSpecialCode = GetName();
    for (int i = 0; i < GetCount(); ++i)
        GetComponent(i)->SetSpecialCodeToName();
}

int TCaSysComponentSet::Add(TObject* Item)
{
    auto* component = dynamic_cast<TCaSysComponent*>(Item);
    if (!component)
        return -1;
    // The owner is set before the append, and AfterInsert comes last because it needs the final
    // index. When -1 is returned the item has not been taken over and still belongs to the caller.
    component->SetOwner(this);
    const int index = TCaDefaultBaseItemList::Add(Item);
    component->AfterInsert(this, index);
    return index;
}

void TCaSysComponentSet::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSysComponentSet*>(Source);
    // Assigning a set to itself must stop here, because Clear below would free the very components
    // that are to be copied.
    if (!other || other == this)
        return;
    TCaBaseItem::Assign(Source);
    FCalculated = other->FCalculated;
    FCompSpec = other->FCompSpec.view();
    FCompCategory = other->FCompCategory.view();
    FCompSubClass = other->FCompSubClass.view();
    FSpecialCode = other->FSpecialCode.view();
    // GetComponentImage first points the source's image at its own folder and GUID, so the copy
    // starts from the current location.
    FImage.AssignFiles(other->GetComponentImage(), other->GetStoreFolder(), other->GetGUID());
    FStorageData.Assign(&other->FStorageData);
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto copy = kvld::MakeObject<TCaSysComponent>();
        // The copy has its owner before its contents are assigned. It is held by the smart pointer
        // until release hands it to Add, so an exception in Assign does not leak it.
        copy->SetOwner(this);
        copy->Assign(other->GetComponent(i));
        Add(copy.release());
    }
}

void TCaSysComponentSet::AssignFromComponentSet(TCaComponentSet* Definition)
{
    if (!Definition)
        return;
    // The name is written directly instead of through SetName, which would invalidate the old
    // components just before Clear frees them.
    FName = Definition->GetName();
    SetCode(Definition->GetCode());
    FCompSpec = Definition->GetCompSpec();
    FCompCategory = Definition->GetCompCategory();
    FCompSubClass = Definition->GetCompSubClass();
    FSpecialCode = Definition->GetSpecialCode();
    const TCaComponentImage& image = Definition->GetComponentImage();
    FImage.AssignFiles(image, image.GetFolder(), image.GetFileName());
    Clear();
    for (int i = 0; i < Definition->GetTemplateCount(); ++i) {
        auto component = kvld::MakeObject<TCaSysComponent>();
        component->SetOwner(this);
        component->AssignFromTemplate(Definition->GetTemplate(i));
        Add(component.release());
    }
    SetModified(true);
}

int TCaSysComponentSet::LoadFromFile(const std::filesystem::path& File)
{
    // The path is expanded first because a bare name such as "set.xml" has an empty parent path.
    // The folder is stored before reading, so it changes even when the load then fails.
    FFileFolder = kvld::ExpandFileName(File).parent_path().native();
    return TGuidFileStorage::LoadFromFile(File);
}

int TCaSysComponentSet::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<" + GetElementName();
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "CS", FCompSpec.view());
    AppendAttr(head, "CC", FCompCategory.view());
    AppendAttr(head, "CSC", FCompSubClass.view());
    AppendAttr(head, "CSS", XmlIntToStr(FCompSetSoure));
    AppendAttr(head, "SPC", FSpecialCode.view());
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FStorageData, {});
    // A picture that cannot be copied does not stop the writing.
    FImage.SaveFiles(GetStoreFolder(), GetGUID());
    // Drops the loaded pictures, so that the next PictureOf call reads the files again after this
    // save.
    FPictures.Unload();
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "SysComp");
    WriteText(Stream, "</" + GetElementName() + ">");
    // Reached only after everything is written; an exception further up leaves the modified flag
    // as it was.
    SetModified(false);
    return 0;
}

void TCaSysComponentSet::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    FCompSpec = Attributes.GetValueFromName("CS");
    FCompCategory = Attributes.GetValueFromName("CC");
    FCompSubClass = Attributes.GetValueFromName("CSC");
    FCompSetSoure = kvld::CompSetSoureAttr(Attributes, "CSS");
    FSpecialCode = Attributes.GetValueOr("SPC", "");
    // Without this attribute the GUID in the storage data is left alone, and the SData child can
    // still supply it.
    if (std::string guid; Attributes.TryGetValue("GUID", guid))
        FStorageData.SetGUID(guid);
}

void TCaSysComponentSet::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                     TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "SysCompSet") || kvld::SameText(Name, "SysComponentSet")) {
        // The root element of a set's own file.
        ReadAttributes(Attributes);
    } else if (kvld::SameText(Name, "SData")) {
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    } else if (kvld::SameText(Name, "SysComp")) {
        auto component = kvld::MakeObject<TCaSysComponent>();
        component->SetOwner(this);
        component->SetXmlTag("SysComp");
        // The attributes are read before Add, so AfterInsert meets a component that already
        // carries them. Child is taken before release, while the pointer is still held here.
        component->StartElement({}, Attributes, none);
        Child = component.get();
        Add(component.release());
    }
}

int TCaSysComponentSet::EndElement(std::string_view Name, int& Action)
{
    // Both element names close a set, since it may stand in a store file or in a file of its own.
    // For other names Action is left unchanged.
    if (kvld::SameText(Name, "SysCompSet") || kvld::SameText(Name, "SysComponentSet"))
        Action = saxActionPop;
    return saxContinue;
}
