/*
 * Implements the pattern component of a library set: where its name and kinds come from, how it is
 * copied, read and written, and how its entry in the store's summary list follows its changes.
 * Owner links carry much of this: through them a component reaches the set that answers for its
 * kinds and the store that holds the summary list. Insertion into a loaded store files the
 * component by its name and parameters, so copies are filled before they are added. Removal undoes
 * the filing, and InvalidateQty redoes it through UpdateQty.
 */
#include "BusiModel/ComponentSets/unCaSysComponent.h"

#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/kvldSysCompAttrs.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Library/Xml/kvldXmlElementText.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

KVLD_DEFINE_CLASS(TCaSysComponent, TCaBaseComponent, kvld::NewModelObject<TCaSysComponent>, {})

TCaSysComponent::TCaSysComponent()
    : FParams(kvld::MakeUnrecorded<TCaCompParamList>()), FSteelList(kvld::MakeUnrecorded<TCaSysSteelList>())
{
    FParams->SetOwner(this);
    FSteelList->SetOwner(this);
    FImage.SetOwner(this);
}

TCaSysComponent::~TCaSysComponent() = default;

TCaSysComponentSet* TCaSysComponent::GetOwnerSet() const { return dynamic_cast<TCaSysComponentSet*>(GetOwner()); }

TCaSysComponentSet* TCaSysComponent::GetTopSet() const
{
    // With c inside b, b inside a, and a owned by a set, the loop stops at a and the answer is
    // that set for all three. When a has no set as owner the result is null, so callers test it.
    const TCaSysComponent* component = this;
    while (auto* parent = dynamic_cast<TCaSysComponent*>(component->GetOwner()))
        component = parent;
    return component->GetOwnerSet();
}

TObject* TCaSysComponent::GetSourceParamList() { return FParams.get(); }

TCaSysComponent* TCaSysComponent::GetSubComponent(int Index) const
{
    return dynamic_cast<TCaSysComponent*>(GetChild(Index));
}

int TCaSysComponent::AddSubComponent(TCaSysComponent* Component) { return AddChild(Component); }

std::string TCaSysComponent::GetName() const
{
    if (TCaSysComponentSet* set = GetOwnerSet())
        return set->GetName();
    return FName.str();
}

void TCaSysComponent::SetName(std::string_view Value)
{
    if (TCaSysComponentSet* set = GetOwnerSet()) {
        set->SetName(Value);
        return;
    }
    FName = Value;
    // Summary entries are matched by name, so the renamed sub-component may belong to another one.
    // ChangeName stores the text without this step.
    InvalidateQty(nullptr, nullptr);
}

std::string TCaSysComponent::GetCompSpec() const
{
    TCaSysComponentSet* set = GetTopSet();
    return set ? set->GetCompSpec() : std::string();
}

std::string TCaSysComponent::GetCompCategory() const
{
    TCaSysComponentSet* set = GetTopSet();
    return set ? set->GetCompCategory() : std::string();
}

std::string TCaSysComponent::GetCompSubClass()
{
    TCaSysComponentSet* set = GetTopSet();
    return set ? set->GetCompSubClass() : std::string();
}

void TCaSysComponent::SetCompSpec(std::string_view Value)
{
    if (TCaSysComponentSet* set = GetOwnerSet())
        set->SetCompSpec(Value);
}

void TCaSysComponent::SetCompCategory(std::string_view Value)
{
    if (TCaSysComponentSet* set = GetOwnerSet())
        set->SetCompCategory(Value);
}

void TCaSysComponent::SetCompSubClass(std::string_view Value)
{
    if (TCaSysComponentSet* set = GetOwnerSet())
        set->SetCompSubClass(Value);
}

TCompSetSoure TCaSysComponent::GetCompSetSoure() const
{
    TCaSysComponentSet* set = GetTopSet();
    return set ? set->GetCompSetSoure() : ctSysStore;
}

std::string TCaSysComponent::GetGUID()
{
    // Once made, the text stays: the summary list and the picture files know the component by it.
    if (FGUID.empty())
        FGUID = kvld::NewGuidText();
    return FGUID.str();
}

int TCaSysComponent::GetDigitizerColor() const { return kvld::DigitizerColorOf(*FParams); }
void TCaSysComponent::SetDigitizerColor(int Value) { kvld::SetDigitizerColorOf(*FParams, Value); }
std::string TCaSysComponent::ParamExprOf(std::string_view Code) { return FParams->GetParamExprByCode(Code); }

void TCaSysComponent::SetParamExprOf(std::string_view Code, std::string_view Expr)
{
    FParams->SetParamExprByCode(Code, Expr);
}

std::string TCaSysComponent::GetDescription() { return FParams->GetParamExprByCode("描述"); }
void TCaSysComponent::SetDescription(std::string_view Value) { FParams->SetParamExprByCode("描述", Value); }

TCaComponentImage& TCaSysComponent::GetComponentImage()
{
    // Folder and file name are set on each call, since the component may have come under another
    // store in the meantime. GetImage skips this.
    FImage.SetFolder(GetStoreFolder());
    FImage.SetFileName(GetGUID());
    return FImage;
}

kvld::TBitmap32* TCaSysComponent::PictureOf(kvld::TComponentPictures::TKind Kind)
{
    if (kvld::TBitmap32* own = FPictures.Get(Kind, GetStoreFolder(), GetGUID()))
        return own;
    TCaSysComponentSet* set = GetTopSet();
    return set ? set->PictureOf(Kind) : nullptr;
}

bool TCaSysComponent::GetVariableValue(std::string_view Name, double& Value)
{
    if (kvld::SameText(Name, "层高")) {
        Value = 1.0;
        return true;
    }
    // An unknown name is told apart here from a parameter with a value; Value stays untouched when
    // the answer is false.
    if (!FParams->FindParamByCode(Name))
        return false;
    Value = FParams->GetParamFloatByCode(Name);
    return true;
}

TCaSysComponent* TCaSysComponent::FindChildByNamePath(std::string_view Path)
{
    const std::size_t split = Path.find('\\');
    if (split == std::string_view::npos) {
        if (kvld::SameText(GetName(), Path))
            return this;
        for (int i = 0; i < GetChildCount(); ++i)
            if (TCaSysComponent* sub = GetSubComponent(i); sub && kvld::SameText(sub->GetName(), Path))
                return sub;
        return nullptr;
    }
    // For "A\B\C" the sub-components named A are asked for "B\C", then those named B for "C". The
    // last name is compared with the asked component before its sub-components, so "A\A" ends at A
    // itself. When one A lacks the rest, the next A is tried.
    const std::string_view head = Path.substr(0, split);
    const std::string_view rest = Path.substr(split + 1);
    for (int i = 0; i < GetChildCount(); ++i)
        if (TCaSysComponent* sub = GetSubComponent(i); sub && kvld::SameText(sub->GetName(), head))
            if (TCaSysComponent* found = sub->FindChildByNamePath(rest))
                return found;
    return nullptr;
}

TObject* TCaSysComponent::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBaseComponent::FindByIDPath(Path))
        return found;
    return Path == GetID() ? this : nullptr;
}

void TCaSysComponent::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSysComponent*>(Source);
    // Assigning to itself must stop here, because ClearChildren would drop the very sub-components
    // that are to be copied.
    if (!other || other == this)
        return;
    TCaBaseComponent::Assign(Source);
    FName = other->FName.view();
    FDirection = other->FDirection;
    FSpecialCode = other->FSpecialCode.view();
    FCompModel = other->FCompModel.view();
    FSteelLimbs = other->FSteelLimbs.view();
    FCompCode = other->FCompCode.view();
    FNotes = other->FNotes.view();
    FLocation = other->FLocation.view();
    FParams->Assign(other->FParams.get());
    FSteelList->Assign(other->FSteelList.get());
    // The source's folder and GUID are passed along because its pictures lie under them, while
    // this component keeps its own GUID.
    FImage.AssignFiles(other->FImage, other->GetStoreFolder(), other->GetGUID());
    ClearChildren();
    for (int i = 0; i < other->GetChildCount(); ++i) {
        // The copy has no owner while it is filled, so its own sub-components find no store and
        // are not filed one by one; adding the copy to a loaded store files the whole branch in
        // one walk.
        auto copy = kvld::MakeObject<TCaSysComponent>();
        copy->Assign(other->GetSubComponent(i));
        AddSubComponent(copy.release());
    }
    MarkSetModified();
}

void TCaSysComponent::AssignFromTemplate(TCaTemplateComponent* Template)
{
    if (!Template)
        return;
    AssignDefinitionFrom(*Template, Template->GetParamList(), &Template->GetComponentImage());
    FNotes = Template->GetParamList()->GetParamExprByCode("说明");
    ClearChildren();
    for (int i = 0; i < Template->GetSubTemplateCount(); ++i) {
        auto sub = kvld::MakeObject<TCaSysComponent>();
        sub->AssignFromTemplate(Template->GetSubTemplate(i));
        AddSubComponent(sub.release());
    }
    MarkSetModified();
}

void TCaSysComponent::AssignDefinitionFrom(TCaBaseComponent& Source, TCaCompParamList* Params,
                                           const TCaComponentImage* Image)
{
    // Called by its class to take the item data alone. The fields below are written directly:
    // SetName would rename the set of a top-level component, and SetSteelLimbs would rebuild hoop
    // rows. GUID, location, CM text, shape name and steel list are not touched.
    TCaBaseItem::Assign(&Source);
    FName = Source.GetName();
    FCompCode = Source.GetCompCode();
    FSteelLimbs = Source.GetSteelLimbs();
    FSpecialCode = Source.GetSpecialCode();
    FDirection = Source.GetCompDirect();
    SetIsParasitic(Source.GetIsParasitic());
    SetHostSubClassTexts(Source.GetHostSubClassTexts());
    FParams->Assign(Params);
    if (Image)
        FImage.AssignFiles(*Image, Image->GetFolder(), Image->GetFileName());
}

void TCaSysComponent::AssignFromComponent(TCaComponent* Component)
{
    if (!Component)
        return;
    AssignDefinitionFrom(*Component, Component->GetParamList(),
                         dynamic_cast<TCaComponentImage*>(&Component->GetComponentImage()));
    ClearChildren();
    // Children that are no project components are left out, so the copies can have other indexes
    // than their sources.
    for (int i = 0; i < Component->GetChildCount(); ++i)
        if (auto* source = dynamic_cast<TCaComponent*>(Component->GetChild(i))) {
            auto sub = kvld::MakeObject<TCaSysComponent>();
            sub->AssignFromComponent(source);
            AddSubComponent(sub.release());
        }
    MarkSetModified();
}

void TCaSysComponent::MarkSetModified()
{
    if (TCaSysComponentSet* set = GetTopSet())
        set->SetModified(true);
}

TCaComponentStore* TCaSysComponent::RootStore() { return dynamic_cast<TCaComponentStore*>(GetRoot()); }

TCaSysCompSummary* TCaSysComponent::GetSummary()
{
    TCaComponentStore* store = RootStore();
    return store ? store->GetSummaryList().FindByGUID(GetGUID()) : nullptr;
}

bool TCaSysComponent::HasSumParam() { return TCaSysCompSummaryList::HasSummaryParam(this); }

void TCaSysComponent::AddToSummary(bool Recursive)
{
    TCaComponentStore* store = RootStore();
    if (!store)
        return;
    // Only the component's own filing depends on a rule-quantity parameter; the walk below goes on
    // either way, since a sub-component may have one when its parent has none.
    if (HasSumParam())
        store->GetSummaryList().UpdateFor(this);
    if (Recursive)
        for (int i = 0; i < GetChildCount(); ++i)
            if (TCaSysComponent* sub = GetSubComponent(i))
                sub->AddToSummary(true);
}

void TCaSysComponent::RemoveFromSummary(bool Recursive)
{
    // The lookup goes by GUID, so the old entry is found even when name or conditions have already
    // changed. An entry with two GUIDs stays with one; when the last GUID leaves, the entry is
    // freed, and pointers to it must not be used afterwards.
    if (TCaComponentStore* store = RootStore())
        if (TCaSysCompSummary* entry = GetSummary()) {
            entry->RemoveSysComp(this);
            if (entry->GetSysCompGUIDCount() == 0)
                store->GetSummaryList().Remove(entry);
        }
    if (Recursive)
        for (int i = 0; i < GetChildCount(); ++i)
            if (TCaSysComponent* sub = GetSubComponent(i))
                sub->RemoveFromSummary(true);
}

void TCaSysComponent::AfterInsert(TObject* Sender, int Index)
{
    TCaBaseComponent::AfterInsert(Sender, Index);
    // While a store is being read, CreateChild adds a sub-component with its attributes only,
    // before its parameters are there, so filing waits until the store is loaded.
    if (TCaComponentStore* store = RootStore(); store && store->GetIsLoaded())
        AddToSummary(true);
}

void TCaSysComponent::BeforeRemove(TObject* Sender)
{
    TCaBaseComponent::BeforeRemove(Sender);
    // Done while the component still belongs to its owner, as RootStore has to reach the store
    // from it.
    RemoveFromSummary(true);
}

void TCaSysComponent::InvalidateQty(TObject*, TObject*)
{
    FQtyValid = false;
    UpdateQty();
}

void TCaSysComponent::UpdateQty()
{
    if (FQtyValid)
        return;
    std::unique_ptr<TCaGuidItemList> billItems;
    // The bill items are copied because RemoveFromSummary frees the entry when this was its last
    // GUID. Example: the only component of entry X is renamed to match entry Y; X goes, the
    // component joins Y, and Y takes X's bill items in place of its own. Without an earlier entry
    // billItems stays null and the joined entry keeps what it has.
    if (TCaSysCompSummary* before = GetSummary()) {
        billItems = kvld::MakeObject<TCaGuidItemList>();
        billItems->Assign(&before->GetGuidItemList());
    }
    // With the GUID gone, UpdateFor finds no current entry and files the component as new instead
    // of rebuilding the old entry in place. Sub-components have entries of their own and are left
    // out.
    RemoveFromSummary(false);
    AddToSummary(false);
    if (TCaSysCompSummary* after = GetSummary(); after && billItems)
        after->GetGuidItemList().Assign(billItems.get());
    FQtyValid = true;
}

void TCaSysComponent::Notify(TMessage& Message)
{
    // Suppression holds here but not in HandleMessage, which acts on the message in either case.
    if (!TCaBaseItemNotify::NotificationsSuppressed())
        HandleChange(Message);
}

void TCaSysComponent::HandleMessage(TMessage& Message)
{
    if (!HandleChange(Message))
        DefaultNotify(Message);
}

bool TCaSysComponent::HandleChange(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return false;
    SetIsCalculated(false);
    MarkSetModified();
    return kvld::PassEntryChange(*this, *FParams, Message);
}

int TCaSysComponent::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<" + GetElementName();
    // The stored name is written, not GetName, which would put the set's name in its place for a
    // top-level component.
    AppendAttr(head, "NM", FName.view());
    AppendAttr(head, "CD", GetCode());
    AppendAttr(head, "GUID", GetGUID());
    AppendAttr(head, "CCD", FCompCode.view());
    AppendAttr(head, "SPC", FSpecialCode.view());
    AppendAttr(head, "LC", FLocation.view());
    AppendAttr(head, "CM", FCompModel.view());
    AppendAttr(head, "SL", FSteelLimbs.view());
    AppendAttr(head, "NT", FNotes.view());
    AppendAttr(head, "CDir", kvld::IntToStr(FDirection));
    AppendAttr(head, "PRST", XmlBoolToStr(GetIsParasitic()));
    AppendAttr(head, "HSC", kvld::JoinCommaText(GetHostSubClassTexts()));
    AppendAttr(head, "CSN", FCustomShapeName.view());
    WriteText(Stream, head + ">");
    WriteChild(Stream, FParams.get(), {});
    if (FSteelList->GetCount() > 0)
        WriteChild(Stream, FSteelList.get(), "SLIST");
    // A picture that cannot be copied does not stop the writing.
    FImage.SaveFiles(GetStoreFolder(), GetGUID());
    // Pictures loaded earlier may be older than the files just saved; after this, PictureOf has to
    // ask for them anew.
    FPictures.Unload();
    for (int i = 0; i < GetChildCount(); ++i)
        WriteChild(Stream, GetChild(i), "Item");
    WriteText(Stream, "</" + GetElementName() + ">");
    return 0;
}

void TCaSysComponent::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    FGUID = Attributes.GetValueOr("GUID", "");
    FCompCode = Attributes.GetValueFromName("CCD");
    FSpecialCode = Attributes.GetValueOr("SPC", "");
    FLocation = Attributes.GetValueOr("LC", "");
    FCompModel = Attributes.GetValueFromName("CM");
    FSteelLimbs = Attributes.GetValueOr("SL", "");
    FNotes = Attributes.GetValueFromName("NT");
    // A number other than cdVertical reads as horizontal, so an unknown value does not get into
    // FDirection.
    FDirection = kvld::StrToInt(Attributes.GetValueFromName("CDir")) == cdVertical ? cdVertical : cdHorizontal;
    const std::string parasitic = Attributes.GetValueOr("PRST", "F");
    SetIsParasitic(kvld::SameText(parasitic, "T") || kvld::SameText(parasitic, "TRUE"));
    // Without HSC the host sub-classes stay as they are, while the fields around it are replaced
    // even when their attribute is missing.
    if (std::string hosts; Attributes.TryGetValue("HSC", hosts))
        SetHostSubClassTexts(kvld::SplitCommaText(hosts));
    FCustomShapeName = Attributes.GetValueOr("CSN", "");
}

int TCaSysComponent::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    std::vector<std::string> reading;
    return LoadFromXmlNode(Node, reading);
}

int TCaSysComponent::LoadFromXmlNode(kvld::TXmlNode* Node, std::vector<std::string>& Reading)
{
    if (!Node || Node->IsNull())
        return -1;
    const auto text = [Node](std::string_view Code) {
        std::string value;
        Node->GetAttribute(Code, value);
        return value;
    };
    // Fewer attributes than in ReadAttributes: GUID, notes, location, direction and host
    // sub-classes keep their values. Sub-components are not cleared, so those read here follow the
    // ones already there.
    FName = text("NM");
    SetCode(text("CD"));
    FCompCode = text("CCD");
    FCompModel = text("CM");
    FSteelLimbs = text("SL");
    FSpecialCode = text("SPC");
    for (kvld::TXmlNode child : Node->Children()) {
        if (kvld::SameText(child.Name(), "CPLIST")) {
            FParams->Clear();
            FParams->LoadFromXmlNode(&child);
            continue;
        }
        if (kvld::SameText(child.Name(), "SLIST")) {
            // The items read themselves as they do from a file.
            FSteelList->Clear();
            kvld::ParseXmlBuffer(kvld::ElementText(child), FSteelList.get());
            continue;
        }
        if (!kvld::SameText(child.Name(), "Item"))
            continue;
        std::string guid;
        child.GetAttribute("GUID", guid);
        // A file that names a file being read above it would never end.
        if (std::find(Reading.begin(), Reading.end(), guid) != Reading.end())
            continue;
        std::filesystem::path file;
        // An exception while the path is made costs this Item alone; the ones after it are still
        // read.
        try {
            file = kvld::ShippedStoreFolder("系统构件库") / kvld::GuidFileName(guid);
        } catch (const std::exception&) {
            continue;
        }
        kvld::TXmlDocument document;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec) || !document.LoadFromFile(file))
            continue;
        kvld::TXmlNode root = document.Root();
        auto sub = kvld::MakeObject<TCaSysComponent>();
        // The list holds just the files open on the way down, so the same GUID may stand twice
        // side by side. The node read first is not on it: when A names B and B names A, reading A
        // takes in B, then A once more, and stops at the second B.
        Reading.push_back(guid);
        sub->LoadFromXmlNode(&root, Reading);
        Reading.pop_back();
        AddSubComponent(sub.release());
    }
    return 0;
}

void TCaSysComponent::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "CPLIST")) {
        Child = kvld::ReadParamList(*FParams, Attributes);
    } else if (kvld::SameText(Name, "SLIST")) {
        FSteelList->Clear();
        // The start tag has been consumed already, so its attributes are passed to the list by
        // hand; the elements inside then go to Child.
        TObject* none = nullptr;
        FSteelList->StartElement({}, Attributes, none);
        Child = FSteelList.get();
    } else if (kvld::SameText(Name, "Item")) {
        auto sub = kvld::MakeObject<TCaSysComponent>();
        sub->SetXmlTag("Item");
        TObject* none = nullptr;
        sub->StartElement({}, Attributes, none);
        // The sub-component has its attributes now and gets its lists later, through Child. It is
        // owned from here on, so a read that breaks off leaves no loose object.
        Child = sub.get();
        AddSubComponent(sub.release());
    }
}

int TCaSysComponent::EndElement(std::string_view Name, int& Action)
{
    // The component's own closing tag ends its turn as reader; other tags leave Action unchanged.
    if (kvld::SameText(Name, "SysComp") || kvld::SameText(Name, "Item") || kvld::SameText(Name, "CombinSysComp"))
        Action = saxActionPop;
    return saxContinue;
}
